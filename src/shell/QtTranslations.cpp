#include "shell/QtTranslations.h"

#include "shell/Personalisation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace shell {

QString qtTranslationFile(const QString& language)
{
    // A blank language is Spanish, as everywhere in the program.
    const QString name = language.trimmed().isEmpty()
                             ? QString::fromUtf8("Español")
                             : listedLanguage(language).value_or(QString());
    if (name.startsWith(QString::fromUtf8("Español")))
        return QStringLiteral("qtbase_es");
    if (name == QLatin1String("Ingles"))
        return QStringLiteral("qtbase_en");
    if (name == QLatin1String("Portugues"))
        return QStringLiteral("qtbase_pt_BR");
    return {};
}

bool useQtTranslations(const QString& language)
{
    static std::unique_ptr<QTranslator> installed;
    if (!QCoreApplication::instance())
        return false;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    const QString file = qtTranslationFile(language);
    if (file.isEmpty())
        return false;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}

} // namespace shell
