// The blank sheets ("Planilla en blanco") of every event sheet: empty ruled rows, the spare
// rows, the title line, Spanish captions and the points heading of a combined event.
#include "../platform/report/PdfText.h"
#include "SheetsFixture.h"
#include "platform/report/Painter.h"
#include "sheets/BlankSheets.h"
#include "shell/ModuleState.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using namespace sheets;
using namespace sheets_fixture;
using platform::report::DrawItem;
using platform::report::ItemKind;
using platform::report::PageRecord;
using platform::report::Report;

namespace {

class BlankSheetTest : public SheetsTest {};

// The blank sheets of this table: every event type whose heats are built in the heats
// window.
const char* const kBlankTypes[] = {"VELOCIDAD",    "OBSTACULO",   "SALTO",
                                   "SALTO VIENTO", "LANZAMIENTO", "Posta"};

QString firstText(const PageRecord& record, const char* name)
{
    const auto items = record.pages.at(0).items(QString::fromLatin1(name));
    return items.empty() ? QStringLiteral("<none>") : items[0]->text;
}

QString pdfText(const PageRecord& record)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("planilla.pdf");
    QString error;
    EXPECT_TRUE(platform::report::writePdf(record, file, &error)) << error.toStdString();
    return report_fixture::pdfPages(file).join(u'\f');
}

} // namespace

TEST_F(BlankSheetTest, EverySheetPrintsOneEmptyRowPerEntrantAndTwoSpareOnesInSpanish)
{
    // The screens are in English: the blank sheets are not.
    ASSERT_TRUE(testing_support::writeTranslations(
        "Pagina:,Page:,,\nApellido y Nombre,Name,,\nPuesto,Place,,\nArbitro,Referee,,\n"
        "Total de Atletas,Total Athletes,,\n"));
    shell::mod().Idioma_Actual = "Ingles";
    for (const char* type : kBlankTypes) {
        SCOPED_TRACE(type);
        const EventSheet& sheet = *sheetForEventType(type);
        const SheetValues values = valuesOf(eventOf(sheet, 12), 12);
        QString error;
        std::optional<Report> report = blankSheet(type, values, &error);
        ASSERT_TRUE(report) << error.toStdString();
        EXPECT_EQ(report->windowCaption(), "Prueba Mayores Femenino");
        const PageRecord record = report->layOut();
        EXPECT_EQ(record.page.orientation, QPageLayout::Landscape);
        EXPECT_EQ(record.page.size, QPageSize::A4);
        EXPECT_TRUE(record.notes.isEmpty()) << record.notes.join('\n').toStdString();

        EXPECT_EQ(bandsOf(record, sheet.detail()), 12);
        EXPECT_EQ(bandsOf(record, sheet.footer()), 1); // the two spare rows
        // Every data box of every row is hidden; the rules and the date's slashes stay (the
        // closing line of teams is for a long list only).
        QStringList boxes;
        for (const auto& item : report->layout().section(sheet.detail())->items)
            if (item.kind == ItemKind::Field)
                boxes << item.name;
        for (const auto& page : record.pages)
            for (const auto& band : page.bands)
                for (const DrawItem& item : band.items)
                    EXPECT_EQ(item.hidden,
                              (band.section == sheet.detail() && boxes.contains(item.name)) ||
                                  item.name == "EquipoFinal")
                        << item.name.toStdString();

        EXPECT_EQ(firstText(record, "titulo"), "Prueba Mayores Femenino Total de Atletas: 12");
        EXPECT_EQ(firstText(record, "Texto5"), "ARG");
        EXPECT_EQ(record.pages[0].items(u"logo")[0]->picture.size(), QSize(40, 30));
        EXPECT_EQ(record.pages[0].items(u"LogoSis")[0]->picture.size(), QSize(206, 100));

        const QString text = pdfText(record);
        QString missing;
        EXPECT_TRUE(report_fixture::inOrder(
            text,
            {"Pagina:", "1", "De", QString::number(record.pages.size()), "Torneo Nacional",
             "Desde El", "01/03/2026", "Prueba Mayores Femenino Total de Atletas: 12",
             "Temperatura:", "N°", "Apellido y Nombre", "Equipo", "Marca", "Puesto", "Arbitro"},
            &missing))
            << missing.toStdString() << "\n"
            << text.toStdString();
        for (const char* never :
             {"Atleta 0", "Atleta 1", "Equipo 0", "201", "CA", "A1", "2001", "Comentario", "TITULO",
              "EQUIPO", "Name", "Place", "Referee", "Athletes"})
            EXPECT_FALSE(text.contains(QString::fromUtf8(never))) << never;
    }
}

TEST_F(BlankSheetTest, ACombinedEventsSubEventIsHeadedPuntos)
{
    const struct {
        const char* type;
        const char* eventName;
        const char* heading;
    } cases[] = {
        {"VELOCIDAD", "Decathlon-100", "Puntos"},
        {"VELOCIDAD", "Heptathlon Lan.-200", "Puntos"},
        {"VELOCIDAD", "Decathlon", "Puesto"},
        {"VELOCIDAD", "decathlon-100", "Puntos"}, // "thlon-" stands in it
        {"OBSTACULO", "Heptathlon-100 C/V", "Puntos"},
        {"OBSTACULO", "100 C/V", "Puesto"},
        {"LANZAMIENTO", "Decathlon-Bala", "Puntos"},
        {"LANZAMIENTO", "Octathlon Lan.-Jabalina", "Puntos"},
        {"LANZAMIENTO", "Bala", "Puesto"},
        {"LANZAMIENTO", "DECATHLON-BALA", "Puesto"}, // letters compare exactly
        {"SALTO VIENTO", "Decathlon-Largo", "Puntos"},
        {"SALTO VIENTO", "Largo", "Puesto"},
        {"SALTO VIENTO", "DECATHLON-LARGO", "Puesto"},
        {"SALTO", "Heptathlon-Alto", "Puntos"},
        {"Posta", "Decathlon-4x100", "Puesto"}, // the relay sheet heads no points
        {"Posta", "Heptathlon Lan.-4x400", "Puesto"},
    };
    std::map<QString, QString> keys;
    for (const auto& c : cases) {
        QString& key = keys[c.type];
        if (key.isEmpty())
            key = eventOf(*sheetForEventType(c.type), 2);
        SheetValues values = valuesOf(key, 2);
        values.eventName = c.eventName;
        QString error;
        std::optional<Report> report = blankSheet(c.type, values, &error);
        ASSERT_TRUE(report) << error.toStdString();
        // The relay sheet's place heading is Etiqueta13.
        const char* place = QString(c.type) == "Posta" ? "Etiqueta13" : "Puesto";
        EXPECT_EQ(firstText(report->layOut(), place), c.heading) << c.type << " " << c.eventName;
    }
}

TEST_F(BlankSheetTest, TheCommentAndTheTeamsPrintAsGiven)
{
    SheetValues values = valuesOf(eventOf(*sheetForEventType("Posta"), 6), 6);
    values.comment = "Relevos mixtos";
    values.teams = " | CA-Club Alfa | CB-Club Beta";
    QString error;
    std::optional<Report> report = blankSheet("Posta", values, &error);
    ASSERT_TRUE(report) << error.toStdString();
    const PageRecord record = report->layOut();
    EXPECT_EQ(firstText(record, "Comentario"), "Relevos mixtos");
    EXPECT_EQ(firstText(record, "EQUIPO"), " | CA-Club Alfa | CB-Club Beta");
    EXPECT_EQ(firstText(record, "titulo"), "Prueba Mayores Femenino Total de Atletas: 6");
    // The relay's rows are tall enough for a team's four names.
    EXPECT_EQ(record.pages[0].bands[2].section, "Dat_Pos_Detail");
    EXPECT_EQ(record.pages[0].bands[2].height, 1166);
}

TEST_F(BlankSheetTest, ATypeWithoutABlankSheetPrintsNothing)
{
    for (const char* type : {"velocidad", "Salto", ""}) {
        QString error;
        EXPECT_FALSE(blankSheet(type, valuesOf(kHeat1, 3), &error));
        EXPECT_EQ(error, QString("El tipo de prueba %1 no tiene planilla en blanco.").arg(type));
        EXPECT_FALSE(blankForm(type));
    }
}
