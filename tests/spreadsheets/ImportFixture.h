#pragma once

#include "athletes/FormAtle.h"
#include "combined/Register.h"
#include "entries/CombinedEntryHook.h"
#include "entries/EntryAthlete.h"
#include "entries/FormIns.h"
#include "entries/FormInsFixture.h"
#include "entries/Register.h"
#include "platform/Files.h"
#include "platform/db/DataControl.h"
#include "platform/workbook/WorkbookWriter.h"
#include "shell/FormAten.h"
#include "shell/Translation.h"
#include "spreadsheets/Register.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <functional>

namespace spreadsheets_test {

using testing_support::T;

inline const char* const kCategoryKey = "Error al Cargar la Categoria Fila(1) Columna(2)";
inline const char* const kSexKey = "Error al Cargar el Sexo Fila(1) Columna(2)";
inline const char* const kEventKey = "Error al Cargar la Prueba Fila(1) Columna(2)";
inline const char* const kClosingKey =
    "Importación Terminada: %1 Filas Inscriptas y %2 Rechazadas.";
inline const char* const kClosingUnreadKey =
    "Importación Terminada: %1 Filas Inscriptas y %2 Rechazadas. La Columna 1 de la Fila %3 "
    "está Vacía: la Lectura Terminó Allí y la Fila %4 no se Leyó ni las que la Siguen.";
inline const char* const kSecondRowKey =
    "La Fila 2 del Libro es una Inscripción: %1. Elija Aceptar para Inscribirla.";

inline const char* const kSubEventsKey =
    "%1 Filas de Pruebas de una Combinada no se Inscribieron: la Inscripción en la Combinada "
    "Inscribe al Atleta en Cada una de sus Pruebas.";
inline const char* const kFestivalEnteredKey =
    "%1 Filas del Festival no se Inscribieron: sus Atletas ya Estaban Inscriptos por las Filas "
    "de sus Pruebas.";

// The closing notice of an import: rows entered and refused, and the row after the blank
// one that was left unread.
inline QString closing(int entered, int refused, qint32 blank = 0, qint32 unread = 0)
{
    QStringList values{QString::number(entered), QString::number(refused)};
    if (!unread)
        return shell::messageText(QString::fromUtf8(kClosingKey), values);
    return shell::messageText(QString::fromUtf8(kClosingUnreadKey),
                              values +
                                  QStringList{QString::number(blank), QString::number(unread)});
}

// The notice of a row whose mark the entry's check refused as not of the event's format.
inline QString markRefused(int row, const QString& mark, const QString& format)
{
    return shell::messageText(
        "La Fila %1 no se Inscribe: %2",
        {QString::number(row),
         shell::messageText("La marca %1 no corresponde al formato %2", {mark, format})});
}

// The same with the rows counted apart, each count's text on a line of its own: the
// combined entries' sub-events passed over, then the festival rows of athletes entered.
inline QString closingApart(int entered, int refused, int subEvents, int festivalEntered = 0)
{
    QString notice = closing(entered, refused);
    if (subEvents)
        notice += u'\n' + shell::messageText(QString::fromUtf8(kSubEventsKey),
                                             {QString::number(subEvents)});
    if (festivalEntered)
        notice += u'\n' + shell::messageText(QString::fromUtf8(kFestivalEnteredKey),
                                             {QString::number(festivalEntered)});
    return notice;
}

inline QString workbookFixture(const QString& name)
{
    return QStringLiteral(WORKBOOK_FIXTURES "/") + name;
}

// A row of a received sheet: category, sex, event, name, country (empty), document, birth
// day, month and year, mark, bib, then club, association, the two federations, remark.
inline QStringList sheetRow(const QString& category, const QString& sex, const QString& event,
                            const QString& name, const QString& document, const QString& year,
                            const QString& mark, const QString& bib = {},
                            const QStringList& rest = {})
{
    return QStringList{category, sex, event, name, QString(), document, "1", "2", year, mark, bib} +
           rest;
}

// The entries window with the spreadsheet items registered, every message window
// answered apart ("Cancelar/Cerrar") with its text recorded, and received workbooks
// written into the test's folder.
class ImportTest : public testing_support::FormInsWindowTest {
protected:
    void SetUp() override
    {
        FormInsWindowTest::SetUp();
        entries::registerEntryCommands();
        spreadsheets::registerWindows();
        combined::registerServices();
        seams.answerApart = [this](QDialog& dialog) -> std::optional<int> {
            auto* box = dynamic_cast<shell::FormAten*>(&dialog);
            if (!box)
                return std::nullopt;
            messages << box->men();
            if (box->CmdAceMen->isVisible()) {
                questions << box->men();
                acceptCaption = box->CmdAceMen->text();
                if (acceptQuestions) {
                    box->CmdAceMen->trigger();
                    return box->result();
                }
            }
            box->cmdCerMen->trigger();
            return box->result();
        };
    }
    void TearDown() override
    {
        entries::registerCombinedEntryWriter({});
        EXPECT_TRUE(seams.modalHandlers.empty()) << "a scripted window was never shown";
        EXPECT_EQ(questions, QStringList{})
            << "the imports tell; they ask only about row 2, where a test takes the question";
        FormInsWindowTest::TearDown();
    }

    // A tournament with the seniors, U18, U16 and U14, electronic timing.
    static tournaments::Tournament meeting()
    {
        tournaments::Tournament t = copa();
        t.menores = true;
        t.cadetes = true;
        t.infantiles = true;
        return t;
    }

    // A received workbook: two heading rows, then `rows` from row 3 (an empty text leaves
    // its cell empty), then what `adjust` changes.
    QString workbook(const QList<QStringList>& rows, const QString& name = "recibido.xlsx",
                     const std::function<void(platform::workbook::Sheet&)>& adjust = {})
    {
        platform::workbook::Sheet sheet;
        sheet.setText(1, 1, "INSCRIPCIONES");
        const QStringList heads{"Categoria",  "Sexo",      "Prueba",   "Apellido y Nombre",
                                "Pais",       "Documento", "Dia",      "Mes",
                                "Año",        "Marca",     "Numero",   "Club",
                                "Asociacion", "Fed.Pro.",  "Fed.Nac.", "Obs."};
        for (qsizetype c = 0; c < heads.size(); ++c)
            sheet.setText(2, static_cast<qint32>(c + 1), heads[c]);
        for (qsizetype r = 0; r < rows.size(); ++r)
            for (qsizetype c = 0; c < rows[r].size(); ++c)
                if (!rows[r][c].isEmpty())
                    sheet.setText(static_cast<qint32>(r + 3), static_cast<qint32>(c + 1),
                                  rows[r][c]);
        if (adjust)
            adjust(sheet);
        const QString path = db.baseFolder() + name;
        QString error;
        EXPECT_TRUE(platform::workbook::writeWorkbook(path, sheet, &error)) << error.toStdString();
        return path;
    }

    // "Crear .XLS de inscripciones" of `w`: the workbook written in the fixed folder, which
    // every suite of this program shares, moved out into the test's folder.
    QString exportedEntries(entries::FormIns& w)
    {
        w.CmdCreXLS->trigger();
        const QString exported = db.baseFolder() + "enviado.xlsx";
        EXPECT_TRUE(QFile::rename(
            platform::fixedFolder() + platform::files::kEntriesWorkbookCopy + ".xlsx", exported));
        return exported;
    }

    // The same tournament as another installation's "Trofeo".
    static tournaments::Tournament trofeo(tournaments::Tournament t)
    {
        t.id_tor = testing_support::T2;
        t.nombre = "Trofeo";
        return t;
    }

    // Chooses `path` in the open dialog of the menu item `item`.
    void receive(QAction* item, const QString& path)
    {
        seams.fileAnswers.push_back(path);
        item->trigger();
    }

    // A registered athlete with his document number.
    static void registered(const QString& country, const QString& document, const QString& name,
                           const QString& year, const QString& sex = "M")
    {
        exec("INSERT INTO atleta (id_atl, nombre, sexo, Dia, Mes, \"Año\", pais, Num_dni, "
             "Tipo_dni, Club, asociacion, federacionpro, federacionnac) "
             "VALUES (?, ?, ?, '01', '02', ?, ?, ?, 'DNI', 'CLU', 'ASO', 'FP', 'FN')",
             {country + "-" + document, name, sex, year, country, document});
    }

    // Rows of an entry table of the tournament: key without the tournament, athlete, bib,
    // seed mark, result, team codes and remark.
    static QStringList entryRows(const QString& table)
    {
        return rows(QStringLiteral("SELECT substr(id_pru, length(?) + 2), id_atl, numero, "
                                   "mejor_marca, marca, Club, asociacion, federacionpro, "
                                   "federacionnac, observacion FROM %1 WHERE id_tor = ? "
                                   "ORDER BY rowid")
                        .arg(table),
                    {T, T});
    }

    // The notice of a list without the row's item: its key as shown, then the row and
    // the column after their markers' numbers.
    static QString listNotice(const char* key, int row, int column)
    {
        return shown(shown(QString::fromUtf8(key)) +
                     QStringLiteral(" %1(1)  %2(2)").arg(row).arg(column));
    }

    QStringList questions;        // messages shown with "Aceptar"
    QString acceptCaption;        // "Aceptar" as the last question's window reads it
    bool acceptQuestions = false; // answered "Aceptar" instead of "Cancelar/Cerrar"
};

// Two seniors in the register: Pablo Diaz (30111222) and Bruno Sosa (41234567).
class SeniorsImportTest : public ImportTest {
protected:
    void SetUp() override
    {
        ImportTest::SetUp();
        registered("ARG", "30111222", "Diaz Pablo", "1990");
        registered("ARG", "41234567", "Sosa Bruno", "1992");
    }
};

} // namespace spreadsheets_test
