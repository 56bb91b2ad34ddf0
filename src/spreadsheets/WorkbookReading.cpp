#include "spreadsheets/WorkbookReading.h"

#include "platform/seams/Seams.h"
#include "shell/Translation.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace spreadsheets {
namespace {

// A reading shows its window once it has lasted this long.
constexpr qint64 kQuietMilliseconds = 1000;
// And repaints it, and takes its keys, this often.
constexpr qint64 kPaintMilliseconds = 50;

// The window of a long reading: the file, a bar of how far it is, and "Cancelar", the only
// command live while the reading lasts.
class ReadingWindow : public QDialog {
public:
    ReadingWindow(QWidget* parent, const QString& path) : QDialog(parent)
    {
        setObjectName(QStringLiteral("FormLeerLibro"));
        setWindowTitle(shell::Rut_Traducir_Texto(QStringLiteral("Leyendo el libro")));
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        setWindowModality(Qt::ApplicationModal);
        Estado = new QLabel(shell::Rut_Traducir_Con(QStringLiteral("Leyendo el libro %1"),
                                                    {QDir::toNativeSeparators(path)}),
                            this);
        Estado->setObjectName(QStringLiteral("Estado"));
        Estado->setMinimumWidth(360);
        Estado->setWordWrap(true);
        Barra = new QProgressBar(this);
        Barra->setObjectName(QStringLiteral("Barra"));
        Barra->setRange(0, 0);
        CmdCan = new QPushButton(shell::Rut_Traducir_Texto(QStringLiteral("Cancelar")), this);
        CmdCan->setObjectName(QStringLiteral("CmdCan"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(Estado);
        layout->addWidget(Barra);
        layout->addWidget(CmdCan, 0, Qt::AlignRight);
        connect(CmdCan, &QPushButton::clicked, this, [this] { requestCancel(); });
        CmdCan->setFocus();
    }

    // `done` bytes of `whole` (0: not known yet, the bar only moves).
    void tell(qint64 done, qint64 whole)
    {
        if (whole > 0) {
            Barra->setRange(0, 100);
            Barra->setValue(static_cast<int>(done * 100 / whole));
        }
    }

    void requestCancel()
    {
        cancelRequested = true;
        CmdCan->setEnabled(false);
        Estado->setText(shell::Rut_Traducir_Texto(QStringLiteral("Cancelando...")));
    }
    void reject() override { requestCancel(); } // Escape: cancel, not close

    QLabel* Estado = nullptr;
    QProgressBar* Barra = nullptr;
    QPushButton* CmdCan = nullptr;
    bool cancelRequested = false;
};

} // namespace

std::optional<platform::workbook::Sheet>
readChosenWorkbook(QWidget* parent, const QString& path, QString* error,
                   const platform::workbook::ReadLimits& limits)
{
    const QDateTime start = platform::seams::now();
    std::unique_ptr<ReadingWindow> window;
    QElapsedTimer painted;
    const auto going = [&](qint64 done, qint64 whole) {
        if (!window) {
            if (start.msecsTo(platform::seams::now()) < kQuietMilliseconds)
                return true;
            window = std::make_unique<ReadingWindow>(parent, path);
            window->show();
        } else if (painted.isValid() && painted.elapsed() < kPaintMilliseconds) {
            return !window->cancelRequested;
        }
        painted.start();
        window->tell(done, whole);
        // The window is modal: only its own keys and clicks come through.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return !window->cancelRequested;
    };
    std::optional<platform::workbook::Sheet> sheet = platform::workbook::readWorkbook(
        path, error, platform::workbook::SheetToRead::Opening, limits, going);
    if (window)
        window->hide();
    return sheet;
}

} // namespace spreadsheets
