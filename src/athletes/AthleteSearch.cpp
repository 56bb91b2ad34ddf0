#include "athletes/AthleteSearch.h"

#include "athletes/AthleteRecord.h"
#include "platform/db/Sql.h"
#include "platform/db/SqlMatch.h"

#include <algorithm>

namespace athletes {
namespace {

const QString kSelect = QStringLiteral("SELECT * FROM atleta WHERE ");
const QString kOrder = QStringLiteral(" ORDER BY ") +
                       platform::displayOrder(QStringLiteral("nombre")) + QStringLiteral(" ASC");

ListQuery where(const platform::SqlCondition& c)
{
    return {kSelect + c.sql + kOrder, c.params};
}

} // namespace

ListQuery emptyListQuery()
{
    return {kSelect + QStringLiteral("0 = 1") + kOrder, {}};
}

ListQuery alphabetQuery(const QString& letter)
{
    return where(platform::beginsWithLetter(QStringLiteral("nombre"), letter));
}

ListQuery columnSearchQuery(int column, const QString& text)
{
    const QStringList& columns = atletaColumns();
    const QString name = columns.value(column, columns[kColumnNombre]);
    const auto contains = platform::containsText(platform::quoteIdentifier(name), text);
    const auto document = platform::endsWithText(QStringLiteral("id_atl"), u'-' + text);
    return {kSelect + contains.sql + QStringLiteral(" OR ") + document.sql + kOrder,
            contains.params + document.params};
}

bool searchedByDocument(int column, const QString& text)
{
    if (column == atletaColumns().indexOf(boxColumn(BoxDocument)))
        return true;
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

ListQuery nameBeginsQuery(const QString& beginning)
{
    const auto prefix = platform::beginsWithText(QStringLiteral("nombre"), beginning);
    return where({prefix.sql + QStringLiteral(" AND pais <> ''"), prefix.params});
}

ListQuery keysQuery(const QStringList& keys)
{
    if (keys.isEmpty())
        return emptyListQuery();
    QVariantList params;
    for (const QString& key : keys)
        params << key;
    return where({QStringLiteral("id_atl IN (%1)")
                      .arg(QStringList(keys.size(), QStringLiteral("?")).join(u',')),
                  params});
}

ListQuery singleAthleteQuery(const QString& key)
{
    return {kSelect + QStringLiteral("id_atl = ?"), {key}};
}

const QStringList& alphabetCaptions()
{
    static const QStringList captions{"A", "B", "C", "CH", "D", "E", "F", "G", "H", "I",
                                      "J", "K", "L", "LL", "M", "N", "Ñ", "O", "P", "Q",
                                      "R", "S", "T", "U",  "V", "W", "X", "Y", "Z"};
    return captions;
}

} // namespace athletes
