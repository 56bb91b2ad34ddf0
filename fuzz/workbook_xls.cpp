// Received .xls workbooks, read through a file as the program reads them.
#include "WorkbookChecks.h"
#include "platform/workbook/WorkbookReader.h"

using namespace platform::workbook;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::inputBytes(data, size);
    const ReadLimits limits = fuzz::smallWorkbookLimits();
    const QString path = fuzz::scratchFolder() + QStringLiteral("recibido.xls");
    fuzz::writeFile(path, bytes);

    QString error;
    const std::optional<Sheet> sheet = readXls(path, &error, limits);
    if (bytes.size() > limits.fileBytes)
        FUZZ_CHECK(!sheet && error.contains(QStringLiteral("no se lee: pasa de")));
    fuzz::checkWorkbookRead(sheet, error, path, limits);
    return 0;
}
