#include "shell/HelpTopics.h"

#include <QFile>

namespace shell {

const QList<HelpTopic>& helpTopics()
{
    static const QList<HelpTopic> topics{
        {QStringLiteral("Ingreso"), QStringLiteral("Ayuda - Ingreso"),
         QStringLiteral("ingreso.txt")},
        {QStringLiteral("Principal"), QStringLiteral("Ayuda - Menu Principal"),
         QStringLiteral("principal.txt")},
        {QStringLiteral("Torneos"), QStringLiteral("Ayuda - Torneos"),
         QStringLiteral("torneos.txt")},
        {QStringLiteral("Resultados"), QStringLiteral("Ayuda - Resultados"),
         QStringLiteral("resultados.txt")},
        {QStringLiteral("Inscripciones"), QStringLiteral("Ayuda - Inscripciones"),
         QStringLiteral("inscripciones.txt")},
        {QStringLiteral("Atletas"), QStringLiteral("Ayuda - Atletas"),
         QStringLiteral("atletas.txt")},
        {QStringLiteral("DetalleAtleta"), QStringLiteral("Ayuda - Historial de Marcas"),
         QStringLiteral("detalle_atleta.txt")},
        {QStringLiteral("AcercaDe"), QStringLiteral("Ayuda - Acerca De"),
         QStringLiteral("acerca_de.txt")},
        {QStringLiteral("Alturas"), QStringLiteral("Ayuda - Alturas"),
         QStringLiteral("alturas.txt")},
        {QStringLiteral("UbicacionFINISH"), QStringLiteral("Ayuda - Ubicación"),
         QStringLiteral("ubicacion_finish.txt")},
        {QStringLiteral("BuscarListas"), QStringLiteral("Ayuda - Buscar en menues Desplegables"),
         QStringLiteral("buscar_listas.txt")},
        {QStringLiteral("CambiarContraseña"), QStringLiteral("Ayuda - Cambiar Contraseña"),
         QStringLiteral("cambiar_contrasena.txt")},
        {QStringLiteral("Credencial"), QStringLiteral("Ayuda - Credenciales"),
         QStringLiteral("credencial.txt")},
        {QStringLiteral("ActualizarDatos"), QStringLiteral("Ayuda - Actualizar Datos"),
         QStringLiteral("actualizar_datos.txt")},
        {QStringLiteral("Marcas"), QStringLiteral("Ayuda - Marcas - Ranking - Records"),
         QStringLiteral("marcas.txt")},
        {QStringLiteral("Enviar"), QStringLiteral("Ayuda - Enviar Torneos"),
         QStringLiteral("enviar.txt")},
        {QStringLiteral("Actualizarmarcas"), QStringLiteral("Ayuda - Actualizar Marcas"),
         QStringLiteral("actualizar_marcas.txt")},
        {QStringLiteral("Series"), QStringLiteral("Ayuda - Series"), QStringLiteral("series.txt")},
        {QStringLiteral("Grafica"), QStringLiteral("Ayuda - Graficos Estadisticos"),
         QStringLiteral("grafica.txt")},
        {QStringLiteral("Personalizar"), QStringLiteral("Ayuda - Personalizar Sistema"),
         QStringLiteral("personalizar.txt")},
        {QStringLiteral("Secuencia"), QStringLiteral("Ayuda - Secuencias"),
         QStringLiteral("secuencia.txt")},
        {QStringLiteral("EnviarAtleta"), QStringLiteral("Ayuda - Enviar a Otra Serie"),
         QStringLiteral("enviar_atleta.txt")},
        {QStringLiteral("Usuarios"), QStringLiteral("Ayuda - Usuarios"),
         QStringLiteral("usuarios.txt")},
        {QStringLiteral("Visor"), QStringLiteral("Ayuda - Visor de Sucesos"),
         QStringLiteral("visor.txt")},
        {QStringLiteral("Reportes"), QStringLiteral("Ayuda - Informes"),
         QStringLiteral("reportes.txt")},
    };
    return topics;
}

const HelpTopic* findHelpTopic(const QString& key)
{
    for (const HelpTopic& topic : helpTopics())
        if (topic.key == key)
            return &topic;
    return nullptr;
}

QString helpText(const HelpTopic& topic)
{
    QFile file(QStringLiteral(":/shell/help/") + topic.file);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString lines = QString::fromUtf8(file.readAll());
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (lines.endsWith(u'\n'))
        lines.chop(1);
    QString text;
    for (const QString& line : lines.split(u'\n'))
        text += line + QStringLiteral("\r\n");
    return text;
}

} // namespace shell
