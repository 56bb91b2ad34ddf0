#pragma once

#include <QDialog>

class QAction;
class QFrame;
class QListView;
class QPrinter;
class QTextEdit;

namespace platform {
class LineFile;
}

namespace shell {

// The help window. Built, it shows the topic named by FormMen().AuxAyu (caption and
// Spanish text); with "XXXX" or an unknown key it keeps the caption "Ayuda" and an
// empty box. "Imprimir" prints the text, or only its selected part. The same window
// serves as a list viewer (showLineViewer), which shows and prints a list of lines of any
// length without holding them. Use openHelp() (Help.h) for a topic.
class FormAyu : public QDialog {
    Q_OBJECT
public:
    explicit FormAyu(QWidget* parent = nullptr);

    // The text of the topic as built, every line ending with CR LF; empty for no topic.
    const QString& text() const { return m_text; }

    // "Imprimir": the printer dialog, then the text (or its selection) in portrait; in the
    // list viewer, the whole list. A cancelled dialog prints nothing.
    void print();

    // The list viewer: `lines` in place of the text box, until the window goes.
    void showLines(const platform::LineFile& lines);

    QTextEdit* Men = nullptr;
    QListView* Lineas = nullptr; // the list viewer's lines, hidden for a topic
    QFrame* Separador = nullptr;
    QAction* CmdImp = nullptr; // "Imprimir"

private:
    void load();
    void Rut_Traducir();
    void printLines(QPrinter& printer) const;

    QString m_text;
    const platform::LineFile* m_lines = nullptr;
};

// Shows `lines` under `caption` (the caller translates the caption where it wants it
// translated) and returns when the user has closed the window.
void showLineViewer(const QString& caption, const platform::LineFile& lines,
                    QWidget* parent = nullptr);

} // namespace shell
