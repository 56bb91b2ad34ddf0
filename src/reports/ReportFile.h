#pragma once

#include <QString>
#include <optional>

namespace reports {

// Writes the report text as an RTF file, replacing any file of that name. False when the
// file cannot be written (the old file, if any, is then left as it was), with the system's
// reason in `why` (writeFault) when there is one.
bool saveReportFile(const QString& path, const QString& text, QString* why = nullptr);

// Reading a saved report back.
struct LoadedReport {
    enum Status { Missing, Unreadable, Read };
    Status status = Missing;
    QString text;
};
LoadedReport loadReportFile(const QString& path);

// "Guardar como...": the file a chosen name is written to and in which form. A name
// ending in ".txt" (any letter case) receives the plain text; any other name receives
// RTF and ends in ".RTF" (added when the name has another ending or none).
struct SaveAsTarget {
    QString path;
    bool plainText = false;
};
SaveAsTarget saveAsTarget(const QString& chosenName);
bool saveReportAs(const SaveAsTarget& target, const QString& text, QString* why = nullptr);

} // namespace reports
