#pragma once

#include <QDialog>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTimer;

namespace shell {

// The main window FormMen: its menus and buttons start every feature, its status line `Men2`
// shows the progress of long operations. Shown modally by the sign-in; its shared
// variables live in FormMen() (FormMenState.h).
class FormMenWindow : public QDialog {
    Q_OBJECT
public:
    explicit FormMenWindow(QWidget* parent = nullptr);
    ~FormMenWindow() override;

    // The main window currently loaded, or nullptr.
    static FormMenWindow* loadedInstance();

    // Load step: schema upgrade, scratch keys emptied, title and logo, captions.
    void load();
    // The loading sequence (one tick of `Tiempo`).
    void runLoadingSequence();
    // Reads the two photo-finish folders.
    void Rut_Arc_Finish();
    // Restart: the loading sequence again; the tournament and athletes windows start afresh.
    void Rut_MenRei();
    // Exit sequence of "Salir del Sistema".
    void Rut_Salir();
    void showExpanded();
    void showReduced();
    // Hides the four security items (profile "Limitado").
    void hideSecurityMenus();

    // Status line: title-cased and translated.
    void setMen2(const QString& text);
    // A text with values (messageText): the key is translated, the values put in after.
    void setMen2Filled(const QString& key, const QStringList& values);
    QString men2() const;
    // The logo picture in the middle of the window.
    void showLogo(const QString& path);

    // Menus, by the names other windows know them by
    QMenuBar* menuBar = nullptr;
    QAction *tor, *Atl, *Creden, *Mar, *Ran, *reco, *Perso;
    QMenu* menseg;
    QAction *CamContra, *Reini, *GenCopSeg, *ResCoSeg, *Usuar, *VisSuc;
    QMenu* MenPara;
    QAction *loca, *Club, *Aso, *Fedprov, *Fednacio, *emai, *Entre, *orgafisca, *silug, *codpost,
        *ocu, *TipDoc, *unifinis;
    QMenu* Menbase;
    QAction *envi, *rec, *repa, *sincro_club, *sincro_aso, *sincro_atleta, *MenbaseConv;
    QMenu* vermenpri;
    QAction *OpExpandido, *OpReducido;
    QAction *Acer, *CmdAyu;

    QPushButton *CmdSalir, *cmdxls, *cmdinfoatllic;
    QLineEdit* TxtFedProv;
    QLabel* Anio;
    QLabel* Men2;
    QLabel* Ani;
    QTimer* Tiempo;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void wire();
    void Rut_Traducir();

    int m_auxCarga = 0;
    bool m_busy = false;     // the loading or the exit sequence is running
    bool m_exiting = false;  // the exit sequence has started
    bool m_settling = false; // the close settles what must end first (an upload)
};

// Writes to the status line of the loaded main window (nothing when there is none).
void setStatusLine(const QString& text);
// The status line as shown (empty when no main window is loaded).
QString statusLine();

// The same for a text with values: `key` holds %1, %2 ... (messageText).
void setStatusLineFilled(const QString& key, const QStringList& values);

// Copies the working database into `target` (platform::Database::backupTo) with its
// progress in whole percents on the status line, which is cleared afterwards; false with
// the reason in `error`.
bool backupShown(const QString& target, QString* error);

// The backup offer of the exit: asks, and on "Aceptar" copies the database to the
// exit backup file; a failing copy is told, and the exit goes on.
void Rut_Copia_Seguridad();

} // namespace shell
