#include "shell/RowGone.h"

#include "platform/db/Recordset.h"
#include "shell/FormAten.h"

#include <QStringList>

namespace shell {

bool dropRowGone(platform::Recordset& rows, const QString& who,
                 const std::function<bool(int field)>& typedIn)
{
    if (!rows.isEditing() || rows.lastRefusal() != platform::Recordset::Refusal::RowGone)
        return false;
    QStringList typed;
    for (const auto& [field, value] : rows.pendingChanges())
        if (typedIn(field)) {
            const QString text = value.toString();
            typed << (text.isEmpty() ? QStringLiteral("\"\"") : text);
        }
    rows.CancelUpdate();
    noticeFilled(QString::fromUtf8("La fila de %1 se cambió o se borró desde que se leyó: no se "
                                   "guardó %2"),
                 {who, typed.join(QStringLiteral(", "))});
    return true;
}

} // namespace shell
