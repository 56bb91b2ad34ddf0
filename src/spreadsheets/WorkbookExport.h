#pragma once

#include "platform/workbook/Sheet.h"
#include "tournaments/Tournament.h"

#include <QString>
#include <functional>

namespace spreadsheets {

// The exports of the entries and report windows: each fills the first sheet of its
// template (a blank sheet without one) and saves it as the template's working copy,
// "<copy>.xlsx" in the fixed folder, which the desktop's spreadsheet program opens. The
// template itself is only read.

struct ExportFiles {
    QString templateName; // platform::files, without extension
    QString copyName;
};

// Writes the export's cells into the sheet; false with the reason when it cannot.
using SheetFill = std::function<bool(platform::workbook::Sheet& sheet, QString* error)>;

// Where an export's workbook is saved.
QString exportPath(const ExportFiles& files);

// Starts from the template, fills and saves the working copy. False, with the reason and
// the working copy left as it was, when the template cannot be read, the filling fails or
// the file cannot be written.
bool writeExport(const ExportFiles& files, const SheetFill& fill, QString* error);

// A value of the database as the exports write it: "-" when it is Null.
inline QString dashIfNull(const QString& value)
{
    return value.isNull() ? QStringLiteral("-") : value;
}

// The command: without a current tournament a notice and nothing written; a failure is
// shown with its reason; the saved workbook is opened, and when nothing can open it a
// notice names the file.
void runExport(const tournaments::Tournament& t, const ExportFiles& files, const SheetFill& fill);

} // namespace spreadsheets
