// The help window: topic table, texts, printing and the viewer use.
#include "platform/LineFile.h"
#include "platform/seams/Seams.h"
#include "shell/FormAyu.h"
#include "shell/FormBusCom.h"
#include "shell/FormMenState.h"
#include "shell/FormPer.h"
#include "shell/Help.h"
#include "shell/ModuleState.h"
#include "support/ScriptedSeams.h"
#include "support/ShellState.h"
#include "support/TempDatabase.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QListView>
#include <QPrinter>
#include <QProcess>
#include <QTextCursor>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace shell;

namespace {

// Snapshot of one help window, copied out while the window is open so that a test can compare the
// values after openHelp has returned.
struct Shown {
    QString caption;
    QString text;
    // Plain text of the Men widget. It separates lines with a single LF, while text keeps its CR
    // LF pairs, so the two are never compared directly.
    QString box;
    // Value of AuxAyu read from inside the open window. Tests compare it with the requested key,
    // then check separately that AuxAyu has its earlier value again.
    QString topicWhileShown;
};

class HelpTest : public ::testing::Test {
protected:
    // Runs before each test, after db and seams have been constructed, so the base folder is
    // already available here.
    void SetUp() override
    {
        testing_support::freshShellState(db.baseFolder());
        // A marker that is no key of the topic table. A test that reads "XXXX" after closing a
        // window knows the earlier topic was put back, not merely cleared.
        FormMen().AuxAyu = QStringLiteral("XXXX");
    }

    // Opens the help window for a key and returns what it showed. The handler is registered before
    // openHelp and captures locals by reference, so it has to run before this method returns. If
    // it did not run, the returned strings would all be empty.
    Shown showHelp(const QString& key, std::function<void(FormAyu&)> alsoDo = {})
    {
        Shown shown;
        seams.onNext<FormAyu>([&](FormAyu& w) {
            // The state is copied before alsoDo runs, so a selection or a print made by alsoDo
            // cannot alter the returned values.
            shown = {w.windowTitle(), w.text(), w.Men->toPlainText(), FormMen().AuxAyu};
            if (alsoDo)
                alsoDo(w);
            return int(QDialog::Rejected);
        });
        openHelp(key);
        return shown;
    }

    // Declared before seams, so it is destroyed after it and the database folder outlives the
    // scripted seams.
    testing_support::TempDatabase db;
    testing_support::ScriptedSeams seams;
};

// The lines of a help text (every line ends with CR LF).
QStringList linesOf(const QString& text)
{
    // The final CR LF leaves an empty piece at the end: "a\r\nb\r\n" splits into "a", "b" and "",
    // and the last one is dropped. An empty text gives an empty list. A text without the final CR
    // LF would lose its last real line.
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

// Extracts the text of a PDF with the external program pdftotext, which has to be on the search
// path; the "-" argument sends the result to standard output. If the program cannot start, the
// result is an empty string, so the checks that look for a text fail.
QString pdfText(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Thirteen lines that are later joined with CR LF and searched for as one block, so their order
// and their being adjacent matter as much as their wording.
const QStringList kRecordButtonLines{
    "Agregar: Agrega un nuevo registro.",
    "Modificar: Modifica el registro actual.",
    "Eliminar: Elimina el registro actual.",
    "Buscar: Permite buscar un registro.",
    QString::fromUtf8("Cancelar: Cancela la operación de modificar o agregar."),
    "Guardar: Permite guardar las modificaciones o el nuevo registro.",
    "Informe: Genera informes.",
    "X: Cierra la ventana activa.",
    "Mover a:",
    "Primero: Se mueve al primer registro.",
    "Anterior: Se mueve al registro anterior.",
    "Siguiente: Se mueve al siguiente registro.",
    QString::fromUtf8("Ultimo: Se mueve al último registro."),
};

} // namespace

// Runs each topic through the same checks: caption, current topic, line endings, agreement between
// text and widget, then the listed lines in order.
TEST_F(HelpTest, EveryKeyOpensItsCaptionAndItsFixedLinesInOrder)
{
    // Key, caption, and lines the text holds whole, in this order (headings and quoted
    // lines); the first of them is the text's first line.
    const struct {
        const char* key;
        const char* caption;
        // Each entry has to equal a whole line; neighbouring string literals without a comma form
        // one entry. An empty string stands for a blank line. An empty vector leaves only the
        // general checks for that topic.
        std::vector<const char*> lines;
    } topics[] = {
        {"Ingreso",
         "Ayuda - Ingreso",
         {"[PANTALLA DE INGRESO]", "[Como Ingresar al Sistema]",
          "Aquí usted deberá seleccionar su nombre de usuario, e ingresar su contraseña,",
          "en caso de olvidar su contraseña deberá comunicarle al administrador para "
          "recuperarla.",
          "Ingresar: Controla su nombre y contraseña. Si existen en el sistema, le habilitará el "
          "menú principal. De lo contrario tendrá 2 (dos) posibilidades más, luego se cerrará el "
          "sistema.",
          "X (Cerrar Ventana): Sale sin haber entrado al sistema."}},
        {"Principal",
         "Ayuda - Menu Principal",
         {"[PANTALLA DE MENU PRINCIPAL]", "[Como Ingresar a las Diferentes Pantallas del Sistema]",
          "El menú se divide de la siguiente manera:", "• Torneos", "• Atletas", "• Credenciales",
          "• Marcas", "• Ranking", "• Records", "• Personalizar", "•Seguridad", "• Parámetros..",
          "• Base de Datos..", "• Menu", "• Acerca De"}},
        {"Torneos",
         "Ayuda - Torneos",
         {"[PANTALLA DE TORNEOS]", "[Como administrar los Torneos]",
          "La Clave del torneo en la base de datos se compone del siguiente formato:",
          "Pais -SIGLA - Lugar - Inicio - Fin - NIVEL - EQUIPOS - CATEGORIAS",
          "Mover a:", "Detalle (Menú)",
          "Este botón se deberá presionar antes de generar las inscripciones o los "
          "resultados.(Opcional)",
          "Instrucciones para Publicar Torneo.",
          "[Procedimiento en el Velmarok: Pantalla de Torneos]",
          "Nota: para poder ver los resultados en Internet deben estar cargadas las fechas y "
          "horas de la pruebas.",
          "Procedimiento en el Sitio Web.", "Fotos Carnet de Atletas"}},
        {"Resultados",
         "Ayuda - Resultados",
         {"[PANTALLA DE RESULTADOS]", "[Como administrar los resultados de un torneo]",
          "Siempre deberá haber atletas en esa prueba de lo contrario no podrá ver dicha "
          "planilla.",
          "En caso de que 2 atletas tengan la misma marca, deberán desempatar en forma manual, ya "
          "que el sistema les colocara el mismo puesto.",
          "Fecha, Hora, Viento, presión, Humedad, Temperatura, Comentario de la Planilla, Peso "
          "del los Implementos."}},
        {"Inscripciones",
         "Ayuda - Inscripciones",
         {"[PANTALLA DE INSCRIPCIONES]", "[Como administrar una inscripción de un torneo]"}},
        {"Atletas",
         "Ayuda - Atletas",
         {"[PANTALLA DE ATLETAS]", "[Como administrar los Atletas]",
          "La Clave de Atleta se compone del siguiente formato:PAIS-DNI"}},
        {"DetalleAtleta",
         "Ayuda - Historial de Marcas",
         {"[PANTALLA DE HISTORIAL DE MARCAS]", "[Como Consultar las Marcas]",
          "Eliminar Marca: Le permitirá eliminar la marca seleccionada de la tabla."}},
        {"AcercaDe",
         "Ayuda - Acerca De",
         {"[PANTALLA DE ACERCA DE]",
          "En esta pantalla se muestra información acerca del sistema."}},
        {"Alturas",
         "Ayuda - Alturas",
         {"[PANTALLA DE ALTURAS]", "Alturas: Permite cargar las alturas de los saltos Verticales.",
          "Cargue las alturas (como indica el formato de entrada) y presionar la Tecla TAB o "
          "ENTER, para actualizar los datos."}},
        {"UbicacionFINISH",
         "Ayuda - Ubicación",
         {"[PANTALLA DE UBICACION DE ARCHIVOS DE FINISHLYNX]"}},
        {"BuscarListas",
         "Ayuda - Buscar en menues Desplegables",
         {"[PANTALLA DE BUSQUEDA]",
          "Para realizar las busqueda escriba el dato a buscar y presione la tecla ENTER, para "
          "cerrar la pantalla de busqueda."}},
        {"CambiarContraseña",
         "Ayuda - Cambiar Contraseña",
         {"[PANTALLA DE CAMBIAR CONTRASEÑA]", ""}},
        {"Credencial", "Ayuda - Credenciales", {"[Como Ver las Credenciales]", ""}},
        {"ActualizarDatos",
         "Ayuda - Actualizar Datos",
         {"[Como Administrar los Datos Utilizados en el Sistema]", "",
          "Agregar: Agrega un nuevo registro.", "Modificar: Modifica el registro actual.",
          "Eliminar: Elimina el registro actual."}},
        {"Marcas",
         "Ayuda - Marcas - Ranking - Records",
         {"[Como Administrar las Marcas - Ranking - Records]", "", "Marcas", "", "Ranking", "",
          "Récords",
          "En caso de que 2 atletas compartan la misma marca se mostrarán ambos registros."}},
        {"Enviar", "Ayuda - Enviar Torneos", {"[Como Enviar Torneos]", ""}},
        {"Actualizarmarcas", "Ayuda - Actualizar Marcas", {}},
        {"Series",
         "Ayuda - Series",
         {"[PANTALLA DE SERIES]", "[Como Armar las Series de un torneo]", "",
          "Armará la serie evitando que dos atletas del mismo lugar queden en la misma serie, "
          "siempre y cuando sea posible.",
          "Pruebas de Pista: Hasta las pruebas de 800 mts se deberá ingresar la cantidad de "
          "atletas que competirán en cada serie. En distancias superiores a los 800 mts., se "
          "podrá ingresar el número de series a crear deseado."}},
        {"Grafica",
         "Ayuda - Graficos Estadisticos",
         {"[PANTALLA DE GRAFICOS ESTADISTICOS]", "[Como Realizar Graficos Estadisticos]", ""}},
        {"Personalizar",
         "Ayuda - Personalizar Sistema",
         {"[PANTALLA DE PERSONALIZAR]", "[Como Personalizar el Sistema]", "",
          "Resolución de 100x75 pixeles."}},
        {"Secuencia",
         "Ayuda - Secuencias",
         {"[PANTALLA DE SECUENCIAS]", "[Como Cargar la Secuencia de un Atleta]", "",
          "Presione TAB o ENTER para pasar de un campo a otro."}},
        {"EnviarAtleta",
         "Ayuda - Enviar a Otra Serie",
         {"[PANTALLA DE ENVIAR A OTRA SERIE]", "[Como Enviar a un Atleta a otra serie]", ""}},
        {"Usuarios",
         "Ayuda - Usuarios",
         {"[PANTALLA DE USUARIOS]", "[Como Agregar, Modificar y eliminar a un Usuario]", "",
          "La cuenta administrador no podrá ser eliminada."}},
        {"Visor", "Ayuda - Visor de Sucesos", {"[PANTALLA DE VISOR DE SUCESOS]", ""}},
        {"Reportes",
         "Ayuda - Informes",
         {"[PANTALLA DE INFORMES]", "",
          "Esta pantalla permite crear archivos en formato RTF (editables con Word)."}},
    };
    // Ties the test to the number of rows, so a row lost or added by accident is noticed. Change
    // it together with the table.
    ASSERT_EQ(std::size(topics), 25u);

    for (const auto& t : topics) {
        // Adds the key to each failure message of this round, since all topics share the same
        // assertions.
        SCOPED_TRACE(t.key);
        const QString key = QString::fromUtf8(t.key);
        const Shown shown = showHelp(key);
        EXPECT_EQ(shown.caption, QString::fromUtf8(t.caption));
        // The key is current only while the window is open; the next check wants the marker from
        // SetUp back.
        EXPECT_EQ(shown.topicWhileShown, key);
        EXPECT_EQ(FormMen().AuxAyu, "XXXX");
        // Stops the test here on failure, because linesOf removes the last piece on the assumption
        // that the text ends this way.
        ASSERT_TRUE(shown.text.endsWith("\r\n"));
        // Equal counts mean that no LF stands alone: "a\r\nb\n" would give 2 against 1.
        EXPECT_EQ(shown.text.count('\n'), shown.text.count("\r\n")) << "every line ends CR LF";
        const QStringList lines = linesOf(shown.text);
        // Rejects a text made of blank lines only. This matters most for Actualizarmarcas, which
        // has no expected lines of its own, and it also makes lines.first() valid below.
        ASSERT_FALSE(lines.join("").trimmed().isEmpty());
        // The widget turns each CR LF into LF. The extra LF at the end is there because the last
        // line break opens one more, empty, paragraph.
        EXPECT_EQ(shown.box, lines.join('\n') + '\n');
        if (t.lines.empty())
            continue;
        EXPECT_EQ(lines.first(), QString::fromUtf8(t.lines.front()));
        // Position where the next search starts. Other lines may stand between two expected ones,
        // but an expected line found only before this position counts as missing.
        qsizetype from = 0;
        for (const char* expected : t.lines) {
            const qsizetype at = lines.indexOf(QString::fromUtf8(expected), from);
            EXPECT_GE(at, 0) << "missing or out of order: " << expected;
            // Moving past the match makes repeated entries need separate lines: the three blank
            // entries of Marcas must be three different blank lines. On a miss, indexOf gives -1
            // and the position stays, since -1 + 1 would restart at the top and lose the order.
            if (at >= 0)
                from = at + 1;
        }
    }
    // The table lists six lines for this topic, so together with the ordered search this count
    // proves that the text holds nothing else.
    EXPECT_EQ(linesOf(showHelp("Ingreso").text).size(), 6);
    EXPECT_EQ(linesOf(showHelp("Grafica").text).size(), 3) << "two headings and an empty line";
}

TEST_F(HelpTest, KeysOutsideTheTableShowAnEmptyBoxAndCaptionsFollowTheLanguage)
{
    // Near misses of real keys: "ActualizarMarcas" differs from the table's "Actualizarmarcas" by
    // one capital, "marcas" by its first letter, and "Torneos " by a trailing blank. The lookup
    // must therefore neither ignore case nor trim.
    for (const char* key : {"XXXX", "", "ActualizarMarcas", "marcas", "Torneos "}) {
        const Shown shown = showHelp(QString::fromUtf8(key));
        EXPECT_EQ(shown.caption, "Ayuda") << key;
        EXPECT_TRUE(shown.text.isEmpty()) << key;
        EXPECT_TRUE(shown.box.isEmpty()) << key;
    }

    // One pair per line, Spanish then its translation, divided by a comma. An assertion, because
    // the caption checks below depend on this file.
    ASSERT_TRUE(testing_support::writeTranslations(
        "Ayuda,Help\r\nImprimir,Print\r\nAyuda - Torneos,Help - Tournaments\r\n"));
    // Windows opened from here on must take their captions from the pairs written above.
    mod().Idioma_Actual = "Ingles";
    EXPECT_EQ(showHelp("XXXX").caption, "Help");
    QString print;
    // The button label is read in the callback, while the window is open, because Shown has no
    // field for it. The key itself stays Spanish.
    const Shown shown = showHelp("Torneos", [&](FormAyu& w) { print = w.CmdImp->text(); });
    EXPECT_EQ(shown.caption, "Help - Tournaments");
    EXPECT_EQ(print, "Print");
    EXPECT_TRUE(shown.text.startsWith("[PANTALLA DE TORNEOS]\r\n")) << "help texts stay Spanish";
}

// Checks the layout of the two numbered topics: two headings, an index with one line per section,
// then the sections themselves.
TEST_F(HelpTest, LongTopicsListTheirIndexThenTheirSections)
{
    const struct {
        const char* key;
        // Only the first and last index lines are compared whole. Those between are checked by
        // number alone, since index and headings are punctuated differently, as in "1.Como"
        // against "1-[Como".
        const char* firstIndexLine;
        const char* lastIndexLine;
        std::vector<const char*> sections;
    } topics[] = {
        {"Resultados",
         "1.Como Agregar, Modificar o Eliminar Atletas.",
         "13. Que datos se pueden cargar en la tabla de atletas de la prueba actual.",
         {"1-[Como Agregar, Modificar o Eliminar Atletas]", "2.[Recargar Los Datos de una prueba]",
          "3.[Como Armar y Ver las Planillas de Pista y Campo]",
          "4.[Como Ver una Planilla en Blanco]",
          "5.[Como Ordenar los Resultados y Colocarles los Puestos Automáticamente]",
          "6.[Como Enviar a un atleta o otra serie en forma manual]",
          "7.[Como Cambiar el Cronometro de la prueba]",
          "8.[Como Configurar el Sistema para que funcione con Finishlynx 3.0.]",
          "9.[Como Armar los Puntajes por equipos]", "10.[Cargar Otras Marcas]",
          "11.[Como Cargar las Secuencias]", "12.[Cómo Armar los resultados e imprimirlos]",
          "13. [Que datos se pueden cargar en la tabla de atletas de la prueba actual]"}},
        {"Inscripciones",
         "1.Cómo inscribir un atleta.",
         "8.Que datos se pueden cargar en la tabla de atletas de la prueba actual.",
         {"1-[Como Inscribir a un Atleta]",
          "2-[Cómo eliminar a un atleta de una prueba especifica.]",
          "3-[Cómo eliminar una prueba especifica.]",
          "4-[Modificar los datos del atleta en el torneo actual.]",
          "5-[Cómo recibir un archivo de Excel de inscripciones.]",
          "6-[Cómo buscas un atleta en una prueba especifica.]",
          "7-[Cómo Armar las Inscripciones e imprimirlas.]",
          "8-[Que datos se pueden cargar en la tabla de atletas de la prueba actual.]"}},
    };
    for (const auto& t : topics) {
        SCOPED_TRACE(t.key);
        const QStringList lines = linesOf(showHelp(t.key).text);
        const qsizetype n = qsizetype(t.sections.size());
        // The index: right after the two headings, one numbered line per section.
        ASSERT_GE(lines.size(), 2 + n);
        EXPECT_EQ(lines[2], QString::fromUtf8(t.firstIndexLine));
        // Indexes 0 and 1 are the headings, so the index covers 2 to 1 + n. With the 13 sections
        // of Resultados its last line is at 14; with the 8 of Inscripciones, at 9.
        EXPECT_EQ(lines[1 + n], QString::fromUtf8(t.lastIndexLine));
        for (qsizetype i = 0; i < n; ++i)
            EXPECT_TRUE(lines[2 + i].startsWith(QString::number(i + 1) + '.'))
                << lines[2 + i].toStdString();
        // Then the sections, in the same order, each heading once.
        qsizetype previous = 1 + n;
        for (const char* heading : t.sections) {
            // Searches from the top, not from the previous heading, so a heading standing too
            // early is reported as out of order. The starting bound is the last index line, which
            // puts each section after the whole index.
            const qsizetype at = lines.indexOf(QString::fromUtf8(heading));
            EXPECT_GT(at, previous) << heading;
            EXPECT_EQ(lines.count(QString::fromUtf8(heading)), 1) << heading;
            // A missing heading gives -1. Taking the larger value keeps the bound, so one failure
            // does not loosen the checks on the headings after it.
            previous = std::max(previous, at);
        }
        EXPECT_LT(previous, lines.size() - 1) << "the last section has its text";
    }
}

TEST_F(HelpTest, TournamentsAndAthletesHoldTheSameRecordButtonLines)
{
    // Joined with the line ends included, so the search in the raw text succeeds only if all the
    // lines follow one another without a gap.
    const QString block = kRecordButtonLines.join("\r\n") + "\r\n";
    for (const char* key : {"Torneos", "Atletas"}) {
        const QString text = showHelp(key).text;
        EXPECT_EQ(text.count(block), 1) << key;
    }
    // Only the athletes topic is held to this ending; the tournaments topic goes on with further
    // sections.
    EXPECT_TRUE(showHelp("Atletas").text.endsWith(block)) << "the athletes topic ends with them";
}

TEST_F(HelpTest, ImprimirPrintsTheTextOrItsSelectionAndNothingWhenCancelled)
{
    seams.printFile = db.baseFolder() + "ayuda.pdf";
    // One print run: queues the dialog's answer, opens the tournaments topic, optionally selects
    // its first line and triggers the print action while the window is open.
    auto printWith = [&](bool accepted, bool firstLineOnly) {
        // Removes the result of the run before, so a file found afterwards can only come from this
        // one.
        QFile::remove(seams.printFile);
        seams.printerAnswers.push_back(accepted);
        showHelp("Torneos", [&](FormAyu& w) {
            if (firstLineOnly) {
                QTextCursor c(w.Men->document());
                // The new cursor starts at position 0, and keeping the anchor there while moving
                // to the end of the block selects exactly the first line.
                c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
                // QTextCursor is independent of the widget's own cursor, so the selection has no
                // effect on the widget until it is set back.
                w.Men->setTextCursor(c);
            }
            w.CmdImp->trigger();
        });
    };

    printWith(true, false);
    const QString whole = pdfText(seams.printFile);
    EXPECT_TRUE(whole.contains("[PANTALLA DE TORNEOS]")) << whole.left(200).toStdString();
    EXPECT_TRUE(whole.contains("Fotos Carnet de Atletas")) << "the whole text, over pages";

    printWith(true, true);
    const QString selection = pdfText(seams.printFile);
    EXPECT_TRUE(selection.contains("[PANTALLA DE TORNEOS]"));
    // The second heading must be absent when only the first line is selected. The check before it
    // rules out an empty extraction, which would satisfy this one too.
    EXPECT_FALSE(selection.contains("[Como administrar los Torneos]"));
    // Two accepted runs queued two answers; an empty queue shows that each run asked the dialog.
    EXPECT_TRUE(seams.printerAnswers.empty());

    // A dialog left with Cancel after the printer had been set up.
    struct CancelledAfterChoosing : platform::PrinterDialog {
        // Path given to the printer before the refusal, so that printing in spite of it would
        // leave a file where the test looks.
        QString file;
        bool choosePrinter(QPrinter& printer, QWidget*) override
        {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            // Refuses only after the printer is fully configured: the caller has to obey this
            // result and not judge by the state of the printer.
            return false;
        }
    };
    auto cancelling = std::make_unique<CancelledAfterChoosing>();
    cancelling->file = seams.printFile;
    // Ownership passes to the seam here, so the path had to be set first; the local pointer is
    // null afterwards.
    platform::seams::install(std::unique_ptr<platform::PrinterDialog>(std::move(cancelling)));
    // The refusal comes from the installed dialog itself, which does not read the answer queued by
    // printWith.
    printWith(false, false);
    EXPECT_FALSE(QFile::exists(seams.printFile)) << "a cancelled dialog prints nothing";
}

// Follows a sealed list of lines through the same window class used as a viewer: caption, list
// content, column width, then the printed pages.
TEST_F(HelpTest, ViewerShowsTheCallersCaptionAndLinesAndPrintsThemAll)
{
    platform::LineFile lines;
    // More lines than a page holds, the last one as wide as a list line gets.
    for (int i = 1; i <= 120; ++i)
        lines.append(QStringLiteral("  %1-TORNEO %1").arg(i));
    lines.append(QString(199, u'X') + QChar(0x2026));
    ASSERT_TRUE(lines.seal());
    seams.printFile = db.baseFolder() + "lista.pdf";
    // Queued before the viewer opens, because the handler prints while the window is still on
    // screen.
    seams.printerAnswers.push_back(true);
    QString caption;
    QStringList shown;
    bool textHidden = false;
    int width = 0;
    seams.onNext<FormAyu>([&](FormAyu& w) {
        caption = w.windowTitle();
        // isHidden reports that the widget itself was hidden, whereas a negative isVisible could
        // also mean that its parent window is not shown.
        textHidden = w.Men->isHidden();
        // Reads the rows through the model, so lines scrolled out of view are included as well.
        for (int row = 0; row < w.Lineas->model()->rowCount(); ++row)
            shown << w.Lineas->model()->index(row, 0).data().toString();
        width = w.Lineas->sizeHintForColumn(0);
        w.CmdImp->trigger();
        return int(QDialog::Rejected);
    });
    showLineViewer("Torneos a recibir", lines);
    EXPECT_EQ(caption, "Torneos a recibir");
    EXPECT_TRUE(textHidden);
    // 120 numbered lines and the wide one. The test stops on a mismatch, because first() and
    // last() need a list that is not empty.
    ASSERT_EQ(shown.size(), 121);
    EXPECT_EQ(shown.first(), "  1-TORNEO 1");
    EXPECT_EQ(shown.last(), lines.at(120));
    // A lower bound only: the column may add margins to the measured text, but must not be
    // narrower than it.
    EXPECT_GE(width,
              QFontMetrics(QFont(QStringLiteral("Tahoma"), 8)).horizontalAdvance(shown.last()))
        << "every line as wide as the longest: none is cut";
    // The viewer takes its caption from the caller and has no topic, so the marker must be
    // untouched.
    EXPECT_EQ(FormMen().AuxAyu, "XXXX");
    const QString printed = pdfText(seams.printFile);
    // Text extraction may not keep the leading blanks, so the line is accepted with or without
    // them.
    EXPECT_TRUE(printed.contains("  1-TORNEO 1") || printed.contains("1-TORNEO 1"));
    EXPECT_TRUE(printed.contains("120-TORNEO 120")) << "the whole list, over pages";
    // pdftotext ends each page with a form feed, so two of them mean at least two printed pages.
    EXPECT_GE(printed.count(u'\f'), 2);
}

TEST_F(HelpTest, SearchBoxAndPersonalisationAskForTheirTopics)
{
    QComboBox list;
    // The search box receives a pointer to the combo box, which is declared first and so outlives
    // it.
    FormBusCom search(&list);
    FormPer per;
    for (QAction* ayuda : {search.CmdAyu, per.CmdAyu}) {
        Shown shown;
        // Registered again in each round, since a handler serves only the next window. The box
        // field stays empty because this test does not look at it.
        seams.onNext<FormAyu>([&](FormAyu& w) {
            shown = {w.windowTitle(), w.text(), {}, FormMen().AuxAyu};
            return int(QDialog::Rejected);
        });
        // The handler fills shown during this call, so the checks can follow at once.
        ayuda->trigger();
        EXPECT_FALSE(shown.text.isEmpty());
        EXPECT_EQ(FormMen().AuxAyu, "XXXX");
        // The action's address tells which window asked: the search box must request BuscarListas,
        // the other one Personalizar.
        if (ayuda == search.CmdAyu)
            EXPECT_EQ(shown.topicWhileShown, "BuscarListas");
        else
            EXPECT_EQ(shown.topicWhileShown, "Personalizar");
    }
}
