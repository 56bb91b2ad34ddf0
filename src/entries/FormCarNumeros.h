#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace entries {

class FormIns;

// "Cargar Numero de Atleta": gives consecutive bibs to the entries without one, event by
// event over the tournament's programme, from the number in `num`; optionally only the
// entries of one team code, only the middle and long distances, or no field events.
// The entries window that opened it shows the result afterwards.
class FormCarNumeros : public QDialog {
    Q_OBJECT
public:
    explicit FormCarNumeros(FormIns& entries, QWidget* parent = nullptr);

    QLineEdit* num = nullptr;
    QLineEdit* sigla = nullptr;
    QCheckBox* desde_800 = nullptr;
    QCheckBox* no_campo = nullptr;
    QPushButton* cmdCargar = nullptr;

    void cmdCargar_Click();

private:
    FormIns& m_entries;
};

} // namespace entries
