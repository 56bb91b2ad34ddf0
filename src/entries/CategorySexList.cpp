/*
 * Rebuilds a marathon tournament's sex combo box from categorySexes, and only when the texts it
 * offers differ from the new list, so an unchanged list keeps its selection untouched.
 */
#include "entries/CategorySexList.h"

#include "entries/EntryCategories.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace entries {

void followCategorySex(QComboBox& sexList, const QString& category, bool marathonTournament)
{
    if (!marathonTournament)
        return;
    const QStringList sexes = categorySexes(category, true);
    QStringList offered;
    for (int i = 0; i < sexList.count(); ++i)
        offered << sexList.itemText(i);
    if (offered != sexes) {
        const QSignalBlocker hold(sexList);
        const QString sex = sexList.currentText();
        sexList.clear();
        sexList.addItems(sexes);
        // A sex no longer offered gives -1, which becomes 0, the first item.
        sexList.setCurrentIndex(std::max(0, static_cast<int>(sexes.indexOf(sex))));
    }
    sexList.setEnabled(sexes.size() > 1);
}

} // namespace entries
