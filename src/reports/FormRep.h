#pragma once

#include <QDialog>
#include <QString>
#include <QTextCursor>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace platform {
class DataControl;
}

namespace reports {

class ReportSource;

// "Informes": the one window through which the system writes its text reports. Its mode
// (FormMen().AuxPos, read at load) decides the filters it shows, the report "Crear
// informes" writes and the file the report is saved to. The report bodies of other
// folders append their lines to the text box `texto` with the helpers below and read the
// filter controls; the report is saved as RTF, previewed, copied, saved elsewhere and
// reopened from here.
class FormRep : public QDialog {
    Q_OBJECT
public:
    // `source` is the opener (nullptr for the tournament and athletes windows); it must
    // outlive the window.
    explicit FormRep(ReportSource* source = nullptr, QWidget* parent = nullptr);
    ~FormRep() override;

    // Sets the window up for the mode in FormMen().AuxPos.
    void load();
    int mode() const { return m_mode; }
    ReportSource* source() const { return m_source; }

    // The report text exactly as the box holds it: lines ending in CR LF, no-break spaces
    // kept.
    QString reportText() const;
    void setReportText(const QString& text);
    // Appends to the end of the text and shows the end.
    void appendText(const QString& text);

    // The filters as the report bodies read them.
    bool allDays() const;       // the day list shows "TODAS"
    QString chosenDay() const;  // the day chosen; empty for all days
    QString reportKind() const; // mode 4: the Spanish key of the report kind; else empty
    QString reportPath() const { return m_reportPath; } // empty: the mode names no file

    // Shared routines of the report bodies
    void Rut_Lin();      // the separator line
    void Rut_Tot_Par();  // the participant totals
    void Rut_Tit_Cat();  // the category title of the current group, once
    void Rut_Inf();      // team columns below the tournament's team level blanked
    void Rut_Men_Form(); // progress text of the walk on the main window's status line

    // The body of the results report (mode 1): the results under the window's filters.
    void Rut_Res();

    // Commands
    void crearInformes();      // CmdGen "Crear informes"
    void vistaPreliminar();    // CmdImp "Vista preliminar"
    void guardarComo();        // CmdGua "Guardar como..."
    void copiarPortapapeles(); // CmdCop "Copiar a portapapeles"
    void abrirUltimoCreado();  // CmdAbr "Abrir ultimo creado"
    void enviarEmail();        // CmdPre "Enviar por email"

    // Window state shared with the report bodies
    int Cont_Masc = 0; // participants counted by the report lines
    int Cont_Feme = 0;
    int sena_cat = 0; // 1 once the current category-sex group has its title line
    QString Txt_Club, Txt_Aso, Txt_Fed_Pro, Txt_Fed_Nac; // team columns of the line built
    QString Lin_Jornada;                                 // day-filter line of the results title

    // Controls
    QTextEdit* texto = nullptr;
    QLabel* Ubi = nullptr;
    QLabel* Label7 = nullptr;
    QGroupBox* MenOp = nullptr;
    QRadioButton *RegAct = nullptr, *TodReg = nullptr, *OpSolMar = nullptr, *soloseries = nullptr,
                 *CatAct = nullptr;
    QCheckBox* RefSigl = nullptr;
    QGroupBox* CuaAtl = nullptr;
    QRadioButton *OpDatPer = nullptr, *OpRes = nullptr;
    QComboBox* List_Rep = nullptr;
    QPushButton* CmdBusPru = nullptr;
    QComboBox* List_Fec = nullptr;
    QLabel* Lf = nullptr;
    QLineEdit *TxtHorDes = nullptr, *TxtHorHas = nullptr;
    QLabel *lhd = nullptr, *lhh = nullptr;
    QLineEdit* TxtNum = nullptr;
    QLabel* LtxtNum = nullptr;
    QLineEdit *TxtAnioCom = nullptr, *txtAnioFin = nullptr;
    QLabel *laad = nullptr, *lah = nullptr;
    QPushButton *cmdResultadosExcel = nullptr, *cmdInsxPrueba = nullptr,
                *cmdProgramaHorario = nullptr;
    platform::DataControl *Consulta = nullptr, *Consulta2 = nullptr, *Consulta3 = nullptr;

    QAction *CmdGen = nullptr, *CmdImp = nullptr, *CmdGua = nullptr, *CmdCop = nullptr,
            *CmdAbr = nullptr, *CmdPre = nullptr, *CmdAyu = nullptr;

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void wire();
    void setUpMode();
    void fillDays();
    void Rut_Traducir();
    void dayChosen();
    void currentRecordChosen();
    void Rut_Arc_Rep();
    void unselectCurrentRecord();
    void updateCreateState();
    void setReportFile(const QString& fileName);
    void Rut_Titulo();
    // Saves the text to the report file; a failure is reported (`quietly`: on the status
    // line only). True when saved or when the mode names no file.
    bool saveReport(bool quietly = false);
    void Rut_Vis_Pre();
    bool hourKey(QLineEdit* box, QEvent* event);
    void moveCaret(QTextCursor::MoveOperation where); // the caret of the report text

    ReportSource* m_source = nullptr;
    int m_mode = 0;
    QString m_reportPath;
    QString m_lastSaveAs;      // the name "Guardar como..." offers again
    bool m_incomplete = false; // the report body stopped on a failure: its counts are partial
};

} // namespace reports
