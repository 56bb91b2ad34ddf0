#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace signin {
class LeaveChecks;
}

namespace results {

class FormRes;

// "Cargar Marcas Por Numeros": marks of a road race typed by bib. A bib, Enter, the
// runner's mark, Enter, the next bib... The bib is searched among every row the results
// grid shows; the found row becomes the grid's current row and takes the mark.
class FormCarMara : public QDialog {
    Q_OBJECT
public:
    explicit FormCarMara(FormRes& results, QWidget* parent = nullptr);

    // The mark box follows the results window's entry format.
    void load();

    QLineEdit* num = nullptr;   // the bib
    QLineEdit* marca = nullptr; // the mark
    QLabel* LabNum = nullptr;   // " Numero"
    QLabel* LabMarca = nullptr; // "Marca"
    QLabel* Atleta = nullptr;   // the runner found and the mark stored

    // Closing writes a mark typed for a found runner first; a refused mark keeps the
    // window open.
    void reject() override;

private:
    // Leaving the bib box: finds the runner. False (told) for a bib that is no number or
    // that no single row answers.
    bool findRunner();
    // Leaving the mark box: writes the mark into the runner's row. False (told) for a
    // mark the format refuses or a write the database refuses.
    bool writeMark();
    void forgetRunner();

    FormRes& m_results;
    signin::LeaveChecks* m_checks = nullptr;
    QString m_format;
    int m_runner = -1; // the found row of the grid
};

// "Cargar Marcas por Nº".
void openFormCarMara(FormRes& results);

} // namespace results
