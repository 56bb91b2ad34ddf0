#include "signin/Credits.h"

#include <QStringList>

namespace signin {
namespace {

// Who made and supports this installation.
const QString kDeveloper = QStringLiteral("Equipo de desarrollo de Velmarok");
const QString kTranslators = QStringLiteral("Equipo de traducción de Velmarok");
const QString kSupport = QStringLiteral("soporte@velmarok.example");
const QString kMessenger = QStringLiteral("soporte@velmarok.example");
const QString kOrganisation = QStringLiteral("Secretaría de competencias de atletismo");
const QString kOrganisationEnglish = QStringLiteral("Athletics competition secretariat");

} // namespace

QString supportAddress()
{
    return kSupport;
}

QString creditsText(const QString& language)
{
    const QString key = language.trimmed().toUpper();
    const bool english = key == QLatin1String("INGLES") || key == QLatin1String("ENGLISH");
    const QStringList lines =
        english ? QStringList{QStringLiteral(" Velmarok - Version 5.6"),
                              QString(),
                              QStringLiteral("Analysis and Programming: ") + kDeveloper,
                              QString(),
                              QStringLiteral("Translation Into English: ") + kTranslators,
                              QString(),
                              QStringLiteral("Technical Support: ") + kSupport,
                              QStringLiteral("MSN: ") + kMessenger,
                              kOrganisationEnglish}
                : QStringList{QStringLiteral(" Velmarok"),
                              QString(),
                              QStringLiteral("Análisis y Programación: ") + kDeveloper,
                              QString(),
                              QStringLiteral("Traducción al Idioma Ingles: ") + kTranslators,
                              QString(),
                              QStringLiteral("Soporte Técnico: ") + kSupport,
                              QStringLiteral("MSN: ") + kMessenger,
                              kOrganisation};
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

} // namespace signin
