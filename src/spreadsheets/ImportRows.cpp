#include "spreadsheets/ImportRows.h"

#include "platform/db/Schema.h"
#include "platform/text/EntryFormat.h"
#include "spreadsheets/ImportLists.h"

namespace spreadsheets {

using platform::workbook::Cell;
using platform::workbook::Sheet;

namespace {

constexpr qint32 kMarkColumn = 10;

// A birth column's cell: a date gives the part of it that the column holds (its text is
// "dd/mm/yyyy", a time after it), any other cell its text.
QString birthCell(const Sheet& sheet, qint32 row, qint32 column, qsizetype from, qsizetype length)
{
    const QString text = sheet.text(row, column);
    const Cell* cell = sheet.cell(row, column);
    if (!cell || !cell->date || text.size() < 10 || text.at(2) != u'/' || text.at(5) != u'/')
        return text;
    return text.mid(from, length);
}

// A number cell whose format shows hundredths that its value lacks: the value with its
// tenths alone ("50.2" for the "50.20" that "0.00" shows); empty for any other cell.
QString tenthsOfShownHundredths(const Sheet& sheet, qint32 row, qint32 column)
{
    const Cell* cell = sheet.cell(row, column);
    if (!cell || cell->kind != Cell::Kind::Number || cell->decimals.most < 2)
        return {};
    const QString shown = sheet.shownText(row, column);
    const qsizetype point = shown.indexOf(u'.');
    if (point < 0 || shown.size() - point - 1 < 2)
        return {};
    for (qsizetype i = point + 2; i < shown.size(); ++i)
        if (shown.at(i) != u'0')
            return {};
    return shown.left(point + 2);
}

// The entry tables of single athletes share the limits of the entries window's boxes.
const QString kEntryTable = QStringLiteral("velocidad_medio_fondo_fondo_tor_atl");

} // namespace

bool isDataRow(const Sheet& sheet, qint32 row)
{
    return !sheet.text(row, 1).isEmpty();
}

ImportRow readImportRow(const Sheet& sheet, qint32 row, ImportKind kind)
{
    const auto cell = [&sheet, row](qint32 column) { return sheet.text(row, column); };
    ImportRow r;
    r.row = row;
    r.category = cell(1);
    r.sex = cell(2);
    r.event = kind == ImportKind::Festival ? festivalSubEvent(cell(3)) : cell(3);
    r.athlete.VarNom = cell(4);
    // Earlier entries workbooks wrote here the "-" of an athlete without national
    // federation: read as a country, it keyed a new athlete "--<document>".
    r.athlete.VarPais = noneForDash(cell(5));
    r.athlete.VarDocu = cell(6);
    // The entries workbook writes "-" for a birth day or month the athlete has not given:
    // read back, it is none, not a day the new athlete would be refused for.
    r.athlete.VarDia = noneForDash(birthCell(sheet, row, 7, 0, 2));
    r.athlete.VarMes = noneForDash(birthCell(sheet, row, 8, 3, 2));
    r.athlete.VarAnio = birthYear(birthCell(sheet, row, 9, 6, 4));
    // A lone "-" for a seed not given, as the workbook writes a value the athlete lacks in
    // its other columns, is no seed: the row is entered as one with an empty seed cell. A
    // result is the results road's to judge.
    r.mark = kind == ImportKind::Results ? sheet.shownText(row, kMarkColumn)
                                         : noneForDash(sheet.shownText(row, kMarkColumn));
    const Cell* mark = sheet.cell(row, kMarkColumn);
    r.markTime = mark && mark->date && mark->shownTime().shown();
    r.markTenths = tenthsOfShownHundredths(sheet, row, kMarkColumn);
    r.bib = kind == ImportKind::Results ? cell(11) : paddedBib(cell(11));
    r.athlete.VarClub = dashWhenEmpty(cell(12));
    r.athlete.VarAso = dashWhenEmpty(cell(13));
    r.athlete.VarFedPro = dashWhenEmpty(cell(14));
    r.athlete.VarFedNaci = dashWhenEmpty(cell(15));
    r.remark = dashWhenEmpty(cell(kLastColumn));
    return r;
}

QString markOfTiming(const ImportRow& row, const QString& eventName, const QString& timing)
{
    if (timing != QLatin1String("Manual") || row.markTenths.isEmpty())
        return row.mark;
    // Only an event whose hand-timed format drops the hundredths reads a hand time there: a
    // jump's "6.50" or a road race's "31.50" (whole seconds) keeps its digits by hand too.
    const auto handTimed = platform::entryFormat(eventName, timing);
    return handTimed && handTimed != platform::entryFormat(eventName, QStringLiteral("Electronico"))
               ? row.markTenths
               : row.mark;
}

qint32 firstRowLeftUnread(const Sheet& sheet, qint32 end)
{
    const auto& cells = sheet.cells();
    for (auto it = cells.upper_bound({end, kLastColumn}); it != cells.end(); ++it) {
        const auto [row, column] = it->first;
        if (column >= 1 && column <= kLastColumn && !sheet.text(row, column).isEmpty())
            return row;
    }
    return 0;
}

CellsRead importedCells()
{
    CellsRead read;
    read.firstRow = kFirstDataRow;
    for (qint32 column = 1; column <= kLastColumn; ++column)
        read.columns << column;
    // Row 2 is the entries workbook's first entry when its category holds one; its name is
    // shown in the question either way.
    read.headingRow = kFirstDataRow - 1;
    read.headingColumns = {1, 4};
    return read;
}

std::optional<TooLong> firstTooLong(const ImportRow& row, ImportKind kind)
{
    // Team codes are stored as the register holds them, longer than the entries window's
    // typing limit (the entries workbook writes the athlete's own).
    enum Limit { Typed, Stored };
    const struct {
        qint32 column;
        QString table;
        QString field;
        const QString& value;
        Limit limit = Typed;
    } values[] = {
        {7, QStringLiteral("atleta"), QStringLiteral("Dia"), row.athlete.VarDia},
        {8, QStringLiteral("atleta"), QStringLiteral("Mes"), row.athlete.VarMes},
        {9, QStringLiteral("atleta"), QString::fromUtf8("Año"), row.athlete.VarAnio},
        {kMarkColumn, kEntryTable,
         kind == ImportKind::Results ? QStringLiteral("marca") : QStringLiteral("mejor_marca"),
         row.mark},
        {11, kEntryTable, QStringLiteral("numero"), row.bib},
        {12, kEntryTable, QStringLiteral("Club"), row.athlete.VarClub, Stored},
        {13, kEntryTable, QStringLiteral("asociacion"), row.athlete.VarAso, Stored},
        {14, kEntryTable, QStringLiteral("federacionpro"), row.athlete.VarFedPro, Stored},
        {15, kEntryTable, QStringLiteral("federacionnac"), row.athlete.VarFedNaci, Stored},
        {kLastColumn, kEntryTable, QStringLiteral("observacion"), row.remark},
    };
    using namespace platform::schema;
    for (const auto& v : values) {
        if (v.limit == Stored ? !fitsStored(v.table, v.field, v.value)
                              : !fitsColumn(v.table, v.field, v.value))
            return TooLong{v.column, (v.limit == Stored ? storedBound(v.table, v.field)
                                                        : maxLength(v.table, v.field))
                                         .value_or(0)};
    }
    return std::nullopt;
}

QString birthYear(const QString& cell)
{
    return cell.size() == 2 ? QStringLiteral("19") + cell : cell;
}

QString paddedBib(const QString& cell)
{
    // The entries workbook writes "-" for an athlete without a bib: read back, it is none,
    // not the bib "00-" that every other such athlete would then be refused for.
    if (cell == u'-')
        return {};
    if (cell.isEmpty() || cell.size() >= 3)
        return cell;
    return QString(3 - cell.size(), u'0') + cell;
}

QString noneForDash(const QString& cell)
{
    return cell == u'-' ? QString() : cell;
}

QString dashWhenEmpty(const QString& cell)
{
    return cell.isEmpty() ? QStringLiteral("-") : cell;
}

} // namespace spreadsheets
