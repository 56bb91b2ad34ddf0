// The sheets "Planillas" prints itself (race walk, combined events, road race, marathon,
// cross-country), result and blank: team codes by level, translated captions, title lines,
// the combined events' scoring bands, pages and the line of teams.
#include "../platform/report/PdfText.h"
#include "SheetsFixture.h"
#include "platform/report/Painter.h"
#include "sheets/BlankSheets.h"
#include "sheets/ResultSheets.h"
#include "shell/ModuleState.h"
#include "shell/Translation.h"
#include "shell/TranslationIndex.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace sheets;
using namespace sheets_fixture;
using platform::report::DrawItem;
using platform::report::ItemKind;
using platform::report::PageRecord;
using platform::report::Report;

namespace {

const char* const kTypes[] = {"Marcha", "Combinada", "Prueba Calle", "Marathon", "Campo a Traves"};

class ResultSheetTest : public SheetsTest {
protected:
    SheetValues valuesFor(const QString& key, int athletes) const
    {
        SheetValues v = valuesOf(key, athletes);
        v.comment = "Salida 9.00";
        v.eventName = "Decathlon-Prueba"; // no points heading on these sheets
        v.teams = " | CA-Club Alfa | CB-Club Beta | CC-Club Gamma";
        return v;
    }

    static PageRecord laidOut(bool result, const char* type, const SheetValues& values)
    {
        QString error;
        std::optional<Report> report =
            result ? resultSheet(type, values, &error) : blankSheet(type, values, &error);
        EXPECT_TRUE(report) << type << ": " << error.toStdString();
        if (report) {
            EXPECT_EQ(report->windowCaption(), values.eventTitle);
        }
        return report ? report->layOut() : PageRecord();
    }

    // An English twin "EN:<caption>" for every caption of the five sheets, so that a
    // translated caption shows itself.
    static void translateEveryCaption()
    {
        QByteArray rows = "Total de Atletas,EN:Total de Atletas,,\n";
        for (const char* type : kTypes) {
            QString error;
            std::optional<Report> report = openSheet(*sheetForEventType(type), &error);
            ASSERT_TRUE(report) << error.toStdString();
            for (const auto& section : report->layout().sections)
                for (const auto& item : section.items)
                    if (item.kind == ItemKind::Label && !item.caption.trimmed().isEmpty())
                        rows += (item.caption + ",EN:" + item.caption + ",,\n").toUtf8();
        }
        ASSERT_TRUE(testing_support::writeTranslations(rows));
    }
};

const DrawItem* first(const PageRecord& record, const QString& name)
{
    for (const auto& page : record.pages)
        for (const auto& band : page.bands)
            for (const DrawItem& item : band.items)
                if (item.name.compare(name, Qt::CaseInsensitive) == 0)
                    return &item;
    return nullptr;
}

QString textOf(const PageRecord& record, const char* name)
{
    const DrawItem* item = first(record, QString::fromLatin1(name));
    return item ? item->text : QStringLiteral("<none>");
}

// The names of the labels of the first page that print a translation.
QStringList translated(const PageRecord& record)
{
    QStringList names;
    for (const auto& band : record.pages.at(0).bands)
        for (const DrawItem& item : band.items)
            if (item.text.startsWith("EN:") && !names.contains(item.name))
                names << item.name;
    return names;
}

QStringList pdf(const PageRecord& record)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("planilla.pdf");
    QString error;
    EXPECT_TRUE(platform::report::writePdf(record, file, &error)) << error.toStdString();
    return report_fixture::pdfPages(file);
}

} // namespace

TEST_F(ResultSheetTest, TeamCodesCaptionsAndTitleOfEverySheetFormLevelAndLanguage)
{
    translateEveryCaption();
    const struct {
        const char* level;
        std::vector<bool> printed; // Club, Aso, FedPro, FedNac on the result sheet
    } levels[] = {
        {"Club", {true, true, true, true}},
        {"Asociación", {false, true, true, true}},
        {"Federación Provincial", {false, false, true, true}},
        {"Federación Nacional", {false, false, false, true}},
        {"-", {true, true, true, true}},
    };
    // The captions each result sheet translates: 17 on the race sheets; on the combined
    // events' sheet the page numbering, the heading and its bands' 11 headings.
    const QStringList raceFooter{"Etiqueta21", "Etiqueta22", "Etiqueta23"};
    const std::map<QString, QStringList> captions{
        {"Campo a Traves",
         QStringList{"Etiqueta13", "Etiqueta35", "Etiqueta6", "Etiqueta7", "Etiqueta25",
                     "Etiqueta10", "Etiqueta11", "Etiqueta12", "Etiqueta1", "Etiqueta2",
                     "Etiqueta5", "Etiqueta8", "Etiqueta24", "Etiqueta9"} +
             raceFooter},
        {"Marathon", QStringList{"Etiqueta24", "Etiqueta26", "Etiqueta6", "Etiqueta7", "Etiqueta1",
                                 "Etiqueta10", "Etiqueta11", "Etiqueta12", "Etiqueta14",
                                 "Etiqueta15", "Etiqueta16", "Etiqueta17", "marca", "puesto"} +
                         raceFooter},
        {"Prueba Calle",
         QStringList{"Etiqueta24", "Etiqueta26", "Etiqueta6", "Etiqueta7", "Etiqueta18",
                     "Etiqueta10", "Etiqueta11", "Etiqueta12", "Etiqueta1", "Etiqueta2",
                     "Etiqueta5", "Etiqueta8", "Etiqueta13", "Etiqueta9"} +
             raceFooter},
        {"Marcha", QStringList{"Etiqueta13", "Etiqueta15", "Etiqueta6", "Etiqueta7", "Etiqueta25",
                               "Etiqueta10", "Etiqueta11", "Etiqueta12", "Etiqueta1", "Etiqueta2",
                               "Etiqueta5", "Etiqueta8", "Etiqueta24", "Etiqueta9"} +
                       raceFooter},
        {"Combinada",
         {"Pagina", "de", "desde", "hasta", "en", "apeynom", "nac", "sigla", "puntos", "puesto",
          "marca", "Etiqueta13", "Etiqueta30", "Etiqueta31", "Etiqueta14", "Etiqueta32"}},
    };
    for (const char* type : kTypes) {
        const QString key = eventOf(*sheetForEventType(type), 3);
        for (const char* language : {"Español", "Ingles"}) {
            shell::mod().Idioma_Actual = QString::fromUtf8(language);
            const bool english = QString(language) == "Ingles";
            for (bool result : {true, false}) {
                for (const auto& level : levels) {
                    SCOPED_TRACE(std::string(type) + (result ? " result " : " blank ") + language +
                                 " " + level.level);
                    SheetValues values = valuesFor(key, 3);
                    values.teamLevel = teamLevel(QString::fromUtf8(level.level));
                    const PageRecord record = laidOut(result, type, values);
                    ASSERT_FALSE(record.pages.empty());

                    std::vector<bool> printed;
                    for (const char* box : {"Club", "Aso", "FedPro", "FedNac"}) {
                        const DrawItem* item = first(record, box);
                        ASSERT_TRUE(item) << box;
                        printed.push_back(!item->hidden);
                    }
                    EXPECT_EQ(printed, result ? level.printed : std::vector<bool>(4, false));

                    // The combined events' title counts in the blank form on both sheets.
                    const bool resultTitle = result && QString(type) != "Combinada";
                    const QString words =
                        english && resultTitle ? "EN:Total de Atletas" : "Total de Atletas";
                    EXPECT_EQ(textOf(record, "titulo"),
                              "Prueba Mayores Femenino " + words + (resultTitle ? "  3" : ": 3"));

                    QStringList expected = result && english ? captions.at(type) : QStringList();
                    QStringList names = translated(record);
                    names.removeAll("titulo");
                    names.sort();
                    expected.sort();
                    EXPECT_EQ(names, expected);
                }
            }
        }
    }
}

// Every result sheet, those the heats window prints included, in English and in Portuguese
// with the translation file the program ships: every caption its set-up translates has a
// line there and prints that line, so that none prints in Spanish but a word both languages
// spell alike.
TEST_F(ResultSheetTest, EveryResultSheetPrintsItsTranslatedCaptionsFromTheShippedFile)
{
    ASSERT_TRUE(QFile::copy(":/shell/Idioma.txt", shell::mod().Ruta_Base + "Idioma.txt"));
    QFile file(":/shell/Idioma.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const shell::TranslationIndex shipped(
        shell::translationEntries(QString::fromUtf8(file.readAll())));
    QStringList spanish;
    for (const char* type :
         {"VELOCIDAD", "OBSTACULO", "SALTO", "SALTO VIENTO", "LANZAMIENTO", "Posta", "Marcha",
          "Combinada", "Prueba Calle", "Marathon", "Campo a Traves"}) {
        const EventSheet& sheet = *sheetForEventType(type);
        const QString key = eventOf(sheet, 3);
        QString error;
        const std::optional<Report> design = openSheet(sheet, &error);
        ASSERT_TRUE(design) << error.toStdString();
        for (const auto& [language, col] : {std::pair{"Ingles", 1}, std::pair{"Portugues", 3}}) {
            shell::mod().Idioma_Actual = language;
            SheetValues values = valuesFor(key, 3);
            values.eventName = "Prueba"; // no sub-event of a combined event: no points heading
            const PageRecord record = laidOut(true, type, values);
            ASSERT_FALSE(record.pages.empty()) << type;
            for (const TranslatedLabels& labels : resultSheetLabels(type)) {
                const auto* section = design->layout().section(labels.section);
                ASSERT_TRUE(section) << type << " " << labels.section.toStdString();
                for (const QString& name : labels.labels) {
                    const auto* item = section->item(name);
                    ASSERT_TRUE(item) << type << " " << name.toStdString();
                    const QString caption = item->caption.trimmed();
                    const std::optional<QString> line = shipped.toLanguage(caption.toUpper(), col);
                    // A caption the box wraps prints on two lines; one cut short is wrong.
                    const QString printed =
                        textOf(record, name.toLatin1().constData()).simplified();
                    if (!line || printed != line->simplified() ||
                        (printed == caption && *line != caption))
                        spanish
                            << QStringLiteral("%1 %2 %3: %4").arg(type, language, name, printed);
                }
            }
        }
    }
    EXPECT_EQ(spanish, QStringList());
}

TEST_F(ResultSheetTest, TheCombinedSheetGivesEachAthleteAScoringBandOfTenLines)
{
    ASSERT_TRUE(testing_support::writeTranslations(
        "[Prueba],[Event],,\n[Marca],[Mark],,\n[Puntos],[Points],,\nTotal de Puntos,Total "
        "Points,,\nTotal de Atletas,Total Athletes,,\n1-,One,,\n"));
    shell::mod().Idioma_Actual = "Ingles";
    const EventSheet& sheet = *sheetForEventType("Combinada");
    // A decathlon of five and a three-event combined event: always ten lines per band.
    for (const auto& [name, athletes] : {std::pair{"Decathlon", 5}, {"Triathlon", 2}}) {
        SCOPED_TRACE(name);
        run("DELETE FROM combinadas_tor_atl");
        const SheetValues values = valuesFor(eventOf(sheet, athletes, name), athletes);
        for (bool result : {true, false}) {
            const PageRecord record = laidOut(result, "Combinada", values);
            EXPECT_EQ(bandsOf(record, sheet.detail()), athletes);
            for (const auto& page : record.pages)
                for (const auto& band : page.bands) {
                    if (band.section != sheet.detail())
                        continue;
                    QStringList lines;
                    for (const DrawItem& item : band.items)
                        if (QRegularExpression("^\\d+-$").match(item.text).hasMatch())
                            lines << item.text;
                    EXPECT_EQ(lines, (QStringList{"1-", "2-", "3-", "4-", "5-", "6-", "7-", "8-",
                                                  "9-", "10-"}));
                }
            const QString text = pdf(record).join('\f');
            EXPECT_TRUE(text.contains(
                QString("Prueba Mayores Femenino Total de Atletas: %1").arg(athletes)))
                << text.toStdString();
            for (const char* heading : {"[Event]", "[Mark]", "[Points]", "Total Points"})
                EXPECT_EQ(text.contains(heading), result) << heading;
            EXPECT_EQ(text.contains("Atleta 01"), result);
        }
    }
}

TEST_F(ResultSheetTest, ACombinedEventPrintsUnderOneHeadingRepeatedOnEachOfItsPages)
{
    // kCombined: three athletes, the first entry row's comment "Grupo A", another row's
    // "Grupo B"; their bands of ten lines take two pages.
    const PageRecord record = laidOut(true, "Combinada", valuesFor(kCombined, 3));
    ASSERT_EQ(record.pages.size(), 2u);
    for (const auto& page : record.pages) {
        int headings = 0;
        for (const auto& band : page.bands)
            headings += band.section == u"Dat_Com_x_Tor_Pru_Header";
        EXPECT_EQ(headings, 1);
    }
    EXPECT_EQ(bandsOf(record, "Dat_Com_Detail"), 3);
    QStringList titles;
    for (const auto& page : record.pages)
        for (const DrawItem* t : page.items(u"titulo"))
            titles << t->text;
    EXPECT_EQ(titles, QStringList(2, "Prueba Mayores Femenino Total de Atletas: 3"));
}

TEST_F(ResultSheetTest, ABlankSheetOfEightPrintsTenEmptyRowsAndTheResultSheetAfterItTheData)
{
    for (const char* type : kTypes) {
        SCOPED_TRACE(type);
        const EventSheet& sheet = *sheetForEventType(type);
        SheetValues values = valuesFor(eventOf(sheet, 8), 8);
        values.teams.clear();
        const PageRecord blank = laidOut(false, type, values);
        EXPECT_EQ(bandsOf(blank, sheet.detail()), 8);
        EXPECT_EQ(bandsOf(blank, sheet.footer()), 1);
        const QString empty = pdf(blank).join('\f');
        for (const char* data : {"Atleta 0", "201", "208", "05", "2001", "CA", "A1", "P1"})
            EXPECT_FALSE(empty.contains(data)) << data;

        const QString full = pdf(laidOut(true, type, values)).join('\f');
        for (const char* data :
             {"Atleta 01", "Atleta 08", "201", "208", "05", "2001", "CA", "A1", "P1"})
            EXPECT_TRUE(full.contains(data)) << data;
    }
}

TEST_F(ResultSheetTest, TheRoadRaceSheetKeepsTheBracketsAndShowsTheDistanceOnlyInItsTitle)
{
    const EventSheet& sheet = *sheetForEventType("Prueba Calle");
    const QString key = eventOf(sheet, 2);
    run("UPDATE prueba_de_calle SET distancia = '10000' WHERE id_pru = ?", {key});
    SheetValues values = valuesFor(key, 2);
    values.eventTitle = "Mayores-F-Pruebas Calle-10000 MTS Final_A";
    for (bool result : {true, false}) {
        const QStringList pages = pdf(laidOut(result, "Prueba Calle", values));
        ASSERT_EQ(pages.size(), 1);
        EXPECT_TRUE(report_fixture::inOrder(pages[0], {"[Hora]", "10.00", "[Fecha]", "01/03/2026"}))
            << pages[0].toStdString();
        EXPECT_EQ(pages[0].count("10000"), 1) << pages[0].toStdString();
    }
}

TEST_F(ResultSheetTest, TheMarathonsFirstRowStands41TwipsBelowTheHeadingRule)
{
    const EventSheet& sheet = *sheetForEventType("Marathon");
    const PageRecord record = laidOut(true, "Marathon", valuesFor(eventOf(sheet, 2), 2));
    const DrawItem* rule = first(record, "Image33");
    ASSERT_TRUE(rule);
    for (const auto& band : record.pages.at(0).bands)
        if (band.section == sheet.detail()) {
            EXPECT_DOUBLE_EQ(band.top - rule->rect.bottom(), 41);
            break;
        }
}

TEST_F(ResultSheetTest, AShortListOfTeamsStandsAtTheFootOfEveryPageALongOneOnceAfterTheRows)
{
    const EventSheet& sheet = *sheetForEventType("Prueba Calle");
    SheetValues values = valuesFor(eventOf(sheet, 30), 30);

    // Three teams, two pages: page header, numbering and footer on both.
    const PageRecord two = laidOut(true, "Prueba Calle", values);
    const QStringList pages = pdf(two);
    ASSERT_EQ(pages.size(), 2);
    for (int p = 0; p < 2; ++p) {
        QString missing;
        EXPECT_TRUE(report_fixture::inOrder(pages[p],
                                            {"Pagina:", QString::number(p + 1), "De", "2",
                                             "Juez Jefe de Llegada", "Arbitro", "Locución",
                                             "| CA-Club Alfa | CB-Club Beta | CC-Club Gamma"},
                                            &missing))
            << "page " << p + 1 << ": " << missing.toStdString() << "\n"
            << pages[p].toStdString();
    }
    EXPECT_TRUE(first(two, "EquipoFinal")->hidden);

    // Two hundred teams: more than the foot of a page may hold. The whole list prints once,
    // after the last entrant; nothing is cut.
    QString list;
    for (int i = 1; i <= 200; ++i)
        list += QString(" | C%1-Club Atlético Número %1").arg(i, 3, 10, QChar('0'));
    values.teams = list;
    const PageRecord many = laidOut(true, "Prueba Calle", values);
    EXPECT_TRUE(many.notes.isEmpty()) << many.notes.join('\n').toStdString();
    QString printed;
    bool afterTheRows = true;
    int rowsSeen = 0;
    for (const auto& page : many.pages) {
        for (const auto& band : page.bands) {
            rowsSeen += band.section == sheet.detail();
            for (const DrawItem& item : band.items) {
                if (item.name == "EQUIPO") {
                    EXPECT_TRUE(item.text.isEmpty());
                }
                if (item.name == "EquipoFinal" && !item.hidden) {
                    printed += item.text;
                    afterTheRows = afterTheRows && rowsSeen == 30;
                }
            }
        }
    }
    EXPECT_TRUE(afterTheRows);
    const auto squeezed = [](QString s) { return s.remove(QRegularExpression("\\s")); };
    EXPECT_EQ(squeezed(printed), squeezed(list));
    EXPECT_GT(many.pages.size(), pages.size());
}
