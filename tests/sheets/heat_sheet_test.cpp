// The heat sheets: their set-up on the track layouts, titles and headings, translation,
// the entrants' order in the printed sheet, and every type's sheet printing its entrants.
#include "../platform/report/PdfText.h"
#include "SheetsFixture.h"
#include "platform/report/Painter.h"
#include "sheets/EventSheets.h"
#include "sheets/HeatSheet.h"
#include "shell/ModuleState.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace sheets;
using namespace sheets_fixture;
using platform::report::DrawItem;
using platform::report::PageRecord;
using platform::report::Report;

namespace {

class HeatSheetTest : public SheetsTest {
protected:
    static SheetValues values(const QString& key, const QString& title, int athletes)
    {
        SheetValues v;
        v.eventKey = key;
        v.eventTitle = title;
        v.athletes = athletes;
        v.comment = "Viento a favor";
        v.eventName = "100";
        v.teams = " | A1-Asociacion Uno | A2-Asociacion Dos";
        v.teamLevel = TeamLevel::Asociacion;
        return v;
    }

    static PageRecord laidOut(const QString& type, const SheetValues& v)
    {
        QString error;
        std::optional<Report> report = heatSheet(type, v, &error);
        EXPECT_TRUE(report) << error.toStdString();
        return report ? report->layOut() : PageRecord();
    }
};

const DrawItem* item(const PageRecord& record, const char* name)
{
    if (record.pages.empty())
        return nullptr;
    const auto items = record.pages[0].items(QString::fromLatin1(name));
    return items.empty() ? nullptr : items[0];
}

QString text(const PageRecord& record, const char* name)
{
    const DrawItem* i = item(record, name);
    return i ? i->text : QStringLiteral("<none>");
}

// Every label of the first page with its text, "name=text", in page order.
QStringList labels(const PageRecord& record)
{
    QStringList out;
    for (const auto& band : record.pages.at(0).bands)
        for (const DrawItem& i : band.items)
            if (i.kind == platform::report::DrawKind::Text && !i.hidden)
                out << i.name + u'=' + i.text;
    return out;
}

} // namespace

TEST_F(HeatSheetTest, TitleAndPlaceHeading)
{
    const struct {
        const char* type;
        QString key;
        const char* eventName;
        int athletes;
        const char* title;
        const char* heading;
    } cases[] = {
        {"VELOCIDAD", kHeat1, "100", 3, "100 Mayores Femenino Serie_1 Total de Atletas  3",
         "Puesto"},
        {"VELOCIDAD", kHeat1, "Decathlon-100", 12,
         "100 Mayores Femenino Serie_1 Total de Atletas  12", "Puntos"},
        {"VELOCIDAD", kHeat1, "Heptathlon Lan.-200", 3,
         "100 Mayores Femenino Serie_1 Total de Atletas  3", "Puntos"},
        {"VELOCIDAD", kHeat1, "Decathlon", 3, "100 Mayores Femenino Serie_1 Total de Atletas  3",
         "Puesto"},
        {"OBSTACULO", kHurdles, "Heptathlon-100 C/V", 2,
         "100 Mayores Femenino Serie_1 Total de Atletas  2", "Puntos"},
        // A heat the driver reaches without entrants still gets its sheet, counting 0.
        {"VELOCIDAD", kEvent + "Semi_1", "100", 0,
         "100 Mayores Femenino Serie_1 Total de Atletas  0", "Puesto"},
    };
    for (const auto& c : cases) {
        SheetValues v = values(c.key, "100 Mayores Femenino Serie_1", c.athletes);
        v.eventName = c.eventName;
        QString error;
        std::optional<Report> report = heatSheet(c.type, v, &error);
        ASSERT_TRUE(report) << error.toStdString();
        EXPECT_EQ(report->windowCaption(), "100 Mayores Femenino Serie_1");
        const QString header = sheetForEventType(c.type)->header();
        EXPECT_EQ(report->control(header, u"titulo")->caption, c.title)
            << c.type << " " << c.eventName;
        EXPECT_EQ(report->control(header, u"puesto")->caption, c.heading)
            << c.type << " " << c.eventName;
        EXPECT_EQ(report->control(header, u"comentario")->caption, "Viento a favor");
        EXPECT_EQ(report->control(u"PageFooter", u"Equipo")->caption,
                  " | A1-Asociacion Uno | A2-Asociacion Dos");
        const PageRecord record = report->layOut();
        EXPECT_EQ(record.page.orientation, QPageLayout::Landscape);
        EXPECT_EQ(record.page.size, QPageSize::A4);
    }
}

TEST_F(HeatSheetTest, TheListedCaptionsAreTranslatedAndTheOthersKeptAsDesigned)
{
    // Every caption of both track layouts has an English twin: only those the heat sheet
    // translates change.
    ASSERT_TRUE(testing_support::writeTranslations(
        "Pagina:,Page:,,\nDe,Of,,\nDesde El,From,,\nHasta El,To,,\nEn,In,,\nHora:,Time:,,\n"
        "[Hora],[Time],,\nFecha:,Date:,,\n[Fecha],[Date],,\nN°,No.,,\n"
        "Apellido y Nombre,Name,,\nNacimiento,Born,,\nEquipo,Team,,\nAnd,Lane,,\n"
        "Marca,Mark,,\nPuesto,Place,,\nPuntos,Points,,\nJuez Jefe de Llegada,Chief Finish Judge,,\n"
        "Juez Jefe De Cronometradores,Chief Timekeeper,,\nArbitro,Referee,,\n"
        "Locución   |    Premio   |  Resultado,Announcer | Prize | Result,,\n/,|,,\n"
        "Total de Atletas,Total Athletes,,\n"
        "Temperatura:          °C   Viento:          mts./seg.  Humedad:          %   Presión:"
        "              h.p.,Weather Vel,,\n"
        "Temperatura:          °C  Viento:          mts./seg.  Humedad:          %   Presión:"
        "              h.p.,Weather Obs,,\n"));
    shell::mod().Idioma_Actual = "Ingles";

    SheetValues sprint = values(kHeat1, "100 Serie_1", 3);
    sprint.eventName = "Decathlon-100";
    SheetValues hurdles = values(kHurdles, "100 C/V Serie_1", 2);
    hurdles.teams.clear();
    hurdles.comment.clear();
    const QStringList designFooter{"Etiqueta21=Chief Finish Judge", "Etiqueta22=Chief Timekeeper",
                                   "Etiqueta23=Referee",
                                   "Etiqueta3=Locución   |    Premio   |  Resultado"};
    const QStringList tournament{"Texto1=Torneo Nacional", "Etiqueta6=From", "Texto6=01/03/2026",
                                 "Etiqueta7=To", "Texto7=02/03/2026"};
    const QStringList vel =
        QStringList{"Etiqueta24=Page:", "Etiqueta25=1", "Etiqueta26=Of", "Etiqueta27=1"} +
        tournament +
        QStringList{"Etiqueta1=In", "Texto5=ARG", "titulo=100 Serie_1 Total Athletes  3",
                    "Etiqueta10=Time:", "Texto10=10.30", "Etiqueta11=Date:", "Texto11=01/03/2026",
                    "Etiqueta12=Weather Vel", "Comentario=Viento a favor", "Etiqueta14=No.",
                    "Etiqueta15=Name", "Etiqueta16=Born", "Etiqueta17=Team", "andanivel=Lane",
                    "marca=Mark", "puesto=Points",
                    // Ana Paz, Carla Gil, Bea Ruiz: the club codes lie below the
                    // association level.
                    "num=11", "nombre=Ana Paz", "dia=01", "Etiqueta2=/", "mes=02", "Etiqueta5=/",
                    "anio=2005", "Aso=A1", "FedPro=P1", "FedNac=ARG", "anda=3", "num=13",
                    "nombre=Carla Gil", "dia=30", "Etiqueta2=/", "mes=11", "Etiqueta5=/",
                    "anio=2003", "Aso=A1", "FedPro=P1", "FedNac=ARG", "anda=9", "num=12",
                    "nombre=Bea Ruiz", "dia=15", "Etiqueta2=/", "mes=06", "Etiqueta5=/",
                    "anio=2004", "Aso=A2", "FedPro=P1", "FedNac=ARG", "anda=10", "Etiqueta8=/",
                    "Etiqueta9=/", "Etiqueta13=/", "Etiqueta18=/"} +
        designFooter + QStringList{"EQUIPO= | A1-Asociacion Uno | A2-Asociacion Dos"};
    EXPECT_EQ(labels(laidOut("VELOCIDAD", sprint)), vel);

    const PageRecord obs = laidOut("OBSTACULO", hurdles);
    const QStringList obsLabels = labels(obs);
    const QStringList obsHeading =
        QStringList{"Etiqueta9=Page:", "Etiqueta25=1", "Etiqueta26=Of", "Etiqueta27=1"} +
        tournament +
        QStringList{"Etiqueta19=In", "Texto5=ARG", "titulo=100 C/V Serie_1 Total Athletes  2",
                    "Etiqueta10=[Time]"};
    EXPECT_EQ(obsLabels.mid(0, 13), obsHeading);
    EXPECT_EQ(text(obs, "Etiqueta11"), "[Date]");
    EXPECT_EQ(text(obs, "Etiqueta12"), "Weather Obs");
    for (const auto& [name, caption] : {std::pair{"Etiqueta1", "No."},
                                        {"Etiqueta2", "Name"},
                                        {"Etiqueta5", "Born"},
                                        {"Etiqueta8", "Team"},
                                        {"andanivel", "Lane"},
                                        {"Etiqueta18", "Mark"},
                                        {"Puesto", "Place"},
                                        {"Etiqueta14", "/"},
                                        {"Etiqueta3", "Locución   |    Premio   |  "
                                                      "Resultado"}})
        EXPECT_EQ(text(obs, name), caption) << name;
    EXPECT_EQ(obsLabels.filter("EQUIPO="), QStringList{"EQUIPO="});
}

TEST_F(HeatSheetTest, EntrantsFollowPlaceThenLaneThenDeclaredMarkInThePrintedSheet)
{
    // The final by place ("1", "2", "10" by number), heat 2 by its one lane and then by
    // the declared marks' values (9.98 before 10.05), heat 1 by lane (3, 9, 10).
    std::vector<PageRecord> records;
    for (const auto& [key, round, count] :
         {std::tuple{kFinal, "Final_A", 3}, {kHeat2, "Serie_2", 2}, {kHeat1, "Serie_1", 3}})
        records.push_back(
            laidOut("VELOCIDAD", values(key, QString("100 Mayores F %1").arg(round), count)));
    QTemporaryDir dir;
    const QString file = dir.filePath("series.pdf");
    QString error;
    ASSERT_TRUE(platform::report::writePdf(records, file, &error)) << error.toStdString();
    const QStringList pages = report_fixture::pdfPages(file);
    ASSERT_EQ(pages.size(), 3);
    const struct {
        QStringList texts;
    } expected[] = {
        {{"Torneo Nacional", "18.00", "100 Mayores F Final_A Total de Atletas 3", "Carla Gil",
          "Bea Ruiz", "Ana Paz", "| A1-Asociacion Uno | A2-Asociacion Dos"}},
        {{"10.40", "100 Mayores F Serie_2 Total de Atletas 2", "Viento a favor", "Eva Lima",
          "Dora Sosa", "Juez Jefe de Llegada"}},
        {{"100 Mayores F Serie_1 Total de Atletas 3", "Ana Paz", "3", "Carla Gil", "9", "Bea Ruiz",
          "10", "Arbitro"}},
    };
    for (int p = 0; p < 3; ++p) {
        QString missing;
        EXPECT_TRUE(report_fixture::inOrder(pages[p], expected[p].texts, &missing))
            << "page " << p + 1 << ": " << missing.toStdString() << "\n"
            << pages[p].toStdString();
    }
    EXPECT_FALSE(pages[2].contains("Sin atleta")); // its athlete is missing: not printed
}

TEST_F(HeatSheetTest, AllSixHeatSheetsPrintTheirEntrants)
{
    for (const char* type :
         {"VELOCIDAD", "OBSTACULO", "SALTO", "SALTO VIENTO", "LANZAMIENTO", "Posta"}) {
        SCOPED_TRACE(type);
        const EventSheet& sheet = *sheetForEventType(type);
        ASSERT_TRUE(hasHeatSheet(type));
        const PageRecord record = laidOut(type, values(eventOf(sheet, 4), "Prueba Final_A", 4));
        ASSERT_FALSE(record.pages.empty());
        EXPECT_EQ(text(record, "titulo"), "Prueba Final_A Total de Atletas  4");
        QStringList names;
        for (const DrawItem* name : record.pages[0].items(u"nombre"))
            if (!name->hidden)
                names << name->text;
        const QString who = QString(type) == "Posta" ? "Equipo 0%1" : "Atleta 0%1";
        names.sort();
        EXPECT_EQ(names, (QStringList{who.arg(1), who.arg(2), who.arg(3), who.arg(4)}));
        // The club codes lie below the association level; the association's print.
        EXPECT_TRUE(item(record, "Club")->hidden);
        EXPECT_EQ(text(record, "Aso"), "A1");
    }
    for (const char* type : {"Marcha", "Combinada", "velocidad", ""}) {
        QString error;
        EXPECT_FALSE(heatSheet(type, values(kRelay, "4x100", 2), &error)) << type;
        EXPECT_EQ(error, QString("El tipo de prueba %1 no tiene planilla de series.").arg(type));
        EXPECT_FALSE(hasHeatSheet(type));
    }
}

TEST_F(HeatSheetTest, EachResultSheetKnowsTheCaptionsItTranslates)
{
    const auto relay = resultSheetLabels("Posta");
    ASSERT_EQ(relay.size(), 3u);
    EXPECT_EQ(relay[1].section, "Dat_Pos_x_Tor_Pru_Header");
    EXPECT_EQ(relay[1].labels, (QStringList{"Etiqueta6", "Etiqueta7", "Etiqueta19", "Etiqueta10",
                                            "Etiqueta11", "Etiqueta12", "Etiqueta13", "Etiqueta18",
                                            "Etiqueta9", "Etiqueta8", "Etiqueta2", "Etiqueta1"}));
    EXPECT_EQ(resultSheetLabels("LANZAMIENTO")[0].labels,
              (QStringList{"Etiqueta13", "Etiqueta35"}));
    EXPECT_EQ(resultSheetLabels("SALTO VIENTO")[2].labels,
              (QStringList{"Etiqueta21", "Etiqueta1", "Etiqueta2", "Etiqueta23"}));
    // The combined events' sheet translates the headings of every athlete's band, and has
    // no caption to translate in its page footer.
    const auto combined = resultSheetLabels("Combinada");
    ASSERT_EQ(combined.size(), 3u);
    EXPECT_EQ(combined[2].section, "Dat_Com_Detail");
    EXPECT_TRUE(resultSheetLabels("velocidad").empty());
}

TEST_F(HeatSheetTest, ASetUpThatFailsShowsNothingAndSaysWhy)
{
    // Rows that cannot be read stop the set-up: the sheet is not shown.
    run("DROP TABLE atleta");
    QString error;
    EXPECT_FALSE(heatSheet("VELOCIDAD", values(kHeat1, "100 Serie_1", 3), &error));
    EXPECT_TRUE(error.startsWith("No se pudieron leer los datos de la planilla Rep_Vel: "))
        << error.toStdString();
}
