#include "reports/AttemptSeries.h"

#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/text/NamePattern.h"
#include "reports/ReportLines.h"
#include "reports/ResultLines.h"

#include <sqlite3.h>

namespace reports {
namespace {

const QChar kNoBreak(0x00A0);

QStringList numbered(const char* pattern, int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QString::fromLatin1(pattern).arg(i);
    return names;
}

// The tries in height order; the first try at height 8 is spelt "Atl_8_1" in the table.
QStringList tryColumns()
{
    QStringList names;
    for (int h = 1; h <= 18; ++h)
        for (int k = 1; k <= 3; ++k)
            names << (h == 8 && k == 1 ? QStringLiteral("Atl_8_1")
                                       : QStringLiteral("Alt_%1_%2").arg(h).arg(k));
    return names;
}

const QStringList kAttempts{"pri", "seg", "ter", "cla", "cua", "qui", "sex"};

QStringList prefixed(const QString& prefix, const QStringList& names)
{
    QStringList all;
    for (const QString& name : names)
        all << prefix + name;
    return all;
}

QStringList seriesColumns(SeriesKind kind)
{
    const QString entry = QStringLiteral("PRUTORATL.");
    switch (kind) {
    case SeriesKind::Vertical:
        return prefixed(QStringLiteral("PRU."), numbered("alt_%1", 18)) +
               prefixed(entry, tryColumns());
    case SeriesKind::Throw:
        return prefixed(entry, kAttempts);
    case SeriesKind::Horizontal:
        return prefixed(entry, kAttempts + prefixed(QStringLiteral("vie_"), kAttempts));
    case SeriesKind::None:
        break;
    }
    return {};
}

// The entry rows of the heat, each with its event, athlete and tournament rows, the
// athlete's key first; an athlete's rows by tournament.
QString seriesSql(SeriesKind kind)
{
    const bool thrown = kind == SeriesKind::Throw;
    return QStringLiteral("SELECT ATL.id_atl, %1 FROM atleta ATL, %2 PRUTORATL, %3 PRU, torneo TOR "
                          "WHERE ATL.id_atl = PRUTORATL.id_atl AND TOR.id_tor = PRUTORATL.id_tor "
                          "AND PRUTORATL.id_pru = PRU.id_pru AND PRU.id_pru = ? "
                          "ORDER BY PRUTORATL.id_atl, PRUTORATL.id_tor")
        .arg(seriesColumns(kind).join(QStringLiteral(", ")),
             thrown ? QStringLiteral("lanzamiento_tor_atl") : QStringLiteral("salto_tor_atl"),
             thrown ? QStringLiteral("lanzamiento") : QStringLiteral("salto"));
}

// The text a value prints: nothing for a Null one.
using Shown = std::optional<QString>;

Shown shown(const QVariant& value)
{
    return value.isNull() ? Shown() : Shown(value.toString());
}

// Every blank of a vertical jump's lines is a no-break space, so that the columns hold.
QString withNoBreakSpaces(QString line)
{
    return line.replace(u' ', kNoBreak) + kLineEnd;
}

// The 18 bar heights in cells of 6 after 16 blanks; `height(h)` for h from 0.
template <class Value> QString heightsLine(Value height)
{
    QString line(16, u' ');
    line.reserve(16 + 18 * 6 + 2);
    for (int h = 0; h < 18; ++h)
        putCell(line, height(h), 6, 6);
    return withNoBreakSpaces(std::move(line));
}

// The 54 tries, height by height: a blank, three tries (a Null one a blank) and two blanks
// each, after 15 blanks; `attempt(i)` for i from 0.
template <class Value> QString triesLine(Value attempt)
{
    QString line(15, u' ');
    line.reserve(15 + 18 * 6 + 2);
    for (int h = 0; h < 18; ++h) {
        line += u' ';
        for (int k = 0; k < 3; ++k) {
            const Shown one = attempt(3 * h + k);
            line += one ? *one : QStringLiteral(" ");
        }
        line += QStringLiteral("  ");
    }
    return withNoBreakSpaces(std::move(line));
}

const QString kAttemptIndent(15, u' ');

const QString& attemptHeader()
{
    static const QString header = [] {
        QString line = kAttemptIndent;
        for (const char* label : {"1", "2", "3", "Cla", "4", "5", "6"})
            putCell(line, Shown(QString::fromLatin1(label)), 10, 10);
        return line + kLineEnd;
    }();
    return header;
}

// Seven values in cells of 10 after 15 blanks; `value(i)` for i from 0.
template <class Value> void putAttemptLine(QString& text, Value value)
{
    text += kAttemptIndent;
    for (int i = 0; i < 7; ++i)
        putCell(text, value(i), 10, 10);
    text += kLineEnd;
}

// A value of the heat's statement as the driver would have read it, then printed.
Shown columnText(sqlite3_stmt* st, int column)
{
    switch (sqlite3_column_type(st, column)) {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(st, column));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(st, column)).toString();
    case SQLITE_BLOB:
        return QString::fromUtf8(static_cast<const char*>(sqlite3_column_blob(st, column)),
                                 sqlite3_column_bytes(st, column));
    default:
        // Valid until the next row: the lines are built before it.
        return QString::fromRawData(static_cast<const QChar*>(sqlite3_column_text16(st, column)),
                                    sqlite3_column_bytes16(st, column) / qsizetype(sizeof(QChar)));
    }
}

} // namespace

SeriesKind seriesKind(const QString& eventName)
{
    if (platform::matchesAnyName(eventName, {"*Alto", "*Garrocha"}))
        return SeriesKind::Vertical;
    if (platform::matchesAnyName(
            eventName, {"*Martillo", "*Jabalina", "*Bala", "*Disco", "Pelota de Beisbol"}))
        return SeriesKind::Throw;
    if (platform::matchesAnyName(eventName, {"*Largo", "*Triple"}))
        return SeriesKind::Horizontal;
    return SeriesKind::None;
}

QString verticalSeriesLines(const QVariantList& heights, const QVariantList& tries)
{
    return heightsLine([&](int h) { return shown(heights.value(h)); }) +
           triesLine([&](int i) { return shown(tries.value(i)); });
}

QString attemptLines(const QVariantList& attempts, const std::optional<QVariantList>& winds)
{
    QString text = attemptHeader();
    putAttemptLine(text, [&](int i) { return shown(attempts.value(i)); });
    if (winds)
        putAttemptLine(text, [&](int i) { return shown(winds->value(i)); });
    return text;
}

AttemptSeriesReader::AttemptSeriesReader(QSqlDatabase db) : m_db(platform::Database::handleOf(db))
{
}

AttemptSeriesReader::~AttemptSeriesReader()
{
    for (sqlite3_stmt* st : m_prepared)
        sqlite3_finalize(st);
}

sqlite3_stmt* AttemptSeriesReader::prepared(SeriesKind kind, QString* error)
{
    sqlite3_stmt*& st = m_prepared[static_cast<size_t>(kind)];
    if (!st) {
        const QByteArray sql = seriesSql(kind).toUtf8();
        if (!m_db || sqlite3_prepare_v3(m_db, sql.constData(), int(sql.size()),
                                        SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) {
            if (error)
                *error =
                    m_db ? platform::refusalOf(m_db) : QStringLiteral("the database is not open");
            sqlite3_finalize(st);
            st = nullptr;
        }
    }
    return st;
}

bool AttemptSeriesReader::readHeat(SeriesKind kind, const QString& eventKey, QString* error)
{
    m_athletes.clear();
    if (kind == SeriesKind::None)
        return true;
    sqlite3_stmt* st = prepared(kind, error);
    if (!st)
        return false;
    const QByteArray key = eventKey.toUtf8();
    sqlite3_bind_text(st, 1, key.constData(), int(key.size()), SQLITE_STATIC);
    // Column 0 is the athlete's key; a vertical jump's bar heights come first, the same in
    // every row of the heat.
    QString heights;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const auto at = [st](int first) {
            return [st, first](int i) { return columnText(st, first + i); };
        };
        // A copy of its own: the text read stays the statement's until the next row.
        const Shown key = columnText(st, 0);
        const QString athlete =
            key ? QString(key->constData(), key->size()).toCaseFolded() : QString();
        if (m_athletes.contains(athlete))
            continue; // the athlete's first row
        QString lines;
        switch (kind) {
        case SeriesKind::Vertical:
            if (heights.isNull())
                heights = heightsLine(at(1));
            lines = heights + triesLine(at(19));
            break;
        case SeriesKind::Throw:
            lines = attemptHeader();
            putAttemptLine(lines, at(1));
            break;
        case SeriesKind::Horizontal:
            lines = attemptHeader();
            putAttemptLine(lines, at(1));
            putAttemptLine(lines, at(8));
            break;
        case SeriesKind::None:
            break;
        }
        m_athletes.insert(athlete, lines);
    }
    if (rc != SQLITE_DONE) {
        if (error)
            *error = platform::refusalOf(m_db);
        m_athletes.clear();
    }
    // The statement stays prepared for the next heat, but holds no rows meanwhile.
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return rc == SQLITE_DONE;
}

QString AttemptSeriesReader::seriesOf(const QString& athleteKey) const
{
    return m_athletes.value(athleteKey.toCaseFolded());
}

QString AttemptSeriesReader::series(SeriesKind kind, const QString& eventKey,
                                    const QString& athleteKey, QString* error)
{
    return readHeat(kind, eventKey, error) ? seriesOf(athleteKey) : QString();
}

} // namespace reports
