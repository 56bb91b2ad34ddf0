// "Sincronizar Club", "Sincronizar Asociaciones" and "Sincronizar atletas": workbooks
// written at test time (and one received .xls), run from the main window's menu.
#include "maintenance/Register.h"
#include "maintenance/SheetSynchronisation.h"
#include "platform/workbook/WorkbookWriter.h"
#include "shell/FormMenWindow.h"
#include "support/LibreOffice.h"
#include "support/SqlRows.h"
#include "support/XlsxParts.h"
#include "tournaments/TournamentFixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

using platform::workbook::Sheet;
using testing_support::sqlRows;

// Tells `seen` of every event of the objects it watches, letting each go on.
class EventWatch : public QObject {
public:
    explicit EventWatch(std::function<void(QObject*, QEvent*)> seen) : m_seen(std::move(seen)) {}
    bool eventFilter(QObject* target, QEvent* event) override
    {
        m_seen(target, event);
        return false;
    }

private:
    std::function<void(QObject*, QEvent*)> m_seen;
};

const QString kSheetAthleteColumns =
    QStringLiteral("id_atl, nombre, direccion, telefono, e_mail, sexo, Dia, Mes, \"Año\", pais, "
                   "observacion, foto, Club, asociacion, federacionpro, federacionnac, Num_dni");

class SheetSynchronisationTest : public testing_support::TournamentTest {
protected:
    void SetUp() override
    {
        TournamentTest::SetUp();
        maintenance::registerWindows();
        ASSERT_TRUE(dir.isValid());
    }

    // Writes `rows` (each "|"-separated from column 1; row 1 is a heading) to a workbook.
    QString workbook(const QStringList& rows, const QString& name = QStringLiteral("datos.xlsx"))
    {
        Sheet sheet;
        sheet.setText(1, 1, QStringLiteral("Encabezado"));
        for (int r = 0; r < rows.size(); ++r) {
            const QStringList cells = rows[r].split(u'|');
            for (int c = 0; c < cells.size(); ++c)
                if (!cells[c].isEmpty())
                    sheet.setText(r + 2, c + 1, cells[c]);
        }
        return write(sheet, name);
    }
    QString write(const Sheet& sheet, const QString& name)
    {
        const QString path = dir.filePath(name);
        QString error;
        EXPECT_TRUE(platform::workbook::writeWorkbook(path, sheet, &error)) << error.toStdString();
        return path;
    }

    // Runs a menu item on the file `path`, answering its closing notice; the notice's text.
    QString run(QAction* shell::FormMenWindow::*item, const QString& path)
    {
        shell::FormMenWindow men;
        men.load();
        men.setMen2("Antes");
        seams.fileAnswers.push_back(path);
        answerNext();
        const qsizetype before = messages.size();
        (men.*item)->trigger();
        statusAfter = men.men2();
        EXPECT_TRUE(seams.fileAnswers.empty());
        return messages.size() > before ? messages.back() : QString();
    }
    static QString summary(int written, int skipped)
    {
        maintenance::SyncOutcome out;
        out.ok = true;
        out.written = written;
        out.skipped = skipped;
        return maintenance::syncSummary(out).shown();
    }
    static QStringList athletes()
    {
        return sqlRows(
            QStringLiteral("SELECT %1 FROM atleta ORDER BY id_atl").arg(kSheetAthleteColumns));
    }

    QTemporaryDir dir;
    QString statusAfter; // the status line after the last run
};

} // namespace

TEST_F(SheetSynchronisationTest, ClubAndAssociationSheetsUpdateOrInsertByTheSecondColumn)
{
    const struct {
        QAction* shell::FormMenWindow::*item;
        QString table;
        QString key;
    } layouts[] = {
        {&shell::FormMenWindow::sincro_club, "Club", "Id_Clu"},
        {&shell::FormMenWindow::sincro_aso, "Asociacion", "Id_Aso"},
    };
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.table.toStdString());
        const QString insert =
            QStringLiteral("INSERT INTO %1 (%2, nombre) VALUES (?, ?)").arg(l.table, l.key);
        exec(insert, {"ÑU", "Sin cambios"});
        exec(insert, {"CL2", "Viejo"});
        const QString path = workbook({
            "x| CL1 |  Club Uno  ",
            "x|cl2|Club O'Higgins",       // the stored key, in other letters
            "1||Sin clave",               // skipped: it would insert an empty code
            "x|CL1|Club Uno Bis",         // the record the second row wrote
            "x|X' OR '1'='1|Comilla",     // a key with quotes is only a key
            "   |CL5|Debajo de un vacio", // blanks only: the end
            "x|CL6|No se lee",
        });
        const QString notice = run(l.item, path);
        EXPECT_EQ(statusAfter, "") << "a run empties the status line at its end";
        EXPECT_EQ(notice, summary(4, 1) + "\nFila 4: " + QString::fromUtf8("la clave está vacía"));
        EXPECT_EQ(
            sqlRows(QStringLiteral("SELECT %1, nombre FROM %2 ORDER BY rowid").arg(l.key, l.table)),
            QStringList({"ÑU|Sin cambios", "CL2|Club O'Higgins", "CL1|Club Uno Bis",
                         "X' OR '1'='1|Comilla"}));
    }
}

TEST_F(SheetSynchronisationTest, AthleteRowsUpdateTwelveColumnsAndInsertFifteen)
{
    exec(
        "INSERT INTO atleta (" + kSheetAthleteColumns +
            ") VALUES ('ARG-1', 'Ana Vieja', 'Calle 1', '4444', 'a@b.ar', 'F', '01', '02', '1990', "
            "'ARG', 'Nota', 'ana.jpg', 'C1', 'A1', 'FP1', 'ARG', '1')",
        {});
    exec("INSERT INTO atleta (id_atl, nombre, Num_dni) VALUES ('ARG-2', 'Otra', '2')");

    Sheet sheet;
    sheet.setText(1, 1, "Clave");
    const auto row = [&sheet](int r, const QStringList& cells) {
        for (int c = 0; c < cells.size(); ++c)
            if (!cells[c].isEmpty())
                sheet.setText(r, c + 1, cells[c]);
    };
    // An existing athlete (key in other letters): sex and number stay, empty cells empty.
    row(2, {"arg-1", " Ana Nueva ", "", "555", "", "M", "", "", "", "URU", "col 11", "col 12", "C2",
            "A2", "FP2", "URU", "999"});
    sheet.setNumber(2, 7, 7);
    sheet.setNumber(2, 8, 3);
    sheet.setNumber(2, 9, 1991);
    // A new athlete: his key as written, whatever his country and number say.
    row(3, {"SIN-CLAVE", "Beto O'Neil", "Av. 2", "", "b@c.ar", "M", "10", "11", "2001", "ARG", "x",
            "y", "C3", "A3", "FP3", "ARG", "30"});
    const QString path = write(sheet, "atletas.xlsx");

    EXPECT_EQ(run(&shell::FormMenWindow::sincro_atleta, path), summary(2, 0));
    EXPECT_EQ(athletes(),
              QStringList({"ARG-1|Ana Nueva||555||F|7|3|1991|URU|Nota|ana.jpg|C2|A2|FP2|URU|1",
                           "ARG-2|Otra|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|"
                           "<null>|<null>|<null>|<null>|<null>|<null>|2",
                           "SIN-CLAVE|Beto O'Neil|Av. 2||b@c.ar|M|10|11|2001|ARG|<null>|<null>|C3|"
                           "A3|FP3|ARG|30"}));
}

TEST_F(SheetSynchronisationTest, CellsAreStoredAsTheyAreUpToTheStoredBoundAndARowOverItIsNamed)
{
    // A register's name and club code longer than the athletes window takes (35 and 5) are
    // stored; a row with a value longer than any writer stores (255) is skipped and named.
    const QString name52 =
        QString::fromUtf8("Fernández de la Peña y Ocampo, Maximiliano Sebastián");
    ASSERT_EQ(name52.size(), 52);
    const QString path = workbook({
        "ARG-1|" + name52 + "|||||||||||CLUBSUR",
        "ARG-2|" + QString(255, u'n') + "|" + QString(255, u'd'),
        "ARG-3|" + QString(256, u'n'),
        QString(256, u'K') + "|Clave larga",
        "ARG-5|Cinco|||||||||||" + QString(256, u'c'),
    });
    const QString notice = run(&shell::FormMenWindow::sincro_atleta, path);
    EXPECT_EQ(notice, summary(2, 3) + "\nFila 4: " +
                          QString::fromUtf8("el valor de «Nombre» pasa de 255 caracteres"));
    EXPECT_EQ(
        sqlRows("SELECT id_atl, nombre, length(direccion), Club FROM atleta ORDER BY id_atl"),
        QStringList({"ARG-1|" + name52 + "|0|CLUBSUR", "ARG-2|" + QString(255, u'n') + "|255|"}));
    // The key and the club: each named by its own column.
    const maintenance::SyncLayout& layout =
        maintenance::syncLayout(maintenance::SyncTable::Athletes);
    for (const auto& [row, why] :
         {std::pair(4, QString::fromUtf8("el valor de «Clave» pasa de 255 caracteres")),
          std::pair(5, QString::fromUtf8("el valor de «Club» pasa de 255 caracteres"))}) {
        maintenance::SyncRow sheetRow{row, row == 4 ? QString(256, u'K') : "ARG-5", {}, {}};
        for (const maintenance::SyncColumn& c : layout.columns)
            sheetRow.values << (row == 5 && c.field == "Club" ? QString(256, u'c') : "x");
        const maintenance::SyncOutcome out = maintenance::synchroniseRows({sheetRow}, layout);
        EXPECT_EQ(out.skipped, 1);
        EXPECT_EQ(out.firstProblem, QStringLiteral("Fila %1: ").arg(row) + why);
    }
}

TEST_F(SheetSynchronisationTest, AReceivedXlsIsReadFromTheSheetItOpensOn)
{
    // LibreOffice's register whose lists ("Mayores", "U20"...) sit on a hidden first sheet
    // and whose data sheet is open: its athletes, none keyed by a list's item.
    EXPECT_EQ(run(&shell::FormMenWindow::sincro_atleta,
                  QStringLiteral(WORKBOOK_FIXTURES "/hidden_lists.xls")),
              summary(2, 0));
    EXPECT_EQ(sqlRows("SELECT id_atl, nombre, direccion FROM atleta ORDER BY rowid"),
              QStringList({"ARG-35111222|Rios, Juan|Calle 1",
                           QString::fromUtf8("ARG-30111222|Díaz, Pablo|Calle 2")}));

    // A workbook open on its second sheet, whose first cell of row 2 is empty: nothing is
    // read from its first sheet's rows ("Mayores|Pérez, Ñandú|10.52", "Juveniles|O'H|7").
    EXPECT_EQ(
        run(&shell::FormMenWindow::sincro_club, QStringLiteral(WORKBOOK_FIXTURES "/received.xls")),
        summary(0, 0));
    EXPECT_EQ(count("Club"), 0);
}

TEST_F(SheetSynchronisationTest, AnXlsxSavedOnItsChartSheetIsReadFromItsRegister)
{
    // The register's chart moved to a tab of its own, first, and left open when saved.
    const QString path = dir.filePath("grafico.xlsx");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(testing_support::workbookOfSheets(
        {{"Grafico", false, {}, true},
         {"Padron", false, {{"Clave", "Nombre"}, {"ARG-1", "Uno"}, {"ARG-2", "Dos"}}}},
        0));
    file.close();
    EXPECT_EQ(run(&shell::FormMenWindow::sincro_atleta, path), summary(2, 0));
    EXPECT_EQ(sqlRows("SELECT id_atl, nombre FROM atleta ORDER BY rowid"),
              QStringList({"ARG-1|Uno", "ARG-2|Dos"}));
}

namespace {

// A register as a script writes it, texts in their cells: row 1 a heading, then `rows`
// (the <c> elements of each row from row 2, "%1" standing for the row's number).
QByteArray scriptRegister(const QList<QByteArray>& rows)
{
    QByteArray xml = R"(<row r="1"><c r="A1" t="inlineStr"><is><t>Clave</t></is></c></row>)";
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QByteArray number = QByteArray::number(i + 2);
        xml += "<row r=\"" + number + "\">" + QByteArray(rows[i]).replace("%1", number) + "</row>";
    }
    return testing_support::xlsxOf(testing_support::sheetPart(xml));
}

QByteArray inlineCell(const char* column, const QByteArray& text)
{
    return QByteArray(R"(<c r=")") + column + R"(%1" t="inlineStr"><is><t>)" + text +
           "</t></is></c>";
}

} // namespace

TEST_F(SheetSynchronisationTest, AFormulaWithoutItsValueRefusesTheWorkbookBeforeAnyRowIsWritten)
{
    exec("INSERT INTO atleta (id_atl, nombre) VALUES ('ARG-1', 'Perez, Ana')");
    exec("INSERT INTO Club (Id_Clu, nombre) VALUES ('CL1', 'Club Uno')");
    const QStringList before = snapshot();
    // The name joins the surname and the first name of columns K and L, which are not read.
    const QByteArray surnames = inlineCell("K", "Perez") + inlineCell("L", "Ana");
    const QByteArray joined = R"(<c r="B%1"><f>K%1&amp;", "&amp;L%1</f></c>)";
    const struct {
        QAction* shell::FormMenWindow::*item;
        QList<QByteArray> rows;
        const char* cell;
    } refused[] = {
        {&shell::FormMenWindow::sincro_atleta,
         {inlineCell("A", "ARG-1") + joined + surnames,
          inlineCell("A", "ARG-2") + joined + surnames},
         "B2"},
        // In column 1 it would read as the end of the rows.
        {&shell::FormMenWindow::sincro_atleta,
         {inlineCell("A", "ARG-1") + inlineCell("B", "Uno"), R"(<c r="A%1"><f>A2</f><v/></c>)"},
         "A3"},
        {&shell::FormMenWindow::sincro_club,
         {inlineCell("A", "x") + inlineCell("B", "CL1") + R"(<c r="C%1"><f>B2</f></c>)"},
         "C2"},
        {&shell::FormMenWindow::sincro_aso,
         {R"(<c r="A%1"><f>B2</f></c>)" + inlineCell("B", "AS1") + inlineCell("C", "Uno")},
         "A2"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.cell);
        const QString path = dir.filePath("script.xlsx");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(scriptRegister(r.rows));
        file.close();
        EXPECT_EQ(run(r.item, path),
                  shown(QString::fromUtf8("No se pudo leer el libro; no se escribió nada.")) +
                      "\n" +
                      shell::messageText(
                          QString::fromUtf8("El libro %1 no se lee: la celda %2 tiene una fórmula "
                                            "sin su valor calculado. Ábralo y guárdelo con la "
                                            "hoja de cálculo antes de importarlo."),
                          {path, r.cell}));
        EXPECT_EQ(statusAfter, shown("Antes")) << "no row was begun";
        EXPECT_EQ(snapshot(), before);
    }

    // The same register saved by a spreadsheet program, the values beside the formulas; a
    // formula without its value in a column not read changes nothing.
    const QString saved = dir.filePath("guardado.xlsx");
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray valued =
        R"(<c r="B%1" t="str"><f>K%1&amp;", "&amp;L%1</f><v>Perez, Ana</v></c>)";
    file.write(scriptRegister({inlineCell("A", "ARG-1") + valued + surnames,
                               inlineCell("A", "ARG-2") + valued + R"(<c r="K%1"><f>A1</f></c>)"}));
    file.close();
    EXPECT_EQ(run(&shell::FormMenWindow::sincro_atleta, saved), summary(2, 0));
    EXPECT_EQ(sqlRows("SELECT id_atl, nombre FROM atleta ORDER BY rowid"),
              QStringList({"ARG-1|Perez, Ana", "ARG-2|Perez, Ana"}));
}

TEST_F(SheetSynchronisationTest, TheMainWindowIsRepaintedBeforeTheRowsAreWritten)
{
    // What the file dialog covered is painted before the writing starts, not when it ends.
    shell::FormMenWindow men;
    men.load();
    men.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&men));
    QCoreApplication::processEvents();
    auto* statusLine = men.findChild<QLabel*>("Men2");
    ASSERT_TRUE(statusLine);
    bool wholeWindowPainted = false;
    std::optional<bool> paintedWhenWritingBegan;
    EventWatch watch([&](QObject* target, QEvent* event) {
        if (event->type() != QEvent::Paint)
            return;
        if (target == &men && static_cast<QPaintEvent*>(event)->rect() == men.rect())
            wholeWindowPainted = true;
        else if (target == statusLine &&
                 statusLine->text().startsWith(
                     shell::messageText("Procesando la fila %1 y actualizando el "
                                        "atleta %2",
                                        {"2", "Uno"})) &&
                 !paintedWhenWritingBegan)
            paintedWhenWritingBegan = wholeWindowPainted;
    });
    men.installEventFilter(&watch);
    statusLine->installEventFilter(&watch);
    seams.fileAnswers.push_back(workbook({"ARG-1|Uno", "ARG-2|Dos"}));
    answerNext();
    men.sincro_atleta->trigger();
    EXPECT_EQ(paintedWhenWritingBegan, std::optional<bool>(true));
    EXPECT_EQ(messages.value(0), summary(2, 0));
}

TEST_F(SheetSynchronisationTest, ARowTheDatabaseRefusesIsSkippedAloneAndCounted)
{
    exec("INSERT INTO atleta (id_atl, nombre, sexo) VALUES ('ARG-5', 'Cinco', 'F')");
    exec("CREATE TEMP TRIGGER rechazo BEFORE UPDATE ON main.atleta WHEN NEW.nombre = 'Rechazado' "
         "BEGIN SELECT RAISE(ABORT, 'fila rechazada'); END");
    const QString path = workbook({"ARG-4|Cuatro", "ARG-5|Rechazado", "ARG-6|Seis"});
    const QString notice = run(&shell::FormMenWindow::sincro_atleta, path);
    EXPECT_TRUE(notice.startsWith(summary(2, 1) + "\nFila 3: fila rechazada"))
        << notice.toStdString();
    EXPECT_EQ(sqlRows("SELECT id_atl, nombre, sexo FROM atleta ORDER BY id_atl"),
              QStringList({"ARG-4|Cuatro|", "ARG-5|Cinco|F", "ARG-6|Seis|"}));
}

TEST_F(SheetSynchronisationTest, NoFileOrAnUnreadableOneWritesNothing)
{
    const QStringList before = snapshot();
    EXPECT_EQ(run(&shell::FormMenWindow::sincro_club, ""), shown("No se ha Encontrado el Archivo"));
    EXPECT_EQ(statusAfter, shown("Antes"));
    EXPECT_EQ(run(&shell::FormMenWindow::sincro_aso, dir.filePath("no_existe.xlsx")),
              shown("No se ha Encontrado el Archivo"));

    const QString text = dir.filePath("Clubes.xlsx");
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Id;Nombre\nCL1;Uno\n");
    f.close();
    const QString notice = run(&shell::FormMenWindow::sincro_club, text);
    EXPECT_TRUE(notice.startsWith(shown(QString::fromUtf8("No se pudo leer el libro"))))
        << notice.toStdString();
    EXPECT_TRUE(notice.contains(text)) << "the file named as it is spelt";
    EXPECT_EQ(statusAfter, shown("Antes"));

    // A sheet whose first data row is empty reads nothing.
    EXPECT_EQ(run(&shell::FormMenWindow::sincro_atleta, workbook({"|ARG-1|Nadie", "ARG-2|Dos"})),
              summary(0, 0));
    EXPECT_EQ(statusAfter, "");
    EXPECT_EQ(snapshot(), before);
}

// A clock a second later at each reading: every reading of a workbook lasts past a second.
class SecondByReading : public platform::Clock {
public:
    QDateTime now() const override { return m_now = m_now.addSecs(1); }

private:
    mutable QDateTime m_now{QDate(2026, 3, 14), QTime(10, 30)};
};

TEST_F(SheetSynchronisationTest, AReadingPastASecondShowsItsWindowAndEscapeCancelsIt)
{
    platform::seams::install(std::make_unique<SecondByReading>());
    const QString path = workbook({"ARG-1|Uno", "ARG-2|Dos"});
    const QStringList before = athletes();
    for (const bool cancel : {true, false}) {
        // The reading's window, as a secretary sees it, then Escape on it.
        QString caption, state;
        bool othersBlocked = false, barShown = false;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w->objectName() != QLatin1String("FormLeerLibro"))
                return;
            watch.stop();
            caption = w->windowTitle();
            state = w->findChild<QLabel*>("Estado")->text();
            barShown = w->findChild<QProgressBar*>("Barra")->isVisible();
            othersBlocked = w->windowModality() == Qt::ApplicationModal;
            if (cancel)
                QTest::keyClick(w, Qt::Key_Escape);
        });
        watch.start();
        const QString notice = run(&shell::FormMenWindow::sincro_atleta, path);
        EXPECT_FALSE(watch.isActive()) << "the window was never shown";
        EXPECT_EQ(caption, shell::Rut_Traducir_Texto("Leyendo el libro"));
        EXPECT_EQ(state, shell::Rut_Traducir_Con("Leyendo el libro %1", {path}));
        EXPECT_TRUE(barShown);
        EXPECT_TRUE(othersBlocked);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the window stays after";
        if (cancel) {
            EXPECT_EQ(notice,
                      shown(QString::fromUtf8("No se pudo leer el libro; no se escribió nada.")) +
                          "\n" +
                          shell::messageText(
                              QString::fromUtf8("Se canceló la lectura del libro %1."), {path}));
            EXPECT_EQ(athletes(), before);
        } else {
            EXPECT_EQ(notice, summary(2, 0));
            EXPECT_EQ(sqlRows("SELECT id_atl, nombre FROM atleta ORDER BY id_atl"),
                      QStringList({"ARG-1|Uno", "ARG-2|Dos"}));
        }
    }
}

// The same with LibreOffice starting.
class HeavySheetSynchronisation : public SheetSynchronisationTest {};

TEST_F(HeavySheetSynchronisation, AnXlsLibreOfficeSavedIsReadFromTheSheetItOpensOn)
{
    // A register whose lists sit on a hidden first sheet, its data sheet open, saved as .xls
    // by LibreOffice: its athletes, none keyed "Mayores" or "U20".
    const QString xlsx = dir.filePath("padron.xlsx");
    QFile file(xlsx);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(testing_support::workbookOfSheets(
        {{"Listas", true, {{"Mayores"}, {"U20"}, {"U18"}, {"U16"}, {"U14"}}},
         {"Padron", false, {{"Clave", "Nombre"}, {"ARG-1", "Uno"}, {"ARG-2", "Dos"}}}},
        1));
    file.close();
    const QString failure = testing_support::convertWorkbooks(
        "xls:MS Excel 97", {xlsx}, dir.filePath("xls"), dir.filePath("perfil"));
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_EQ(run(&shell::FormMenWindow::sincro_atleta, dir.filePath("xls/padron.xls")),
              summary(2, 0));
    EXPECT_EQ(sqlRows("SELECT id_atl, nombre FROM atleta ORDER BY rowid"),
              QStringList({"ARG-1|Uno", "ARG-2|Dos"}));
}

TEST(SheetSynchronisationRows, TheProgressTextNamesTheRowAndItsRecord)
{
    Sheet sheet;
    sheet.setText(2, 1, "ARG-1");
    sheet.setText(2, 2, "Ana");
    sheet.setText(2, 3, "Club Ana");
    using maintenance::SyncTable;
    const struct {
        SyncTable table;
        QString text;
    } cases[] = {
        {SyncTable::Athletes, "Procesando la fila 2 y actualizando el atleta Ana"},
        {SyncTable::Clubs, "Procesando la fila 2 y actualizando el Club Ana"},
        {SyncTable::Associations,
         QString::fromUtf8("Procesando la fila 2 y actualizando la Asociación Ana")},
    };
    for (const auto& c : cases) {
        const maintenance::SyncLayout& layout = maintenance::syncLayout(c.table);
        const std::vector<maintenance::SyncRow> rows = maintenance::syncRows(sheet, layout);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(maintenance::syncProgress(layout, rows[0]).spanish(), c.text);
    }
}
