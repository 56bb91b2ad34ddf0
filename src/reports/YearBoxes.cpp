#include "reports/YearBoxes.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace reports {

void acceptYearsOnly(QLineEdit& box)
{
    static const QRegularExpression digits(QStringLiteral("[0-9]{0,4}"));
    box.setValidator(new QRegularExpressionValidator(digits, &box));
}

std::optional<int> fourDigitYear(const QString& text)
{
    if (text.size() != 4)
        return std::nullopt;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return text.toInt();
}

} // namespace reports
