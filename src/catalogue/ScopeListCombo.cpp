#include "catalogue/ScopeListCombo.h"

#include "catalogue/ScopeList.h"
#include "platform/db/Database.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace catalogue {

bool Rut_Car_Lug_DetMar(QComboBox& List_lug, QString* error)
{
    const QSignalBlocker hold(List_lug);
    List_lug.clear();
    const auto list = scopeList(platform::Database::connection(), error);
    if (!list)
        return false;
    List_lug.addItems(list->items);
    // An editable list shows the text as it is; a fixed one shows the item that holds it.
    List_lug.setCurrentText(list->shownText);
    return true;
}

} // namespace catalogue
