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

} // namespace reports
