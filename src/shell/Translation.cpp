#include "shell/Translation.h"

#include "platform/Files.h"
#include "platform/text/Mnemonics.h"
#include "platform/text/TextFile.h"
#include "shell/ModuleState.h"
#include "shell/TranslationIndex.h"

#include <QFile>
#include <QStringList>
#include <optional>
#include <sys/stat.h>

namespace shell {
namespace {

// What tells that the file on disk changed: its size and modification time, read with
// one stat call (a look-up runs for every caption, list item and report line).
struct FileStamp {
    qint64 size = -1;
    qint64 seconds = 0;
    qint64 nanoseconds = 0;
    quint64 inode = 0;
    bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> stampOf(const QByteArray& path)
{
    struct stat st;
    if (::stat(path.constData(), &st) != 0)
        return std::nullopt;
    return FileStamp{st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec, st.st_ino};
}

// The file indexed at its load, loaded again whenever the file changes on disk, so that an
// edit takes effect at the next look-up.
const TranslationIndex& translationFile()
{
    static QString cachedBase;
    static QByteArray encodedPath;
    static FileStamp cachedStamp;
    static TranslationIndex loaded;

    if (mod().Ruta_Base != cachedBase || encodedPath.isEmpty()) {
        cachedBase = mod().Ruta_Base;
        encodedPath = QFile::encodeName(dataFile(platform::files::kTranslations));
        cachedStamp = {};
    }
    const std::optional<FileStamp> stamp = stampOf(encodedPath);
    if (!stamp) {
        loaded = {};
        cachedStamp = {};
        return loaded;
    }
    if (*stamp == cachedStamp)
        return loaded;
    loaded = {};
    cachedStamp = *stamp;
    if (const auto text = platform::readTextFile(QFile::decodeName(encodedPath)))
        loaded = TranslationIndex(translationEntries(*text));
    return loaded;
}

// The column of a language name: "INGLES" 1, "PORTUGUES" 3, "ESPAÑOL" 0, "ESPAÑOL2" 2 in
// upper case; nothing for another name.
std::optional<int> languageColumn(const QString& language)
{
    static const QString spanish = QString::fromUtf8("ESPAÑOL");
    static const QString spanish2 = QString::fromUtf8("ESPAÑOL2");
    const QString lang = language.toUpper();
    if (lang == QLatin1String("INGLES"))
        return 1;
    if (lang == QLatin1String("PORTUGUES"))
        return 3;
    if (lang == spanish)
        return 0;
    if (lang == spanish2)
        return 2;
    return std::nullopt;
}

// Col_Idioma from the language, as each line is read; another name leaves it as it was.
void setLanguageColumn()
{
    static bool known = false;
    static QString cachedLanguage;
    static std::optional<int> cachedColumn;
    if (!known || mod().Idioma_Actual != cachedLanguage) {
        known = true;
        cachedLanguage = mod().Idioma_Actual;
        cachedColumn = languageColumn(cachedLanguage);
    }
    if (cachedColumn)
        mod().Col_Idioma = *cachedColumn;
}

QString lookUp(const QString& text, bool toSpanish)
{
    mod().Texto_Trad = text;
    // A menu caption read back as shown carries the marker of its Alt letter.
    const QString probe = platform::withoutMnemonic(text).trimmed().toUpper();
    if (probe.isEmpty())
        return text;
    const TranslationIndex& file = translationFile();
    // The column follows the language at every line read: a file without lines leaves it.
    if (file.isEmpty())
        return text;
    setLanguageColumn();
    const int col = mod().Col_Idioma;
    const std::optional<QString> found =
        toSpanish ? file.toSpanish(probe, col) : file.toLanguage(probe, col);
    if (!found)
        return text;
    mod().Texto_Trad = *found;
    return mod().Texto_Trad;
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

QString filled(const QString& text, const QStringList& values)
{
    if (values.isEmpty())
        return text;
    QString out;
    out.reserve(text.size() + 32);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'%' && i + 1 < text.size() && text.at(i + 1).isDigit()) {
            qsizetype end = i + 1;
            int number = 0;
            while (end < text.size() && end < i + 3 && text.at(end).isDigit())
                number = number * 10 + text.at(end++).digitValue();
            if (number >= 1 && number <= values.size()) {
                out += values.at(number - 1);
                i = end - 1;
                continue;
            }
        }
        out += c;
    }
    return out;
}

QString Rut_Traducir_Con(const QString& key, const QStringList& values)
{
    return filled(Rut_Traducir_Texto(key), values);
}

QString messageText(const QString& key, const QStringList& values)
{
    if (key.isEmpty())
        return key;
    return filled(titleCase(Rut_Traducir_Texto(titleCase(key))), values);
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
