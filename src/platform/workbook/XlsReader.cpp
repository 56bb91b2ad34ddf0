// The .xls reader, on FreeXL: it reads values only (no macros, no formulas, no links) and
// knows no active sheet, so the first sheet is read.
#include "platform/workbook/DateText.h"
#include "platform/workbook/ReadMessages.h"
#include "platform/workbook/WorkbookReader.h"

#include <QFile>
#include <QFileInfo>
#include <freexl.h>

namespace platform::workbook {
namespace {

class XlsHandle {
public:
    ~XlsHandle()
    {
        if (handle)
            freexl_close(handle);
    }
    const void* handle = nullptr;
};

} // namespace

std::optional<Sheet> readXls(const QString& path, QString* error, const ReadLimits& limits)
{
    const auto refuse = [&](const QString& message) -> std::optional<Sheet> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    const QFileInfo info(path);
    if (!info.isFile())
        return refuse(messages::notFound(path));
    if (info.size() > limits.fileBytes)
        return refuse(messages::tooLarge(path, limits.fileBytes));

    XlsHandle xls;
    const int opened = freexl_open(QFile::encodeName(path).constData(), &xls.handle);
    if (opened != FREEXL_OK) {
        if (opened == FREEXL_FILE_NOT_FOUND)
            return refuse(messages::notFound(path));
        return refuse(messages::damaged(path));
    }
    unsigned int password = 0;
    if (freexl_get_info(xls.handle, FREEXL_BIFF_PASSWORD, &password) == FREEXL_OK &&
        password == FREEXL_BIFF_OBFUSCATED)
        return refuse(messages::passwordProtected(path));

    unsigned int rows = 0;
    unsigned short columns = 0;
    const char* name = nullptr;
    if (freexl_select_active_worksheet(xls.handle, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(xls.handle, &rows, &columns) != FREEXL_OK ||
        freexl_get_worksheet_name(xls.handle, 0, &name) != FREEXL_OK)
        return refuse(messages::damaged(path));

    Sheet sheet;
    sheet.name = QString::fromUtf8(name ? name : "");
    for (unsigned int row = 0; row < rows; ++row) {
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue value;
            if (freexl_get_cell_value(xls.handle, row, column, &value) != FREEXL_OK)
                return refuse(messages::damaged(path));
            if (value.type == FREEXL_CELL_NULL)
                continue;
            if (row >= static_cast<unsigned int>(limits.rows))
                return refuse(messages::tooManyRows(path, limits.rows));
            const auto r = static_cast<qint32>(row + 1);
            const qint32 c = column + 1;
            switch (value.type) {
            case FREEXL_CELL_INT:
                sheet.setNumber(r, c, value.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                sheet.setNumber(r, c, value.value.double_value);
                break;
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME: {
                const QString iso = QString::fromUtf8(value.value.text_value);
                sheet.setText(r, c, isoDateText(iso).value_or(iso));
                break;
            }
            default: // FREEXL_CELL_TEXT, FREEXL_CELL_SST_TEXT
                sheet.setText(r, c, QString::fromUtf8(value.value.text_value));
                break;
            }
        }
    }
    return sheet;
}

} // namespace platform::workbook
