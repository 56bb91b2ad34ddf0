// Received .xlsx workbooks: the bytes as a whole file, and the bytes as the parts of a
// workbook (sheet, shared strings, styles, workbook, NUL-separated) packed into one,
// stored unpacked: packing each part would cost far more than reading it.
#include "../tests/support/XlsxParts.h"
#include "WorkbookChecks.h"
#include "platform/workbook/WorkbookReader.h"

using namespace platform::workbook;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::inputBytes(data, size);
    const ReadLimits limits = fuzz::smallWorkbookLimits();
    const QString path = QStringLiteral("recibido.xlsx");

    QString error;
    std::optional<Sheet> sheet = readXlsx(bytes, path, &error, SheetToRead::Opening, limits);
    if (bytes.size() > limits.fileBytes)
        FUZZ_CHECK(!sheet && error.contains(QStringLiteral("no se lee: pasa de")));
    fuzz::checkWorkbookRead(sheet, error, path, limits);

    // The parts unpack to no more than the input: a smaller limit lets them reach it.
    ReadLimits partLimits = limits;
    partLimits.entryBytes = 2 * 1024;
    const QList<QByteArray> parts = bytes.split('\0');
    const QByteArray& sheetXml = parts.at(0);
    const QByteArray packed = testing_support::xlsxOf(
        sheetXml, parts.value(1), parts.value(2),
        parts.size() > 3 ? parts.at(3) : testing_support::workbookPart(), false);
    FUZZ_CHECK(!packed.isEmpty());
    error.clear();
    sheet = readXlsx(packed, path, &error, SheetToRead::Opening, partLimits);
    // A sheet past the limit is refused.
    if (sheetXml.size() > partLimits.entryBytes)
        FUZZ_CHECK(!sheet);
    fuzz::checkWorkbookRead(sheet, error, path, partLimits);
    return 0;
}
