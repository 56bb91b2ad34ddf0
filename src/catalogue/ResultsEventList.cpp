/*
 * Builds the results window's event names in one pass over a ResultsListRun, which carries the
 * input and collects the names as they are added. Marathon distances go in first; then either the
 * indoor list or the list of the chosen category is added behind them, never both.
 */
#include "catalogue/ResultsEventList.h"

#include "catalogue/ResultsListRule.h"

namespace catalogue {
namespace {

const char* const kMarathonDistances[] = {
    "2 kms Marathon",  "3 kms Marathon",  "4 kms Marathon",  "5 kms Marathon",  "6 kms Marathon",
    "7 kms Marathon",  "8 kms Marathon",  "10 kms Marathon", "15 kms Marathon", "21 kms Marathon",
    "25 kms Marathon", "30 kms Marathon", "42 kms Marathon"};

// All fifteen groups share one list function; it is handed no group, only the run.
const char* const kMastersGroups[] = {"30-34", "35-39", "40-44", "45-49", "50-54",
                                      "55-59", "60-64", "65-69", "70-74", "75-79",
                                      "80-84", "85-89", "90-94", "95-99", "100+"};

// The distance key names no category, so a distance run for any category of the sex
// is offered under all of them. The sex is taken as the list shows it.
void addMarathonDistances(ResultsListRun& run)
{
    const ResultsListInput& in = run.input();
    for (const char* distance : kMarathonDistances) {
        const QString name = QString::fromUtf8(distance);
        // For sex "F" and "5 kms Marathon" the key is "F-5 KMS MARATHON". The dash in front keeps
        // "2 kms" from matching inside "42 kms".
        const QString key = in.sex + u'-' + resultsUpper(name);
        if (run.programme().contains(key) || in.allEvents == BoxValue::Ticked)
            run.addName(name);
    }
}

bool isLabel(const QString& upperCategory, const char* label)
{
    return upperCategory == resultsUpper(QString::fromUtf8(label));
}

void addCategoryList(ResultsListRun& run)
{
    const QString category = resultsUpper(run.input().category);
    for (const char* group : kMastersGroups) {
        if (isLabel(category, group))
            return Rut_Car_Pru_Res_Mast(run);
    }
    // Nothing is added for "Otras", so only marathon distances added earlier can appear.
    if (isLabel(category, "Otras"))
        return;
    if (isLabel(category, "Mayores") || isLabel(category, "U23"))
        return addSeniorResultsEvents(run);

    struct Youth {
        const char* label;
        void (*list)(ResultsListRun&);
    };
    static const Youth youth[] = {{"U20", Rut_Car_Pru_Res_U20},   {"U18", Rut_Car_Pru_Res_U18},
                                  {"U16", Rut_Car_Pru_Res_U16},   {"U14", Rut_Car_Pru_Res_U14},
                                  {"U12", Rut_Car_Pru_Res_U12},   {"U12 A", Rut_Car_Pru_Res_U12A},
                                  {"U12 B", Rut_Car_Pru_Res_U12B}};
    // Labels are compared whole, so "U12 A" does not stop at "U12"; an unknown label adds nothing.
    for (const Youth& y : youth) {
        if (isLabel(category, y.label))
            return y.list(run);
    }
}

} // namespace

QStringList resultsEventNames(const ResultsListInput& input)
{
    ResultsListRun run(input);
    if (input.marathon == BoxValue::Ticked)
        addMarathonDistances(run);
    // Greyed counts as indoor here, while marathon needs the tick.
    if (input.indoor != BoxValue::Clear)
        Rut_Car_Pru_Res_Ind(run);
    else
        addCategoryList(run);
    return run.names();
}

} // namespace catalogue
