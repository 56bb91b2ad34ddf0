#pragma once

#include <QString>

class QWidget;

namespace platform::workbook {

// Workbooks are read as .xlsx or .xls and written as .xlsx: the file dialogs' filters, in
// the interface language.
QString readFilter();
QString writeFilter();

// The workbook to read, through the file dialog seam; "" when the user cancelled.
QString chooseWorkbookToRead(QWidget* parent, const QString& caption, const QString& folder);

// The path to write a workbook to, through the file dialog seam, ending in ".xlsx"
// ("puntos" and "puntos.xls" become "puntos.xlsx"); "" when the user cancelled.
QString chooseWorkbookToWrite(QWidget* parent, const QString& caption, const QString& folder);

// `path` ending in ".xlsx": added, or put in place of ".xls".
QString withWorkbookExtension(const QString& path);

} // namespace platform::workbook
