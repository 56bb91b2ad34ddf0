#pragma once

#include "platform/report/Report.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace sheets {

struct ReportCommand;

// The event sheets: for each event type that has one, its layout, the command that feeds
// it and the names of its five sections (page header, event header, entrant rows,
// closing rows, page footer).
struct EventSheet {
    QString eventType; // as FormMen().AuxTabla holds it: "VELOCIDAD", "Posta"...
    QString stem;      // "Vel"
    QString report;    // "Rep_Vel"
    QString command;   // "Dat_Vel_x_Tor_Pru"

    QString header() const { return command + QStringLiteral("_Header"); }
    QString detail() const { return QStringLiteral("Dat_%1_Detail").arg(stem); }
    QString footer() const { return command + QStringLiteral("_Footer"); }
    // Where its layout is kept.
    QString layoutFile() const;
    const ReportCommand& dataCommand() const;
};

const std::vector<EventSheet>& eventSheets();
// The sheet of an event type, compared exactly; nullptr for a type without one.
const EventSheet* sheetForEventType(const QString& eventType);

// A new run of the sheet, starting from its stored layout. Nothing, with the reason,
// while the sheet's layout is missing or cannot be read.
std::optional<platform::report::Report> openSheet(const EventSheet& sheet,
                                                  QString* error = nullptr);

} // namespace sheets
