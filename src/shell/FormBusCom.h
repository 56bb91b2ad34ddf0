#pragma once

#include <QComboBox>
#include <QDialog>
#include <QPointer>

class QAction;
class QLineEdit;

namespace shell {

// The search box of the long lists that refuse typed keys. While the user types, the
// list it drives moves to the first item that begins with the text (letter case and
// accents ignored, "ñ" found by "n"), or to its first item when none does; the list's own
// selection handlers react at once. Enter closes the box and leaves the selection in place.
class FormBusCom : public QDialog {
    Q_OBJECT
public:
    // The box drives `spanishList` in a Spanish interface and `translatedList`, its twin,
    // in any other language. Without a twin, `spanishList` is driven in every language.
    explicit FormBusCom(QComboBox* spanishList, QComboBox* translatedList = nullptr,
                        QWidget* parent = nullptr);

    // The list the box drives (nullptr when none: typing then does nothing).
    QComboBox* drivenList() const { return m_list; }

    QLineEdit* Buscar = nullptr;
    QAction* CmdAyu = nullptr; // "[Ayuda]"

private:
    void search(const QString& text);

    QPointer<QComboBox> m_list;
};

// The opener's side: shows the box modally over the lists; returns when it has closed.
void searchList(QComboBox* spanishList, QComboBox* translatedList = nullptr,
                QWidget* parent = nullptr);

} // namespace shell
