#include "athletes/FieldRules.h"

#include "athletes/AgeCategories.h"
#include "athletes/AthleteRecord.h"
#include "platform/text/Casing.h"
#include "platform/text/Jet.h"

namespace athletes {

QString properCase(const QString& text)
{
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i)
        out[i] = (i == 0 || out[i - 1] == u' ') ? out[i].toUpper() : out[i].toLower();
    return out;
}

QString applyCaseRule(int box, const QString& text)
{
    switch (box) {
    case BoxName:
    case BoxAddress:
    case BoxEmail:
    case BoxBirthPlace:
    case BoxLocality:
    case BoxProvince:
    case BoxOccupation:
    case BoxCoach:
    case BoxFather:
    case BoxMother:
        return properCase(text);
    case BoxCountry:
    case BoxAssociation:
    case BoxProvincialFederation:
    case BoxNationalFederation:
    case BoxClub:
        return platform::upperCased(text);
    default:
        return text;
    }
}

std::optional<QString> birthDateError(int box, const QString& text, int currentYear)
{
    const double value = platform::jetVal(text);
    switch (box) {
    case BoxDay:
        if (!text.isEmpty() && (value < 1 || value > 31))
            return QString::fromUtf8(
                "El día debe ser mayor que o igual a 1 y menor o igual que 31");
        break;
    case BoxMonth:
        if (!text.isEmpty() && (value < 1 || value > 12))
            return QStringLiteral("El mes debe ser mayor que o igual a 1 y menor o igual que 12");
        break;
    case BoxYear: {
        if (text.size() != 4)
            return QString::fromUtf8("El año debe tener 4 caracteres");
        const auto year = fourDigitYear(text);
        if (!year)
            return QString::fromUtf8("El año debe tener 4 dígitos");
        if (*year > currentYear)
            return QString::fromUtf8("El año de nacimiento no puede ser posterior al actual");
        break;
    }
    default:
        break;
    }
    return std::nullopt;
}

std::optional<BoxProblem> birthDateProblem(const QString& day, const QString& month,
                                           const QString& year, const QDate& today)
{
    for (const auto& [box, text] : {std::pair{BoxDay, day}, {BoxMonth, month}, {BoxYear, year}})
        if (auto error = birthDateError(box, text, today.year()))
            return BoxProblem{box, *error};
    const int y = *fourDigitYear(year);
    const int m = static_cast<int>(platform::jetVal(month));
    if (!day.isEmpty() && !month.isEmpty()) {
        const QDate born(y, m, static_cast<int>(platform::jetVal(day)));
        if (!born.isValid())
            return BoxProblem{BoxDay, QStringLiteral("La fecha de nacimiento no existe")};
        if (born > today)
            return BoxProblem{
                BoxDay, QStringLiteral("La fecha de nacimiento no puede ser posterior a hoy")};
    } else if (!month.isEmpty() && y == today.year() && m > today.month()) {
        return BoxProblem{BoxMonth,
                          QStringLiteral("La fecha de nacimiento no puede ser posterior a hoy")};
    }
    return std::nullopt;
}

std::optional<BoxProblem> athleteProblem(const QHash<int, QString>& values, const QDate& today)
{
    if (const auto missing = firstMissingRequired(values))
        return BoxProblem{missing->box, missing->message};
    return birthDateProblem(values.value(BoxDay), values.value(BoxMonth), values.value(BoxYear),
                            today);
}

} // namespace athletes
