#include "spreadsheets/ImportRows.h"

namespace spreadsheets {

using platform::workbook::Sheet;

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
    r.event = cell(3);
    r.athlete.VarNom = cell(4);
    r.athlete.VarPais = cell(5);
    r.athlete.VarDocu = cell(6);
    r.athlete.VarDia = cell(7);
    r.athlete.VarMes = cell(8);
    r.athlete.VarAnio = birthYear(cell(9));
    r.mark = cell(10);
    r.bib = kind == ImportKind::Results ? cell(11) : paddedBib(cell(11));
    r.athlete.VarClub = dashWhenEmpty(cell(12));
    r.athlete.VarAso = dashWhenEmpty(cell(13));
    r.athlete.VarFedPro = dashWhenEmpty(cell(14));
    r.athlete.VarFedNaci = dashWhenEmpty(cell(15));
    r.remark = dashWhenEmpty(cell(kLastColumn));
    return r;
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

QString dashWhenEmpty(const QString& cell)
{
    return cell.isEmpty() ? QStringLiteral("-") : cell;
}

} // namespace spreadsheets
