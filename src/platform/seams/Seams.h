#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>
#include <memory>

class QDialog;
class QPrinter;
class QWidget;

namespace platform {

// Everything that waits for a person or reads the outside world goes through these
// seams, so that a test can script a whole modal flow headless: the answer of a
// modal window, a file or printer dialog, opening a URL, the clock, a random draw
// and a pause. The program installs nothing: the defaults are the real ones.

// Shows a window modally and returns its result (QDialog::Accepted/Rejected or done(n)).
class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    virtual int exec(QDialog& dialog) = 0;
};

// File dialogs: an empty result means the user cancelled.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual QString openFile(QWidget* parent, const QString& caption, const QString& folder,
                             const QString& filter) = 0;
    // With a `defaultSuffix` ("db"), a name typed without any suffix gets it in the dialog,
    // before it asks about replacing a file: the name it gives is the one written.
    virtual QString saveFile(QWidget* parent, const QString& caption, const QString& folder,
                             const QString& filter, const QString& defaultSuffix = {}) = 0;
    virtual QString folder(QWidget* parent, const QString& caption, const QString& start) = 0;
};

// The printer dialog: false when cancelled (then nothing is printed).
class PrinterDialog {
public:
    virtual ~PrinterDialog() = default;
    virtual bool choosePrinter(QPrinter& printer, QWidget* parent) = 0;
};

// Opening a mail link, a web page or a file with the desktop's program.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool open(const QUrl& url) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A whole number in [0, bound).
    virtual int bounded(int bound) = 0;
};

// The pauses the program makes between steps: the windows keep painting but take no
// click or key until the pause is over.
class Pauser {
public:
    virtual ~Pauser() = default;
    virtual void pause(int milliseconds) = 0;
};

// The disk under the program's own writes of whole files (WholeFile): a test makes a step fail
// as a full disk, a read-only disk or a folder without permission would, where it cannot make
// such a disk. The real one lets the system answer every step.
class DiskWrites {
public:
    enum class Step { Make, Write, PutInPlace };
    virtual ~DiskWrites() = default;
    // The system's reason (an errno) that `step` on the file bound for `place` fails with; 0
    // lets the step run. Asked on whatever thread writes.
    virtual int refusal(Step step, const QString& place) = 0;
};

namespace seams {

ModalRunner& modal();
FileDialogs& fileDialogs();
PrinterDialog& printerDialog();
UrlOpener& urlOpener();
Clock& clock();
RandomSource& random();
Pauser& pauser();
DiskWrites& diskWrites();

// Each install replaces one seam; nullptr restores the real one.
void install(std::unique_ptr<ModalRunner> seam);
void install(std::unique_ptr<FileDialogs> seam);
void install(std::unique_ptr<PrinterDialog> seam);
void install(std::unique_ptr<UrlOpener> seam);
void install(std::unique_ptr<Clock> seam);
void install(std::unique_ptr<RandomSource> seam);
void install(std::unique_ptr<Pauser> seam);
// Installed while no write runs.
void install(std::unique_ptr<DiskWrites> seam);

// Shorthands used all over the program.
inline int execModal(QDialog& dialog)
{
    return modal().exec(dialog);
}
inline QDateTime now()
{
    return clock().now();
}
inline void pause(int milliseconds)
{
    pauser().pause(milliseconds);
}

} // namespace seams
} // namespace platform
