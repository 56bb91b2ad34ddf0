#include "results/ColumnOrder.h"

#include <memory>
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

QHash<QString, platform::Recordset::ValueOrder> columnOrders(entries::MarkDirection direction,
                                                             const platform::MarkReader& reader)
{
    // Each mark is read once per order, not at every comparison.
    auto values = std::make_shared<QHash<QString, std::optional<double>>>();
    const auto valueOf = [values, reader](const QVariant& mark) {
        const QString text = mark.toString();
        auto it = values->constFind(text);
        if (it == values->cend())
            it = values->insert(text, reader.value(text));
        return *it;
    };
    const platform::Recordset::ValueOrder byValue = [direction, valueOf](const QVariant& a,
                                                                         const QVariant& b) {
        return entries::compareMarkValues(valueOf(a), valueOf(b), direction);
    };
    QHash<QString, platform::Recordset::ValueOrder> orders{
        {QStringLiteral("marca"), byValue}, {QStringLiteral("mejor_marca"), byValue}};
    for (const char* field : {"puesto", "numero", "Andanivel", "dia", "mes", "Edad"})
        orders.insert(QString::fromLatin1(field), compareNumberTexts);
    orders.insert(QString::fromUtf8("año"), compareNumberTexts);
    return orders;
}

} // namespace results
