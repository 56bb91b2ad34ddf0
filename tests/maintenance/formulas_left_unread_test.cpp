// A formula stored without its value refuses a received workbook only where a run reads
// it: the same sheets through "Sincronizar atletas", "Sincronizar Club" and "Recibir
// Inscripciones .XLS".
#include "maintenance/Register.h"
#include "maintenance/SheetSynchronisation.h"
#include "shell/FormMenWindow.h"
#include "spreadsheets/ImportFixture.h"
#include "support/XlsxParts.h"

#include <map>

using namespace spreadsheets_test;

namespace {

// The cells of a sheet by name ("B5"): a text, or a formula without its value ("=...").
using Cells = std::map<QString, QString>;

// The workbook of `cells` as a script writes it, texts in their cells.
QByteArray scriptWorkbook(const Cells& cells)
{
    // Regroups the cells by row number, because the incoming map is sorted as text and would put
    // "A10" before "A2". Within a row the one-letter columns keep their left-to-right order.
    std::map<int, QByteArray> rows;
    for (const auto& [name, content] : cells) {
        // Takes everything after the first letter as the row, so names must have a single column
        // letter: "B5" gives 5, while "AB5" would give 0.
        const int row = name.mid(1).toInt();
        const QByteArray reference = name.toUtf8();
        // A formula loses its "=" and gets an f element with no v element beside it, which is the
        // missing value under test. Its text goes in unescaped, so it must hold no XML special
        // characters; plain texts are escaped.
        rows[row] +=
            content.startsWith(u'=')
                ? R"(<c r=")" + reference + R"("><f>)" + content.mid(1).toUtf8() + "</f></c>"
                : R"(<c r=")" + reference + R"(" t="inlineStr"><is><t>)" +
                      content.toHtmlEscaped().toUtf8() + "</t></is></c>";
    }
    QByteArray xml;
    for (const auto& [row, xmlCells] : rows)
        xml += R"(<row r=")" + QByteArray::number(row) + R"(">)" + xmlCells + "</row>";
    return testing_support::xlsxOf(testing_support::sheetPart(xml));
}

class FormulasLeftUnread : public SeniorsImportTest {
protected:
    void SetUp() override
    {
        SeniorsImportTest::SetUp();
        maintenance::registerWindows();
    }

    QString written(const Cells& cells)
    {
        // Each call overwrites the same file, so a workbook must be run before the next one is
        // written. The local QFile closes on return, which flushes the data before a run opens it.
        const QString path = db.baseFolder() + "script.xlsx";
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(scriptWorkbook(cells));
        return path;
    }

    // Runs a menu item of the main window on `path`: the notices it shows.
    QStringList synchronise(QAction* shell::FormMenWindow::*item, const QString& path)
    {
        shell::FormMenWindow men;
        men.load();
        // Cleared after loading, so that only notices from the run itself are returned. The path
        // must be queued before the trigger, since the file question is answered from that queue.
        messages.clear();
        seams.fileAnswers.push_back(path);
        (men.*item)->trigger();
        return messages;
    }

    static QString refusal(const QString& path, const char* cell)
    {
        return shown(QString::fromUtf8("No se pudo leer el libro; no se escribió nada.")) + "\n" +
               shell::messageText(
                   QString::fromUtf8("El libro %1 no se lee: la celda %2 tiene una fórmula sin su "
                                     "valor calculado. Ábralo y guárdelo con la hoja de cálculo "
                                     "antes de importarlo."),
                   {path, cell});
    }
    // Builds the expected notice through syncSummary itself, so these tests pin the number of rows
    // written and not the wording.
    static QString synchronised(int written)
    {
        maintenance::SyncOutcome out;
        out.ok = true;
        out.written = written;
        return maintenance::syncSummary(out).shown();
    }
};

} // namespace

TEST_F(FormulasLeftUnread, OnlyFormulasInTheCellsARunReadsRefuseTheWorkbook)
{
    // Two athletes and two clubs from row 2; one entry in row 3 under the two heading rows.
    // Each case adds its cells; none: the rows are written.
    const Cells athletes{
        {"A1", "Clave"}, {"A2", "ARG-1"}, {"B2", "Uno"}, {"A3", "ARG-2"}, {"B3", "Dos"}};
    const Cells clubs{{"A1", "x"}, {"A2", "x"},   {"B2", "CL1"}, {"C2", "Uno"},
                      {"A3", "x"}, {"B3", "CL2"}, {"C3", "Dos"}};
    Cells entry{{"A1", "INSCRIPCIONES"}, {"A2", "Categoria"}, {"D2", "Apellido y Nombre"}};
    // Index 0 is column A, so item 3 lands in "D3", under the name heading. Empty items produce no
    // cell at all.
    const QStringList cells =
        sheetRow("Mayores", "M", "100", "Diaz Pablo", "30111222", "1990", "10.52");
    for (int c = 0; c < cells.size(); ++c)
        if (!cells[c].isEmpty())
            entry[QChar(u'A' + c) + QStringLiteral("3")] = cells[c];

    // The same added cell goes into all three sheets, and the expected outcome is the same for
    // each. With "B5", row 4 stays blank and ends the list first; "A4" and "B4" sit in that ending
    // row itself, which is still read.
    const struct {
        const char* what;
        Cells added;
        const char* refused; // none: every row written
    } cases[] = {
        {"a total under the blank row", {{"B5", "=COUNTA(A2:A3)"}}, nullptr},
        {"a formula right under the data, in column 1", {{"A4", "=A3"}}, "A4"},
        {"a formula inside the list", {{"B3", "=B2"}}, "B3"},
        {"a total in the row that ends the list", {{"B4", "=COUNTA(A2:A3)"}}, "B4"},
        {"a formula in a column no run reads", {{"R3", "=A3"}}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Works on a copy, so the base sheets stay intact between cases. Assignment replaces a
        // cell already there: "B3" turns the second athlete's "Dos" into the formula.
        const auto with = [&c](Cells sheet) {
            for (const auto& [name, content] : c.added)
                sheet[name] = content;
            return sheet;
        };
        // Athletes may exist before the run, so the result is compared with this snapshot. A
        // refusal must leave it unchanged even when the row above the formula is sound.
        const QStringList before = rows("SELECT id_atl, nombre FROM atleta ORDER BY rowid");

        const QString athletesPath = written(with(athletes));
        EXPECT_EQ(synchronise(&shell::FormMenWindow::sincro_atleta, athletesPath),
                  (QStringList{c.refused ? refusal(athletesPath, c.refused) : synchronised(2)}));
        EXPECT_EQ(rows("SELECT id_atl, nombre FROM atleta ORDER BY rowid"),
                  c.refused ? before : before + QStringList({"ARG-1|Uno", "ARG-2|Dos"}));

        const QString clubsPath = written(with(clubs));
        EXPECT_EQ(synchronise(&shell::FormMenWindow::sincro_club, clubsPath),
                  (QStringList{c.refused ? refusal(clubsPath, c.refused) : synchronised(2)}));
        EXPECT_EQ(rows("SELECT Id_Clu, nombre FROM Club ORDER BY rowid"),
                  c.refused ? QStringList() : QStringList({"CL1|Uno", "CL2|Dos"}));

        entries::FormIns w;
        w.load(meeting());
        messages.clear();
        const QString entryPath = written(with(entry));
        receive(w.CmdRecIns, entryPath);
        EXPECT_EQ(messages,
                  (QStringList{c.refused ? refusal(entryPath, c.refused) : closing(1, 0)}));
        EXPECT_EQ(entryRows("velocidad_medio_fondo_fondo_tor_atl").size(), c.refused ? 0 : 1);

        // Undoes the accepted runs so that the next case starts level. Only the two added athletes
        // go, while clubs and entries are emptied because their expectations are absolute.
        exec("DELETE FROM atleta WHERE id_atl IN ('ARG-1', 'ARG-2')");
        exec("DELETE FROM Club");
        exec("DELETE FROM velocidad_medio_fondo_fondo_tor_atl");
    }
}
