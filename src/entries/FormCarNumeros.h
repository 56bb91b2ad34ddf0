#pragma once

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace entries {

class FormIns;

// "Cargar Numero de Atleta": gives consecutive bibs to the entries without one, event by
// event over the tournament's programme, from the number in `num`; optionally only the
// entries of one team code, only the middle and long distances, or no field events.
// While the numbers are given, a bar and a line under the note tell how many of the
// events are done; no key or click reaches any window meanwhile, the entries window reads
// no grid, and the dialog cannot be closed. The entries window that opened it shows the
// result afterwards, read once.
class FormCarNumeros : public QDialog {
    Q_OBJECT
public:
    explicit FormCarNumeros(FormIns& entries, QWidget* parent = nullptr);

    QLineEdit* num = nullptr;
    QLineEdit* sigla = nullptr;
    QCheckBox* desde_800 = nullptr;
    QCheckBox* no_campo = nullptr;
    QPushButton* cmdCargar = nullptr;
    QLabel* Estado = nullptr;      // "Actualizando: %1 de %2 pruebas" while the loader runs
    QProgressBar* Barra = nullptr; // the events done, shown while the loader runs

    void cmdCargar_Click();

    // The progress is painted at most this often.
    static constexpr int kPaintEveryMs = 100;

protected:
    void reject() override; // not while the numbers are being given
    void closeEvent(QCloseEvent* event) override;

private:
    void enableControls(bool enabled);
    void showProgress(int done, int total);

    FormIns& m_entries;
    bool m_running = false;
    QPointer<QWidget> m_focused; // where the focus was when the run started
};

} // namespace entries
