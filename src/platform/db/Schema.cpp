#include "platform/db/Schema.h"

#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"

#include <QSqlQuery>

namespace platform::schema {

const QString kText = QStringLiteral("TEXT COLLATE NOCASE");
const QString kInteger = QStringLiteral("INTEGER");

namespace {

const QString kAutoNumber = QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");

std::vector<Column> texts(std::initializer_list<const char*> names)
{
    std::vector<Column> out;
    for (const char* n : names)
        out.push_back({QString::fromUtf8(n), kText});
    return out;
}

void append(std::vector<Column>& to, const std::vector<Column>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

Table table(const char* name, std::vector<Column> columns, std::vector<Index> indexes = {})
{
    return {QString::fromUtf8(name), std::move(columns), std::move(indexes)};
}

Index uniqueIndex(const QString& table, const QStringList& columns)
{
    return {QStringLiteral("ux_%1_%2").arg(table.toLower(), columns.join(u'_').toLower()), true,
            columns};
}

Index plainIndex(const QString& table, const QStringList& columns)
{
    return {QStringLiteral("ix_%1_%2").arg(table.toLower(), columns.join(u'_').toLower()), false,
            columns};
}

Table torneo()
{
    auto cols =
        texts({"id_tor", "nombre", "lugar", "pais", "inicio", "fin", "organiza", "fiscaliza",
               "mayores", "juveniles", "menores", "cadetes", "Infantiles", "pre_infantiles"});
    cols.push_back({"total_masculino", kInteger});
    cols.push_back({"total_femenino", kInteger});
    append(cols, texts({"tipo_nivel", "tipo_equipo", "Automatico", "pista_cubierta",
                        "Prueba_del_Torneo", "Sub_23", "archivo", "otr",
                        // Added to older files at start-up, in this order.
                        "web", "email", "controlpista", "horario", "vivo"}));
    cols.push_back({"atletas_x_prueba", kInteger});
    cols.push_back({"wma", kText});
    return table("torneo", cols, {uniqueIndex("torneo", {"id_tor"})});
}

Table atleta()
{
    return table("atleta",
                 texts({"id_atl",
                        "nombre",
                        "direccion",
                        "telefono",
                        "e_mail",
                        "sexo",
                        "Dia",
                        "Mes",
                        "Año",
                        "pais",
                        "observacion",
                        "foto",
                        "Club",
                        "asociacion",
                        "federacionpro",
                        "federacionnac",
                        "Num_dni",
                        "Tipo_dni",
                        "Lugar_Nacimiento",
                        "Vencimiento_Pasaporte",
                        "Pasaporte",
                        "Localidad",
                        "CP",
                        "Provincia",
                        "Fax",
                        "Ocupacion",
                        "Nombre_Padre",
                        "Nombre_Madre",
                        "Nombre_Entrenador",
                        "calzado",
                        "body",
                        "buzo",
                        "altura",
                        "peso",
                        "filtro_web"}),
                 {uniqueIndex("atleta", {"id_atl"}), plainIndex("atleta", {"nombre"}),
                  // Marks lists and rankings test each mark's athlete by sex and birth year
                  // and show the name and birth date: all from the index, never the row.
                  Index{QStringLiteral("ix_atleta_marcas"),
                        false,
                        {"id_atl", "sexo", QString::fromUtf8("Año"), "nombre", "Dia", "Mes"}}});
}

Table eventTable(const char* name, std::vector<Column> columns)
{
    const QString n = QString::fromUtf8(name);
    // The marks browser and the records find an event's rows by its name.
    return table(name, std::move(columns), {uniqueIndex(n, {"id_pru"}), plainIndex(n, {"nombre"})});
}

std::vector<Table> eventTables()
{
    auto salto =
        texts({"id_pru", "ser_semi_final", "nombre", "categoria", "peso", "marca_planilla", "hora",
               "fecha", "combinada", "temperatura", "humedad", "presion", "secuencia"});
    for (int h = 1; h <= 18; ++h)
        salto.push_back({QStringLiteral("Alt_%1").arg(h), kText});

    const auto course =
        texts({"id_pru", "nombre", "distancia", "crono", "categoria", "fecha", "hora",
               "marca_planilla", "temperatura", "humedad", "presion", "combinada"});
    return {
        eventTable("velocidad_medio_fondo_fondo",
                   texts({"id_pru", "ser_semi_final", "nombre", "crono", "categoria",
                          "marca_planilla", "fecha", "hora", "combinada", "temperatura", "viento",
                          "humedad", "presion", "parciales"})),
        eventTable("obstaculo", texts({"id_pru", "ser_semi_final", "nombre", "crono", "altura",
                                       "categoria", "fecha", "combinada", "hora", "marca_planilla",
                                       "temperatura", "viento", "humedad", "presion"})),
        eventTable("salto", salto),
        eventTable("lanzamiento", texts({"id_pru", "ser_semi_final", "nombre", "hora", "peso",
                                         "fecha", "categoria", "marca_planilla", "temperatura",
                                         "combinada", "humedad", "presion", "secuencia"})),
        eventTable("marcha", texts({"id_pru", "nombre", "distancia", "pista_calle", "crono",
                                    "fecha", "hora", "categoria", "marca_planilla", "temperatura",
                                    "humedad", "presion", "combinada"})),
        eventTable("posta", texts({"id_pru", "ser_semi_final", "nombre", "crono", "categoria",
                                   "fecha", "hora", "marca_planilla", "temperatura", "humedad",
                                   "presion", "combinada"})),
        eventTable("prueba_de_calle", course),
        eventTable("marathon", course),
        eventTable("Campo_a_Traves", course),
    };
}

std::vector<Column> entryCommon()
{
    return texts({"id_pru", "id_atl", "id_tor", "numero", "Club", "asociacion", "federacionpro",
                  "federacionnac", "mejor_marca", "marca", "puesto", "observacion"});
}

Table entryTable(const char* name, const std::vector<Column>& extra)
{
    auto cols = entryCommon();
    append(cols, extra);
    const QString n = QString::fromUtf8(name);
    return table(name, cols,
                 {uniqueIndex(n, {"id_pru", "id_atl", "id_tor"}),
                  plainIndex(n, {"id_tor", "numero"}), plainIndex(n, {"id_atl"})});
}

std::vector<Table> entryTables()
{
    const std::vector<Column> laneAndPoints{{"Andanivel", kInteger}, {"puntos", kText}};

    auto salto =
        texts({"puntos", "viento", "pri", "seg", "ter", "cla", "cua", "qui", "sex", "vie_pri",
               "vie_seg", "vie_ter", "vie_cla", "vie_cua", "vie_qui", "vie_sex"});
    for (int h = 1; h <= 18; ++h)
        for (int k = 1; k <= 3; ++k)
            // The first attempt at the eighth height has always been spelled so.
            salto.push_back({h == 8 && k == 1 ? QStringLiteral("Atl_8_1")
                                              : QStringLiteral("Alt_%1_%2").arg(h).arg(k),
                             kText});

    auto posta = texts({"id_pru", "id_tor", "id_atl_1", "id_atl_2", "id_atl_3", "id_atl_4",
                        "numero", "Nombre", "Club", "asociacion", "federacionpro", "federacionnac",
                        "mejor_marca", "marca", "puesto"});
    posta.push_back({"Andanivel", kInteger});
    append(posta, texts({"observacion", "id_atl_5", "id_atl_6", "id_atl_7", "id_atl_8"}));

    auto combinadas = entryCommon();
    append(combinadas,
           texts({"nombre", "categoria", "marca_planilla", "detalle_combinada", "resumen"}));

    return {
        entryTable("velocidad_medio_fondo_fondo_tor_atl", laneAndPoints),
        entryTable("obstaculo_tor_atl", laneAndPoints),
        entryTable("salto_tor_atl", salto),
        entryTable("lanzamiento_tor_atl",
                   texts({"puntos", "pri", "seg", "ter", "cla", "cua", "qui", "sex"})),
        entryTable("marcha_tor_atl", texts({"puntos"})),
        entryTable("prueba_de_calle_tor_atl", {}),
        entryTable("marathon_tor_atl", {}),
        entryTable("Campo_a_Traves_tor_atl", {}),
        table("posta_tor_atl", posta,
              // An athlete's relays: each of the four members who ran is looked up alone.
              {plainIndex("posta_tor_atl", {"id_pru"}), plainIndex("posta_tor_atl", {"id_tor"}),
               plainIndex("posta_tor_atl", {"id_atl_1"}), plainIndex("posta_tor_atl", {"id_atl_2"}),
               plainIndex("posta_tor_atl", {"id_atl_3"}),
               plainIndex("posta_tor_atl", {"id_atl_4"})}),
        table("combinadas_tor_atl", combinadas,
              {uniqueIndex("combinadas_tor_atl", {"id_pru", "id_atl", "id_tor"}),
               plainIndex("combinadas_tor_atl", {"id_tor", "numero"}),
               plainIndex("combinadas_tor_atl", {"id_atl"}),
               plainIndex("combinadas_tor_atl", {"nombre"})}),
    };
}

Table referenceTable(const char* name, std::initializer_list<const char*> columns,
                     bool keyed = true)
{
    auto cols = texts(columns);
    const QString n = QString::fromUtf8(name);
    std::vector<Index> indexes;
    if (keyed)
        indexes.push_back(uniqueIndex(n, {cols.front().name}));
    return table(name, cols, indexes);
}

std::vector<Table> buildTables()
{
    std::vector<Table> all{torneo(), atleta()};
    for (auto& t : eventTables())
        all.push_back(std::move(t));
    for (auto& t : entryTables())
        all.push_back(std::move(t));

    all.push_back(referenceTable("Club", {"Id_Clu", "nombre"}));
    all.push_back(referenceTable("Asociacion", {"Id_Aso", "nombre"}));
    all.push_back(referenceTable("Federacion_Provincial", {"Id_Fed", "nombre"}));
    all.push_back(referenceTable("Federacion_Nacional", {"Id_Fed", "nombre"}));
    all.push_back(referenceTable("lugar", {"nombre", "Informacion"}));
    all.push_back(referenceTable("organizador_fiscalizador", {"nombre", "descripcion"}));
    all.push_back(referenceTable("Tipo_Documento", {"id_tip", "descripcion"}));
    all.push_back(referenceTable("localidad", {"Id_Loc", "Nombre"}));
    all.push_back(referenceTable("Codigo_Postal", {"id_Cod", "descripcion"}));
    all.push_back(referenceTable("Entrenador", {"nombre", "descripcion"}));
    all.push_back(referenceTable("Ocupacion", {"nombre"}));
    all.push_back(referenceTable("email", {"nombre", "seleccion", "direccion", "texto"}, false));

    all.push_back(referenceTable("usuario", {"Id_Usuario", "Contraseña", "Perfil"}));
    all.push_back(
        table("Visor",
              {{"id", kAutoNumber}, {"Fecha_hora", kText}, {"Nombre", kText}, {"Usuario", kText}},
              {plainIndex("Visor", {"Fecha_hora"})}));
    all.push_back(table("Claves", texts({"Id"})));
    all.push_back(table("parametro", texts({"titulo_sistema", "logo", "idioma"})));
    all.push_back(
        table("PruebaCombinada", {{"Prueba", kText}, {"marca", kText}, {"punto", kInteger}}));
    all.push_back(table("dudaz2018", {{"nombre", kText}, {"marca", kText}, {"puntos", kInteger}}));
    // Kept empty: the reduced copies drop them by name.
    all.push_back(table("Foto", texts({"id"})));
    all.push_back(table("grafico", texts({"id"})));
    all.push_back(table("UsuarioIncripcion", texts({"id"})));
    return all;
}

QString quoted(const QString& identifier)
{
    return u'"' + QString(identifier).replace(u'"', QLatin1String("\"\"")) + u'"';
}

} // namespace

QStringList Table::columnNames() const
{
    QStringList names;
    for (const auto& c : columns)
        names << c.name;
    return names;
}

const Column* Table::column(QStringView columnName) const
{
    for (const auto& c : columns)
        if (c.name == columnName)
            return &c;
    return nullptr;
}

const std::vector<Table>& tables()
{
    static const std::vector<Table> all = buildTables();
    return all;
}

const Table* findTable(QStringView name)
{
    for (const auto& t : tables())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

QString createTableSql(const Table& table)
{
    QStringList defs;
    for (const auto& c : table.columns)
        defs << quoted(c.name) + u' ' + c.type;
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
        .arg(quoted(table.name), defs.join(QLatin1String(", ")));
}

QString createIndexSql(const Table& table, const Index& index)
{
    QStringList cols;
    for (const auto& c : index.columns)
        cols << quoted(c);
    return QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (%4)")
        .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(), quoted(index.name),
             quoted(table.name), cols.join(QLatin1String(", ")));
}

QStringList existingColumns(QSqlDatabase db, const QString& table)
{
    QStringList names;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table))))
        return names;
    while (q.next())
        names << q.value(1).toString();
    return names;
}

bool ensure(QSqlDatabase db, QString* error, QStringList* warnings)
{
    const bool fresh = existingColumns(db, QStringLiteral("torneo")).isEmpty();
    Transaction tx(db);
    for (const auto& t : tables()) {
        if (!execSql(db, createTableSql(t), {}, error))
            return false;
    }
    if (fresh) {
        if (!execSql(db,
                     QStringLiteral("INSERT INTO parametro (titulo_sistema, logo, idioma) "
                                    "VALUES (?, NULL, ?)"),
                     {QStringLiteral("Velmarok"), QStringLiteral("Español")}, error) ||
            !execSql(db,
                     QStringLiteral("INSERT INTO usuario (Id_Usuario, \"Contraseña\", Perfil) "
                                    "VALUES (?, NULL, ?)"),
                     {QStringLiteral("ADMINISTRADOR"), QStringLiteral("Administrador")}, error))
            return false;
    }
    if (!tx.commit(error))
        return false;

    // Each index on its own: an older file whose rows break a unique index still opens.
    for (const auto& t : tables()) {
        for (const auto& ix : t.indexes) {
            QString why;
            if (!execSql(db, createIndexSql(t, ix), {}, &why) && warnings)
                *warnings << ix.name + QLatin1String(": ") + why;
        }
    }
    return true;
}

} // namespace platform::schema
