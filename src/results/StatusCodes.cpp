#include "results/StatusCodes.h"

#include "entries/EventTypes.h"

namespace results {

const std::array<StatusCode, 5>& statusCodes()
{
    static const std::array<StatusCode, 5> codes{{{"DNS", "No se presentó", "DNS"},
                                                  {"DQ", "Descalificado", "DQ"},
                                                  {"FP", "Fuera de prueba", "FP"},
                                                  {"DNF", "Fuera de prueba", "DNF"},
                                                  {"R", "Retirado", "R"}}};
    return codes;
}

bool remarkTakesStatusCodes(const QString& eventType, bool roadRaceTournament)
{
    return !(roadRaceTournament && eventType == entries::tipo::kMarathon);
}

int firstBestMarkOffFormat(const QVariantList& bestMarks, const QString& format)
{
    for (int row = 0; row < bestMarks.size(); ++row)
        if (!bestMarks[row].isNull() && bestMarks[row].toString().size() != format.size())
            return row;
    return -1;
}

} // namespace results
