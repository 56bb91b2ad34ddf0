/*
 * Fills a working database with one small season of athletics and gives tests the means to read
 * and check the database files cut from it. SetUp stores the season, mostly through tournament(),
 * event() and entry(); a test then has a copy built and reads it with rowsOf(), tablesOf(),
 * indexesOf() and keysOf(), which open the file apart from the program's own connection.
 * expectSoundCopy() compares a file with the working tables as they stand when it runs, so a test
 * that changes them after the copy has to allow for that. The second fixture adds the main window
 * and answers its notices.
 */
#pragma once

#include "exchange/ReducedCopy.h"
#include "exchange/Register.h"
#include "platform/db/Schema.h"
#include "shell/FormMenWindow.h"
#include "support/AnotherTool.h"
#include "support/SqlRows.h"
#include "tournaments/CurrentTournament.h"
#include "tournaments/TournamentFixture.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <optional>

namespace testing_support {

// A meeting season for the reduced copies: tournaments inside and outside March 2026 (one
// starting on a day below 13, one whose key holds "_" beside one that differs only there,
// one starting in 2024 and ending in 2025), the pseudo-tournament of a hand-entered mark,
// a relay with a fifth member, events without entries (a marathon among them), marks of
// every shape, reference rows, an event-log row and the youth-games scoring rows.
class CopyTest : public TournamentTest {
protected:
    void SetUp() override
    {
        TournamentTest::SetUp();
        season();
    }
    void TearDown() override
    {
        // A test may install a compaction that captures its own locals by reference, so it is
        // cleared here before a later test could call it.
        exchange::replaceCompaction({});
        TournamentTest::TearDown();
    }

    // The key doubles as the name. vivo is set to Null in the second statement, so that an "S"
    // read in a copy can only have been put there by the copying.
    static void tournament(const QString& key, const QString& inicio, const QString& fin,
                           const QString& automatico = QStringLiteral("X"))
    {
        insertTournament(key, key, "Local", inicio, "CBA", {}, automatico);
        exec("UPDATE torneo SET fin = ?, vivo = NULL WHERE id_tor = ?", {fin, key});
    }
    // A table name cannot be bound to a placeholder, so it goes into the text of the statement;
    // the values are bound.
    static void event(const QString& table, const QString& id_pru)
    {
        exec(QStringLiteral("INSERT INTO %1 (id_pru, nombre) VALUES (?, ?)").arg(table),
             {id_pru, id_pru});
    }
    // marca is a QVariant so that a caller can store a Null with QVariant(), which the copies must
    // keep apart from an empty text.
    static void entry(const QString& table, const QString& id_pru, const QString& athlete,
                      const QString& tor, const QVariant& marca)
    {
        exec(QStringLiteral("INSERT INTO %1 (id_pru, id_atl, id_tor, marca, puesto) "
                            "VALUES (?, ?, ?, ?, '01')")
                 .arg(table),
             {id_pru, athlete, tor, marca});
    }

    static void season()
    {
        // ARG-10 gets no entry below and so shows that an athlete entered nowhere stays out of the
        // copies.
        for (int i = 1; i <= 10; ++i)
            exec("INSERT INTO atleta (id_atl, nombre, pais, sexo, Club) VALUES (?, ?, 'ARG', "
                 "'M', 'CLU')",
                 {QStringLiteral("ARG-%1").arg(i), QStringLiteral("Atleta %1").arg(i)});
        tournament("CBA_26", "10/03/2026", "12/03/2026");
        // 05/03 read month first would be 3 May, and the tournament would drop out of March.
        tournament("MZA-26", "05/03/2026", "05/03/2026");
        tournament("CBAX26", "28/02/2026", "28/02/2026");
        // Starts in March but ends on 2 April, so a range that tested the start alone would
        // wrongly take it.
        tournament("SJN-26", "30/03/2026", "02/04/2026");
        tournament("35", "15/03/2026", "15/03/2026", "-");
        tournament("DIC-24", "20/12/2024", "10/01/2025");
        tournament("ROS-25", "01/06/2025", "01/06/2025");

        const QString vel = "velocidad_medio_fondo_fondo";
        event(vel, "CBA_26-M-100-Final_A");
        entry(vel + "_tor_atl", "CBA_26-M-100-Final_A", "ARG-1", "CBA_26", "10.55");
        entry(vel + "_tor_atl", "CBA_26-M-100-Final_A", "ARG-2", "CBA_26", "DNF");
        event(vel, "CBA_26-M-200-Final_A");            // no entries
        event("marathon", "CBA_26-M-Maraton-Final_A"); // no entries
        event("posta", "CBA_26-M-4x100-Final_A");
        // ARG-7 appears only here, as fifth member, so finding that athlete in a copy proves that
        // id_atl_5 is followed too.
        exec("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, id_atl_2, id_atl_3, "
             "id_atl_4, id_atl_5, Nombre, marca) VALUES ('CBA_26-M-4x100-Final_A', 'CBA_26', "
             "'ARG-3', 'ARG-4', 'ARG-5', 'ARG-6', 'ARG-7', 'Posta A', '0')");
        // The combined event has an entry but no event row, and its mark is Null; the 100 metres
        // within it gets an empty text instead.
        entry("combinadas_tor_atl", "CBA_26-M-Decatlon", "ARG-1", "CBA_26", QVariant());
        event(vel, "CBA_26-M-Decatlon-100-Final_A");
        entry(vel + "_tor_atl", "CBA_26-M-Decatlon-100-Final_A", "ARG-1", "CBA_26", "");

        event(vel, "CBAX26-M-100-Final_A");
        entry(vel + "_tor_atl", "CBAX26-M-100-Final_A", "ARG-8", "CBAX26", "11.02");
        event("lanzamiento", "MZA-26-F-Bala-Final_A");
        entry("lanzamiento_tor_atl", "MZA-26-F-Bala-Final_A", "ARG-2", "MZA-26", "DQ");
        event("salto", "35-M-Largo-Final_A");
        entry("salto_tor_atl", "35-M-Largo-Final_A", "ARG-9", "35", "7.10");
        event("marcha", "SJN-26-M-20km-Final_A");
        entry("marcha_tor_atl", "SJN-26-M-20km-Final_A", "ARG-8", "SJN-26", "1:25:30");
        event("obstaculo", "DIC-24-M-3000-Final_A");
        entry("obstaculo_tor_atl", "DIC-24-M-3000-Final_A", "ARG-8", "DIC-24", "8:45.1");
        event("Campo_a_Traves", "ROS-25-F-8km-Final_A");
        entry("Campo_a_Traves_tor_atl", "ROS-25-F-8km-Final_A", "ARG-5", "ROS-25", "28:10");

        // Rows for tables that the copies must not contain: Club, Visor and Claves are absent from
        // the expected table lists, while dudaz2018 goes along whole.
        exec("INSERT INTO Club (Id_Clu, nombre) VALUES ('CLU', 'Club')");
        exec("INSERT INTO Visor (Fecha_hora, Nombre, Usuario) VALUES ('x', 'y', 'z')");
        exec("INSERT INTO Claves (Id) VALUES ('ARG-10')");
        exec("INSERT INTO dudaz2018 (nombre, marca, puntos) VALUES ('JABALINA-M', '45.00', 700), "
             "('600-F', '1:45.0', 650)");
    }

    // The rows `sql` selects on `file`, read as another tool reads it ("|"-joined, a Null as
    // "<null>").
    static QStringList rowsOf(const QString& file, const QString& sql)
    {
        return AnotherTool(file).rows(sql);
    }

    // SQLite's default order compares bytes, so capitals come first: Campo_a_Traves stands before
    // atleta.
    static QStringList tablesOf(const QString& file)
    {
        return rowsOf(file, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    }
    // Ordering by rowid gives the indexes in the order they were made, and the web copy's test
    // compares that order.
    static QStringList indexesOf(const QString& file)
    {
        return rowsOf(file, "SELECT name || ':' || tbl_name FROM sqlite_master WHERE type = "
                            "'index' ORDER BY rowid");
    }
    // The same text serves as select list and as order. A literal 1 in it is a value in the first
    // place but means "first column" in the second, so "id_pru, 1" yields "key|1" sorted by key.
    static QStringList keysOf(const QString& file, const QString& table,
                              const QString& columns = QStringLiteral("id_pru"))
    {
        return rowsOf(file, QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(columns, table));
    }

    // What every copy must be: sound, one file with nothing beside it, each table with the
    // working table's columns and types in order, each row a working row unchanged (but
    // vivo, which every copy sets).
    static void expectSoundCopy(const QString& file, bool extraId = false)
    {
        EXPECT_EQ(rowsOf(file, "PRAGMA integrity_check"), QStringList{"ok"});
        // With the rollback journal the file is complete by itself; in WAL mode recent rows could
        // sit in a "-wal" file that is not sent along.
        EXPECT_EQ(rowsOf(file, "PRAGMA journal_mode"), QStringList{"delete"});
        for (const char* companion : {".part", "-wal", "-shm", "-journal", ".part-journal"})
            EXPECT_FALSE(QFile::exists(file + companion)) << companion;
        for (const QString& table : tablesOf(file)) {
            // Both lists hold "name type" in column order, so a column missing, added, moved or of
            // another type makes them differ.
            QStringList live, copy;
            for (const auto& c :
                 platform::schema::existingColumnTypes(platform::Database::connection(), table))
                live << c.name + ' ' + c.type;
            AnotherTool tool(file);
            for (const QString& c : rowsOf(file, QStringLiteral("SELECT name FROM "
                                                                "pragma_table_info('%1')")
                                                     .arg(table))) {
                // SQLite keeps ownership of these two strings and may reuse them at its next call,
                // so they are copied into the list at once.
                const char* type = nullptr;
                const char* collation = nullptr;
                sqlite3_table_column_metadata(tool.db, nullptr, table.toUtf8().constData(),
                                              c.toUtf8().constData(), &type, &collation, nullptr,
                                              nullptr, nullptr);
                // qstricmp gives 0 for equal texts, so BINARY adds nothing and another collation
                // is written out, as in "Id TEXT COLLATE NOCASE".
                copy << c + ' ' + type +
                            (qstricmp(collation, "BINARY") ? QStringLiteral(" COLLATE ") + collation
                                                           : QString());
            }
            // The web copy's added column is expected last, after the working table's own columns.
            if (extraId && table == "atleta")
                live << "Id TEXT COLLATE NOCASE";
            EXPECT_EQ(copy, live) << table.toStdString();

            // Selecting id_atl once more at the end gives the working row the shape of the copy's
            // row, and so also checks that Id equals id_atl.
            const QString everyColumn = table == "atleta" && extraId
                                            ? QStringLiteral("atleta.*, id_atl")
                                            : QStringLiteral("*");
            const QString sql = QStringLiteral("SELECT %1 FROM %2").arg(everyColumn, table);
            const QStringList liveRows =
                sqlRows(table == "torneo" ? QStringLiteral("SELECT * FROM torneo") : sql);
            // This proves that no row was altered or invented, not that none is missing; the tests
            // compare the keys for that.
            for (QString row : rowsOf(file, QStringLiteral("SELECT * FROM %1").arg(table))) {
                // vivo is Null throughout the working table, so the "S" is turned back before the
                // comparison. A copy that leaves vivo alone passes unchanged.
                if (table == "torneo")
                    row.replace(QLatin1String("|S|"), QLatin1String("|<null>|"));
                EXPECT_TRUE(liveRows.contains(row))
                    << table.toStdString() << ": " << row.toStdString();
            }
        }
    }

    static QString userPath(const QTemporaryDir& dir, const QString& name)
    {
        return dir.filePath(name);
    }
};

// The same season with this folder's commands registered, the main window loaded (made
// once the commands are, so that its buttons have them) and every notice answered, its text
// kept in `messages`.
class CopyWindowsTest : public CopyTest {
protected:
    void SetUp() override
    {
        CopyTest::SetUp();
        exchange::registerWindows();
        // A dialog of another kind gets nullopt, meaning no answer from here. The text is taken
        // before the close command is triggered, and the dialog's own result is handed back.
        seams.answerApart = [this](QDialog& d) -> std::optional<int> {
            auto* box = dynamic_cast<shell::FormAten*>(&d);
            if (!box)
                return std::nullopt;
            messages << box->men();
            box->cmdCerMen->trigger();
            return box->result();
        };
        men.emplace();
        men->load();
    }
    void TearDown() override
    {
        // The tournament form is unloaded while the database and the rest of the base fixture are
        // still up.
        tournaments::unloadFormTor();
        CopyTest::TearDown();
    }

    // Optional because the window cannot be made along with the fixture, before SetUp has
    // registered the commands.
    std::optional<shell::FormMenWindow> men;
    QTemporaryDir user;
};

} // namespace testing_support
