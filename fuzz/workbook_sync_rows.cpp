// The rows the synchronisations of clubs, associations and athletes take from a received
// workbook (.xlsx or .xls, as the first bytes say): from row 2 down to the first empty
// first cell, each with a value for every column its layout writes; and none of the cells
// they read a formula without its value, unless the reading's check names it, and no
// other cell named by it.
#include "WorkbookChecks.h"
#include "maintenance/SheetSynchronisation.h"
#include "platform/workbook/ColumnLetters.h"
#include "platform/workbook/WorkbookReader.h"
#include "spreadsheets/CellsRead.h"

#include <algorithm>

using namespace platform::workbook;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::inputBytes(data, size);
    const ReadLimits limits = fuzz::smallWorkbookLimits();
    QString error;
    const bool xls = bytes.startsWith("\xD0\xCF\x11\xE0");
    const std::optional<Sheet> sheet =
        xls ? readXls(bytes, QStringLiteral("recibido.xls"), &error, SheetToRead::Opening, limits)
            : readXlsx(bytes, QStringLiteral("recibido.xlsx"), &error, SheetToRead::Opening,
                       limits);
    if (!sheet)
        return 0;
    for (const maintenance::SyncTable table :
         {maintenance::SyncTable::Clubs, maintenance::SyncTable::Associations,
          maintenance::SyncTable::Athletes}) {
        const maintenance::SyncLayout& layout = maintenance::syncLayout(table);
        const std::vector<maintenance::SyncRow> rows = maintenance::syncRows(*sheet, layout);
        FUZZ_CHECK(sheet->text(int(rows.size()) + 2, 1).isEmpty());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const maintenance::SyncRow& row = rows[i];
            FUZZ_CHECK(row.row == int(i) + 2 && row.row <= limits.lastRow());
            FUZZ_CHECK(!sheet->text(row.row, 1).isEmpty());
            FUZZ_CHECK(row.key == row.key.trimmed());
            FUZZ_CHECK(row.values.size() == qsizetype(layout.columns.size()));
            if (layout.keyColumn == 1)
                FUZZ_CHECK(!row.key.isEmpty());
            FUZZ_CHECK(maintenance::syncProgress(layout, row).spanish().endsWith(row.named));
        }
        // The reading's check names the first formula without its value, row by row and
        // left to right, among the cells read: the rows read and the row whose empty first
        // cell ended them (a formula there reads as empty), in the layout's columns; and
        // none of any other cell.
        QList<int> columns{1, layout.keyColumn, layout.namedColumn};
        for (const maintenance::SyncColumn& c : layout.columns)
            columns << c.sheetColumn;
        std::sort(columns.begin(), columns.end());
        std::optional<QString> first;
        for (int r = 2; r <= int(rows.size()) + 2 && !first; ++r)
            for (const int c : columns) {
                const Cell* cell = sheet->cell(r, c);
                if (cell && cell->valueMissing && !first) {
                    QString letters;
                    first = Rut_Let_Col(c, letters) + QString::number(r);
                }
            }
        FUZZ_CHECK(spreadsheets::firstFormulaWithoutValue(
                       *sheet, maintenance::syncCellsRead(layout)) == first);
    }
    return 0;
}
