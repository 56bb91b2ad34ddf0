/*
 * Checks each key before handing the work to inTransaction, so one empty key among several refuses
 * the whole change with no transaction begun.
 */
#include "platform/db/KeyedChange.h"

#include "platform/db/Transaction.h"

namespace platform {

bool inKeyedTransaction(std::initializer_list<QString> keys, const QString& emptyKeyMessage,
                        const std::function<bool(QString*)>& work, QString* error)
{
    for (const QString& key : keys) {
        if (key.isEmpty()) {
            if (error)
                *error = emptyKeyMessage;
            return false;
        }
    }
    return inTransaction(work, error);
}

} // namespace platform
