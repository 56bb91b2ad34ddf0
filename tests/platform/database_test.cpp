// The working database: its tables in stored order, its first rows, transactions, copies
// and the reasons of refused saves.
#include "platform/db/DataControl.h"
#include "platform/db/Database.h"
#include "platform/db/Schema.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "support/SqlRows.h"
#include "support/TempDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace platform;

namespace {

QStringList words(const char* list)
{
    return QString::fromUtf8(list).split(u' ', Qt::SkipEmptyParts);
}

QStringList entryColumns(const char* extra)
{
    return words("id_pru id_atl id_tor numero Club asociacion federacionpro federacionnac "
                 "mejor_marca marca puesto observacion") +
           words(extra);
}

QStringList jumpEntryColumns()
{
    QStringList cols = entryColumns("puntos viento pri seg ter cla cua qui sex vie_pri vie_seg "
                                    "vie_ter vie_cla vie_cua vie_qui vie_sex");
    for (int h = 1; h <= 18; ++h)
        for (int k = 1; k <= 3; ++k)
            cols << QStringLiteral("Alt_%1_%2").arg(h).arg(k);
    cols[49] = QStringLiteral("Atl_8_1");
    return cols;
}

QStringList jumpColumns()
{
    QStringList cols = words("id_pru ser_semi_final nombre categoria peso marca_planilla hora "
                             "fecha combinada temperatura humedad presion secuencia");
    for (int h = 1; h <= 18; ++h)
        cols << QStringLiteral("Alt_%1").arg(h);
    return cols;
}

} // namespace

TEST(Schema, EveryTableHasItsColumnsInStoredOrder)
{
    testing_support::TempDatabase db;
    const char* course = "id_pru nombre distancia crono categoria fecha hora marca_planilla "
                         "temperatura humedad presion combinada";
    const std::vector<std::pair<const char*, QStringList>> expected{
        {"torneo", words("id_tor nombre lugar pais inicio fin organiza fiscaliza mayores "
                         "juveniles menores cadetes Infantiles pre_infantiles total_masculino "
                         "total_femenino tipo_nivel tipo_equipo Automatico pista_cubierta "
                         "Prueba_del_Torneo Sub_23 archivo otr web email controlpista horario "
                         "vivo atletas_x_prueba wma")},
        {"atleta", words("id_atl nombre direccion telefono e_mail sexo Dia Mes Año pais "
                         "observacion foto Club asociacion federacionpro federacionnac Num_dni "
                         "Tipo_dni Lugar_Nacimiento Vencimiento_Pasaporte Pasaporte Localidad CP "
                         "Provincia Fax Ocupacion Nombre_Padre Nombre_Madre Nombre_Entrenador "
                         "calzado body buzo altura peso filtro_web")},
        {"velocidad_medio_fondo_fondo",
         words("id_pru ser_semi_final nombre crono categoria marca_planilla fecha hora "
               "combinada temperatura viento humedad presion parciales")},
        {"obstaculo", words("id_pru ser_semi_final nombre crono altura categoria fecha combinada "
                            "hora marca_planilla temperatura viento humedad presion")},
        {"salto", jumpColumns()},
        {"lanzamiento", words("id_pru ser_semi_final nombre hora peso fecha categoria "
                              "marca_planilla temperatura combinada humedad presion secuencia")},
        {"marcha", words("id_pru nombre distancia pista_calle crono fecha hora categoria "
                         "marca_planilla temperatura humedad presion combinada")},
        {"posta", words("id_pru ser_semi_final nombre crono categoria fecha hora marca_planilla "
                        "temperatura humedad presion combinada")},
        {"prueba_de_calle", words(course)},
        {"marathon", words(course)},
        {"Campo_a_Traves", words(course)},
        {"velocidad_medio_fondo_fondo_tor_atl", entryColumns("Andanivel puntos")},
        {"obstaculo_tor_atl", entryColumns("Andanivel puntos")},
        {"salto_tor_atl", jumpEntryColumns()},
        {"lanzamiento_tor_atl", entryColumns("puntos pri seg ter cla cua qui sex")},
        {"marcha_tor_atl", entryColumns("puntos")},
        {"prueba_de_calle_tor_atl", entryColumns("")},
        {"marathon_tor_atl", entryColumns("")},
        {"Campo_a_Traves_tor_atl", entryColumns("")},
        {"posta_tor_atl",
         words("id_pru id_tor id_atl_1 id_atl_2 id_atl_3 id_atl_4 numero Nombre "
               "Club asociacion federacionpro federacionnac mejor_marca marca "
               "puesto Andanivel observacion id_atl_5 id_atl_6 id_atl_7 id_atl_8")},
        {"combinadas_tor_atl", entryColumns("nombre categoria marca_planilla detalle_combinada "
                                            "resumen")},
        {"Club", words("Id_Clu nombre")},
        {"Asociacion", words("Id_Aso nombre")},
        {"Federacion_Provincial", words("Id_Fed nombre")},
        {"Federacion_Nacional", words("Id_Fed nombre")},
        {"lugar", words("nombre Informacion")},
        {"organizador_fiscalizador", words("nombre descripcion")},
        {"Tipo_Documento", words("id_tip descripcion")},
        {"localidad", words("Id_Loc Nombre")},
        {"Codigo_Postal", words("id_Cod descripcion")},
        {"Entrenador", words("nombre descripcion")},
        {"Ocupacion", words("nombre")},
        {"email", words("nombre seleccion direccion texto")},
        {"usuario", words("Id_Usuario Contraseña Perfil")},
        {"Visor", words("id Fecha_hora Nombre Usuario")},
        {"Claves", words("Id")},
        {"parametro", words("titulo_sistema logo idioma")},
        {"PruebaCombinada", words("Prueba marca punto")},
        {"dudaz2018", words("nombre marca puntos")},
        {"Foto", words("id")},
        {"grafico", words("id")},
        {"UsuarioIncripcion", words("id")},
    };
    EXPECT_EQ(expected.size(), 42u);
    EXPECT_EQ(schema::tables().size(), expected.size());
    for (const auto& [table, columns] : expected)
        EXPECT_EQ(schema::existingColumns(Database::connection(), table), columns) << table;
    EXPECT_EQ(jumpEntryColumns().size(), 82);
    EXPECT_EQ(jumpEntryColumns()[28], "Alt_1_1");
}

TEST(Schema, NewDatabaseHasItsSettingsRowAndTheAdministratorWithoutPassword)
{
    testing_support::TempDatabase db;
    QSqlQuery q(Database::connection());
    ASSERT_TRUE(q.exec("SELECT * FROM parametro"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(2).toString(), QString::fromUtf8("Español"));
    EXPECT_FALSE(q.next());
    ASSERT_TRUE(q.exec("SELECT Id_Usuario, \"Contraseña\", Perfil FROM usuario"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "ADMINISTRADOR");
    EXPECT_TRUE(q.value(1).isNull());
    EXPECT_EQ(q.value(2).toString(), "Administrador");

    // Opening it again adds nothing.
    const QString file = Database::filePath();
    ASSERT_TRUE(Database::open(file));
    EXPECT_EQ(scalar("SELECT count(*) FROM usuario")->toInt(), 1);
    EXPECT_EQ(scalar("SELECT count(*) FROM parametro")->toInt(), 1);
}

TEST(Schema, OlderFileMissingTablesGetsThemWithoutTouchingItsRows)
{
    QTemporaryDir dir;
    const QString file = dir.path() + "/old.db";
    {
        QSqlDatabase old = Database::openConnection(file, "old");
        ASSERT_TRUE(execSql(old, "CREATE TABLE torneo (id_tor TEXT, nombre TEXT)"));
        ASSERT_TRUE(execSql(old, "INSERT INTO torneo VALUES ('k', 'Viejo')"));
        ASSERT_TRUE(
            execSql(old, "CREATE TABLE parametro (titulo_sistema TEXT, logo TEXT, idioma TEXT)"));
        old.close();
    }
    QSqlDatabase::removeDatabase("old");
    ASSERT_TRUE(Database::open(file));
    EXPECT_EQ(schema::existingColumns(Database::connection(), "torneo").size(), 2)
        << "columns of an older table are the upgrade's business";
    EXPECT_EQ(scalar("SELECT nombre FROM torneo")->toString(), "Viejo");
    EXPECT_FALSE(scalar("SELECT count(*) FROM parametro")->toInt())
        << "no settings row is invented";
    EXPECT_FALSE(schema::existingColumns(Database::connection(), "atleta").isEmpty());
    Database::close();
}

TEST(Transactions, AFailureLeavesEveryRowAsItWas)
{
    testing_support::TempDatabase db;
    execSql("INSERT INTO torneo (id_tor, nombre) VALUES ('A', 'uno'), ('B', 'dos')");

    QString error;
    const bool ok = inTransaction(
        [](QString* why) {
            return execSql("UPDATE torneo SET nombre = 'cambiado'", {}, why) &&
                   execSql("INSERT INTO torneo (id_tor) VALUES ('a')", {}, why); // duplicate key
        },
        &error);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(scalar("SELECT count(*) FROM torneo WHERE nombre = 'cambiado'")->toInt(), 0);

    {
        Transaction outer;
        execSql("UPDATE torneo SET nombre = 'x' WHERE id_tor = 'A'");
        {
            Transaction inner;
            execSql("UPDATE torneo SET nombre = 'y' WHERE id_tor = 'B'");
        } // inner rolled back
        ASSERT_TRUE(outer.commit());
    }
    EXPECT_EQ(scalar("SELECT nombre FROM torneo WHERE id_tor = 'A'")->toString(), "x");
    EXPECT_EQ(scalar("SELECT nombre FROM torneo WHERE id_tor = 'B'")->toString(), "dos");
}

TEST(Backup, CopyIsAWholeDatabaseOnItsOwn)
{
    testing_support::TempDatabase db;
    execSql("INSERT INTO torneo (id_tor, nombre) VALUES ('A', 'uno')");
    const QString copy = db.baseFolder() + "Base_Competencia_Copia.db";
    QString error;
    ASSERT_TRUE(Database::backupTo(copy, &error)) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(copy + ".part"));
    QSqlDatabase c = Database::openConnection(copy, "copy");
    EXPECT_EQ(scalar(c, "SELECT nombre FROM torneo")->toString(), "uno");
    c.close();
    QSqlDatabase::removeDatabase("copy");
}

TEST(RefusedSaves, SayWhyTheDatabaseRefusedThem)
{
    testing_support::TempDatabase db;
    execSql("INSERT INTO torneo (id_tor, nombre) VALUES ('A', 'uno')");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(db.databaseFile()).constData(), &other), SQLITE_OK);
    const auto otherRuns = [other](const char* sql) {
        return [other, sql] {
            return sqlite3_exec(other, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
        };
    };
    const auto oursRuns = [](const char* sql) { return [sql] { return execSql(sql); }; };
    // A save waits for another program's lock; here not for long.
    sqlite3_busy_timeout(Database::handle(), 50);
    const struct {
        std::function<bool()> refuse, allow;
        QString why;
    } cases[] = {
        {otherRuns("BEGIN IMMEDIATE"), otherRuns("ROLLBACK"),
         QString::fromUtf8("otro programa está usando la base de datos")},
        {oursRuns("PRAGMA query_only = 1"), oursRuns("PRAGMA query_only = 0"),
         QString::fromUtf8("la base de datos es de solo lectura")},
    };
    for (const auto& c : cases) {
        DataControl grid;
        ASSERT_TRUE(grid.query("SELECT id_tor, nombre FROM torneo"));
        ASSERT_TRUE(c.refuse());
        Recordset& rs = grid.recordset();
        ASSERT_TRUE(rs.setValue(1, "dos"));
        EXPECT_FALSE(rs.Update());
        EXPECT_EQ(rs.lastError(), c.why);
        QString error;
        EXPECT_FALSE(execSql("INSERT INTO torneo (id_tor) VALUES ('B')", {}, &error));
        EXPECT_EQ(error, c.why);
        rs.CancelUpdate();
        ASSERT_TRUE(c.allow());
        EXPECT_EQ(testing_support::sqlRows("SELECT id_tor || nombre FROM torneo"),
                  QStringList({"Auno"}));
    }
    sqlite3_close(other);
}
