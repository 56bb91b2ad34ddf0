#pragma once

#include <QString>

class QComboBox;

namespace entries {

// The sex list of the entries and results windows in a marathon tournament follows the
// category: a road-race category offers its own sex only, any other category both
// (categorySexes), the sex shown staying where it is still offered; the list is enabled
// only when it offers a choice. Its handlers do not run: the caller goes on with the
// change. Outside a marathon tournament the list is left alone.
void followCategorySex(QComboBox& sexList, const QString& category, bool marathonTournament);

} // namespace entries
