#include "platform/workbook/WorkbookWriter.h"

#include "platform/WholeWrite.h"
#include "platform/db/EngineErrors.h"
#include "platform/text/Messages.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <map>
#include <sys/mman.h>
#include <tuple>
#include <unistd.h>
#include <xlsxwriter.h>

namespace platform::workbook {
namespace {

bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

// The file libxlsxwriter writes the workbook into: memory that no folder lists, named as the
// library opens files. The library tells a disk's refusal in its own English, without the
// system's reason; the finished bytes are copied to the disk through WholeFile instead, which
// keeps it.
class MemoryFile {
public:
    MemoryFile() : m_fd(::memfd_create("libro", MFD_CLOEXEC))
    {
        if (m_fd < 0)
            m_failure = errno;
    }
    ~MemoryFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    int failure() const { return m_failure; }
    QString name() const { return QStringLiteral("/proc/self/fd/%1").arg(m_fd); }

private:
    int m_fd;
    int m_failure = 0;
};

// libxlsxwriter's workbook, freed unwritten when abandoned.
class LxwWorkbook {
public:
    explicit LxwWorkbook(const QByteArray& path) : book(workbook_new(path.constData())) {}
    ~LxwWorkbook()
    {
        if (book)
            lxw_workbook_free(book);
    }
    LxwWorkbook(const LxwWorkbook&) = delete;
    LxwWorkbook& operator=(const LxwWorkbook&) = delete;
    lxw_error close()
    {
        const lxw_error result = workbook_close(book);
        book = nullptr;
        return result;
    }
    lxw_workbook* book;
};

bool writeCells(lxw_workbook* book, lxw_worksheet* ws, const Sheet& sheet, const QString& path,
                QString* error)
{
    // One format for each font colour and shown decimals that the cells use.
    std::map<std::tuple<qint64, int, int>, lxw_format*> formats;
    const auto formatOf = [&](const Cell& cell) -> lxw_format* {
        const ShownDecimals decimals =
            cell.kind == Cell::Kind::Number ? cell.decimals : ShownDecimals{};
        if (!cell.fontRgb && !decimals.shown())
            return nullptr;
        lxw_format*& format =
            formats[{cell.fontRgb ? qint64(*cell.fontRgb) : -1, decimals.least, decimals.most}];
        if (!format) {
            format = workbook_add_format(book);
            if (cell.fontRgb)
                format_set_font_color(format, *cell.fontRgb);
            if (decimals.shown()) {
                const int least = std::clamp<int>(decimals.least, 0, decimals.most);
                QByteArray code("0");
                if (decimals.most > 0)
                    code += '.' + QByteArray(least, '0') + QByteArray(decimals.most - least, '#');
                format_set_num_format(format, code.constData());
            }
        }
        return format;
    };

    for (const auto& [position, cell] : sheet.cells()) {
        const auto [row, column] = position;
        if (row < 1 || row > kLastRow || column < 1 || column > kLastColumn)
            return fail(error, messageFilled(QStringLiteral("No se puede escribir el libro %1: la "
                                                            "celda de la fila %2 y la columna %3 "
                                                            "queda fuera de la hoja."),
                                             {QDir::toNativeSeparators(path), QString::number(row),
                                              QString::number(column)}));
        const auto r = static_cast<lxw_row_t>(row - 1);
        const auto c = static_cast<lxw_col_t>(column - 1);
        lxw_format* format = formatOf(cell);
        lxw_error written = LXW_NO_ERROR;
        switch (cell.kind) {
        case Cell::Kind::Text:
            written =
                cell.text.isEmpty()
                    ? (format ? worksheet_write_blank(ws, r, c, format) : LXW_NO_ERROR)
                    : worksheet_write_string(ws, r, c, cell.text.toUtf8().constData(), format);
            break;
        case Cell::Kind::Number:
            written = worksheet_write_number(ws, r, c, cell.number, format);
            break;
        case Cell::Kind::Formula:
            written = worksheet_write_formula_num(ws, r, c, cell.text.toUtf8().constData(), format,
                                                  cell.number);
            break;
        }
        if (written != LXW_NO_ERROR)
            return fail(
                error,
                messageFilled(QStringLiteral("No se puede escribir el libro %1: fila %2 "
                                             "columna %3: %4"),
                              {QDir::toNativeSeparators(path), QString::number(row),
                               QString::number(column), QString::fromUtf8(lxw_strerror(written))}));
    }
    return true;
}

} // namespace

bool writeWorkbook(const QString& path, const Sheet& sheet, QString* error)
{
    const QString shown = QDir::toNativeSeparators(path);
    const auto refused = [&](int code) {
        return fail(error, messageFilled(QStringLiteral("No se puede escribir el libro %1: %2"),
                                         {shown, writeFault(code)}));
    };
    MemoryFile memory;
    if (memory.failure())
        return refused(memory.failure());
    LxwWorkbook book(QFile::encodeName(memory.name()));
    if (!book.book)
        return fail(error,
                    messageFilled(QStringLiteral("No se puede escribir el libro %1."), {shown}));
    const QString name = sheet.name.isEmpty() ? kDefaultSheetName : sheet.name;
    const QByteArray name8 = name.toUtf8();
    if (workbook_validate_sheet_name(book.book, name8.constData()) != LXW_NO_ERROR)
        return fail(error, messageFilled(QStringLiteral("No se puede escribir el libro %1: la "
                                                        "hoja no puede llamarse «%2»."),
                                         {shown, name}));
    lxw_worksheet* ws = workbook_add_worksheet(book.book, name8.constData());
    if (!ws)
        return fail(error,
                    messageFilled(QStringLiteral("No se puede escribir el libro %1."), {shown}));
    if (!writeCells(book.book, ws, sheet, path, error))
        return false;
    const lxw_error closed = book.close();
    if (closed != LXW_NO_ERROR)
        return fail(error, messageFilled(QStringLiteral("No se puede escribir el libro %1: %2"),
                                         {shown, QString::fromUtf8(lxw_strerror(closed))}));
    // Copied beside the target under a name of its own, then put in its place: a failure
    // leaves any earlier file as it was, and says why in the program's words. A workbook
    // was always put in place this way, so one protected from writing is replaced too.
    if (const int failure = copyFileWhole(memory.name(), path, nullptr, WholeFile::Written::Beside,
                                          WholeFile::Protected::Replaced))
        return refused(failure);
    return true;
}

} // namespace platform::workbook
