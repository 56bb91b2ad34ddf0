#pragma once

#include <QDialog>

class QAction;
class QPlainTextEdit;
class QPushButton;

namespace tournaments {

// "Cargar Categorias": edits the road-race category file of a place, one category per
// line. The file is read when the window opens and written by "Guardar"; closing
// without saving leaves it as it was.
class FormCat : public QDialog {
    Q_OBJECT
public:
    // `path`: the category file of a place (see platform::files::roadRaceCategoryFile()).
    explicit FormCat(const QString& path, QWidget* parent = nullptr);

    QString path() const { return m_path; }
    void save(); // CmdGua

    QPlainTextEdit* ArcCat = nullptr;
    QPlainTextEdit* Info = nullptr;
    QPushButton* CmdGua = nullptr;
    QAction* CmdAyu = nullptr;

private:
    QString m_path;
};

// Opens FormCat modally on the category file of `placeCode`; a place code that is not
// a plain file name is refused with a notice.
void openCategoryFile(const QString& placeCode, QWidget* parent = nullptr);

} // namespace tournaments
