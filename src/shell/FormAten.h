#pragma once

#include "shell/Translation.h"

#include <QDialog>

class QAction;
class QLabel;

namespace shell {

// The message window: every notice and every yes/no question of the program.
// The caller sets the text (shown title-cased and translated), hides "Aceptar" for a
// plain notice, shows the window modally and reads the answer from FormMen().AuxMenSen:
// 1 "Aceptar", 0 "Cancelar/Cerrar" or the close box. Use notice() and question().
class FormAten : public QDialog {
    Q_OBJECT
public:
    explicit FormAten(QWidget* parent = nullptr);

    // Assigning the text: title-cased, translated, title-cased again. A `detail` (a file's
    // path) follows on a line of its own as it stands: its letter case may matter.
    void setMen(const QString& text, const QString& detail = {});
    // A text with values (messageText): the key is translated, the values put in after.
    void setMenFilled(const QString& key, const QStringList& values, const QString& detail = {});
    QString men() const;

    QLabel* Men = nullptr;
    QLabel* Image1 = nullptr;
    QAction* CmdAceMen = nullptr; // "Aceptar"
    QAction* cmdCerMen = nullptr; // "Cancelar/Cerrar"

    void reject() override; // close box, Escape and "Cancelar/Cerrar"

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void answerAccept();
};

// A plain notice; returns when the user has closed it.
void notice(const QString& text, const QString& detail = {});
// A question; true when the user chose "Aceptar".
bool question(const QString& text);
// The same for a text with values: `key` holds %1, %2 ... (messageText).
void noticeFilled(const QString& key, const QStringList& values, const QString& detail = {});
bool questionFilled(const QString& key, const QStringList& values);
// A message kept with its values until now (a rule's notice).
void notice(const FilledText& message, const QString& detail = {});
// A text that messageText has already made where the fault was found (the refusal of a
// rule that shows nothing itself): shown as it stands, neither translated nor re-cased.
void noticeMade(const QString& made, const QString& detail = {});

} // namespace shell
