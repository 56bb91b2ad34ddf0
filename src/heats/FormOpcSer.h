#pragma once

#include "heats/HeatEvent.h"
#include "heats/HeatLabels.h"

#include <QDialog>
#include <optional>

class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace results {
class FormRes;
}

namespace heats {

// "Armar Series": every choice of a heat build for the event and heat the results window
// shows: by hand or automatically, the seeding rule, lanes per heat or number of heats,
// placing and drawing of lanes, and, on a heat of a round, who goes on to the next round
// and whether it is a semi-final or the final. "Generar" builds and prints; it stays
// disabled until the heat sheets can be printed.
class FormOpcSer : public QDialog {
    Q_OBJECT
public:
    explicit FormOpcSer(results::FormRes& results, QWidget* parent = nullptr);
    ~FormOpcSer() override;

    // The load: the set-up by the heat shown (next-round frame, seeding options,
    // qualifier defaults), by the event (Rut_Txt_And) and the captions.
    void load();
    void Rut_Txt_And();

    // The steps of "Generar", each on the window's choices; each shows its own messages
    // and returns false when it refused or failed (then nothing was written). The driver
    // reaches them as virtual calls, so that a test can follow a run step by step.
    virtual bool Rut_Tot_Ser_Tot_Par(); // TotSer from the entrants and the lanes or heats box
    virtual bool Rut_Cre_Ser();         // the entrants of the heat shown into TotSer heats
    virtual bool Rut_Col_And();         // lanes of one heat (TotSerFin, or heat number Ser)
    virtual bool Rut_Pas_Sig_Ron();     // the qualifiers into "Final_A"
    virtual void Rut_Rep();             // generates each heat built, by hand
    void Rut_CmdGen();                  // "Generar"

    // The event and heat as the results window shows them.
    HeatEvent heatEvent() const;
    // The lanes box as a number; nothing when it is empty.
    std::optional<int> lanes() const;
    Round buildRound() const;

    // Controls, in the window's order
    QCheckBox *inverso = nullptr, *CheSort = nullptr, *ColAnd = nullptr;
    QGroupBox* L8 = nullptr; // "Opciones"
    QRadioButton *SegTie = nullptr, *SegSor = nullptr, *SegMar = nullptr, *SegCab = nullptr;
    QGroupBox* L4 = nullptr; // "Armar series en"
    QRadioButton *ForMa = nullptr, *ForAut = nullptr;
    QLineEdit *Num = nullptr, *Anda = nullptr;
    QGroupBox* CuaFinal = nullptr; // "Pasan a la Siguiente Ronda"
    QLineEdit *TextTiem = nullptr, *TextPue = nullptr;
    QRadioButton *OptionFinal = nullptr, *OptionSemi = nullptr;
    QLabel *LTiem = nullptr, *LPue = nullptr, *l1 = nullptr, *l2 = nullptr;
    QPushButton* CmdGen = nullptr; // "Command1", never shown: "Generar" presses it
    QMenuBar* menuBar = nullptr;
    QAction *Cmdgen1 = nullptr, *CmdAyu = nullptr;

    // Public variables
    QString Ser;       // number of the heat being generated
    QString TotSer;    // number of heats to build
    QString TotPar;    // number of entrants, for events without lanes
    QString TotSerFin; // the heat shown when the window loaded; "Final_A" after an advance

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void wire();
    void Rut_Def_Cla(Round round);
    void Rut_Traducir();
    // Clears every option of a group, which a click cannot do.
    static void clearGroup(QButtonGroup* group);
    // Whether the box may be left: the user is told otherwise.
    bool boxAccepted(QLineEdit* box);
    // The number of heats of the round that hold athletes; nothing when unreadable.
    std::optional<int> heatsOfRound(Round round);
    // Shows `heat` in the results window and loads it.
    void showHeat(const QString& heat);
    bool seedingSelected() const;
    // Rut_Col_And for the one heat that the queued run prints next.
    bool layLanesForPrint();
    // Empties the places that `heat`'s rows brought from the round before, when this run
    // built it from that round and laid its lanes; true unless that failed (told).
    bool emptyCarriedPlaces(const QString& heat);
    // The heat Rut_Col_And lays.
    QString laneHeat() const;
    // Whether the lanes of a heat that already holds marks may be laid again: the user
    // is asked (a heat sheet is often only printed again).
    bool relayLanesAllowed();
    int entrantsShown();

    results::FormRes& m_results;
    QButtonGroup *m_seeding = nullptr, *m_mode = nullptr, *m_next = nullptr;
    bool m_leaving = false;
    bool m_lanesLaid = false;    // the next manual run leaves the lanes just laid alone
    QStringList m_carriedPlaces; // heats this run built whose rows carry earlier places
};

} // namespace heats
