#include "shell/ColumnCaptions.h"

#include "platform/db/Schema.h"
#include "platform/workbook/ReadMessages.h"
#include "shell/Translation.h"

#include <QHash>
#include <QRegularExpression>

namespace shell {

QString captionOfColumn(const QString& column)
{
    // The words of the windows that show each column (the tournament, athletes and results
    // windows' labels and grids), by the column's name in any letter case.
    static const QHash<QString, QString> words = [] {
        const std::pair<const char*, const char*> named[] = {
            {"id_tor", "Clave del Torneo"},
            {"nombre", "Nombre"},
            {"lugar", "Siglas-lugar"},
            {"pais", "País"},
            {"inicio", "Fecha Inicio"},
            {"fin", "Fecha Fin"},
            {"organiza", "Organizador"},
            {"fiscaliza", "Fiscalizador"},
            {"mayores", "Mayores"},
            {"juveniles", "Juveniles"},
            {"menores", "Menores"},
            {"cadetes", "Cadetes"},
            {"Infantiles", "Infantiles"},
            {"pre_infantiles", "Pre Infantiles"},
            {"total_masculino", "Hombres"},
            {"total_femenino", "Mujeres"},
            {"tipo_nivel", "Nivel"},
            {"tipo_equipo", "Equipos"},
            {"Automatico", "Automatico"},
            {"pista_cubierta", "Pista Cubierta"},
            {"Prueba_del_Torneo", "Programa de pruebas del torneo"},
            {"Sub_23", "Categoría Sub 23"},
            {"archivo", "Archivo para Descargar"},
            {"otr", "Marathon"},
            {"web", "Website"},
            {"email", "Email"},
            {"controlpista", "Control de Pista"},
            {"horario", "Programa Horario"},
            {"vivo", "Vivo"},
            {"atletas_x_prueba", "Total de Atletas por prueba"},
            {"wma", "Categorías de veteranos"},
            {"sexo", "Sexo"},
            {"Dia", "Día"},
            {"Mes", "Mes"},
            {"Año", "Año"},
            {"observacion", "Observación"},
            {"foto", "Foto"},
            {"Club", "Club"},
            {"asociacion", "Asociación"},
            {"federacionpro", "Federación Provincial"},
            {"federacionnac", "Federación Nacional"},
            {"Pasaporte", "Pasaporte"},
            {"Localidad", "Localidad"},
            {"CP", "Código Postal"},
            {"Provincia", "Provincia"},
            {"Fax", "Fax"},
            {"Ocupacion", "Ocupación"},
            {"calzado", "Calzado"},
            {"body", "Body"},
            {"buzo", "Buzo"},
            {"altura", "Altura"},
            {"peso", "Peso"},
            {"id_pru", "Clave de la prueba"},
            {"crono", "Crono"},
            {"categoria", "Categoria"},
            {"marca_planilla", "Comentario en La Planilla"},
            {"fecha", "Fecha"},
            {"hora", "Hora"},
            {"combinada", "Combinada"},
            {"temperatura", "Temperatura"},
            {"viento", "Viento"},
            {"humedad", "Humedad"},
            {"presion", "Presión"},
            {"parciales", "Parciales"},
            {"secuencia", "Secuencia"},
            {"distancia", "Distancia"},
            {"pista_calle", "Pista o calle"},
            {"numero", "Numero"},
            {"marca", "Marca"},
            {"puesto", "Puesto"},
            {"puntos", "Puntos"},
            {"cla", "Mejor de los tres primeros intentos"},
            {"vie_cla", "Viento del mejor de los tres primeros intentos"},
            {"detalle_combinada", "Detalle por prueba"},
            {"resumen", "Resumen"},
        };
        QHash<QString, QString> out;
        for (const auto& [name, caption] : named)
            out.insert(QString::fromUtf8(name).toUpper(), QString::fromUtf8(caption));
        return out;
    }();
    // The six attempts of a throw or a jump and their winds.
    static const QStringList attempts{"PRI", "SEG", "TER", "CUA", "QUI", "SEX"};
    static const QRegularExpression height(QStringLiteral("^Alt_(\\d+)$"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression attempt(QStringLiteral("^A(?:lt|tl)_(\\d+)_(\\d+)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression member(QStringLiteral("^id_atl_(\\d+)$"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (const auto m = height.match(column); m.hasMatch())
        return shell::Rut_Traducir_Con(QStringLiteral("Altura %1"), {m.captured(1)});
    if (const auto m = attempt.match(column); m.hasMatch())
        return shell::Rut_Traducir_Con(QStringLiteral("Intento %2 en la altura %1"),
                                       {m.captured(1), m.captured(2)});
    if (const auto m = member.match(column); m.hasMatch())
        return shell::Rut_Traducir_Con(QStringLiteral("Integrante %1"), {m.captured(1)});
    const QString upper = column.toUpper();
    if (const qsizetype n = attempts.indexOf(upper); n >= 0)
        return shell::Rut_Traducir_Con(QStringLiteral("Intento %1"), {QString::number(n + 1)});
    if (upper.startsWith(QLatin1String("VIE_")))
        if (const qsizetype n = attempts.indexOf(upper.mid(4)); n >= 0)
            return shell::Rut_Traducir_Con(QStringLiteral("Viento del intento %1"),
                                           {QString::number(n + 1)});
    if (const auto found = words.constFind(upper); found != words.constEnd())
        return shell::Rut_Traducir_Texto(*found);
    return shell::columnCaption(column);
}

std::optional<QString> overStoredBound(const QString& table, const QString& column,
                                       const QString& value)
{
    if (platform::schema::fitsStored(table, column, value))
        return std::nullopt;
    return shell::Rut_Traducir_Con(
        QString::fromUtf8("el valor de «%1» pasa de %2 caracteres"),
        {captionOfColumn(column), platform::workbook::messages::countText(
                                      platform::schema::storedBound(table, column).value_or(0))});
}

} // namespace shell
