// A track meeting run as a road-race tournament ("[Marathon]" ticked): every place it
// stores has three digits, whether the photo-finish program placed the heat or "Orden y
// puesto" did. The 100's heats are read from their result files, the final is reached by
// the advance and read in too, the 1500 is placed by "Orden y puesto"; the results report
// lists them as before, and the team workbooks come out without points or medals, as
// their notice says.
#include "MeetingFixture.h"

#include "heats/FormOpcSer.h"
#include "photofinish/LynxText.h"
#include "platform/db/DataControl.h"
#include "platform/db/Sql.h"
#include "platform/report/PreviewWindow.h"
#include "platform/workbook/Sheet.h"
#include "platform/workbook/WorkbookReader.h"
#include "results/FormRes.h"
#include "shell/FormMenWindow.h"
#include "support/WindowLists.h"
#include "teamscores/TeamSheets.h"
#include "tournaments/FormTor.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace track_places {

using testing_support::choose;

const QString kTrackPassword = QStringLiteral("Pista2026");
const QString kSprint = QStringLiteral("T-Mayores-M-100-Electronico-");
const QString kMile = QStringLiteral("T-Mayores-M-1500-Electronico-Final_A");

// The photo-finish program's places of a round of the 100: bib, time.
struct Finish {
    int bib;
    const char* time;
};
const Finish kHeat1[] = {{3, "10.40"}, {1, "10.50"}, {4, "10.60"}, {2, "10.70"}};
const Finish kHeat2[] = {{6, "10.45"}, {8, "10.55"}, {5, "10.65"}, {7, "10.80"}};
const Finish kFinal[] = {{6, "10.30"}, {3, "10.35"}, {1, "10.38"},
                         {8, "10.42"}, {4, "10.47"}, {5, "10.51"}};

class TrackMeetingPlaces : public meeting::MeetingFixture {
protected:
    // The tournament, its eight runners (bib n is athlete An of club C(n mod 2)), the 100's
    // two heats of four and its final holding them all, as "Generar" leaves them, and the
    // 1500's four with their typed times, one without.
    static void fillMeeting()
    {
        const auto exec = [](const QString& sql, const QVariantList& params = {}) {
            QString error;
            ASSERT_TRUE(platform::execSql(sql, params, &error)) << error.toStdString();
        };
        exec("INSERT INTO torneo (id_tor, nombre, lugar, pais, inicio, fin, mayores, tipo_nivel, "
             "tipo_equipo, Automatico, pista_cubierta, Prueba_del_Torneo, controlpista, otr) "
             "VALUES ('T', 'Pista y Ruta', 'CBA', 'ARG', '14/03/2026', '14/03/2026', 'X', "
             "'Nacional', 'Club', 'X', '-', ?, 'Electronico', 'X')",
             {"MAYORES-M-100-ELECTRONICO-\r\nMAYORES-M-1500-ELECTRONICO-\r\n"});
        for (int n = 1; n <= 8; ++n)
            exec("INSERT INTO atleta (id_atl, nombre, sexo, Dia, Mes, \"Año\") VALUES (?, ?, 'M', "
                 "'01', '02', '1998')",
                 {QString("A%1").arg(n), QString("Corredor %1").arg(n)});
        const auto enter = [&](const QString& table, const QString& key, int n,
                               const QVariant& lane, const QVariant& mark) {
            exec(QString("INSERT INTO %1 (id_pru, id_atl, id_tor, numero, Club, asociacion, "
                         "federacionpro, federacionnac, mejor_marca, marca%2) VALUES (?, ?, 'T', "
                         "?, ?, 'ASR', 'FSF', 'ARG', '10.90', ?%3)")
                     .arg(table, lane.isValid() ? ", Andanivel" : "", lane.isValid() ? ", ?" : ""),
                 QVariantList{key, QString("A%1").arg(n), QString::number(n),
                              QString("C%1").arg(n % 2), mark} +
                     (lane.isValid() ? QVariantList{lane} : QVariantList{}));
        };
        const QString sprint = "velocidad_medio_fondo_fondo";
        for (const char* round : {"Serie_1", "Serie_2", "Final_A"})
            exec("INSERT INTO velocidad_medio_fondo_fondo (id_pru, nombre, crono) VALUES (?, "
                 "'100', 'Electronico')",
                 {kSprint + round});
        for (int n = 1; n <= 8; ++n) {
            enter(sprint + "_tor_atl", kSprint + (n <= 4 ? "Serie_1" : "Serie_2"), n,
                  (n - 1) % 4 + 1, QVariant());
            enter(sprint + "_tor_atl", kSprint + "Final_A", n, QVariant(), QVariant());
        }
        exec("INSERT INTO velocidad_medio_fondo_fondo (id_pru, nombre, crono) VALUES (?, '1500', "
             "'Electronico')",
             {kMile});
        const char* const times[] = {"3.50.10", "3.48.00", "3.52.30", ""};
        for (int n = 1; n <= 4; ++n)
            enter(sprint + "_tor_atl", kMile, n, QVariant(), QString::fromLatin1(times[n - 1]));
    }

    // Place, bib and time of a round as stored, by place.
    static QStringList stored(const QString& key)
    {
        return rows("SELECT puesto, numero, marca FROM velocidad_medio_fondo_fondo_tor_atl "
                    "WHERE id_pru = ? ORDER BY puesto, numero",
                    {key});
    }
    // The photo-finish places of a round, in the tournament's three digits.
    static QStringList placed(const Finish* finishes, int count)
    {
        QStringList all;
        for (int i = 0; i < count; ++i)
            all << QStringLiteral("00%1|%2|%3")
                       .arg(i + 1)
                       .arg(finishes[i].bib)
                       .arg(finishes[i].time);
        return all;
    }

    // The round's result file chosen by "Manual" and read in; each runner keeps his lane.
    void readRound(results::FormRes& w, const QString& round, const Finish* finishes, int count)
    {
        choose(w.List_Ser, round);
        const QString header = "1,1,1,100 Ele " + round + "  May M,+0.5";
        QStringList lines{header};
        for (int i = 0; i < count; ++i) {
            const QString bib = QString::number(finishes[i].bib);
            const QString lane =
                rows("SELECT Andanivel FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_pru = ? "
                     "AND numero = ?",
                     {kSprint + round, bib})
                    .value(0);
            lines << QStringLiteral("%1,%2,%3,Corredor,%2,C,%4")
                         .arg(i + 1)
                         .arg(bib, lane, finishes[i].time);
        }
        const QString path = baseFolder() + round + ".lif";
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(photofinish::lynxBytes(lines.join("\r\n") + "\r\n"));
        f.close();
        seams.fileAnswers.push_back(path);
        answers = {true};
        w.CmdRecRTF->trigger();
        EXPECT_EQ(takeMessages(),
                  QStringList{QString::fromUtf8("¿ Desea Recibir Estos Datos ? ") + header});
    }

    // "Generar" from the first heat: the first two of each heat and the two fastest of the
    // others into "Final_A", its sheet shown.
    void advance(results::FormRes& w)
    {
        choose(w.List_Ser, "Serie_1");
        seams.onNext<heats::FormOpcSer>([](heats::FormOpcSer& o) {
            o.TextPue->setText("2");
            o.TextTiem->setText("2");
            o.OptionFinal->click();
            o.Cmdgen1->trigger();
            QTest::qWait(10);
            return int(QDialog::Rejected);
        });
        seams.onNext<platform::report::PreviewWindow>([](auto&) { return int(QDialog::Rejected); });
        w.CmdRep->trigger();
        EXPECT_EQ(takeMessages(), QStringList{});
    }

    // A team workbook written where the secretary chooses, after its notice, read back.
    QStringList teamWorkbook(QAction* command, const QString& file)
    {
        const QString path = baseFolder() + file;
        seams.fileAnswers.push_back(path);
        command->trigger();
        QString error;
        const std::optional<platform::workbook::Sheet> sheet =
            platform::workbook::readWorkbook(path, &error, platform::workbook::SheetToRead::First);
        if (!sheet)
            return {"error: " + error};
        seams.openedUrls.clear();
        return testing_support::sheetCells(*sheet);
    }
};

TEST_F(TrackMeetingPlaces, EveryPlaceHasThreeDigitsAndTheReadersMeetThem)
{
    runProgram(kTrackPassword, true, [&](shell::FormMenWindow& men) {
        takeMessages();
        fillMeeting();
        inWindow<tournaments::FormTor>(men.tor, [&](tournaments::FormTor& tor) {
            tor.cmdnacional->click();
            ASSERT_EQ(tor.text[0]->text(), "T");
            inWindow<results::FormRes>(tor.CmdRes, [&](results::FormRes& w) {
                choose(w.list_Cat, "Mayores");
                choose(w.List_pru, "100");
                choose(w.List_Crono, "Electronico");
                readRound(w, "Serie_1", kHeat1, 4);
                readRound(w, "Serie_2", kHeat2, 4);
                EXPECT_EQ(stored(kSprint + "Serie_1"), placed(kHeat1, 4));
                EXPECT_EQ(stored(kSprint + "Serie_2"), placed(kHeat2, 4));

                // The advance reads the places whatever their width: the first two of each
                // heat and the two fastest of the rest.
                advance(w);
                EXPECT_EQ(rows("SELECT numero FROM velocidad_medio_fondo_fondo_tor_atl WHERE "
                               "id_pru = ? ORDER BY CAST(numero AS INTEGER)",
                               {kSprint + "Final_A"}),
                          QStringList({"1", "3", "4", "5", "6", "8"}));
                readRound(w, "Final_A", kFinal, 6);
                EXPECT_EQ(stored(kSprint + "Final_A"), placed(kFinal, 6));

                choose(w.List_pru, "1500");
                choose(w.List_Crono, "Electronico");
                w.CmdOrd->trigger();
                EXPECT_EQ(takeMessages(), QStringList{});
                EXPECT_EQ(stored(kMile), QStringList({"001|2|3.48.00", "002|1|3.50.10",
                                                      "003|3|3.52.30", "999|4|"}));

                // The report: by place, each place as the road-race tournament prints it.
                const QStringList report = resultsReport(w);
                // Each runner's line: the position in the category, the stored place after
                // "G:", bib, lane and time (nine columns right of column 99, as the place
                // cell is nine wider).
                QStringList printed;
                for (const QString& line : report)
                    if (line.startsWith(" 00"))
                        printed << line.left(20).simplified() + u'|' + line.mid(107).trimmed();
                EXPECT_EQ(printed,
                          QStringList(
                              {"001 G:001 3 3|10.40", "002 G:002 1 1|10.50", "003 G:003 4 4|10.60",
                               "004 G:004 2 2|10.70", "001 G:001 6 2|10.45", "002 G:002 8 4|10.55",
                               "003 G:003 5 1|10.65", "004 G:004 7 3|10.80", "001 G:001 6 4|10.30",
                               "002 G:002 3 3|10.35", "003 G:003 1 5|10.38", "004 G:004 8 6|10.42",
                               "005 G:005 4 2|10.47", "006 G:006 5 7|10.51", "001 G:001 2|3.48.00",
                               "002 G:002 1|3.50.10", "003 G:003 3|3.52.30", "004 G:999 4|"}))
                    << report.join('\n').toStdString();
                // Only the "General" and "Especial" categories count their participants.
                EXPECT_TRUE(report.contains(QString(35, u' ') + "M:  0"));

                // No points and no medals, as each notice says before the file is chosen.
                const QStringList points = teamWorkbook(w.CmdPun, "puntaje.xlsx");
                const QStringList medals = teamWorkbook(w.CmdMed, "medallero.xlsx");
                EXPECT_EQ(takeMessages(),
                          QStringList({shown("En un torneo de calle los puestos se escriben con "
                                             "tres cifras (001 y siguientes) y no dan puntos a "
                                             "los equipos: el libro saldrá sin puntos."),
                                       shown("En un torneo de calle los puestos se escriben con "
                                             "tres cifras (001 y siguientes) y no dan medallas a "
                                             "los equipos: el libro saldrá sin medallas.")}));
                // Every team of the finals listed, none with a point or a medal.
                EXPECT_EQ(
                    points,
                    QStringList({"A1=PUNTAJE DEL PISTA Y RUTA", "B1=M-100 Electronico Final_A",
                                 "C1=M-1500 Electronico Final_A", "F1=TOTALES #c00000",
                                 "H1=MASCULINOS #c00000", "J1=FEMENINOS #c00000", "A2=C0", "F2=0",
                                 "H2=0", "J2=0", "A3=C1", "F3=0", "H3=0", "J3=0"}));
                EXPECT_EQ(
                    medals,
                    QStringList({"A1=MEDALLERO DEL PISTA Y RUTA", "B1=M-100 Electronico Final_A",
                                 "C1=M-1500 Electronico Final_A", "F1=TOTAL ORO #c00000",
                                 "H1=TOTAL PLATA #c00000", "J1=TOTAL BRONCE #c00000",
                                 "L1=TOTAL GENERAL", "A2=C0", "F2=0", "H2=0", "J2=0", "L2=0",
                                 "A3=C1", "F3=0", "H3=0", "J3=0", "L3=0"}));

                // "Orden y puesto" over the final the file placed gives the same places.
                choose(w.List_pru, "100");
                choose(w.List_Crono, "Electronico");
                choose(w.List_Ser, "Final_A");
                w.CmdOrd->trigger();
                EXPECT_EQ(takeMessages(), QStringList{});
                EXPECT_EQ(stored(kSprint + "Final_A"), placed(kFinal, 6));
            });
        });
    });
}

} // namespace track_places
