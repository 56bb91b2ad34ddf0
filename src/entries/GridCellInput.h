#pragma once

#include "shell/Translation.h"

#include <QChar>
#include <QString>
#include <QStringView>
#include <optional>

namespace entries {

// What the entries grid lets the user type into its editable cells. The bib cell takes
// digits, at most four. A mark cell takes digits and "." (no sign), as many characters as
// the mark box's text, which serves as the cell's template ("99.99", "9.99.99": one
// character per place of the mark mask, its points included): at the end of the text, a
// digit typed where the template holds a point first gets the point, unless the text
// already holds as many points as the template has up to there ("1", "0", "5", "2" give
// "10.52"; "9", ".", "9", "8" stay "9.98" under "99.99"); a point typed when the text holds
// all the template's points is refused. A digit or a point typed at the end of a full text
// is taken, one character past the template, which no mark of it is: the text is refused
// where it is committed, naming the shape (overfullRefusal), never stored short of a key
// ("0.34.512" from keys 0 3 4 5 1 2 in a 1500, where the key dropped left "0.34.51",
// 34.51 s). Without a template (no event has given the mark box a mask yet) only the
// characters are checked.

enum class CellKey {
    Refused,
    Accepted,
    PointThenAccepted, // the point goes in first, then the typed digit
    Relaid,            // the text becomes another with the key (KeyOutcome::text)
};

// What a key typed into a box does; the whole new text when it is relaid (the points of a
// time past the top of a race read in whole seconds, laid again as the key comes).
struct KeyOutcome {
    KeyOutcome(CellKey kind) : kind(kind) {} // NOLINT: every rule's plain answer
    static KeyOutcome relaid(QString text)
    {
        KeyOutcome outcome(CellKey::Relaid);
        outcome.text = std::move(text);
        return outcome;
    }
    CellKey kind;
    QString text;
};

inline constexpr int kBibLength = 4;

// Who laid a typed mark's points: the typing, each as its keys came (the automatic point,
// the points laid again past a race's top, a mask's), none of them typed by the secretary,
// pasted, or held by a text put into the box whole (pointsOf: CellKeys.h); or the
// secretary, any of those ways. Keys 8 4 5 3 2 in a 3000 m laid "84.53.2": the clock's
// 8:45.32 typed without its zero; "84.53.20" typed with its points is the 84 minutes it
// says.
enum class Points { Typed, Laid };

// True when `text` holds only the digits 0-9 and points (empty included).
bool digitsAndPoints(const QString& text);

// `text` is the cell's text without the selection the key replaces; `cursor` where the
// key lands. Backspace (8) and tab (9) always pass.
CellKey bibKey(const QString& text, QChar key);
CellKey markKey(const QString& text, int cursor, QChar key, const QString& markTemplate);

// The mark rule of a box or cell holding the marks of `eventName` (its Spanish catalogue
// name; empty: any event): markKey, but in a race whose times pass the top of its format
// (platform::pastTheTopFormat), pastTheTopKey under the event's own format.
KeyOutcome markKey(const QString& text, int cursor, QChar key, const QString& markTemplate,
                   const QString& eventName, bool pointTyped);

// A key typed into a time of a race whose times pass the top of `format`
// (platform::pastTheTopFormat): digits and points, never a key dropped in silence but past
// platform::kPastTheTopLength characters and one more at the end, which no time takes
// (platform::typedTime). While the secretary has typed no point into the text
// (`pointTyped`) and its points are the typing's, a digit at its end
// lays them again for the keys so far (platform::laidKeys: a fifth key in "99.99" makes
// "14.51" the clock's "1.45.10"), and a point typed before the format's places are full
// where the laid one stands elsewhere moves it there ("10.5" becomes "105.", "1.0" in
// "9.99" "10."). Past a point of the secretary's own nothing is laid again: a field of two
// digits gets the next point by itself, up to hours, minutes and seconds ("10.30" then
// "10.30.0"), and "1.05.355" stays what it is, refused where it is committed.
KeyOutcome pastTheTopKey(const QString& text, int cursor, QChar key, const QString& format,
                         bool pointTyped);

// A key typed into a box while its input mask (`mask`, "#.##.##") holds it; `shown` is what
// the box shows, a blank for each place not typed ("9 .85"), and `cursor` where the key lands
// in it. The mask's own key but for a digit or a point it would drop where nothing typed
// follows the cursor: a digit with no place of the mask left after it ("9.855" in "##.##",
// whose first place was left blank, as well as "10.523"), a point with no point of the mask
// after it. The box takes such a key past its mask (relaid: what it holds, blanks left out,
// and the key; the box leaves its mask), and the text is refused where it is committed, as a
// cell's; no key is dropped without a word.
KeyOutcome maskedMarkKey(const QString& shown, int cursor, QChar key, const QString& mask);

// The automatic point: whether a digit typed at the end of `text` under `format` is to be
// preceded by a point. It is when the text is not empty, the format has a "." right after
// the text's last character, and the text holds fewer points than the format has up to
// that place; so "9.98" typed in "99.99" and an hour "9.30" stay as typed. Mark cells and
// the results window's hour and wind boxes share it.
bool pointDue(QStringView text, QStringView format);

// A whole text as typed key by key at the end of the cell under the rule of `eventName`
// (markKey; empty: any event); what the typing rules leave of it (refused keys dropped,
// automatic points added, points laid again past a race's top).
QString typedMark(const QString& text, const QString& markTemplate, const QString& eventName = {});

// What is stored of a typed mark that typedMarkRefusal takes: a time past the top of a race
// read in whole seconds in its stored shape ("1.45.10" typed in a "99.99" race is
// "105.10"), a mark of one whole field and its point as the field
// (platform::withoutClosingPoint), any other text as it stands.
QString storedTypedMark(const QString& text, const QString& eventName);

// Whether a text handed over whole (typed elsewhere, pasted) is one the typing rules
// could have produced, within the template, so that it may replace the cell's value. A
// mark is also refused when a group of it counted in sixties holds 60 or more, as the marks
// of `eventName`
// (its Spanish catalogue name; empty: any event) are read under the template
// (platform::sixtiesFit): "1.75.00" in an 800 m, "15.75" in a 5 km road race, whose last
// group is the seconds.
bool acceptsBib(const QString& text);
bool acceptsMark(const QString& text, const QString& markTemplate, const QString& eventName = {});

// The notice that refuses such a mark (a grid cell's), nothing for one the typing rules
// accept.
std::optional<shell::FilledText> markRefusal(const QString& text, const QString& markTemplate,
                                             const QString& eventName = {});

// The check of a mark the user typed or pasted and changed, made where it is committed
// (the results and entries grids' cells, the seed-mark box at "Inscribir", the marks
// register, the marks loaded by bib): the notice, naming the format, when a field between
// two points has fewer digits than the format's field there (platform::shortInnerField:
// "4.8.90" under "9.99.99", what the automatic point makes of a 400 m typed "48.90"); when
// a time of every field of `eventName` (Spanish catalogue name) gives its hours as 0 and
// 60 minutes or more ("0.72.01.5" in a walk, "0.63.00" in a marathon:
// platform::zeroHourMinutesPastTheHour) or, in a race timed to the whole second, seconds of
// one digit ("3.52.0" in "Km Vertical", "45.3" in a "10 kms Marathon":
// platform::secondsNotTwoDigits), the words naming the shape, with two examples where the
// format has hours, or the text to type where the keys left out a first zero
// (automaticPointRefusal: "05.80.9" in "Ruta 10K" is "00.58.09"); when a 400 m's time gives
// 4 minutes or more with a fraction of one digit ("4.51.2":
// platform::fourHundredMinutesMisread), both readings the keys may have
// meant electronically ("0.45.12" for 45.12, "4.51.20" for 4:51.2), each where the whole
// check takes it, the shape by hand; when a hand-timed 400 m's time typed off a watch got
// a field of 60 or more from the automatic point ("4.83": automaticPointRefusal); or when
// a time lacks fields that its reading from the right would misplace
// (platform::timeLacksFields: "4.35" in a 1500 m, read 4.35 s); nothing else. In a race
// whose times pass the top of its format (platform::pastTheTopFormat) a time past the top
// in a shape its typing makes is taken ("105.10", "1.45.10"), and one of no time of the
// event (platform::typedTime: "1.353", "1.45.1", "0.72.30", more than the top) is refused
// naming the format's shape with examples to type. Never asked of a mark a file or another
// program gave, nor of a cell left as it was.
std::optional<shell::FilledText> shortFieldRefusal(const QString& text, const QString& format,
                                                   const QString& eventName);

// The second half of shortFieldRefusal, asked of a received seed or result as well: the
// notice, naming the format, of a time that platform::timeLacksFields refuses ("1.52" in an
// 800 m, "1.35.10" in a walk: a sheet's text read from the right).
std::optional<shell::FilledText> lackingFieldsRefusal(const QString& text, const QString& format,
                                                      const QString& eventName);

// The notice of a time typed key by key that the typing's automatic point turned into a
// field counted in sixties of 60 or more, left out a first digit as the clock shows the
// time: "48.31" typed in a 400 m's grid under "9.99.99" gives "4.83.1". It says what to
// type, the same keys after a zero ("0.48.31"), only where the whole check of a typed mark
// (typedMarkRefusal) takes that text: keys 1 6 0 in a marathon ("1.60") are not told
// "0.16.0", whose seconds have one digit. A hand-timed 400 m ("9.99.9") typed off a watch
// is told the same: "4.83" (keys 4 8 3, which read 4.83 s from the right) and "4.83.0"
// (48.30 on a watch of hundredths, no room for the zero) "0.48.3"; "4.83.1" (48.31, 48.4
// by hand) the shape, never a time cut to its tenth. An electronic 400 m keyed off the
// photo-finish program's thousandths, a full cell ("4.83.12" from keys 4 8 3 1 2, 48.312), is
// told the same keys after a zero read up to the hundredth, as a digit past a full cell is
// ("0.48.32"; "4.83.10" is "0.48.31"). Nothing for any other text, which markRefusal's
// notice refuses as it stands; asked only of a mark typed or pasted.
std::optional<shell::FilledText> automaticPointRefusal(const QString& text, const QString& format,
                                                       const QString& eventName);

// The notice of a typed mark that a key typed past a full cell made, a full text the typing
// lays under `format` and one digit or point more: the words naming the shape of the marks of
// `eventName` under it, with examples to type, each taken typed back ("0.34.512" in a 1500:
// "(minutos.segundos.centésimas): escriba 0.45.12 para 45.12 y 3.45.12 para 3:45.12"; a
// hand-timed 400 m's "0.40.53" and "01.05.355" in a road race as their other misplaced
// fields). In a race of one digit of minutes ("9.99.9", "9.99.99") a digit past a full cell
// not led by a zero, a watch's hundredth by hand, is told the cell read up where the event
// takes it ("3.45.12" in a hand-timed 1500: "escriba 3.45.2 para 3:45.2"). Nothing for any
// other text, which the other checks refuse as they always did.
std::optional<shell::FilledText> overfullRefusal(const QString& text, const QString& format,
                                                 const QString& eventName);

// The notice of keys typed as the clock shows a time under ten minutes in a race whose format
// begins with two digits of minutes (platform::clockTimesUnderTenMinutes: "84.53.2" from keys
// 8 4 5 3 2 in a 3000 m, 84 minutes, for 8:45.32). Judged only under "99.99.99" or "99.99.9",
// of a text whose every point the typing laid (Points::Laid), of as many digits as the format
// or one fewer, not led by a zero. It names the times the keys may have meant, each where the
// whole check takes it typed back as told: the clock's, the same keys after a zero (of a full
// cell, the digit past the format read up as times are: keys 8 4 5 3 2 by hand are "08.45.4"),
// and the minutes', the keys as typed (one short: filled with a last zero). Keys laid to 30
// minutes or more, and to 10 or more in a relay that never lasts ten
// (platform::relayUnderTenMinutes: keys 1 2 4 5 2 in a hand-timed "Posta 8x100", a watch's
// 1:24.52), are refused, the minutes' reading told typed with its points ("escriba 08.45.32
// para 8:45.32 (con el cero inicial) o 84.53.20 para 84:53.20 (con sus puntos)"; the minutes'
// alone where the clock's seconds pass 59, "86.53.20"). Under that bound, keys one short are
// told both where both are times ("10.12.40" for keys 1 0 1 2 4 in a 3000 m). Wherever the
// minutes' reading is no time and the clock's is, the clock's alone, with its zero (keys
// 8 4 7 6 5 in a hand-timed 3000 m: "84.76.5", 76 seconds, is told "08.47.7"), or with its
// points where reading it up carried it to ten minutes ("10.00.0" for a watch's 9:59.95).
// Nothing for any other text: a full cell under the bound whose minutes are a time, keys led
// by a zero ("08.45.3"), a text typed with its points, is the time it says; a text neither of
// whose readings is a time is left to the checks of the text as it stands.
std::optional<shell::FilledText> zeroLeftOutRefusal(const QString& text, const QString& format,
                                                    const QString& eventName, Points points);

// overfullRefusal, zeroLeftOutRefusal, markRefusal (told as automaticPointRefusal where it
// says more), then shortFieldRefusal: the refusal of a typed mark.
std::optional<shell::FilledText> typedMarkRefusal(const QString& text, const QString& markTemplate,
                                                  const QString& eventName = {},
                                                  Points points = Points::Typed);

// markRefusal as told of an entries workbook's seed: in a race whose times pass the top of
// its format the words propose only texts the workbook reads as meant ("105.10" for 1:45:10
// in a "99.99" race, never "1.45.10", which a workbook reads as the photo-finish program's
// 1:45.10).
std::optional<shell::FilledText> workbookMarkRefusal(const QString& text,
                                                     const QString& markTemplate,
                                                     const QString& eventName);

} // namespace entries
