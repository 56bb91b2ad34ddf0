#include "sheets/EventSheets.h"

#include "platform/report/LayoutFile.h"
#include "sheets/ReportData.h"
#include "shell/Translation.h"

#include <QFileInfo>

namespace sheets {

QString EventSheet::layoutFile() const
{
    return QStringLiteral(":/sheets/layouts/%1.json").arg(report);
}

const ReportCommand& EventSheet::dataCommand() const
{
    return *reportCommand(command);
}

const std::vector<EventSheet>& eventSheets()
{
    static const std::vector<EventSheet> all = [] {
        std::vector<EventSheet> list;
        for (const auto& [type, stem] : {
                 std::pair{"VELOCIDAD", "Vel"},
                 std::pair{"OBSTACULO", "Obs"},
                 std::pair{"SALTO VIENTO", "Sal_Vie"},
                 std::pair{"SALTO", "Sal"},
                 std::pair{"LANZAMIENTO", "Lan"},
                 std::pair{"Marcha", "Mar"},
                 std::pair{"Posta", "Pos"},
                 std::pair{"Combinada", "Com"},
                 std::pair{"Prueba Calle", "Pru_Cal"},
                 std::pair{"Marathon", "Mara"},
                 std::pair{"Campo a Traves", "Cro_Cou"},
             }) {
            const QString s = QString::fromLatin1(stem);
            list.push_back({QString::fromLatin1(type), s, QStringLiteral("Rep_") + s,
                            QStringLiteral("Dat_%1_x_Tor_Pru").arg(s)});
        }
        return list;
    }();
    return all;
}

const EventSheet* sheetForEventType(const QString& eventType)
{
    for (const EventSheet& sheet : eventSheets()) {
        if (sheet.eventType == eventType)
            return &sheet;
    }
    return nullptr;
}

std::optional<platform::report::Report> openSheet(const EventSheet& sheet, QString* error)
{
    if (!QFileInfo::exists(sheet.layoutFile())) {
        if (error)
            *error = shell::Rut_Traducir_Con(QString::fromUtf8("La planilla %1 todavía no existe."),
                                             {sheet.report});
        return std::nullopt;
    }
    const platform::report::Layout* layout =
        platform::report::storedLayout(sheet.layoutFile(), error);
    if (!layout)
        return std::nullopt;
    return platform::report::Report(*layout);
}

} // namespace sheets
