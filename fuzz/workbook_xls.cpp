// Received .xls workbooks.
#include "WorkbookChecks.h"
#include "platform/workbook/WorkbookReader.h"

using namespace platform::workbook;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::inputBytes(data, size);
    const ReadLimits limits = fuzz::smallWorkbookLimits();
    const QString path = QStringLiteral("recibido.xls");

    QString error;
    const std::optional<Sheet> sheet = readXls(bytes, path, &error, SheetToRead::Opening, limits);
    if (bytes.size() > limits.xlsFileBytes)
        FUZZ_CHECK(!sheet && error.contains(QStringLiteral("no se lee: pasa de")));
    fuzz::checkWorkbookRead(sheet, error, path, limits);
    return 0;
}
