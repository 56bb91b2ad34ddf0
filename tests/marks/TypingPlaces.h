#pragma once

// Every place a mark is typed, each judging a text as its window does: the results grid
// (under the event's entry format), the entries grid's result cell, its seed cell and the
// seed box at "Inscribir" (under the seed box's text), "Cargar Marcas Por Numeros" and the
// marks register (under the entry format). The keys typed there, how the points came
// (entries::Points), the timing, and what each stores of a text it takes.
#include "entries/GridCellDelegate.h"
#include "entries/GridCellInput.h"
#include "entries/SeedMark.h"
#include "marks/ManualMarksRules.h"
#include "platform/text/EntryFormat.h"
#include "platform/text/SeedBox.h"

#include <functional>
#include <optional>
#include <vector>

namespace typing_places {

struct Typing {
    QString timing = QStringLiteral("Electronico");
    entries::Points points = entries::Points::Typed;
};

inline QString formatOf(const QString& event, const QString& timing = "Electronico")
{
    return platform::entryFormat(event, timing).value_or(QString());
}

inline QString boxOf(const QString& event, const QString& timing = "Electronico")
{
    const auto box = platform::seedBoxFormat(event, timing);
    return box ? box->text : QString();
}

struct Place {
    const char* name;
    // The text the cell's template lays for the keys.
    std::function<QString(const QString& event, const QString& timing)> templ;
    // The refusal of the text typed, nothing when taken; what is stored of it.
    std::function<std::optional<shell::FilledText>(const QString& text, const QString& event,
                                                   const Typing& typing)>
        refusal;
    std::function<QString(const QString& text, const QString& event)> stored;

    QString typed(const QString& keys, const QString& event, const Typing& typing = {}) const
    {
        return entries::typedMark(keys, templ(event, typing.timing), event);
    }
};

inline std::vector<Place> places()
{
    // A grid's mark cell from its rule, as the grid builds it.
    const auto cell = [](std::function<QString(const QString&, const QString&)> templ) {
        return [templ](const QString& text, const QString& event,
                       const Typing& typing) -> std::optional<shell::FilledText> {
            const entries::CellRule rule = entries::markCellRule(
                [templ, event, typing] { return templ(event, typing.timing); },
                [event] { return event; });
            const shell::FilledText told = typing.points == entries::Points::Laid
                                               ? rule.laidRefusal(text)
                                               : rule.refusal(text);
            return told.isEmpty() ? std::nullopt : std::optional(told);
        };
    };
    const auto cellStored = [](const QString& text, const QString& event) {
        return entries::markCellRule([] { return QString(); }, [event] { return event; })
            .stored(text);
    };
    return {
        {"results grid", formatOf, cell(formatOf), cellStored},
        {"entries grid's result cell", boxOf, cell(boxOf), cellStored},
        {"seed box and seed cell", boxOf,
         [](const QString& text, const QString& event, const Typing& typing) {
             return entries::seedMarkRefusal(text, boxOf(event, typing.timing), event,
                                             entries::SeedSource::Box, typing.points);
         },
         [](const QString& text, const QString& event) {
             return entries::storedSeed(text, event, entries::SeedSource::Box);
         }},
        {"Cargar Marcas Por Numeros", formatOf,
         [](const QString& text, const QString& event, const Typing& typing) {
             return entries::typedMarkRefusal(text, formatOf(event, typing.timing), event,
                                              typing.points);
         },
         [](const QString& text, const QString& event) {
             return entries::storedTypedMark(text, event);
         }},
        {"marks register", formatOf,
         [](const QString& text, const QString& event, const Typing& typing) {
             return marks::manual::markBoxRefusal(text, event, formatOf(event, typing.timing),
                                                  true, typing.points);
         },
         [](const QString& text, const QString& event) {
             return entries::storedTypedMark(text, event);
         }},
    };
}

} // namespace typing_places
