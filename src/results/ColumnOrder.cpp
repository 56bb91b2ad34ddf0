#include "results/ColumnOrder.h"

#include <optional>

namespace results {

int compareNumberTexts(const QVariant& a, const QVariant& b)
{
    const auto number = [](const QVariant& v) {
        bool ok = false;
        const qlonglong n = v.toString().trimmed().toLongLong(&ok);
        return ok ? std::optional<qlonglong>(n) : std::nullopt;
    };
    const std::optional<qlonglong> x = number(a), y = number(b);
    if (x && y)
        return *x < *y ? -1 : (*x > *y ? 1 : 0);
    return int(y.has_value()) - int(x.has_value());
}

QHash<QString, platform::Recordset::ValueOrder> columnOrders(entries::MarkDirection direction)
{
    const platform::Recordset::ValueOrder byValue = [direction](const QVariant& a,
                                                                const QVariant& b) {
        return entries::compareMarks(a.toString(), b.toString(), direction);
    };
    QHash<QString, platform::Recordset::ValueOrder> orders{{QStringLiteral("marca"), byValue},
                                                           {QStringLiteral("mejor_marca"), byValue}};
    for (const char* field : {"puesto", "numero", "Andanivel", "dia", "mes", "Edad"})
        orders.insert(QString::fromLatin1(field), compareNumberTexts);
    orders.insert(QString::fromUtf8("año"), compareNumberTexts);
    return orders;
}

} // namespace results
