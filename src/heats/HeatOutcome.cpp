/*
 * Runs a step's writes in one transaction and reports the result as a HeatOutcome.
 */
#include "heats/HeatOutcome.h"

#include "platform/db/Transaction.h"

namespace heats {

HeatOutcome HeatOutcome::written(const std::function<bool(QString* error)>& work)
{
    QString why;
    if (!platform::inTransaction(work, &why))
        return failed(why);
    return {Result::Done, {}};
}

} // namespace heats
