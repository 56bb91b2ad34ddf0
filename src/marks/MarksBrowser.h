#pragma once

#include "marks/Selection.h"
#include "marks/Statement.h"

#include <QDialog>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace platform {
class DataControl;
class RecordsetModel;
} // namespace platform

namespace results {
class FormRes;
}

namespace marks {

// The results window's event, as the marks list opened from it copies it (Spanish keys).
struct ResultsEventChoice {
    QString category;
    QString sex;
    QString event; // as the results list holds it: "Decathlon-100"
    std::optional<QString> timing;
    bool indoor = false; // the current tournament is indoor
};

// "Marcas": the browser of the stored marks of one category, sex, event, timing and scope,
// in the mode its opener put into FormMen().AuxMarca (marks list, ranking, records, marks
// list of the results window's event). It holds no state between openings: the scope and
// the last hand-entered place and date live in marksState().
class FormDetMar : public QDialog {
    Q_OBJECT
public:
    explicit FormDetMar(QWidget* parent = nullptr);
    ~FormDetMar() override;

    // Sets the window up for the mode and loads the grid. `fromResults` gives the event in
    // mode "MARCASRESULTADOS".
    void load(const std::optional<ResultsEventChoice>& fromResults = std::nullopt);

    // Reloads the grid for the selectors, with the title line and the caption.
    void Rut_Tabla();
    // Caption with the row's position and the grid's tool tip with its name.
    void Movi_Reg();
    // The details box of the current row (ranking mode).
    void Rut_Inf_Atl();
    // The search box's filter on the search column (an empty box: the whole list again).
    void Rut_CmdBus();

    // The selection the selectors hold, in Spanish keys.
    Selection selection() const;
    // The statement of the last load (its `where` for the details of a row).
    const std::optional<Statement>& statement() const { return m_statement; }
    int ColBus() const { return m_colBus; }
    // The results window the browser was opened from ("Cargar otras marcas"), else null.
    results::FormRes* resultsWindow() const { return m_resultsWindow; }
    void setResultsWindow(results::FormRes* window) { m_resultsWindow = window; }
    QString titleWord() const { return m_titu; }
    // The lists hold the results window's event alone (mode "MARCASRESULTADOS").
    bool lockedToResults() const { return m_fromResults; }

    QString AuxSub, AuxEst;

    QComboBox *List_Tip = nullptr, *List_lug = nullptr, *list_Cat = nullptr, *list_sex = nullptr,
              *List_pru = nullptr, *List_Crono = nullptr, *List_Aux = nullptr;
    QComboBox *List_Pru_Trad = nullptr, *List_Cat_Trad = nullptr, *List_Crono_Trad = nullptr;
    QLineEdit *TxtAnio = nullptr, *TxtAnio2 = nullptr, *TxtMar = nullptr, *dato = nullptr;
    QPushButton *CmdBusLug = nullptr, *CmdBusCat = nullptr, *CmdBusPru = nullptr, *CmdBus = nullptr;
    QGroupBox* Cuadro2 = nullptr;
    QCheckBox *Op_Sub_Cat = nullptr, *Op_In = nullptr, *OpCrono = nullptr;
    QLabel *Tip = nullptr, *Anio = nullptr, *Label4 = nullptr, *Mar = nullptr, *l_Lug = nullptr,
           *Cronol = nullptr, *Pes_Alt = nullptr, *Label2 = nullptr, *TitIns = nullptr;
    QLabel* Label1[7] = {};
    QTableView* Tabla = nullptr;
    QPlainTextEdit* Inf_Atl = nullptr;
    platform::DataControl* Datos = nullptr;
    platform::RecordsetModel* DatosModel = nullptr;
    QAction *CmdAct = nullptr, *cmdRep = nullptr, *Cmdayu = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void wire();
    void setUpLanguage();
    void setUpMode();
    void copyResultsEvent(const ResultsEventChoice& choice);
    void translateCaptions();

    // Handlers of the selectors
    void categoryChosen();
    void sexChosen();
    void eventChosen();
    void listTypeChosen();
    void indoorClicked();
    void omitTimingClicked();
    void mirrorToTwin(QComboBox* list, QComboBox* twin);
    void reload(bool guarded);

    void Rut_Car_Pru_DetMar();
    void Rut_Tip_Pru_DetMar();
    void Rut_Pes_Alt_Dis();
    void Rut_Tam_Col();
    int valuesWidth(int column) const; // what the widest value of a column needs
    void cellClicked(int column);
    void headerClicked(int column);
    bool boxLeft(QLineEdit* box);
    void openReports();

    QString m_auxMarca; // the mode as the opener set it
    Mode m_mode = Mode::Marks;
    QString m_resultsEvent; // the results window's event, in its marks list
    results::FormRes* m_resultsWindow = nullptr;
    QString m_titu;
    int m_colBus = 1;
    bool m_ranking = false;
    bool m_fromResults = false;
    int m_hold = 0;           // > 0: selectors are being set; their reloads wait
    bool m_mirroring = false; // a list and its twin are being put on the same item
    bool m_checkingBox = false;
    QLineEdit* m_refusedBox = nullptr; // a refused box the focus is going back to
    std::optional<Statement> m_statement;
};

// Opens the browser in `mode` from the main window's menus, modally.
void openMarksBrowser(Mode mode);
// "Cargar otras marcas" of the results window: the marks of its event, its lists locked;
// "No existen Atletas" and nothing else while its grid is empty.
void openMarksFromResults(results::FormRes& window);

} // namespace marks
