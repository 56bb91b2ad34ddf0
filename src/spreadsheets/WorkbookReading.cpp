#include "spreadsheets/WorkbookReading.h"

#include "platform/Pace.h"
#include "platform/seams/Seams.h"
#include "platform/text/Messages.h"
#include "shell/CancelWindow.h"
#include "shell/Translation.h"

#include <QApplication>
#include <QDir>
#include <QWidget>
#include <memory>

namespace spreadsheets {
namespace {

// A reading shows its window once it has lasted this long.
constexpr qint64 kQuietMilliseconds = 1000;
// And repaints it, and takes its keys, this often.
constexpr qint64 kPaintMilliseconds = 50;

void repaintShownWindows()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->repaint();
}

} // namespace

std::optional<platform::workbook::Sheet>
readChosenWorkbook(QWidget* parent, const QString& path, const CellsRead& read, QString* error,
                   const platform::workbook::ReadLimits& limits)
{
    const QDateTime start = platform::seams::now();
    std::unique_ptr<shell::CancelWindow> window;
    platform::Pace painting(kPaintMilliseconds);
    const auto going = [&](qint64 done, qint64 whole) {
        if (!window) {
            if (start.msecsTo(platform::seams::now()) < kQuietMilliseconds)
                return true;
            window = std::make_unique<shell::CancelWindow>(
                parent, QStringLiteral("FormLeerLibro"),
                shell::Rut_Traducir_Texto(QStringLiteral("Leyendo el libro")),
                shell::Rut_Traducir_Con(QStringLiteral("Leyendo el libro %1"),
                                        {QDir::toNativeSeparators(path)}),
                shell::CancelWindow::Bar::Shown);
            window->show();
        } else if (!painting.due()) {
            return !window->cancelRequested();
        }
        painting.happened();
        window->tell(done, whole);
        // The window is modal: only its own keys and clicks come through.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return !window->cancelRequested();
    };
    std::optional<platform::workbook::Sheet> sheet = platform::workbook::readWorkbook(
        path, error, platform::workbook::SheetToRead::Opening, limits, going);
    if (window)
        window->hide();
    // What the closed windows covered is painted now: the import writes next, and the
    // screen would keep them, a live-looking "Cancelar" among them, until it ends.
    repaintShownWindows();
    if (sheet)
        if (const std::optional<QString> cell = firstFormulaWithoutValue(*sheet, read)) {
            if (error)
                *error = platform::messageFilled(
                    QString::fromUtf8("El libro %1 no se lee: la celda %2 tiene una fórmula sin "
                                      "su valor calculado. Ábralo y guárdelo con la hoja de "
                                      "cálculo antes de importarlo."),
                    {QDir::toNativeSeparators(path), *cell});
            return std::nullopt;
        }
    return sheet;
}

} // namespace spreadsheets
