#include "athletes/AthleteRecord.h"

#include "platform/db/Schema.h"

namespace athletes {
namespace {

struct BoxColumn {
    const char* column;
    int length;
};

// Indexed by box number.
const BoxColumn kBoxes[kBoxCount] = {
    {"id_atl", 255},
    {"nombre", 35},
    {"direccion", 198},
    {"pais", 5},
    {"Dia", 2},
    {"Año", 4},
    {"telefono", 30},
    {"e_mail", 50},
    {"observacion", 0},
    {"foto", 255},
    {"Mes", 2},
    {"asociacion", 5},
    {"federacionpro", 5},
    {"federacionnac", 5},
    {"Num_dni", 20},
    {"Tipo_dni", 7},
    {"buzo", 5},
    {"body", 5},
    {"calzado", 5},
    {"peso", 5},
    {"altura", 4},
    {"Lugar_Nacimiento", 30},
    {"Pasaporte", 30},
    {"Localidad", 30},
    {"CP", 10},
    {"Provincia", 30},
    {"Fax", 30},
    {"Ocupacion", 58},
    {"Nombre_Entrenador", 50},
    {"Nombre_Padre", 50},
    {"Nombre_Madre", 50},
    {"Club", 5},
    {"Vencimiento_Pasaporte", 10},
};

} // namespace

const QStringList& atletaColumns()
{
    static const QStringList columns = platform::schema::findTable(u"atleta")->columnNames();
    return columns;
}

QString boxColumn(int box)
{
    if (box < 0 || box >= kBoxCount)
        return {};
    return QString::fromUtf8(kBoxes[box].column);
}

int boxMaxLength(int box)
{
    if (box < 0 || box >= kBoxCount)
        return 0;
    return kBoxes[box].length;
}

bool isTeamCodeBox(int box)
{
    return box == BoxClub || box == BoxAssociation || box == BoxProvincialFederation ||
           box == BoxNationalFederation;
}

QString athleteKey(const QString& country, const QString& document)
{
    return country + u'-' + document;
}

bool isEmptyRequired(const QString& text)
{
    return text < QString(30, u' ');
}

const QList<RequiredField>& requiredFields()
{
    static const QList<RequiredField> fields{
        {BoxName, "Debe Completar el Apellido y Nombre"},
        {kSexBox, "Debe Completar el Sexo"},
        {BoxDocument, QString::fromUtf8("Debe Completar el Nº de Documento")},
        {BoxYear, QString::fromUtf8("Debe Completar el Año")},
        {BoxDocumentType, "Debe Completar el Tipo de Documento"},
        {BoxClub, "Debe Completar el Club"},
        {BoxAssociation, QString::fromUtf8("Debe Completar la Asociación")},
        {BoxProvincialFederation, QString::fromUtf8("Debe Completar la Federación Provincial")},
        {BoxNationalFederation, QString::fromUtf8("Debe Completar la Federación Nacional")},
        {BoxCountry, QString::fromUtf8("Debe Completar el País")},
    };
    return fields;
}

std::optional<RequiredField> firstMissingRequired(const QHash<int, QString>& values)
{
    for (const RequiredField& f : requiredFields())
        if (isEmptyRequired(values.value(f.box)))
            return f;
    return std::nullopt;
}

} // namespace athletes
