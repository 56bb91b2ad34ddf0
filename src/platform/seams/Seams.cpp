#include "platform/seams/Seams.h"

#include "platform/ui/InputBlock.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QRandomGenerator>
#include <QThread>

namespace platform {
namespace {

class RealModal : public ModalRunner {
public:
    int exec(QDialog& dialog) override { return dialog.exec(); }
};

class RealFileDialogs : public FileDialogs {
public:
    QString openFile(QWidget* parent, const QString& caption, const QString& folder,
                     const QString& filter) override
    {
        return QFileDialog::getOpenFileName(parent, caption, folder, filter);
    }
    QString saveFile(QWidget* parent, const QString& caption, const QString& folder,
                     const QString& filter, const QString& defaultSuffix) override
    {
        if (defaultSuffix.isEmpty())
            return QFileDialog::getSaveFileName(parent, caption, folder, filter);
        QFileDialog dialog(parent, caption, folder, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(defaultSuffix);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().constFirst();
    }
    QString folder(QWidget* parent, const QString& caption, const QString& start) override
    {
        return QFileDialog::getExistingDirectory(parent, caption, start);
    }
};

class RealPrinterDialog : public PrinterDialog {
public:
    bool choosePrinter(QPrinter& printer, QWidget* parent) override
    {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
};

class RealUrlOpener : public UrlOpener {
public:
    bool open(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

class RealClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class RealRandom : public RandomSource {
public:
    int bounded(int bound) override
    {
        return bound <= 0 ? 0 : QRandomGenerator::global()->bounded(bound);
    }
};

class RealPauser : public Pauser {
public:
    void pause(int milliseconds) override
    {
        // The window repaints meanwhile, but takes no command: a pause stands for the
        // time the program is busy.
        UserInputBlock block;
        QElapsedTimer timer;
        timer.start();
        for (qint64 left = milliseconds; left > 0; left = milliseconds - timer.elapsed()) {
            if (QCoreApplication::instance())
                QCoreApplication::processEvents(QEventLoop::AllEvents,
                                                static_cast<int>(std::min<qint64>(left, 10)));
            // An event handled just now may have taken longer than what was left.
            const qint64 rest = milliseconds - timer.elapsed();
            if (rest > 0)
                QThread::msleep(static_cast<unsigned long>(std::min<qint64>(rest, 10)));
        }
    }
};

class RealDiskWrites : public DiskWrites {
public:
    int refusal(Step, const QString&) override { return 0; }
};

template <typename T, typename Real> struct Slot {
    std::unique_ptr<T> current;
    T& get()
    {
        if (!current)
            current = std::make_unique<Real>();
        return *current;
    }
    void set(std::unique_ptr<T> seam) { current = std::move(seam); }
};

Slot<ModalRunner, RealModal> g_modal;
Slot<FileDialogs, RealFileDialogs> g_files;
Slot<PrinterDialog, RealPrinterDialog> g_printer;
Slot<UrlOpener, RealUrlOpener> g_url;
Slot<Clock, RealClock> g_clock;
Slot<RandomSource, RealRandom> g_random;
Slot<Pauser, RealPauser> g_pauser;
// Made before any thread asks: a write beside the interface finds it there.
Slot<DiskWrites, RealDiskWrites> g_disk{std::make_unique<RealDiskWrites>()};

} // namespace

namespace seams {

ModalRunner& modal()
{
    return g_modal.get();
}
FileDialogs& fileDialogs()
{
    return g_files.get();
}
PrinterDialog& printerDialog()
{
    return g_printer.get();
}
UrlOpener& urlOpener()
{
    return g_url.get();
}
Clock& clock()
{
    return g_clock.get();
}
RandomSource& random()
{
    return g_random.get();
}
Pauser& pauser()
{
    return g_pauser.get();
}
DiskWrites& diskWrites()
{
    return g_disk.get();
}

void install(std::unique_ptr<ModalRunner> seam)
{
    g_modal.set(std::move(seam));
}
void install(std::unique_ptr<FileDialogs> seam)
{
    g_files.set(std::move(seam));
}
void install(std::unique_ptr<PrinterDialog> seam)
{
    g_printer.set(std::move(seam));
}
void install(std::unique_ptr<UrlOpener> seam)
{
    g_url.set(std::move(seam));
}
void install(std::unique_ptr<Clock> seam)
{
    g_clock.set(std::move(seam));
}
void install(std::unique_ptr<RandomSource> seam)
{
    g_random.set(std::move(seam));
}
void install(std::unique_ptr<Pauser> seam)
{
    g_pauser.set(std::move(seam));
}
void install(std::unique_ptr<DiskWrites> seam)
{
    g_disk.set(seam ? std::move(seam) : std::make_unique<RealDiskWrites>());
}

} // namespace seams
} // namespace platform
