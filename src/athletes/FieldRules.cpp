#include "athletes/FieldRules.h"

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

std::optional<QString> birthDateError(int box, const QString& text)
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
            return QStringLiteral("El mes debe ser mayor que 1 y menor que 12");
        break;
    case BoxYear:
        if (text.size() != 4)
            return QString::fromUtf8("El año debe tener 4 caracteres");
        break;
    default:
        break;
    }
    return std::nullopt;
}

} // namespace athletes
