// The tournament window: the list of tournaments, its listings, search and navigation.
#include "shell/RecordCaption.h"
#include "tournaments/FormTor.h"

#include "platform/db/DataControl.h"
#include "platform/db/SqlMatch.h"
#include "tournaments/TournamentActions.h"
#include "tournaments/TournamentRules.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>

namespace tournaments {
namespace {

// Newest first: the stored dates are "dd/mm/yyyy" text.
const QString kNewestFirst = QStringLiteral("DateKey(T.inicio) DESC");
const QString kRealTournaments = QStringLiteral(" AND T.Automatico = 'X'");
const QString kPlaceholder = QStringLiteral("T.id_tor = 'XXXXXX'");

// Tournaments whose programme holds the usual categories.
const QString kResultsFilter =
    QStringLiteral(" AND (T.Prueba_del_Torneo LIKE '%U23%' OR T.Prueba_del_Torneo LIKE '%MAYORES%'"
                   " OR T.Prueba_del_Torneo LIKE '%U20%' OR T.Prueba_del_Torneo LIKE '%U18%'"
                   " OR T.Prueba_del_Torneo LIKE '%U16%' OR T.Prueba_del_Torneo LIKE '%U14%'"
                   " OR T.Prueba_del_Torneo LIKE '%U12%') ");

} // namespace

void FormTor::setList(const QString& where, const QVariantList& params, const QString& order)
{
    m_where = where;
    m_params = params;
    Torneo->setRecordSource(QStringLiteral("SELECT * FROM torneo T WHERE %1 ORDER BY %2")
                                .arg(where, order.isEmpty() ? kNewestFirst : order),
                            params);
    Torneo->Refresh();
    // The grid shows the name, place, country and dates; the other columns stay hidden.
    for (int c = 0; c < Torneo->recordset().fieldCount(); ++c)
        Tabla->setColumnHidden(c, c < 1 || c > 5);
}

void FormTor::setPlaceholderList()
{
    setList(kPlaceholder + kRealTournaments + Filtro_Res);
}

void FormTor::Rut_Car_Act_tor()
{
    setList(kPlaceholder + kRealTournaments);
    auto& rs = Torneo->recordset();
    const bool rows = rs.RecordCount() > 0;
    enableRegistered(CmdRep, rows);
    for (QAction* a : {CmdEli, CmdSiguiente, CmdUltimo, CmdMod})
        a->setEnabled(rows);
    CmdAgr->setEnabled(true);
    CmdPrimero->setEnabled(false);
    CmdAnterior->setEnabled(false);
    if (rows) {
        rs.MoveFirst();
    } else {
        CmdGua->setEnabled(false);
        CmdCan->setEnabled(false);
        setDetailsEnabled(false);
    }
}

void FormTor::Rut_desa_botones_buscar()
{
    auto& rs = Torneo->recordset();
    const bool rows = rs.RecordCount() > 0;
    Tabla->setEnabled(rows);
    enableRegistered(CmdRep, rows);
    for (QAction* a : {CmdEli, CmdSiguiente, CmdUltimo, CmdMod})
        a->setEnabled(rows);
    setDetailsEnabled(rows);
    CmdAgr->setEnabled(true);
    CmdPrimero->setEnabled(false);
    CmdAnterior->setEnabled(false);
    vivo->setEnabled(false);
    if (rows) {
        rs.MoveFirst();
    } else {
        CmdGua->setEnabled(false);
        CmdCan->setEnabled(false);
    }
}

void FormTor::Movi_Reg()
{
    const auto& rs = Torneo->recordset();
    setWindowTitle(shell::recordCaption(Tit_Tor, rs.AbsolutePosition(), rs.RecordCount()));
}

bool FormTor::isLastRow() const
{
    const auto& rs = Torneo->recordset();
    return rs.AbsolutePosition() == rs.RecordCount();
}

void FormTor::Rut_CmdPrimero()
{
    CmdSiguiente->setEnabled(true);
    CmdUltimo->setEnabled(true);
    CmdAnterior->setEnabled(false);
    CmdPrimero->setEnabled(false);
    Torneo->recordset().MoveFirst();
    Movi_Reg();
    Rut_Car_Cat_Tor();
}

void FormTor::ultimo()
{
    CmdUltimo->setEnabled(false);
    CmdSiguiente->setEnabled(false);
    CmdPrimero->setEnabled(true);
    CmdAnterior->setEnabled(true);
    Torneo->recordset().MoveLast();
    Movi_Reg();
    Rut_Car_Cat_Tor();
}

void FormTor::Rut_CmdSiguiente()
{
    auto& rs = Torneo->recordset();
    CmdPrimero->setEnabled(true);
    CmdAnterior->setEnabled(true);
    if (!rs.MoveNext() || rs.isEOF()) {
        CmdUltimo->setEnabled(false);
        CmdSiguiente->setEnabled(false);
        rs.MoveLast();
    } else if (isLastRow()) {
        // The row reached is the last: no further move forward.
        CmdUltimo->setEnabled(false);
        CmdSiguiente->setEnabled(false);
    }
    Movi_Reg();
    Rut_Car_Cat_Tor();
}

void FormTor::anterior()
{
    auto& rs = Torneo->recordset();
    CmdUltimo->setEnabled(true);
    CmdSiguiente->setEnabled(true);
    if (!rs.MovePrevious() || rs.isBOF()) {
        CmdPrimero->setEnabled(false);
        CmdAnterior->setEnabled(false);
        rs.MoveFirst();
    } else if (rs.AbsolutePosition() == 1) {
        CmdPrimero->setEnabled(false);
        CmdAnterior->setEnabled(false);
    }
    Movi_Reg();
    Rut_Car_Cat_Tor();
}

void FormTor::levelListing(const QString& level)
{
    setList(QStringLiteral("T.tipo_nivel = ?") + kRealTournaments + Filtro_Res, {level});
    Rut_Fil_Niv();
}

void FormTor::Rut_Fil_Niv()
{
    if (Torneo->recordset().RecordCount() == 0)
        setPlaceholderList();
    Movi_Reg();
    Rut_Car_Cat_Tor();
    Rut_desa_botones_buscar();
}

void FormTor::buscar()
{
    if (txtBus->text().isEmpty())
        setPlaceholderList();
    else
        Rut_Bus();
    Movi_Reg();
    Rut_Car_Cat_Tor();
    Rut_desa_botones_buscar();
}

void FormTor::Rut_Bus()
{
    const QString field = torneoColumns().value(Col_Bus, QStringLiteral("nombre"));
    const auto match = platform::containsText(QStringLiteral("T.") + field, txtBus->text());
    setList(match.sql + kRealTournaments + Filtro_Res, match.params);
    if (Torneo->recordset().RecordCount() > 0)
        return;
    setPlaceholderList();
    Col_Bus = 1;
    txtBus->setToolTip(torneoColumns().value(1));
    Movi_Reg();
    Rut_Car_Cat_Tor();
}

void FormTor::headerClicked(int column)
{
    const QString field = torneoColumns().value(column);
    if (field.isEmpty())
        return;
    auto& rs = Torneo->recordset();
    if (!rs.isEOF()) {
        const QString key = rs.value(u"id_tor").toString();
        const bool date = column == 4 || column == 5;
        // Dates in date order; names, places and countries as a Spanish reader expects.
        const QString column = QStringLiteral("T.") + field;
        setList(
            m_where, m_params,
            (date ? QStringLiteral("DateKey(%1)").arg(column) : platform::displayOrder(column)) +
                QStringLiteral(" ASC"));
        rs.Find({QStringLiteral("id_tor"), platform::FieldCriterion::Equal, key});
        if (rs.isEOF())
            rs.MoveFirst();
        Movi_Reg();
    }
    Col_Bus = column;
    txtBus->setToolTip(field);
}

void FormTor::gridRowChanged()
{
    Movi_Reg();
    Rut_Car_Cat_Tor();
}

void FormTor::filtroResChanged()
{
    Filtro_Res = CheckFiltroRes->isChecked() ? kResultsFilter : QStringLiteral(" ");
}

void FormTor::listAllTournaments()
{
    setList(QStringLiteral("T.Automatico = 'X'"));
}

} // namespace tournaments
