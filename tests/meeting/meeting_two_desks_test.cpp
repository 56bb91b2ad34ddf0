// One athlete across two desks: the first desk makes its athletes in the athletes window
// and enters them, its entries workbook goes to a second desk whose base holds none of them,
// and the second desk's results come back to the first by "Enviar" and "Recibir". Each
// athlete is one record everywhere: the same key and country at both desks, and the
// results received land on the first desk's records, with no second copy.
#include "MeetingFixture.h"
#include "MeetingSteps.h"

#include "exchange/FormEn.h"
#include "platform/workbook/Sheet.h"
#include "shell/FormAyu.h"
#include "shell/FormMenWindow.h"
#include "shell/Translation.h"
#include "support/GridEditing.h"
#include "support/WindowLists.h"
#include "tournaments/CurrentTournament.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>

using testing_support::choose;

// Named apart from the other scenarios' helpers, which share this program's unity build.
namespace desks {
namespace {

const QString kPassword = QStringLiteral("DosMesas2026");

// Athletes of the country "ARG" whose national federation is "CADA", but one, who has none:
// the register's "-". Each with the 100 declared at the first desk and run at the second.
struct Sprinter {
    const char* name;
    const char* document;
    const char* federation;
    const char* day; // a birth day and month the athletes window leaves empty are Null
    const char* month;
    const char* declared;
    const char* typed; // the time typed into the second desk's results grid
    const char* time;
};
const Sprinter kSprinters[] = {
    {"Acosta Luis", "33000101", "CADA", "05", "06", "10.45", "1051", "10.51"},
    {"Bravo Ramiro", "33000102", "CADA", "", "", "10.60", "1040", "10.40"},
    {"Cejas Mateo", "33000103", "-", "05", "06", "10.70", "1066", "10.66"},
};

QString key(const Sprinter& s)
{
    return QStringLiteral("ARG-") + QString::fromLatin1(s.document);
}

const char* const kFirstKey = "ARG-ROS-14/03/2026-14/03/2026-Nacional-Club- 0- 1- 0- 0- 0- 0- 0- "
                              "0- 0";
const char* const kSecondKey = "ARG-SFE-16/05/2026-16/05/2026-Nacional-Club- 0- 1- 0- 0- 0- 0- "
                               "0- 0- 0";
const QString kSprint = QStringLiteral("-Mayores-M-100-Electronico-Final_A");

class TwoDesks : public meeting::MeetingFixture {
protected:
    // The athletes as the register holds them: key, name, sex, birth, country, document
    // and team codes.
    static QStringList athletes()
    {
        return rows("SELECT id_atl, nombre, sexo, Dia, Mes, \"Año\", pais, Num_dni, Tipo_dni, "
                    "Club, asociacion, federacionpro, federacionnac FROM atleta ORDER BY id_atl");
    }
    // A tournament's 100: athlete, declared mark, national federation, result.
    static QStringList sprint(const char* tournament)
    {
        return rows("SELECT id_atl, mejor_marca, federacionnac, marca FROM "
                    "velocidad_medio_fondo_fondo_tor_atl WHERE id_pru = ? ORDER BY id_atl",
                    {QString::fromLatin1(tournament) + kSprint});
    }

    void saveTournament(tournaments::FormTor& tor, const QString& name, const QString& place,
                        const QString& day, const char* key)
    {
        meeting::saveTournament(tor, name, place, day, day);
        EXPECT_EQ(takeMessages(), QStringList{shown("Se han guardado con éxito")});
        EXPECT_EQ(tor.text[0]->text(), QString::fromLatin1(key));
    }

    // The first desk: the athletes typed into the athletes window, entered in the 100 by
    // hand, and "Crear .XLS de inscripciones": column 5 their country, column 15 their
    // federation. The workbook is kept for the second desk.
    void firstDesk(shell::FormMenWindow& men)
    {
        inWindow<athletes::FormAtle>(men.Atl, [&](athletes::FormAtle& w) {
            for (const Sprinter& s : kSprinters)
                meeting::addAthlete(
                    w, {s.name, "M", "1998", "RIO", s.document, s.day, s.month, s.federation});
        });
        EXPECT_EQ(takeMessages(), QStringList(qsizetype(std::size(kSprinters)),
                                              shown("Se han guardado con éxito")));
        inWindow<tournaments::FormTor>(men.tor, [&](tournaments::FormTor& tor) {
            saveTournament(tor, "Torneo Apertura", "ROS", "14/03/2026", kFirstKey);
            inWindow<entries::FormIns>(tor.CmdIns, [&](entries::FormIns& w) {
                choose(w.list_Cat, "Mayores");
                choose(w.list_sex, "M");
                choose(w.List_pru, "100");
                for (const Sprinter& s : kSprinters) {
                    meeting::pickAthletes(seams, w, {s.name});
                    w.TxTMej->setText(s.declared);
                    w.cmd_inscribir_boton->click();
                }
                writeEntries(w);
            });
        });
        EXPECT_EQ(takeMessages(), QStringList{});
    }

    void writeEntries(entries::FormIns& w)
    {
        const platform::workbook::Sheet sheet = exportEntries(w);
        QStringList codes;
        for (qint32 r = 2; r <= sheet.lastRow(); ++r)
            codes << sheet.text(r, 4) + u'|' + sheet.text(r, 5) + u'|' + sheet.text(r, 15);
        EXPECT_EQ(codes, (QStringList{"Acosta Luis|ARG|CADA", "Bravo Ramiro|ARG|CADA",
                                      "Cejas Mateo|ARG|-"}));
        // Sent to the second desk as a file of its own.
        workbook = baseFolder() + "inscriptos_apertura.xlsx";
        ASSERT_TRUE(QFile::copy(entriesWorkbook(), workbook));
    }

    // The second desk: its own tournament receives the first desk's workbook (its first
    // entry in row 2, which the secretary says to enter), runs the 100 and sends itself.
    void secondDesk(shell::FormMenWindow& men)
    {
        inWindow<tournaments::FormTor>(men.tor, [&](tournaments::FormTor& tor) {
            saveTournament(tor, "Torneo Clausura", "SFE", "16/05/2026", kSecondKey);
            inWindow<entries::FormIns>(tor.CmdIns, [&](entries::FormIns& w) {
                seams.fileAnswers.push_back(workbook);
                answers.push_back(true);
                w.CmdRecIns->trigger();
            });
            EXPECT_EQ(
                takeMessages(),
                (QStringList{
                    shell::messageText(QString::fromUtf8("La Fila 2 del Libro es una Inscripción: "
                                                         "%1. Elija Aceptar para Inscribirla."),
                                       {"Mayores - M - 100 - Acosta Luis"}),
                    shell::messageText(QString::fromUtf8("Importación Terminada: %1 Filas "
                                                         "Inscriptas y %2 Rechazadas."),
                                       {"3", "0"})}))
                << "every athlete found or added unasked";
            inWindow<results::FormRes>(tor.CmdRes, [&](results::FormRes& w) {
                choose(w.list_Cat, "Mayores");
                choose(w.list_sex, "M");
                choose(w.List_pru, "100");
                choose(w.List_Ser, "Final_A");
                const int mark = w.Datos->recordset().fieldIndex(u"marca");
                for (const Sprinter& s : kSprinters) {
                    const int row = meeting::gridRowOf(w, key(s));
                    testing_support::typeInto(w.Tabla, row, mark, s.typed);
                    testing_support::moveTo(w.Tabla, row, mark + 1);
                }
                w.CmdOrd->trigger();
            });
        });
        EXPECT_EQ(takeMessages(), QStringList{});
        sent = baseFolder() + "clausura.db";
        seams.onNext<exchange::FormEn>([&](exchange::FormEn& w) {
            w.Des->setText("01/05/2026");
            w.Has->setText("31/05/2026");
            seams.fileAnswers = {sent};
            w.CmdAce->trigger();
            return int(QDialog::Rejected);
        });
        men.envi->trigger();
        EXPECT_EQ(takeMessages(), QStringList{shown("La base de datos se ha creado con exito")});
    }

    // "Recibir" the second desk's file at the first: its lists shown, the question answered.
    QString receive(shell::FormMenWindow& men)
    {
        for (int i = 0; i < 2; ++i)
            seams.onNext<shell::FormAyu>([](shell::FormAyu&) { return int(QDialog::Accepted); });
        seams.fileAnswers.push_back(sent);
        answers = {true};
        men.rec->trigger();
        return takeMessages().value(1);
    }

    QString workbook; // the first desk's entries workbook
    QString sent;     // the second desk's exchange file
};

} // namespace

TEST_F(TwoDesks, AnAthleteKeepsOneKeyThroughTheEntriesWorkbookAndTheExchangeBack)
{
    QStringList registered;
    runProgram(kPassword, true, [&](shell::FormMenWindow& men) {
        takeMessages(); // the first start's
        firstDesk(men);
        registered = athletes();
    });
    QStringList expected;
    const auto stored = [](const char* birth) {
        return *birth ? QString::fromLatin1(birth) : QStringLiteral("<null>");
    };
    for (const Sprinter& s : kSprinters)
        expected << QStringLiteral("%1|%2|M|%3|%4|1998|ARG|%5|DNI|RIO|ASR|FSF|%6")
                        .arg(key(s), QString::fromUtf8(s.name), stored(s.day), stored(s.month),
                             QString::fromLatin1(s.document), QString::fromLatin1(s.federation));
    ASSERT_EQ(registered, expected);
    takeMessages();

    restart();
    useSecondBaseFolder();
    runProgram(kPassword, true, [&](shell::FormMenWindow& men) {
        takeMessages();
        secondDesk(men);
        EXPECT_EQ(athletes(), registered) << "each keyed and countried as at the first desk";
        QStringList run;
        for (const Sprinter& s : kSprinters)
            run << QStringLiteral("%1|%2|%3|%4").arg(key(s), s.declared, s.federation, s.time);
        EXPECT_EQ(sprint(kSecondKey), run);
    });
    takeMessages();

    restart();
    useFirstBaseFolder();
    runProgram(kPassword, false, [&](shell::FormMenWindow& men) {
        takeMessages();
        EXPECT_EQ(receive(men), QString::fromUtf8("Los Datos Se Han Recibido Correctamente\n"
                                                  "Torneos: 1 agregados, 0 ya existían\n"
                                                  "Atletas: 0 agregados, 3 ya existían\n"
                                                  "Pruebas de velocidad y fondo: 1 agregados, 0 "
                                                  "ya existían\n"
                                                  "Inscripciones en velocidad y fondo: 3 "
                                                  "agregados, 0 ya existían"));
        EXPECT_EQ(athletes(), registered) << "no second copy";
        QStringList results;
        for (const Sprinter& s : kSprinters)
            results << key(s) + u'|' + s.time;
        EXPECT_EQ(rows("SELECT E.id_atl, E.marca FROM velocidad_medio_fondo_fondo_tor_atl E JOIN "
                       "atleta A ON A.id_atl = E.id_atl WHERE E.id_tor = ? ORDER BY E.id_atl",
                       {QString::fromLatin1(kSecondKey)}),
                  results)
            << "the second desk's results on the first desk's athletes";
    });
}

} // namespace desks
