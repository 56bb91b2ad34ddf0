#include "maintenance/ForeignFile.h"

#include "maintenance/ReceivedMerge.h"

#include <QFile>
#include <QUrl>
#include <QtEndian>
#include <sqlite3.h>

namespace maintenance {
namespace {

constexpr int kHeaderSize = 100;
constexpr char kMagic[] = "SQLite format 3"; // followed by a zero byte
constexpr int kEncodingOffset = 56;
constexpr quint32 kUtf8 = 1;

// The name of the texts' encoding a file's header gives.
QString encodingName(quint32 encoding)
{
    switch (encoding) {
    case 2:
        return QStringLiteral("UTF-16le");
    case 3:
        return QStringLiteral("UTF-16be");
    default:
        return QString::number(encoding);
    }
}

QString engineError(sqlite3* db)
{
    return QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory");
}

QVariant cell(sqlite3_stmt* s, int column)
{
    switch (sqlite3_column_type(s, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(s, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(s, column));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(s, column)),
                          sqlite3_column_bytes(s, column));
    default:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, column)),
                                 sqlite3_column_bytes(s, column));
    }
}

// The type of the object a statement on the file reaches by the name `table`, as the engine
// resolves it: from its parsed schema, not from the schema table's rows, whose names may be
// stored as a BLOB (even with a zero byte after the name) and then equal no text, while the
// engine still reads them as that name. The name comes from a fixed list, never from the
// file.
QByteArray objectTypeQuery(const QString& table)
{
    return QStringLiteral("SELECT type FROM pragma_table_list WHERE schema = 'main' AND name = "
                          "'%1' COLLATE NOCASE")
        .arg(table)
        .toUtf8();
}

} // namespace

const ForeignFileNeeds& receivedFileNeeds()
{
    static const ForeignFileNeeds needs = [] {
        ForeignFileNeeds n{
            {"Nombre", "Inicio", "Fin", "id_tor", "vivo"},
            {"id_atl", "Nombre", "Club", "asociacion", "federacionpro", "federacionnac"},
            {}};
        for (const MergeStep& step : mergeSteps())
            n.plainTables << step.table;
        return n;
    }();
    return needs;
}

const ForeignFileNeeds& backupNeeds()
{
    static const ForeignFileNeeds needs{{"Nombre", "Inicio", "Fin", "id_tor"}, {"id_atl"}, {}};
    return needs;
}

QString readOnlyUri(const QString& path)
{
    // Percent-encoded, so that "?", "#" or "%" in a folder name stay part of the path.
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=ro");
}

ForeignFile::ForeignFile(const QString& path, const ForeignFileNeeds& needs, Interrupt interrupt)
    : m_interrupt(std::move(interrupt)), m_refusal(check(path, needs))
{
}

ForeignFile::~ForeignFile()
{
    sqlite3_close(m_db);
}

std::optional<QString> ForeignFile::refusal() const
{
    if (!m_refusal)
        return std::nullopt;
    return m_refusal->translated();
}

int ForeignFile::interrupted(void* self)
{
    return static_cast<const ForeignFile*>(self)->m_interrupt() ? 1 : 0;
}

std::optional<shell::FilledText> ForeignFile::check(const QString& path,
                                                    const ForeignFileNeeds& needs)
{
    const auto unreadable = [](const QString& why) {
        return shell::FilledText(QStringLiteral("No se pudo leer el archivo: %1"), {why});
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(file.errorString());
    const QByteArray header = file.read(kHeaderSize);
    file.close();
    if (header.size() < kHeaderSize || !header.startsWith(QByteArray(kMagic, sizeof kMagic)))
        return shell::FilledText(
            QString::fromUtf8("El archivo no es una base de datos de este programa (una base "
                              "de Access u otro archivo no se puede usar)."));
    // Bytes 18 and 19 hold 2 in write-ahead mode: rows still in its "-wal" file would be
    // missed by a reader that may not write beside it.
    if (header.at(18) == 2 || header.at(19) == 2)
        return shell::FilledText(QString::fromUtf8(
            "La base de datos está en modo WAL: su archivo \"-wal\" puede guardar datos que "
            "no se leerían. Pida al remitente una copia hecha por el programa."));

    // Bytes 56 to 59 hold the texts' encoding, 1 for UTF-8. The engine reads a file of
    // another value on its own, but will not attach it beside the working file (the
    // merge), and its pages copied into the working file (a restore) would leave that file
    // in the other encoding, refused beside every file the program attaches.
    if (const quint32 encoding = qFromBigEndian<quint32>(header.constData() + kEncodingOffset);
        encoding != kUtf8)
        return shell::FilledText(
            QString::fromUtf8("El archivo no guarda sus textos en UTF-8 (su cabecera da la "
                              "codificación %1): el programa solo lee archivos en UTF-8 como "
                              "los que escribe."),
            {encodingName(encoding)});

    const QByteArray uri = readOnlyUri(path).toUtf8();
    if (sqlite3_open_v2(uri.constData(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) !=
        SQLITE_OK)
        return shell::FilledText(QStringLiteral("No se pudo abrir el archivo: %1"),
                                 {engineError(m_db)});
    // The file's schema is not ours: nothing in it may call a function with side effects.
    sqlite3_exec(m_db, "PRAGMA trusted_schema=OFF", nullptr, nullptr, nullptr);
    // The check below reads the whole file: a cancel stops it, and every later statement.
    if (m_interrupt)
        sqlite3_progress_handler(m_db, 1000, &ForeignFile::interrupted, this);

    std::vector<Row> rows;
    QString error;
    if (!select("PRAGMA quick_check", rows, &error))
        return unreadable(error);
    if (rows.empty() || rows.front().empty() || rows.front().front().toString() != "ok")
        return shell::FilledText(
            QString::fromUtf8("La base de datos del archivo está dañada: %1"),
            {rows.empty() || rows.front().empty() ? QString() : rows.front().front().toString()});

    for (const char* table : {"torneo", "atleta"}) {
        if (!select(objectTypeQuery(QLatin1String(table)).constData(), rows, &error))
            return unreadable(error);
        if (rows.empty() || rows.front().front().toString() != QLatin1String("table"))
            return shell::FilledText(QStringLiteral("Al archivo le falta la tabla \"%1\"."),
                                     {QLatin1String(table)});
    }
    for (const QString& table : needs.plainTables)
        if (auto refused = notPlain(table))
            return refused;
    if (auto missing = missingColumn("torneo", needs.tournamentColumns))
        return missing;
    if (auto missing = missingColumn("atleta", needs.athleteColumns))
        return missing;
    return std::nullopt;
}

std::optional<shell::FilledText> ForeignFile::missingColumn(const char* table,
                                                            const QStringList& columns) const
{
    std::vector<Row> rows;
    const QByteArray sql = QByteArray("PRAGMA table_info(") + table + ")";
    QString error;
    if (!select(sql.constData(), rows, &error))
        return shell::FilledText(QStringLiteral("No se pudo leer el archivo: %1"), {error});
    for (const QString& column : columns) {
        const bool present = std::any_of(rows.begin(), rows.end(), [&](const Row& r) {
            return r.size() > 1 && r[1].toString().compare(column, Qt::CaseInsensitive) == 0;
        });
        if (!present)
            return shell::FilledText(
                QString::fromUtf8("A la tabla \"%1\" del archivo le falta la columna \"%2\" "
                                  "(quizá fue creado con una versión anterior)."),
                {QLatin1String(table), column});
    }
    return std::nullopt;
}

std::optional<shell::FilledText> ForeignFile::notPlain(const QString& table) const
{
    std::vector<Row> rows;
    QString error;
    if (!select(objectTypeQuery(table).constData(), rows, &error))
        return shell::FilledText(QStringLiteral("No se pudo leer el archivo: %1"), {error});
    if (rows.empty())
        return std::nullopt; // absent: the merge counts it as missing
    // "view", "virtual" or "shadow" (a virtual table's own storage) are not plain tables.
    if (rows.front().front().toString() != QLatin1String("table"))
        return shell::FilledText(
            QString::fromUtf8("La tabla \"%1\" del archivo no es una tabla común (es una vista o "
                              "una tabla virtual): el programa no envía archivos así."),
            {table});
    // Column 6 of table_xinfo: 2 and 3 for a generated column.
    const QByteArray columns = ("PRAGMA table_xinfo(\"" + table + "\")").toUtf8();
    if (!select(columns.constData(), rows, &error))
        return shell::FilledText(QStringLiteral("No se pudo leer el archivo: %1"), {error});
    for (const Row& column : rows)
        if (column.size() > 6 && column[6].toInt() != 0)
            return shell::FilledText(
                QString::fromUtf8("La tabla \"%1\" del archivo tiene columnas calculadas: el "
                                  "programa no envía archivos así."),
                {table});
    return std::nullopt;
}

bool ForeignFile::select(const char* sql, std::vector<Row>& rows, QString* error) const
{
    rows.clear();
    const bool read = forEach(
        sql,
        [&rows](const Row& row) {
            rows.push_back(row);
            return true;
        },
        error);
    if (!read)
        rows.clear();
    return read;
}

bool ForeignFile::forEach(const char* sql, const std::function<bool(const Row&)>& row,
                          QString* error) const
{
    return forEachRow(m_db, QByteArray(sql), {}, row, error);
}

bool forEachRow(sqlite3* db, const QByteArray& sql, const QStringList& params,
                const std::function<bool(const Row&)>& row, QString* error)
{
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &s, nullptr) != SQLITE_OK) {
        if (error)
            *error = engineError(db);
        return false;
    }
    std::vector<QByteArray> bound;
    for (const QString& p : params)
        bound.push_back(p.toUtf8());
    for (size_t i = 0; i < bound.size(); ++i)
        sqlite3_bind_text(s, int(i) + 1, bound[i].constData(), int(bound[i].size()), SQLITE_STATIC);
    Row values(size_t(sqlite3_column_count(s)));
    int rc = SQLITE_DONE;
    bool wanted = true;
    while (wanted && (rc = sqlite3_step(s)) == SQLITE_ROW) {
        for (int c = 0; c < int(values.size()); ++c)
            values[size_t(c)] = cell(s, c);
        wanted = row(values);
    }
    sqlite3_finalize(s);
    if (!wanted)
        return false;
    if (rc != SQLITE_DONE) {
        if (error)
            *error = engineError(db);
        return false;
    }
    return true;
}

} // namespace maintenance
