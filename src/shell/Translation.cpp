#include "shell/Translation.h"

#include "platform/Files.h"
#include "platform/text/TextFile.h"
#include "shell/ModuleState.h"

#include <QDateTime>
#include <QFileInfo>
#include <QStringList>

namespace shell {
namespace {

// The file's lines, read again whenever the file changes on disk.
const QList<QStringList>& translationLines()
{
    static QString cachedPath;
    static QDateTime cachedTime;
    static qint64 cachedSize = -1;
    static QList<QStringList> lines;

    const QString path = dataFile(platform::files::kTranslations);
    const QFileInfo info(path);
    if (!info.exists()) {
        lines.clear();
        cachedPath.clear();
        return lines;
    }
    if (path == cachedPath && info.lastModified() == cachedTime && info.size() == cachedSize)
        return lines;
    lines.clear();
    cachedPath = path;
    cachedTime = info.lastModified();
    cachedSize = info.size();
    if (const auto text = platform::readTextFile(path))
        lines = translationEntries(*text);
    return lines;
}

// Col_Idioma from the language, as each line is read; another name leaves it as it was.
void setLanguageColumn()
{
    const QString lang = mod().Idioma_Actual.toUpper();
    if (lang == QLatin1String("INGLES"))
        mod().Col_Idioma = 1;
    else if (lang == QLatin1String("PORTUGUES"))
        mod().Col_Idioma = 3;
    else if (lang == QString::fromUtf8("ESPAÑOL"))
        mod().Col_Idioma = 0;
    else if (lang == QString::fromUtf8("ESPAÑOL2"))
        mod().Col_Idioma = 2;
}

QString lookUp(const QString& text, bool toSpanish)
{
    mod().Texto_Trad = text;
    const QString probe = text.trimmed().toUpper();
    if (probe.isEmpty())
        return text;
    for (const QStringList& fields : translationLines()) {
        setLanguageColumn();
        const int col = mod().Col_Idioma;
        if (fields.size() <= col)
            continue;
        const QString& compared = toSpanish ? fields[col] : fields[0];
        if (compared.toUpper() == probe && !fields[col].isEmpty()) {
            mod().Texto_Trad = toSpanish ? fields[0] : fields[col];
            return mod().Texto_Trad;
        }
    }
    return text;
}

} // namespace

QList<QStringList> translationEntries(const QString& text)
{
    QList<QStringList> lines;
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        QStringList fields = line.split(u',');
        for (QString& f : fields)
            f = f.trimmed();
        lines << fields;
    }
    return lines;
}

QString Rut_Traducir_Texto(const QString& spanish)
{
    return lookUp(spanish, false);
}

QString Rut_Traducir_Esp(const QString& shown)
{
    return lookUp(shown, true);
}

void Rut_Col_Idioma(const QString& text)
{
    mod().Texto_Trad = text;
    if (!text.trimmed().isEmpty())
        mod().Col_Idioma = 2;
}

bool isSpanishInterface()
{
    return mod().Idioma_Actual.trimmed().toUpper() == QString::fromUtf8("ESPAÑOL");
}

QString titleCase(const QString& text)
{
    if (text.isEmpty())
        return text;
    QString out;
    out.reserve(text.size());
    out += text[0].toUpper();
    bool afterBlank = false;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text[i].toLower();
        if (c == u' ') {
            afterBlank = true;
            out += c;
        } else if (afterBlank) {
            out += c.toUpper();
            afterBlank = false;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace shell
