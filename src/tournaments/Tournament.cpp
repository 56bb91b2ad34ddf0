#include "tournaments/Tournament.h"

#include "platform/db/Schema.h"

namespace tournaments {

const QStringList& torneoColumns()
{
    static const QStringList columns = platform::schema::findTable(u"torneo")->columnNames();
    return columns;
}

} // namespace tournaments
