#include "shell/Translation.h"

#include "platform/Files.h"
#include "platform/text/Messages.h"
#include "platform/text/Mnemonics.h"
#include "platform/text/TextFile.h"
#include "shell/MessageCase.h"
#include "shell/ModuleState.h"
#include "shell/TranslationIndex.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QStringList>
#include <QThread>
#include <memory>
#include <mutex>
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

// Open translation scopes, and whether the file was checked since the outermost opened.
int openScopes = 0;
bool checkedInScope = false;

// Every look-up keeps state of the interface (the last text, the language's column, the
// file read and when): only the interface thread writes it. Another thread (a receive's
// merge, whose refusals are worded) reads what the interface thread last used, published
// here under the lock: the language's column and the base folder's file, which the
// interface thread swaps whole and never changes in place, so a copy of the pointer stays
// good whatever the interface does next.
struct Published {
    std::shared_ptr<const TranslationIndex> file = std::make_shared<const TranslationIndex>();
    int column = 0;
};

std::mutex& publishedLock()
{
    static std::mutex lock;
    return lock;
}

Published& published()
{
    static Published state;
    return state;
}

bool onInterfaceThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

void publishFile(const std::shared_ptr<const TranslationIndex>& file)
{
    const std::lock_guard<std::mutex> hold(publishedLock());
    published().file = file;
}

void publishColumn(int column)
{
    static int last = 0;
    if (column == last)
        return;
    last = column;
    const std::lock_guard<std::mutex> hold(publishedLock());
    published().column = column;
}

Published publishedState()
{
    const std::lock_guard<std::mutex> hold(publishedLock());
    return published();
}

// The base folder's file indexed at its load, loaded again whenever the file changes on
// disk, so that an edit takes effect at the next look-up; inside a translation scope, at
// the next scope.
const TranslationIndex& translationFile()
{
    static QString cachedBase;
    static QByteArray encodedPath;
    static FileStamp cachedStamp;
    static std::shared_ptr<const TranslationIndex> loaded =
        std::make_shared<const TranslationIndex>();
    const auto load = [](TranslationIndex index) {
        loaded = std::make_shared<const TranslationIndex>(std::move(index));
        publishFile(loaded);
    };

    if (mod().Ruta_Base != cachedBase || encodedPath.isEmpty()) {
        cachedBase = mod().Ruta_Base;
        encodedPath = QFile::encodeName(dataFile(platform::files::kTranslations));
        cachedStamp = {};
        checkedInScope = false;
        load({}); // another folder's file answers nothing here
    }
    if (openScopes > 0) {
        if (checkedInScope)
            return *loaded;
        checkedInScope = true;
    }
    const std::optional<FileStamp> stamp = stampOf(encodedPath);
    if (!stamp) {
        if (cachedStamp != FileStamp{})
            load({});
        cachedStamp = {};
        return *loaded;
    }
    if (*stamp == cachedStamp)
        return *loaded;
    cachedStamp = *stamp;
    const auto text = platform::readTextFile(QFile::decodeName(encodedPath));
    load(text ? TranslationIndex(translationEntries(*text)) : TranslationIndex());
    return *loaded;
}

// The file that comes with the program, read once: it answers what the base folder's file
// does not. The base folder's file is the user's and only a first start copies it there,
// so without this every text added since that copy would stay Spanish.
const TranslationIndex& shippedFile()
{
    static const TranslationIndex shipped = [] {
        QFile file(QStringLiteral(":/shell/Idioma.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return TranslationIndex();
        return TranslationIndex(translationEntries(platform::decodeText(file.readAll())));
    }();
    return shipped;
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

// The answer of the base folder's file (`file`), else of the shipped one, in `column`.
std::optional<QString> answerOf(const QString& probe, bool toSpanish, int column,
                                const TranslationIndex& file)
{
    const auto answer = [&](const TranslationIndex& index) {
        return toSpanish ? index.toSpanish(probe, column) : index.toLanguage(probe, column);
    };
    // The user's own lines win; the shipped file answers the others.
    std::optional<QString> found = answer(file);
    if (!found)
        found = answer(shippedFile());
    return found;
}

// A look-up off the interface thread: as the interface thread last looked up, writing
// nothing.
QString lookUpElsewhere(const QString& text, const QString& probe, bool toSpanish)
{
    const Published seen = publishedState();
    if (seen.column == 0)
        return text;
    return answerOf(probe, toSpanish, seen.column, *seen.file).value_or(text);
}

QString lookUp(const QString& text, bool toSpanish)
{
    // A menu caption read back as shown carries the marker of its Alt letter.
    const QString probe = platform::withoutMnemonic(text).trimmed().toUpper();
    if (!onInterfaceThread())
        return probe.isEmpty() ? text : lookUpElsewhere(text, probe, toSpanish);
    mod().Texto_Trad = text;
    if (probe.isEmpty())
        return text;
    setLanguageColumn();
    const int col = mod().Col_Idioma;
    publishColumn(col);
    // In Spanish a text shows as the program writes it: one line of the file serves a
    // heading in capitals and a label in small letters alike.
    if (col == 0)
        return text;
    const std::optional<QString> found = answerOf(probe, toSpanish, col, translationFile());
    if (!found)
        return text;
    mod().Texto_Trad = *found;
    return mod().Texto_Trad;
}

// The platform's own messages are shown as every other message with values, its other
// texts as every other text.
const bool kMessagesFilledAsShown = (platform::installMessageFiller(&messageText), true);
const bool kTextsLookedUp = (platform::installTextLookUp(&Rut_Traducir_Texto), true);

} // namespace

TranslationScope::TranslationScope()
{
    if (openScopes++ == 0)
        checkedInScope = false;
}

TranslationScope::~TranslationScope()
{
    --openScopes;
}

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
    return platform::filledText(text, values);
}

QString Rut_Traducir_Con(const QString& key, const QStringList& values)
{
    return filled(Rut_Traducir_Texto(key), values);
}

QString fileFilter(const QStringList& entries)
{
    QStringList shown;
    for (const QString& entry : entries)
        shown << Rut_Traducir_Texto(entry);
    return shown.join(QStringLiteral(";;"));
}

QString messageText(const QString& key, const QStringList& values)
{
    if (key.isEmpty())
        return key;
    return filled(messageCase(Rut_Traducir_Texto(messageCase(key))), values);
}

QString columnCaption(const QString& field)
{
    static const QHash<QString, QString> words = [] {
        const std::pair<const char*, const char*> named[] = {
            {"ser_semi_final", "Serie"},
            {"mejor_marca", "Mejor Marca"},
            {"MarcaMin", "Marca"},
            {"MarcaMax", "Marca"},
            {"Fech", "Fecha"},
            {"Fecha_hora", "Fecha y Hora"},
            {"Usuario", "Usuario"},
            {"id_atl", "Clave"},
            {"Id_tor", "Clave del Torneo"},
            {"Num_dni", "Nº de Documento"},
            {"Tipo_dni", "Tipo de Documento"},
            {"Lugar_Nacimiento", "Lugar de Nacimiento"},
            {"Vencimiento_Pasaporte", "Vencimiento del Pasaporte"},
            {"Nombre_Padre", "Nombre del Padre"},
            {"Nombre_Madre", "Nombre de la Madre"},
            {"Nombre_Entrenador", "Entrenador"},
            {"filtro_web", "Filtro Web"},
            {"direccion", "Dirección"},
            {"telefono", "Teléfono"},
            {"e_mail", "E-mail"},
            {"seleccion", "Selección"},
            {"texto", "Texto"},
            {"descripcion", "Descripción"},
            {"Informacion", "Información"},
            {"Id_Loc", "Código"},
            {"Id_Clu", "Código"},
            {"Id_Aso", "Código"},
            {"Id_Fed", "Código"},
            {"id_Cod", "Código"},
            {"id_tip", "Código"},
        };
        QHash<QString, QString> out;
        for (const auto& [name, caption] : named)
            out.insert(QString::fromLatin1(name).toUpper(), QString::fromUtf8(caption));
        return out;
    }();
    return Rut_Traducir_Texto(words.value(field.toUpper(), field));
}

QStringList spanishTexts(const FilledTexts& texts)
{
    QStringList out;
    for (const FilledText& t : texts)
        out << t.spanish();
    return out;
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
