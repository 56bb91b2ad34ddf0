#pragma once

// The steps every scenario takes the same way through its window: a tournament saved in
// the tournament window, an athlete added in the athletes window, athletes picked for an
// entry. What each step says and stores is checked by the scenario that takes it.
#include "athletes/AthleteRecord.h"
#include "athletes/FormAtle.h"
#include "entries/FormIns.h"
#include "platform/db/DataControl.h"
#include "results/FormRes.h"
#include "support/ScriptedSeams.h"
#include "tournaments/FormTor.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <gtest/gtest.h>

namespace meeting {

// "Agregar", the tournament's name, place and days typed, a national meeting of seniors
// with electronic timing whose team tables score `team` (clubs unless told), organised by
// the association and the federation, the "[Marathon]" box ticked for a road race, and
// "Guardar".
inline void saveTournament(tournaments::FormTor& tor, const QString& name, const QString& place,
                           const QString& start, const QString& end,
                           const QString& team = QStringLiteral("Club"), bool roadRace = false)
{
    tor.CmdAgr->trigger();
    tor.text[1]->setText(name);
    tor.text[2]->setText(place);
    tor.text[3]->setText("ARG");
    tor.text[4]->setText(start);
    tor.text[5]->setText(end);
    tor.text[6]->setText(QString::fromUtf8("Asociación Rosarina"));
    tor.text[7]->setText(QString::fromUtf8("Federación"));
    tor.List_Niv->setCurrentIndex(tor.List_Niv->findData("Nacional"));
    tor.List_Equ->setCurrentIndex(tor.List_Equ->findData(team));
    tor.List_Crono->setCurrentIndex(tor.List_Crono->findData("Electronico"));
    tor.may->setChecked(true);
    tor.Otr->setChecked(roadRace);
    tor.CmdGua->trigger();
}

// An athlete of the association "ASR", the provincial federation "FSF" and the country,
// whose national federation is the country's code unless told.
struct NewAthlete {
    QString name;
    QString sex;
    QString year;
    QString club;
    QString document;
    QString day = {}; // the day and month of birth, when known
    QString month = {};
    QString federation = QStringLiteral("ARG");
};

// "Agregar", the athlete's boxes typed, "Guardar".
inline void addAthlete(athletes::FormAtle& w, const NewAthlete& a)
{
    using namespace athletes;
    w.CmdAgr->trigger();
    w.setBoxText(BoxName, a.name);
    w.setBoxText(kSexBox, a.sex);
    if (!a.day.isEmpty())
        w.setBoxText(BoxDay, a.day);
    if (!a.month.isEmpty())
        w.setBoxText(BoxMonth, a.month);
    w.setBoxText(BoxYear, a.year);
    w.setBoxText(BoxClub, a.club);
    w.setBoxText(BoxAssociation, "ASR");
    w.setBoxText(BoxProvincialFederation, "FSF");
    w.setBoxText(BoxNationalFederation, a.federation);
    w.setBoxText(BoxCountry, "ARG");
    w.setBoxText(BoxDocument, a.document);
    w.CmdGua->trigger();
}

// "Atletas" in the entries window: the picker shown, each athlete found by name and
// picked (a relay team's members one after another).
inline void pickAthletes(testing_support::ScriptedSeams& seams, entries::FormIns& w,
                         const QStringList& names)
{
    seams.onNext<athletes::FormAtle>([&](athletes::FormAtle& a) {
        for (const QString& name : names) {
            a.txtBus->setText(name);
            a.CmdBus_Click();
            EXPECT_EQ(a.boxText(athletes::BoxName), name);
            a.CmdEle1->click();
        }
        return a.result();
    });
    w.cmd_atletas_boton->click();
}

// The results grid's row of an athlete; a failure, and row 0, when he has none.
inline int gridRowOf(results::FormRes& w, const QString& athleteKey)
{
    const platform::Recordset& rs = w.Datos->recordset();
    for (int r = 0; r < rs.RecordCount(); ++r)
        if (rs.valueAt(r, rs.fieldIndex(u"id_atl")).toString() == athleteKey)
            return r;
    ADD_FAILURE() << "no row of " << athleteKey.toStdString();
    return 0;
}

} // namespace meeting
