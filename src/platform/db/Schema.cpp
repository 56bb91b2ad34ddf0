#include "platform/db/Schema.h"

#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "platform/ui/TypingLimit.h"

#include <QSqlQuery>
#include <algorithm>
#include <sqlite3.h>

namespace platform::schema {

const QString kText = QStringLiteral("TEXT COLLATE NOCASE");
const QString kInteger = QStringLiteral("INTEGER");

namespace {

const QString kAutoNumber = QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");

// A text column that no window bounds: as long as the Access text column it stands for.
constexpr int kAccessText = kStoredText;

std::vector<Column> texts(std::initializer_list<const char*> names)
{
    std::vector<Column> out;
    for (const char* n : names)
        out.push_back({QString::fromUtf8(n), kText, kAccessText});
    return out;
}

Column number(const char* name)
{
    return {QString::fromUtf8(name), kInteger, kNumber};
}

// The columns' own limits over the default of texts(): a length, or kMemo.
void limit(std::vector<Column>& columns, std::initializer_list<std::pair<const char*, int>> limits)
{
    for (const auto& [name, length] : limits) {
        const QString wanted = QString::fromUtf8(name);
        const auto it = std::find_if(columns.begin(), columns.end(),
                                     [&wanted](const Column& c) { return c.name == wanted; });
        Q_ASSERT(it != columns.end());
        if (it != columns.end())
            it->maxLength = length;
    }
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

// The limits of the team codes: the athletes window and the reference grids take five
// characters, the entries' own boxes seven.
constexpr int kAthleteCode = 5;
constexpr int kEntryCode = 7;
// A mark as a result box takes it; a bib as the bib boxes do.
constexpr int kMark = 15;
constexpr int kBib = 4;
// A date written dd/mm/yyyy.
constexpr int kDate = 10;

Table torneo()
{
    auto cols =
        texts({"id_tor", "nombre", "lugar", "pais", "inicio", "fin", "organiza", "fiscaliza",
               "mayores", "juveniles", "menores", "cadetes", "Infantiles", "pre_infantiles"});
    cols.push_back(number("total_masculino"));
    cols.push_back(number("total_femenino"));
    append(cols, texts({"tipo_nivel", "tipo_equipo", "Automatico", "pista_cubierta",
                        "Prueba_del_Torneo", "Sub_23", "archivo", "otr",
                        // Added to older files at start-up, in this order.
                        "web", "email", "controlpista", "horario", "vivo"}));
    cols.push_back(number("atletas_x_prueba"));
    cols.push_back({"wma", kText, 10});
    // The place of a hand-entered mark takes 15 characters, a tournament's own 12.
    limit(cols, {{"nombre", 40},
                 {"lugar", 15},
                 {"inicio", kDate},
                 {"fin", kDate},
                 {"organiza", 38},
                 {"fiscaliza", 38},
                 {"Prueba_del_Torneo", kMemo},
                 {"archivo", 50}});
    return table("torneo", cols, {uniqueIndex("torneo", {"id_tor"})});
}

Table atleta()
{
    auto cols = texts({"id_atl",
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
                       "filtro_web"});
    // The athletes window's boxes.
    limit(cols, {{"nombre", 35},
                 {"direccion", 198},
                 {"telefono", 30},
                 {"e_mail", 50},
                 {"Dia", 2},
                 {"Mes", 2},
                 {"Año", 4},
                 {"pais", 5},
                 {"observacion", kMemo},
                 {"Club", kAthleteCode},
                 {"asociacion", kAthleteCode},
                 {"federacionpro", kAthleteCode},
                 {"federacionnac", kAthleteCode},
                 {"Num_dni", 20},
                 {"Tipo_dni", 7},
                 {"Lugar_Nacimiento", 30},
                 {"Vencimiento_Pasaporte", kDate},
                 {"Pasaporte", 30},
                 {"Localidad", 30},
                 {"CP", 10},
                 {"Provincia", 30},
                 {"Fax", 30},
                 {"Ocupacion", 58},
                 {"Nombre_Padre", 50},
                 {"Nombre_Madre", 50},
                 {"Nombre_Entrenador", 50},
                 {"calzado", 5},
                 {"body", 5},
                 {"buzo", 5},
                 {"altura", 4},
                 {"peso", 5}});
    return table("atleta", cols,
                 {uniqueIndex("atleta", {"id_atl"}), plainIndex("atleta", {"nombre"}),
                  // Marks lists and rankings test each mark's athlete by sex and birth year
                  // and show the name and birth date: all from the index, never the row.
                  Index{QStringLiteral("ix_atleta_marcas"),
                        false,
                        {"id_atl", "sexo", QString::fromUtf8("Año"), "nombre", "Dia", "Mes"}}});
}

// The results window's boxes of an event's conditions and sheet comment, the course
// length, and the bar heights.
void eventLimits(std::vector<Column>& cols)
{
    const std::pair<const char*, int> boxes[] = {
        {"hora", 5},    {"marca_planilla", 49}, {"temperatura", 3}, {"viento", 4},
        {"humedad", 3}, {"presion", 5},         {"distancia", 12},  {"parciales", kMemo},
    };
    for (const auto& [name, length] : boxes) {
        const QString wanted = QString::fromUtf8(name);
        if (std::any_of(cols.cbegin(), cols.cend(),
                        [&wanted](const Column& c) { return c.name == wanted; }))
            limit(cols, {{name, length}});
    }
    for (Column& c : cols)
        if (c.name.startsWith(QLatin1String("Alt_")))
            c.maxLength = 4;
}

Table eventTable(const char* name, std::vector<Column> columns)
{
    const QString n = QString::fromUtf8(name);
    eventLimits(columns);
    // The marks browser and the records find an event's rows by its name.
    return table(name, std::move(columns), {uniqueIndex(n, {"id_pru"}), plainIndex(n, {"nombre"})});
}

std::vector<Table> eventTables()
{
    auto salto =
        texts({"id_pru", "ser_semi_final", "nombre", "categoria", "peso", "marca_planilla", "hora",
               "fecha", "combinada", "temperatura", "humedad", "presion", "secuencia"});
    for (int h = 1; h <= 18; ++h)
        salto.push_back({QStringLiteral("Alt_%1").arg(h), kText, kAccessText});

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

// Bib, team codes, marks and remark as the entries window, the results grids and the
// manual marks register take them: the entries window's remark box takes as many
// characters as a code, a relay's remark too.
void entryLimits(std::vector<Column>& cols)
{
    limit(cols, {{"numero", kBib},
                 {"Club", kEntryCode},
                 {"asociacion", kEntryCode},
                 {"federacionpro", kEntryCode},
                 {"federacionnac", kEntryCode},
                 {"mejor_marca", kMark},
                 {"marca", kMark},
                 {"observacion", kEntryCode}});
}

std::vector<Column> entryCommon()
{
    auto cols =
        texts({"id_pru", "id_atl", "id_tor", "numero", "Club", "asociacion", "federacionpro",
               "federacionnac", "mejor_marca", "marca", "puesto", "observacion"});
    entryLimits(cols);
    return cols;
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
    const std::vector<Column> laneAndPoints{number("Andanivel"), {"puntos", kText, 10}};

    auto salto =
        texts({"puntos", "viento", "pri", "seg", "ter", "cla", "cua", "qui", "sex", "vie_pri",
               "vie_seg", "vie_ter", "vie_cla", "vie_cua", "vie_qui", "vie_sex"});
    limit(salto, {{"puntos", 10},
                  {"viento", 5},
                  {"vie_pri", 5},
                  {"vie_seg", 5},
                  {"vie_ter", 5},
                  {"vie_cla", 5},
                  {"vie_cua", 5},
                  {"vie_qui", 5},
                  {"vie_sex", 5}});
    for (int h = 1; h <= 18; ++h)
        for (int k = 1; k <= 3; ++k)
            // The first attempt at the eighth height has always been spelled so.
            salto.push_back({h == 8 && k == 1 ? QStringLiteral("Atl_8_1")
                                              : QStringLiteral("Alt_%1_%2").arg(h).arg(k),
                             kText, kAccessText});

    auto lanzamiento = texts({"puntos", "pri", "seg", "ter", "cla", "cua", "qui", "sex"});
    limit(lanzamiento, {{"puntos", 10}});

    auto posta = texts({"id_pru", "id_tor", "id_atl_1", "id_atl_2", "id_atl_3", "id_atl_4",
                        "numero", "Nombre", "Club", "asociacion", "federacionpro", "federacionnac",
                        "mejor_marca", "marca", "puesto"});
    posta.push_back(number("Andanivel"));
    append(posta, texts({"observacion", "id_atl_5", "id_atl_6", "id_atl_7", "id_atl_8"}));
    entryLimits(posta);
    // "/" and each member's name: as long as eight names make it.
    limit(posta, {{"Nombre", kMemo}});

    auto combinadas = entryCommon();
    append(combinadas,
           texts({"nombre", "categoria", "marca_planilla", "detalle_combinada", "resumen"}));
    // Declared points under the mask "####"; the summary of the sub-events as long as they
    // make it.
    limit(combinadas, {{"mejor_marca", 4}, {"marca_planilla", 49}, {"resumen", kMemo}});

    return {
        entryTable("velocidad_medio_fondo_fondo_tor_atl", laneAndPoints),
        entryTable("obstaculo_tor_atl", laneAndPoints),
        entryTable("salto_tor_atl", salto),
        entryTable("lanzamiento_tor_atl", lanzamiento),
        entryTable("marcha_tor_atl", {{"puntos", kText, 10}}),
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

// A reference table with the typing limits of its grid, column by column.
Table referenceTable(const char* name, std::initializer_list<std::pair<const char*, int>> columns,
                     bool keyed = true)
{
    std::vector<Column> cols;
    for (const auto& [column, length] : columns)
        cols.push_back({QString::fromUtf8(column), kText, length});
    const QString n = QString::fromUtf8(name);
    std::vector<Index> indexes;
    if (keyed)
        indexes.push_back(uniqueIndex(n, {cols.front().name}));
    return table(name, cols, indexes);
}

// The tables of the data window ("Actualizar Datos"), each with its code (a place, a body, a
// coach, an occupation, a mail recipient: its name) first.
std::vector<Table> dataWindowTables()
{
    // A provincial federation's code doubles as a province, which its grid takes to 7.
    return {
        referenceTable("Club", {{"Id_Clu", kAthleteCode}, {"nombre", 119}}),
        referenceTable("Asociacion", {{"Id_Aso", kAthleteCode}, {"nombre", 119}}),
        referenceTable("Federacion_Provincial", {{"Id_Fed", 7}, {"nombre", 119}}),
        referenceTable("Federacion_Nacional", {{"Id_Fed", kAthleteCode}, {"nombre", 119}}),
        referenceTable("lugar", {{"nombre", 13}, {"Informacion", 254}}),
        referenceTable("organizador_fiscalizador", {{"nombre", 38}, {"descripcion", 119}}),
        referenceTable("Tipo_Documento", {{"id_tip", 6}, {"descripcion", 59}}),
        referenceTable("localidad", {{"Id_Loc", 7}, {"Nombre", 119}}),
        referenceTable("Codigo_Postal", {{"id_Cod", 11}, {"descripcion", 59}}),
        referenceTable("Entrenador", {{"nombre", 28}, {"descripcion", 119}}),
        referenceTable("Ocupacion", {{"nombre", 51}}),
        referenceTable(
            "email", {{"nombre", 28}, {"seleccion", 2}, {"direccion", 49}, {"texto", 119}}, false),
    };
}

std::vector<Table> buildTables()
{
    std::vector<Table> all{torneo(), atleta()};
    for (auto& t : eventTables())
        all.push_back(std::move(t));
    for (auto& t : entryTables())
        all.push_back(std::move(t));
    for (auto& t : dataWindowTables())
        all.push_back(std::move(t));

    // The password column holds its hash.
    all.push_back(referenceTable(
        "usuario", {{"Id_Usuario", 15}, {"Contraseña", kAccessText}, {"Perfil", kAccessText}}));
    all.push_back(table("Visor",
                        {{"id", kAutoNumber, kNumber},
                         {"Fecha_hora", kText, kAccessText},
                         {"Nombre", kText, kAccessText},
                         {"Usuario", kText, kAccessText}},
                        {plainIndex("Visor", {"Fecha_hora"})}));
    all.push_back(table("Claves", texts({"Id"})));
    auto parametro = texts({"titulo_sistema", "logo", "idioma"});
    limit(parametro, {{"titulo_sistema", 200}});
    all.push_back(table("parametro", parametro));
    all.push_back(
        table("PruebaCombinada",
              {{"Prueba", kText, kAccessText}, {"marca", kText, kAccessText}, number("punto")}));
    all.push_back(
        table("dudaz2018",
              {{"nombre", kText, kAccessText}, {"marca", kText, kAccessText}, number("puntos")}));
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

QStringList rowKey(QStringView table)
{
    // An athlete's entry is the key of its unique index; a relay team has no such index. A
    // row of the data window is its code, which the mail recipients hold without an index.
    static const std::vector<std::pair<QString, QStringList>> keys = [] {
        const QStringList team{"id_pru", "id_tor", "id_atl_1", "id_atl_2", "id_atl_3", "id_atl_4"};
        std::vector<std::pair<QString, QStringList>> all;
        for (const Table& t : entryTables()) {
            const auto unique = std::find_if(t.indexes.begin(), t.indexes.end(),
                                             [](const Index& ix) { return ix.unique; });
            all.emplace_back(t.name, unique != t.indexes.end() ? unique->columns : team);
        }
        for (const Table& t : dataWindowTables())
            all.emplace_back(t.name, QStringList{t.columns.front().name});
        return all;
    }();
    for (const auto& [name, key] : keys)
        if (name.compare(table, Qt::CaseInsensitive) == 0)
            return key;
    return {};
}

namespace {

// A column the program defines, its names compared as SQLite compares them.
const Column* findColumn(QStringView table, QStringView column)
{
    const Table* t = findTable(table);
    if (!t)
        return nullptr;
    for (const Column& c : t->columns)
        if (c.name.compare(column, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

bool fitsCharacters(const QString& value, std::optional<int> limit)
{
    if (!limit)
        return false;
    // Free text takes what it is stored with; a number any length.
    if (*limit == kMemo)
        limit = kStoredMemo;
    // No character is shorter than one code unit: a short text needs no counting.
    return *limit < 0 || value.size() <= *limit || characterCount(value) <= *limit;
}

} // namespace

std::optional<int> maxLength(QStringView table, QStringView column)
{
    const Column* c = findColumn(table, column);
    return c ? std::optional<int>(c->maxLength) : std::nullopt;
}

bool fitsColumn(QStringView table, QStringView column, const QString& value)
{
    return fitsCharacters(value, maxLength(table, column));
}

int storedBound(const Column& column)
{
    switch (column.maxLength) {
    case kNumber:
        return kNumber;
    case kMemo:
        return kStoredMemo;
    default:
        return kStoredText;
    }
}

std::optional<int> storedBound(QStringView table, QStringView column)
{
    const Column* c = findColumn(table, column);
    return c ? std::optional<int>(storedBound(*c)) : std::nullopt;
}

bool fitsStored(QStringView table, QStringView column, const QString& value)
{
    return fitsCharacters(value, storedBound(table, column));
}

bool fitsLength(QByteArrayView utf8, int limit)
{
    if (limit == kMemo)
        limit = kStoredMemo;
    // No character is shorter than a byte.
    if (limit < 0 || utf8.size() <= limit)
        return true;
    // A beginning long enough for the limit's characters in any script, longer while the
    // characters it holds are within the limit: all of them but the last, which may go on
    // past the cut, are characters of the whole value.
    qsizetype bytes = std::min<qsizetype>(utf8.size(), 8 * (qsizetype(limit) + 1));
    for (;;) {
        const qsizetype count = characterCount(QString::fromUtf8(utf8.first(bytes)));
        if (bytes == utf8.size())
            return count <= limit;
        if (count - 1 > limit)
            return false;
        bytes = std::min<qsizetype>(utf8.size(), bytes * 2);
    }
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
    for (const Column& c : existingColumnTypes(db, table))
        names << c.name;
    return names;
}

std::vector<Column> existingColumnTypes(QSqlDatabase db, const QString& table)
{
    std::vector<Column> columns;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table))))
        return columns;
    sqlite3* handle = Database::handleOf(db);
    while (q.next()) {
        Column c{q.value(1).toString(), q.value(2).toString()};
        // The type alone would lose the column's collation (NOCASE on every text column).
        const char* collation = nullptr;
        if (handle &&
            sqlite3_table_column_metadata(handle, nullptr, table.toUtf8().constData(),
                                          c.name.toUtf8().constData(), nullptr, &collation, nullptr,
                                          nullptr, nullptr) == SQLITE_OK &&
            collation && qstricmp(collation, "BINARY") != 0)
            c.type += QStringLiteral(" COLLATE ") + QString::fromUtf8(collation);
        columns.push_back(std::move(c));
    }
    return columns;
}

bool ensure(QSqlDatabase db, QString* error, QStringList* warnings)
{
    const bool fresh = existingColumns(db, QStringLiteral("torneo")).isEmpty();
    Transaction tx(db);
    if (!tx.isActive()) {
        if (error)
            *error = tx.failure();
        return false;
    }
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
