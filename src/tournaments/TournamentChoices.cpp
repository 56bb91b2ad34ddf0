#include "tournaments/TournamentChoices.h"

#include "shell/Translation.h"

namespace tournaments {
namespace {

struct Item {
    const char* value;
    const char* key; // the text looked up in the translation file, when not the value
};

ChoiceList choices(std::initializer_list<Item> items)
{
    ChoiceList list;
    const bool spanish = shell::isSpanishInterface();
    for (const Item& item : items) {
        const QString value = QString::fromUtf8(item.value);
        const QString key = item.key ? QString::fromUtf8(item.key) : value;
        const QString translated = spanish ? key : shell::Rut_Traducir_Texto(key);
        list.shown << (spanish || translated == key ? value : translated);
        list.values << value;
    }
    return list;
}

} // namespace

ChoiceList levelChoices()
{
    return choices({{"Local", nullptr},
                    {"Provincial", nullptr},
                    {"Nacional", nullptr},
                    {"Sudamericano", nullptr},
                    {"Panamericano", nullptr},
                    {"Iberoamericano", nullptr},
                    {"Mundial", nullptr},
                    {"caydelcaribe", nullptr},
                    {"Binacionales", nullptr}});
}

ChoiceList teamLevelChoices()
{
    // Translation files name the association without its accent.
    return choices({{"Club", nullptr},
                    {"Asociación", "ASOCIACION"},
                    {"Federación Provincial", nullptr},
                    {"Federación Nacional", nullptr}});
}

ChoiceList timingChoices()
{
    if (shell::isSpanishInterface())
        return choices({{"Electronico", nullptr}, {"Manual", nullptr}});
    return choices({{"Manual", nullptr}, {"Electronico", nullptr}});
}

} // namespace tournaments
