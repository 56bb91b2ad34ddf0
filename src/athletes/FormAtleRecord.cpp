// The athletes window's changes to the register: add, modify, save (with the key
// carried into the entries), cancel, delete and merge; and what it shows of the record
// on screen: age categories.
#include "athletes/AgeCategories.h"
#include "athletes/AthleteReferences.h"
#include "athletes/AthleteSearch.h"
#include "athletes/EntriesLink.h"
#include "athletes/FieldRules.h"
#include "athletes/FormAtle.h"
#include "athletes/LicenceBulkUpdate.h"
#include "platform/db/DataControl.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "platform/seams/Seams.h"
#include "platform/text/CaseFold.h"
#include "platform/text/Casing.h"
#include "shell/EventLog.h"
#include "shell/FormAten.h"
#include "shell/FormMenWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace athletes {

void FormAtle::Rut_Agr_Atl()
{
    AuxAgr = 1;
    if (!list().AddNew()) {
        shell::noticeFilled(QStringLiteral("No se puede agregar el atleta. %1"),
                            {list().lastError()});
        return;
    }
    for (int n = 1; n < kBoxCount; ++n)
        setBoxText(n, QString());
    setBoxText(BoxClub, UltClub);
    setBoxText(BoxAssociation, UltAso);
    setBoxText(BoxProvincialFederation, UltFedPro);
    setBoxText(BoxNationalFederation, UltFedNac);
    setBoxText(BoxCountry, UltFedNac);
    setBoxText(BoxDocumentType, QStringLiteral("DNI"));
    // Only a document number searched for is proposed: a name is no document number.
    if (searchedByDocument(ColBus, txtBus->text()))
        setBoxText(BoxDocument, txtBus->text());
    setEditingState();
    // The new record is typed from the first box of the personal data, wherever the focus
    // was (the search box it may have been in is disabled now).
    focusBox(BoxDocument);
    CmdEnv->setVisible(true);
    Movi_Reg();
    Existe_Foto();
    Rut_Categ();

    if (esta_cargadoIns() == u"SI" && entriesImporting()) {
        ImportedAthlete& row = *entriesLink().imported();
        const QString sex = entriesLink().sex ? entriesLink().sex() : boxText(kSexBox);
        const QHash<int, QString> values = newAthleteValues(row, sex);
        for (auto it = values.begin(); it != values.end(); ++it)
            setBoxText(it.key(), it.value());
        row.VarPais = values.value(BoxCountry);
    }
}

void FormAtle::Rut_Mod_Atleta()
{
    if (!hasCurrentAthlete())
        return;
    AuxAgr = 0;
    setEditingState();

    if (esta_cargadoIns() == u"SI" && entriesImporting()) {
        const ImportedAthlete& row = *entriesLink().imported();
        const auto given = [](const QString& v) { return !v.isEmpty(); };
        const auto code = [](const QString& v) { return !v.isEmpty() && v != u"-"; };
        const std::pair<int, QString> dates[] = {{BoxDocument, row.VarDocu},
                                                 {BoxDay, row.VarDia},
                                                 {BoxMonth, row.VarMes},
                                                 {BoxYear, row.VarAnio}};
        for (const auto& [box, value] : dates)
            if (given(value))
                setBoxText(box, value);
        const std::pair<int, QString> codes[] = {{BoxClub, row.VarClub},
                                                 {BoxAssociation, row.VarAso},
                                                 {BoxProvincialFederation, row.VarFedPro},
                                                 {BoxNationalFederation, row.VarFedNaci},
                                                 {BoxCountry, row.VarPais}};
        for (const auto& [box, value] : codes)
            if (code(value))
                setBoxText(box, value);
    }
}

// The checks a box makes when it is left, for all boxes at once: a menu command takes
// no focus, so "Guardar" may come with no box left. False (with the box in focus and
// its message shown) when a value is refused.
bool FormAtle::tidyAndCheckBoxes()
{
    QHash<int, QString> values;
    for (int n = 1; n < kBoxCount; ++n) {
        if (n == BoxPhoto)
            continue;
        const QString tidy = applyCaseRule(n, boxText(n));
        if (tidy != boxText(n))
            setBoxText(n, tidy);
        values.insert(n, tidy);
    }
    values.insert(kSexBox, boxText(kSexBox));
    const auto problem = athleteProblem(values, platform::seams::now().date());
    if (!problem)
        return true;
    shell::notice(problem->message);
    focusBox(problem->box);
    return false;
}

void FormAtle::CmdGua_Click()
{
    // A refused save leaves the window editing, with every search path still closed.
    if (tidyAndCheckBoxes()) {
        // Never a null text: bound as NULL it would make the duplicate query find nothing.
        ClaveAnt = AuxAgr == 1 ? QStringLiteral("") : boxText(BoxKey);
        ClaveNue = athleteKey(boxText(BoxCountry), boxText(BoxDocument));
        if (ClaveNue == ClaveAnt) {
            if (Rut_Gua_Atl(false))
                shell::notice(QString::fromUtf8("Se han guardado con éxito"));
        } else if (const auto other = platform::scalar(
                       QStringLiteral("SELECT nombre FROM atleta WHERE id_atl = ? AND id_atl <> ?"),
                       {ClaveNue, ClaveAnt})) {
            shell::noticeFilled(
                AuxAgr == 1
                    ? QStringLiteral("La Clave del Nuevo Atleta ya Existe- pertenece a:  %1")
                    : QStringLiteral("La Nueva Clave del Atleta Modificado ya Existe- "
                                     "pertenece a:  %1"),
                {other->toString()});
        } else {
            const QString keyBefore = boxText(BoxKey);
            setBoxText(BoxKey, ClaveNue);
            // An athlete stored without a key has no entries to carry: an empty key
            // names nobody's entries.
            if (Rut_Gua_Atl(AuxAgr == 0 && !ClaveAnt.isEmpty()))
                shell::notice(QString::fromUtf8("Se han guardado con éxito"));
            else
                setBoxText(BoxKey, keyBefore);
        }
        if (list().RecordCount() == 0)
            setNavigation(false, false);
    }
    Movi_Reg();
    Rut_Categ();
    Existe_Foto();
}

// Stores the row being edited; with `carryKey` the entries follow the athlete from
// ClaveAnt to ClaveNue in the same transaction, so either both change or neither.
bool FormAtle::Rut_Gua_Atl(bool carryKey)
{
    UltClub = boxText(BoxClub);
    UltAso = boxText(BoxAssociation);
    UltFedPro = boxText(BoxProvincialFederation);
    UltFedNac = boxText(BoxNationalFederation);
    const QString key = boxText(BoxKey);

    QString why;
    const bool stored = platform::inTransaction(
        [&](QString* error) {
            if (carryKey) {
                shell::setStatusLine(QStringLiteral("Actualizando"));
                KeyChangeFailure failure;
                const bool moved = replaceAthleteKey(ClaveAnt, ClaveNue, &failure);
                shell::setStatusLine(QString());
                if (!moved) {
                    *error = failure.message();
                    return false;
                }
            }
            if (!list().Update()) {
                *error = list().lastError();
                return false;
            }
            return true;
        },
        &why);
    if (!stored) {
        // Stored in memory but not in the file (its commit refused): the rows are read
        // again, and the boxes keep what was typed, the edit still pending, as after any
        // refused save.
        if (!list().isEditing()) {
            QHash<int, QString> typed;
            for (int n = kSexBox; n < kBoxCount; ++n)
                typed.insert(n, boxText(n));
            Atleta->Refresh();
            for (auto it = typed.cbegin(); it != typed.cend(); ++it)
                setBoxText(it.key(), it.value());
        }
        shell::noticeFilled(QStringLiteral("No se pudo guardar el atleta. %1"), {why});
        return false;
    }

    queryList(singleAthleteQuery(key));
    Rut_Modo_Consulta();
    shell::logEvent(AuxAgr == 1 ? QStringLiteral("Agrega el atleta")
                                : QStringLiteral("Modifica el atleta"),
                    boxText(BoxName));
    if (list().RecordCount() == 1)
        setNavigation(false, false);
    Rut_Categ();
    Movi_Reg();
    Existe_Foto();
    return true;
}

void FormAtle::CmdCan_Click()
{
    Rut_Modo_Consulta();
    list().CancelUpdate();
    Atleta->Refresh();
    showRecord();
    Rut_desa_botones_buscar();
}

void FormAtle::reject()
{
    if (m_bulk)
        m_bulk->stop();
    if (m_editing) {
        if (!shell::question(QString::fromUtf8("¿ Desea guardar los datos del atleta ?"))) {
            CmdCan_Click();
        } else {
            CmdGua_Click();
            if (m_editing)
                return; // refused: the window stays open on the athlete being edited
        }
    }
    abandonComposition();
    QDialog::reject();
}

void FormAtle::CmdEli_Click()
{
    const QString key = boxText(BoxKey);
    const QString name = boxText(BoxName);
    if (key.isEmpty()) {
        shell::notice(QStringLiteral("No existe un registro para eliminar"));
    } else if (shell::question(QString::fromUtf8("¿ Desea eliminar el registro Actual ?"))) {
        bool referenced = false;
        QString why;
        const bool deleted = platform::inTransaction(
            [&](QString* error) {
                const auto refs = isAthleteReferenced(key, error);
                if (!refs)
                    return false;
                if (*refs) {
                    referenced = true;
                    return false;
                }
                shell::logEvent(QStringLiteral("Elimina el atleta"), name);
                if (!list().Delete()) {
                    *error = list().lastError();
                    return false;
                }
                return true;
            },
            &why);
        if (referenced) {
            shell::logEvent(QStringLiteral("Intenta eliminar el atleta"), name);
            shell::notice(
                QStringLiteral("El registro no se puede eliminar porque existen vinculaciones"));
        } else if (!deleted) {
            shell::noticeFilled(QStringLiteral("No se pudo eliminar el atleta. %1"), {why});
        } else {
            if (!list().isEOF())
                list().MoveFirst();
            shell::notice(QString::fromUtf8("El registro ha sido eliminado con éxito"));
            queryList(emptyListQuery());
            if (list().RecordCount() > 0) {
                list().MoveFirst();
                setNavigation(false, true);
            } else {
                for (QAction* a : {CmdDet, CmdGraest, CmdMod, CmdEli, CmdRep, CmdGua, CmdCan})
                    a->setEnabled(false);
                setNavigation(false, false);
                for (int n = 1; n < kBoxCount; ++n)
                    text[n]->setEnabled(false);
                Cate->setEnabled(false);
                list_sex->setEnabled(false);
            }
        }
    }
    Movi_Reg();
    Rut_Categ();
    Existe_Foto();
}

void FormAtle::CmdCons_Click()
{
    const QString duplicate = platform::upperCased(TxtDup->text());
    QString refused;
    if (!platform::scalar(QStringLiteral("SELECT nombre FROM atleta WHERE id_atl = ?"),
                          {duplicate}, &refused)) {
        // A look-up the database refused says nothing of the key.
        if (!refused.isEmpty())
            shell::noticeFilled(QString::fromUtf8("No se cambió la clave. %1"), {refused});
        else
            shell::notice(QStringLiteral("la clave ingresada no pertenece a ningun atleta"));
        return;
    }
    const QString kept = boxText(BoxKey);
    if (kept.isEmpty()) {
        shell::notice(QString::fromUtf8("No hay un atleta en pantalla que conserve la clave"));
        return;
    }
    if (platform::foldEquals(kept, duplicate)) {
        shell::notice(QString::fromUtf8("La clave ingresada es la del atleta en pantalla"));
        return;
    }
    shell::FormAten box;
    box.setMenFilled(QString::fromUtf8("¿ Desea buscar(1) y Reemplazar(2) ? (1)%1 (2)%2"),
                     {duplicate, list().value(0).toString()});
    if (platform::seams::execModal(box) != QDialog::Accepted)
        return;

    ClaveNue = kept;
    ClaveAnt = duplicate;
    shell::setStatusLine(QStringLiteral("Actualizando"));
    const MergeResult merged = mergeAthletes(ClaveNue, ClaveAnt);
    shell::setStatusLine(QString());
    switch (merged.outcome) {
    case MergeOutcome::Merged:
        break;
    // Either athlete gone since the checks above (another desk deleted him).
    case MergeOutcome::NoDuplicate:
        shell::notice(QStringLiteral("la clave ingresada no pertenece a ningun atleta"));
        return;
    case MergeOutcome::NoKeptAthlete:
        shell::notice(QString::fromUtf8("No hay un atleta en pantalla que conserve la clave"));
        return;
    case MergeOutcome::SameAthlete:
        shell::notice(QString::fromUtf8("La clave ingresada es la del atleta en pantalla"));
        return;
    case MergeOutcome::Failed:
        shell::noticeFilled(QString::fromUtf8("No se cambió la clave. %1"),
                            {merged.failure.message()});
        return;
    }
    Atleta->Refresh();
    list().Find({QStringLiteral("id_atl"), platform::FieldCriterion::Equal, ClaveNue});
    shell::notice(QStringLiteral("La clave se ha cambiado con exito"));
}

void FormAtle::Rut_Categ()
{
    const AgeCategories c =
        ageCategories(boxText(BoxYear), hasCurrentAthlete(), platform::seams::now().date().year());
    if (c.age)
        EdadAtl = *c.age;
    Edad->setText(c.edadText());
    Sub_23->setChecked(c.Sub_23);
    may->setChecked(c.may);
    Juv->setChecked(c.Juv);
    Men->setChecked(c.Men);
    Cad->setChecked(c.Cad);
    Inf->setChecked(c.Inf);
    Pre_Inf->setChecked(c.Pre_Inf);
}

} // namespace athletes
