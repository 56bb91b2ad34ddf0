#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace platform {
class TransferControl;
}

namespace maintenance {

// The question the program's end asks while an upload runs: wait for it ("Esperar", the
// default, Enter and Escape too: the file may be the final results) or stop it ("Detener").
class UploadAtTheEndQuestion : public QDialog {
public:
    enum Answer { Wait = QDialog::Rejected, Stop = QDialog::Accepted };

    UploadAtTheEndQuestion(const QString& name, QWidget* parent = nullptr);
    void reject() override; // Escape and the close box: wait

    QLabel* Men = nullptr;
    QPushButton* CmdEsperar = nullptr;
    QPushButton* CmdDetener = nullptr;
};

// The window the end shows while it waits for an upload: what it waits for and "Detener",
// which stops the upload and goes on waiting for its stop. Only a click or its Alt letter
// stops: the keys that chose to wait in the question (Enter, Escape, Space) land here and
// keep waiting, so the button is neither default nor focused. It closes itself once the
// upload has ended and its end has been told, or as it opens when that is already so.
class UploadWaitWindow : public QDialog {
public:
    UploadWaitWindow(platform::TransferControl& control, const QString& name,
                     QWidget* parent = nullptr);
    void stopUpload();
    void reject() override {} // Escape and a close from the desktop (Alt+F4): keep waiting

    QLabel* Estado = nullptr;
    QPushButton* CmdDetener = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showStopping();

    platform::TransferControl& m_control;
    QString m_name;
};

// The program's end with an upload under way: asks whether to wait for it or stop it, waits
// for its end with UploadWaitWindow, and tells how it ended in a notice naming the file (a
// failure or a stop as every failed upload is told; a finished one too, since the status
// line that would say so is about to go). Nothing when no upload is under way, nor when its
// end has come: that end has been told, or is being told by the status handler inside
// whose pause this may run, and a wait for it there would wait for itself.
void settleUploadAtTheEnd();

} // namespace maintenance
