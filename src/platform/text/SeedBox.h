#pragma once

#include "platform/text/MarkValue.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace platform {

// What the entries window's seed-mark box receives for an event: its input mask ("#" a
// digit, "." a separator) and the text it starts from, which fits the mask.
struct MaskedMark {
    QString mask;
    QString text;
    bool operator==(const MaskedMark&) const = default;
};

// The mask and starting text of the seed-mark box for an event (Spanish catalogue name,
// compared whole and letter case exact) and the timing text of the entries window. A name
// of no row of the box's table ("500", "Marcha 20 km", "2 kms Marathon", "5-Triathlon",
// "1 Hora") gets those of its entry format (entryFormat under the same timing: the text
// the results window shows for it, "9.99.99.99", "9999", "99.999"; the mask a "#" for
// every digit), never what the box held for another event. A race read in whole seconds
// (wholeSecondTimes) has no mask, whatever its name: its box types as the grids do.
// Nothing for an empty name.
std::optional<MaskedMark> seedBoxFormat(const QString& eventName, const QString& timing);

// Whether the event's name is a row of the box's table, whose seeds have the fixed shape
// of its pairs. The others never had one: a seed of theirs is any text their seeds read
// as a value (seedMarkReader).
bool seedBoxRow(const QString& eventName);

// Whether `mark` is a text the seed-mark box starts from for `eventName` under either
// timing (seedBoxFormat): the mask with every place a "9" ("9.99.99" for a 1500, "99.99"
// for a 100, "9999" for a numbered triathlon, "99.999" for the hour run) or a "0"
// ("00.00", "0000"), and the text the hand-timed box of a race timed to the whole second
// held before it took the electronic shape, one digit less ("9.99.9" in a "Marathon",
// "99.99.9" in "Ruta 21K", "99.9" in "10 kms Marathon", "9.9" in "Campo a Traves 2 Km"),
// and the 1500 m's texts the box of "Posta 4x1500" held while the relay typed as the
// 1500 m ("9.99.99", "9.99.9"), so that the program's older entries workbooks are still
// received. It is how the box holds an athlete without a mark: stored as the box showed
// it, it is no mark wherever a declared seed is read (seedMarkReader), the weakest seed of
// its event, never the best.
bool isSeedBoxFill(QStringView mark, const QString& eventName);

// Whether a mark is one of those texts (isSeedBoxFill: "99.999" in "1 Hora", "9999" in
// "5-Triathlon", "9.99.99.99" in a walk, "0.00" in a jump), which no athlete made: the
// manual marks register never stores one, nor a received results workbook as a result.
// The sprint row's texts, "99.99" and "99.9", are times a runner or a baseball throw can
// make (a 200 m of 99.99 s) and stay marks where the event reads them as a value under
// `format` (its entry format: "99.99", "9.99.99"); a road race's "99.99" does not.
bool isNoMarkText(const QString& mark, const QString& eventName, const QString& format);

// The texts a seed of `eventName` holds when the box kept another event's starting text:
// for an event of no row of the box's table, the table's texts of nothing but nines
// ("99.99", "99.9", "9.99", "9.9", "9999", "99.999"..., the former hand-timed texts of
// isSeedBoxFill among them) that have fewer fields than the event's own ("99.99" in a
// "Marcha 20 km" or a "500", "9999" in "1 Hora"), and in an hour race ("1 Hora", "Marcha
// 1 Hora", "Marcha 2 Hora": "99.999") those of as many fields that read as its own whole
// kilometres, 99 ("99.99", "99.9"), a distance no one covers in the hour. Such a seed was
// entered before an event of no row had a box of its own, or comes from an installation
// whose box keeps the previous event's text: it is no seed. Nothing for a row of the
// table, whose seeds have its fixed shape, and for the nines that fill an event's format,
// are a distance an hour race may hold ("9.99" in "1 Hora"), or are no text of the table
// ("9", "99": minutes of a road race).
QStringList carriedBoxTexts(const QString& eventName);

// How the declared seeds (`mejor_marca`) of `eventName` are read: as the event reads its
// marks (eventMarkReader), but for the texts of isSeedBoxFill and carriedBoxTexts, which are
// no mark. A result (`marca`) is read by eventMarkReader alone: "99.99" is a real 200 m
// there. SQL reads seeds the same way with event_seed_value(mark, event). Where a later
// round holds results as seeds, RoundSeedReader reads them.
MarkReader seedMarkReader(const QString& eventName);

// The seeds of a round that may hold results: the advance, a distribution or a move copies
// an athlete's result in a heat or a semi-final into her seed in the round that follows
// (heats::seedMarkOfMove). A seed that seedMarkReader reads as no mark but the event reads
// as a mark ("99.99" in a baseball throw: a real 99.99 m) is read as that result when the
// same athlete (or relay team) holds that same text as her result in a heat or semi-final
// of the same event; otherwise, a declared seed of that text, it stays no mark. Every other
// seed is read as seedMarkReader reads it. Who holds a seed is named by the caller, the
// same way for seeds and results (entries::seedHolder).
class RoundSeedReader {
public:
    RoundSeedReader() = default; // reads as MarkReader() does
    explicit RoundSeedReader(const QString& eventName);

    // Whether `seed` reads as no mark as a declared seed but as a mark as a result: only
    // such a seed is read by who holds it.
    bool mayBeResult(QStringView seed) const;
    // `holder` holds `result` as her result in a heat or semi-final of the event.
    void holdResult(const QString& holder, QStringView result);
    // Whether any result is held: without one every seed reads as seedMarkReader reads it.
    bool holdsResults() const { return !m_held.isEmpty(); }

    std::optional<double> value(QStringView seed, const QString& holder) const;
    // The event's reader of declared seeds (seedMarkReader).
    const MarkReader& declared() const { return m_seeds; }

private:
    MarkReader m_seeds;
    MarkReader m_results;
    QSet<QString> m_held; // holder, a line end, the result
};

} // namespace platform
