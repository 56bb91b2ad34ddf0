/*
 * Supplies the sort rules of the results grid's columns in two forms: comparators that take two
 * values, and keys that turn one value into a number. Both maps are built from the same field
 * names, mark readers and number parser, so a change to one form must be made in the other as well
 * if they are to agree.
 */
#include "results/ColumnOrder.h"

#include "platform/text/EntryFormat.h"
#include "platform/text/SeedBox.h"

#include <limits>
#include <memory>
#include <optional>

namespace results {

namespace {

// Blanks around the digits are dropped first. Empty or Null text gives nothing, and so does a
// number too large for 64 bits.
std::optional<qlonglong> numberOfText(const QVariant& v)
{
    bool ok = false;
    const qlonglong n = v.toString().trimmed().toLongLong(&ok);
    return ok ? std::optional<qlonglong>(n) : std::nullopt;
}

// The fields ordered as whole numbers.
QStringList numberFields()
{
    return {QStringLiteral("puesto"), QStringLiteral("numero"), QStringLiteral("Andanivel"),
            QStringLiteral("dia"),    QStringLiteral("mes"),    QStringLiteral("Edad"),
            QString::fromUtf8("año")};
}

} // namespace

int compareNumberTexts(const QVariant& a, const QVariant& b)
{
    const std::optional<qlonglong> x = numberOfText(a), y = numberOfText(b);
    if (x && y)
        return *x < *y ? -1 : (*x > *y ? 1 : 0);
    // At least one side is no number here. If only `a` is one, 0 - 1 = -1 puts it first; if only
    // `b` is, the result is 1; if neither is, 0 makes them tie.
    return int(y.has_value()) - int(x.has_value());
}

QHash<QString, platform::Recordset::ValueOrder> columnOrders(entries::MarkDirection direction,
                                                             const QString& eventName)
{
    const auto byValue = [direction](platform::MarkReader reader) {
        // Each mark is read once per order, not at every comparison.
        auto values = std::make_shared<QHash<QString, std::optional<double>>>();
        // The cache sits behind a shared pointer because the comparator may be copied: every copy
        // then fills and uses the same one. It is keyed by the mark's text, so equal texts are
        // read once, and a text without a value is remembered as such too.
        const auto valueOf = [values, reader = std::move(reader)](const QVariant& mark) {
            const QString text = mark.toString();
            auto it = values->constFind(text);
            if (it == values->cend())
                it = values->insert(text, reader.value(text));
            return *it;
        };
        return platform::Recordset::ValueOrder(
            [direction, valueOf](const QVariant& a, const QVariant& b) {
                return entries::compareMarkValues(valueOf(a), valueOf(b), direction);
            });
    };
    QHash<QString, platform::Recordset::ValueOrder> orders{
        {QStringLiteral("marca"), byValue(platform::eventMarkReader(eventName))},
        {QStringLiteral("mejor_marca"), byValue(platform::seedMarkReader(eventName))}};
    for (const QString& field : numberFields())
        orders.insert(field, compareNumberTexts);
    return orders;
}

QHash<QString, platform::Recordset::ValueKey> columnKeys(entries::MarkDirection direction,
                                                         const QString& eventName)
{
    // The direction is built into these keys by markOrder, whereas the comparators pass it on to
    // compareMarkValues.
    QHash<QString, platform::Recordset::ValueKey> keys{
        {QStringLiteral("marca"),
         platform::markOrder(platform::eventMarkReader(eventName), direction)},
        {QStringLiteral("mejor_marca"),
         platform::markOrder(platform::seedMarkReader(eventName), direction)}};
    // A text that is no number after every number, tied with the others.
    const platform::Recordset::ValueKey byNumber = [](const QVariant& v) {
        const std::optional<qlonglong> n = numberOfText(v);
        return n ? double(*n) : std::numeric_limits<double>::infinity();
    };
    for (const QString& field : numberFields())
        keys.insert(field, byNumber);
    return keys;
}

} // namespace results
