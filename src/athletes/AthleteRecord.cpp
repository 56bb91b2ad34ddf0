#include "athletes/AthleteRecord.h"

#include "platform/db/Schema.h"

namespace athletes {
namespace {

// The column of each box, by its place in the athletes table; indexed by box number.
constexpr int kBoxColumns[kBoxCount] = {0,  1,  2,  9,  6,  8,  3,  4,  10, 11, 7,
                                        13, 14, 15, 16, 17, 31, 30, 29, 33, 32, 18,
                                        20, 21, 22, 23, 24, 25, 28, 26, 27, 12, 19};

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
    return atletaColumns().at(kBoxColumns[box]);
}

int boxMaxLength(int box)
{
    if (box < 0 || box >= kBoxCount)
        return 0;
    // The register's one table of limits, which the imports obey too; the remarks, free
    // text, take what any writer stores there.
    const std::optional<int> length = platform::schema::maxLength(u"atleta", boxColumn(box));
    if (length == platform::schema::kMemo)
        return platform::schema::kStoredMemo;
    return length && *length > 0 ? *length : 0;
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

QString keyCountry(const QString& key)
{
    const qsizetype dash = key.indexOf(u'-');
    return dash < 0 ? QString() : key.left(dash);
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
