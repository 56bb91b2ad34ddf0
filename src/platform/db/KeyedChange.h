#pragma once

#include <QString>
#include <functional>
#include <initializer_list>

namespace platform {

// Runs a change of the rows that belong to some keys in one transaction (as
// inTransaction does). An empty key is refused before anything runs: in a WHERE it would
// match every row whose key is missing, never the row meant. `emptyKeyMessage` is the
// reason given in `error` then.
bool inKeyedTransaction(std::initializer_list<QString> keys, const QString& emptyKeyMessage,
                        const std::function<bool(QString* error)>& work, QString* error = nullptr);

} // namespace platform
