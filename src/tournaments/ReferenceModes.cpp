#include "tournaments/ReferenceModes.h"

#include "platform/db/SqlMatch.h"
#include "shell/Translation.h"

#include <QHash>

namespace tournaments {
namespace {

ReferenceMode mode(int code, const char* table, const char* orderBy, const char* title,
                   int searchColumn, QList<int> limits)
{
    ReferenceMode m;
    m.code = code;
    m.table = QString::fromUtf8(table);
    m.columns = QStringLiteral("*");
    // A list in the order of its names shows them as a Spanish reader expects; a list in
    // the order of its codes keeps the order of the keys.
    const QString column = QString::fromUtf8(orderBy);
    m.orderBy = column == QLatin1String("nombre") ? platform::displayOrder(column) : column;
    m.title = QString::fromUtf8(title);
    m.searchColumn = searchColumn;
    m.typingLimits = std::move(limits);
    m.columnWidths = {2000, 8000};
    return m;
}

ReferenceMode replacing(ReferenceMode m, const char* teamColumn)
{
    m.replaces = true;
    m.teamColumn = QString::fromUtf8(teamColumn);
    return m;
}

ReferenceMode handingBack(ReferenceMode m, int column)
{
    m.handBackColumn = column;
    return m;
}

ReferenceMode lowerCaseAllowed(ReferenceMode m)
{
    m.upperCase = false;
    return m;
}

QHash<int, ReferenceMode> buildModes()
{
    const auto countries = mode(1, "Federacion_Nacional", "id_fed", "Países", 1, {5, 119});
    const auto organisers =
        mode(2, "organizador_fiscalizador", "nombre", "Organizadores", 1, {38, 119});
    const auto places = mode(4, "lugar", "nombre", "Siglas-Lugares", 1, {13, 254});
    const auto associations = mode(6, "Asociacion", "id_aso", "Asociaciones", 1, {5, 119});
    const auto provincial =
        mode(7, "Federacion_Provincial", "id_fed", "Federaciones Provinciales", 1, {5, 119});
    const auto national =
        mode(8, "Federacion_Nacional", "id_fed", "Federaciones Nacionales", 1, {5, 119});
    const auto coaches =
        lowerCaseAllowed(mode(10, "Entrenador", "nombre", "Entrenadores", 0, {28, 119}));
    auto localities = handingBack(mode(12, "localidad", "id_loc", "Localidades", 1, {7, 119}), 1);
    localities.columns = QStringLiteral("Id_Loc, Nombre");
    const auto provinces =
        handingBack(mode(13, "Federacion_Provincial", "id_fed", "Provincias", 1, {7, 119}), 1);
    const auto postcodes = mode(14, "Codigo_Postal", "id_Cod", "Código Postal", 1, {11, 59});
    const auto clubs = mode(16, "Club", "id_clu", "Clubes", 1, {5, 119});
    auto mail = lowerCaseAllowed(mode(25, "email", "nombre", "Email", 0, {28, 2, 49, 119}));
    mail.sends = true;
    mail.columnWidths = {4000, 2000, 4000};

    const auto ocupations = [] {
        auto m = mode(32, "Ocupacion", "nombre", "Ocupaciones", 0, {51});
        m.columnWidths = {10000};
        return m;
    }();
    const auto retitled = [](ReferenceMode m, const char* title) {
        m.title = QString::fromUtf8(title);
        return m;
    };

    const std::pair<int, ReferenceMode> all[] = {
        {1, countries},
        {2, organisers},
        {3, retitled(organisers, "Fiscalizadores")},
        {4, places},
        {6, replacing(associations, "asociacion")},
        {7, replacing(provincial, "federacionpro")},
        {8, replacing(national, "federacionnac")},
        {10, coaches},
        {12, localities},
        {13, provinces},
        {14, postcodes},
        {15, countries},
        {16, replacing(clubs, "Club")},
        {25, mail},
        {26, places},
        {27, places},
        {28, handingBack(localities, 0)},
        {29, retitled(organisers, "Organizadores-Fiscalizadores")},
        {30, postcodes},
        {31, mode(31, "Tipo_Documento", "id_tip", "Tipos de Documentos", 1, {6, 59})},
        {32, ocupations},
        {33, coaches},
        {35, clubs},
        {36, associations},
        {37, provincial},
        {38, national},
    };
    QHash<int, ReferenceMode> modes;
    for (const auto& [code, m] : all) {
        modes.insert(code, m);
        modes[code].code = code;
    }
    return modes;
}

} // namespace

QString ReferenceMode::selectSql() const
{
    return QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(columns, table, orderBy);
}

const ReferenceMode* referenceMode(int code)
{
    static const QHash<int, ReferenceMode> modes = buildModes();
    const auto it = modes.constFind(code);
    return it == modes.constEnd() ? nullptr : &it.value();
}

QString referenceRowRefusal(const QString& reason, const QString& code)
{
    if (reason.contains(QLatin1String("UNIQUE constraint failed")))
        return shell::Rut_Traducir_Con(QString::fromUtf8("ya existe una fila con el código %1"),
                                       {code});
    if (reason.contains(QLatin1String("NOT NULL constraint failed")))
        return shell::Rut_Traducir_Texto(QString::fromUtf8("la fila no tiene código"));
    return reason;
}

QString gatherMailRecipients(const QList<QVariantList>& rows)
{
    int marked = 0;
    for (const QVariantList& row : rows)
        if (row.value(1).isValid() && !row.value(1).isNull())
            ++marked;
    QString list;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QVariant mark = rows[i].value(1);
        if (mark.isNull() || mark.toString().isEmpty())
            continue;
        list += rows[i].value(2).toString();
        if (marked >= 2 && i != rows.size() - 1)
            list += u';';
    }
    return list;
}

} // namespace tournaments
