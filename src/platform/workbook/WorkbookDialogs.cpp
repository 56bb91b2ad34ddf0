#include "platform/workbook/WorkbookDialogs.h"

#include "platform/seams/Seams.h"

namespace platform::workbook {

QString chooseWorkbookToRead(QWidget* parent, const QString& caption, const QString& folder)
{
    return seams::fileDialogs().openFile(parent, caption, folder, kReadFilter);
}

QString chooseWorkbookToWrite(QWidget* parent, const QString& caption, const QString& folder)
{
    const QString chosen = seams::fileDialogs().saveFile(parent, caption, folder, kWriteFilter);
    return chosen.isEmpty() ? chosen : withWorkbookExtension(chosen);
}

QString withWorkbookExtension(const QString& path)
{
    if (path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return path;
    if (path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        return path.chopped(4) + QStringLiteral(".xlsx");
    return path + QStringLiteral(".xlsx");
}

} // namespace platform::workbook
