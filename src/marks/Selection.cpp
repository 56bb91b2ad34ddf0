/*
 * Converts between the browser modes and their opener texts in both directions, using one table so
 * the two cannot disagree.
 */
#include "marks/Selection.h"

namespace marks {
namespace {

struct ModeName {
    Mode mode;
    const char* auxMarca;
};

// A mode without a row here would get an empty text from auxMarcaOf; texts match only in exact
// letter case.
constexpr ModeName kModes[] = {
    {Mode::Marks, "MARCAS"},
    {Mode::MarksFromResults, "MARCASRESULTADOS"},
    {Mode::Records, "RECORDS"},
    {Mode::Ranking, "RANKING"},
    {Mode::RankingComment, "RANKINGCOMENTARIO"},
};

} // namespace

std::optional<Mode> modeOfAuxMarca(const QString& auxMarca)
{
    for (const ModeName& m : kModes)
        if (auxMarca == QLatin1String(m.auxMarca))
            return m.mode;
    return std::nullopt;
}

QString auxMarcaOf(Mode mode)
{
    for (const ModeName& m : kModes)
        if (m.mode == mode)
            return QString::fromLatin1(m.auxMarca);
    return {};
}

} // namespace marks
