#include "platform/workbook/WorkbookDialogs.h"

#include "platform/seams/Seams.h"
#include "platform/text/Messages.h"

namespace platform::workbook {

QString readFilter()
{
    return lookedUp(QStringLiteral("Todos los archivos XLS (*.xlsx *.xls *.XLSX *.XLS)"));
}

QString writeFilter()
{
    return lookedUp(QStringLiteral("Todos los archivos XLSX (*.xlsx *.XLSX)"));
}

QString chooseWorkbookToRead(QWidget* parent, const QString& caption, const QString& folder)
{
    return seams::fileDialogs().openFile(parent, caption, folder, readFilter());
}

QString chooseWorkbookToWrite(QWidget* parent, const QString& caption, const QString& folder)
{
    const QString chosen = seams::fileDialogs().saveFile(parent, caption, folder, writeFilter());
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
