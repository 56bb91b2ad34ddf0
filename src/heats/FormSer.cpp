/*
 * Sends the entrant on the results window's current row to a heat picked in a small modal dialog.
 * Rut_CmdFin checks that a move is possible, builds the dialog, fills it with load and runs it.
 * Each accept goes to Rut_CmdAce, which reads the row, the event and the source heat from the
 * results window again, so the dialog keeps no copy of them. The move itself is done by
 * moveEntrant, and the results grid is reloaded only when a row has left it.
 */
#include "heats/FormSer.h"

#include "entries/EntryService.h"
#include "entries/HeatMove.h"
#include "heats/HeatLabels.h"
#include "heats/HeatMoves.h"
#include "heats/ShownEvent.h"
#include "platform/db/DataControl.h"
#include "platform/seams/Seams.h"
#include "platform/ui/NamedAction.h"
#include "results/FormRes.h"
#include "shell/EnterAsTab.h"
#include "shell/FormAten.h"
#include "shell/Help.h"
#include "shell/Translation.h"
#include "tournaments/ValueCombo.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace heats {

using shell::Rut_Traducir_Texto;

namespace {

const QString kNoAthletes = QStringLiteral("No existen Atletas");

// The order of the tests matters: the count and the position are asked only of an open recordset.
// A grid with rows but its position before the first or after the last is refused too.
bool onRow(const platform::Recordset& rs)
{
    return rs.isOpen() && rs.RecordCount() > 0 && !rs.isEOF() && !rs.isBOF();
}

} // namespace

FormSer::FormSer(results::FormRes& results, QWidget* parent) : QDialog(parent), m_results(results)
{
    setObjectName(QStringLiteral("FormSer"));
    setWindowTitle(QStringLiteral("Enviar a"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint &
                   ~Qt::WindowMaximizeButtonHint);

    menuBar = new QMenuBar(this);
    CmdAce1 = platform::addNamedAction(menuBar, "CmdAce1", QStringLiteral("Aceptar"));
    CmdAyu = platform::addNamedAction(menuBar, "CmdAyu", QStringLiteral("[Ayuda]"));

    List_Ser = new QComboBox(this);
    List_Ser->setObjectName(QStringLiteral("List_Ser"));
    tournaments::refuseTyping(*List_Ser);
    List_Ser->setMinimumContentsLength(10);
    Label10 = new QLabel(QStringLiteral("Serie"), this);
    Label10->setObjectName(QStringLiteral("Label10"));
    CmdAce = new QPushButton(QStringLiteral("Aceptar"), this);
    CmdAce->setObjectName(QStringLiteral("CmdAce"));
    CmdAce->setAutoDefault(false);
    CmdAce->setVisible(false);

    auto* row = new QHBoxLayout;
    row->addWidget(Label10);
    row->addWidget(List_Ser, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(row);

    connect(CmdAce, &QPushButton::clicked, this, [this] { Rut_CmdAce(); });
    // click() works on a hidden button but does nothing on a disabled one, so disabling CmdAce
    // would also silence this action.
    connect(CmdAce1, &QAction::triggered, CmdAce, &QPushButton::click);
    connect(CmdAyu, &QAction::triggered, this,
            [] { shell::openHelp(QStringLiteral("EnviarAtleta")); });
    shell::installEnterAsTab(this);
}

void FormSer::load()
{
    // Emptied first, so a second load does not list the heats twice.
    List_Ser->clear();
    const QComboBox* heats = m_results.List_Ser;
    for (int i = 0; i < heats->count(); ++i)
        List_Ser->addItem(heats->itemText(i));
    // Without "Final_A" in the list findText gives -1, and nothing is chosen.
    List_Ser->setCurrentIndex(List_Ser->findText(kFinalA));
    // Translated before the size is fixed, since the size hints depend on the texts.
    Rut_Traducir();
    setFixedSize(sizeHint().expandedTo(QSize(menuBar->sizeHint().width() + 24, 0)));
}

// The row is tested at every press, because the dialog stays open and an earlier move may have
// emptied the grid.
void FormSer::Rut_CmdAce()
{
    const platform::Recordset& rs = m_results.Datos->recordset();
    if (!onRow(rs)) {
        shell::notice(kNoAthletes);
        return;
    }
    const HeatEvent event = shownHeatEvent(m_results);
    const Entrant entrant =
        readEntrant([&rs](const QString& field) { return rs.value(field); }, event.relay());
    const QString source = m_results.List_Ser->currentText();
    const QString target = List_Ser->currentText();
    const entries::EntryOutcome outcome = moveEntrant(event, entrant, source, target);
    entries::showNotices(outcome.notices);
    // Serie_1 to Serie_2 takes the row out of the heat shown, so the grid is reloaded; Serie_1 to
    // Final_A leaves it there and the grid still holds.
    if (entries::standsInTarget(outcome) && moveDeletesOldRow(source, target))
        m_results.Rut_CmdReLo();
}

void FormSer::Rut_Traducir()
{
    CmdAyu->setText(Rut_Traducir_Texto(CmdAyu->text()));
    CmdAce1->setText(Rut_Traducir_Texto(CmdAce1->text()));
    setWindowTitle(Rut_Traducir_Texto(windowTitle()));
    Label10->setText(Rut_Traducir_Texto(Label10->text()));
}

void Rut_CmdFin(results::FormRes& results)
{
    if (!onRow(results.Datos->recordset())) {
        shell::notice(kNoAthletes);
        return;
    }
    // isVisibleTo asks whether the list itself is hidden, whatever the state of the results
    // window.
    if (!results.List_Ser->isVisibleTo(&results))
        return;
    FormSer window(results, &results);
    window.load();
    platform::seams::execModal(window);
}

} // namespace heats
