#pragma once

#include <QDialog>

class QAction;
class QFrame;
class QTextEdit;

namespace shell {

// The help window. Built, it shows the topic named by FormMen().AuxAyu (caption and
// Spanish text); with "XXXX" or an unknown key it keeps the caption "Ayuda" and an
// empty box. "Imprimir" prints the text, or only its selected part. The same window
// serves as a plain text viewer (showTextViewer). Use openHelp() (Help.h) for a topic.
class FormAyu : public QDialog {
    Q_OBJECT
public:
    explicit FormAyu(QWidget* parent = nullptr);

    // The text of the topic as built, every line ending with CR LF; empty for no topic.
    const QString& text() const { return m_text; }

    // "Imprimir": the printer dialog, then the text (or its selection) in portrait.
    // A cancelled dialog prints nothing.
    void print();

    QTextEdit* Men = nullptr;
    QFrame* Separador = nullptr;
    QAction* CmdImp = nullptr; // "Imprimir"

private:
    void load();
    void Rut_Traducir();

    QString m_text;
};

// Shows `text` as plain text under `caption` (the caller translates the caption where
// it wants it translated) and returns when the user has closed the window.
void showTextViewer(const QString& caption, const QString& text, QWidget* parent = nullptr);

} // namespace shell
