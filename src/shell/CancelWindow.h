#pragma once

#include <QDialog>
#include <atomic>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace shell {

// The window of a long piece of work the user may stop: what it does, a bar of how far it
// is when the work can tell, and "Cancelar" (Escape and the close box too), the only command
// live meanwhile, since the window is application modal. A cancel is a request: the work
// reads `cancelRequested()` at its next check and stops there.
class CancelWindow : public QDialog {
public:
    enum class Bar { None, Shown };

    // `title` and `doing` are shown as given (callers look them up).
    CancelWindow(QWidget* parent, const QString& objectName, const QString& title,
                 const QString& doing, Bar bar = Bar::None);

    // `done` of `whole` on the bar (whole 0: not known yet, the bar only moves).
    void tell(qint64 done, qint64 whole);
    void requestCancel();
    bool cancelRequested() const { return m_cancelRequested.load(); }
    void reject() override { requestCancel(); } // Escape and the close box: cancel, not close

    // Runs `work` on a thread of its own while this window keeps the interface painting
    // and its cancel live; returns when the work has ended.
    void runBeside(const std::function<void()>& work);

    QLabel* Estado = nullptr;
    QProgressBar* Barra = nullptr;
    QPushButton* CmdCan = nullptr;

private:
    std::atomic<bool> m_cancelRequested{false};
};

} // namespace shell
