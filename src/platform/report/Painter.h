#pragma once

#include "platform/report/PageRecord.h"

#include <QString>
#include <span>

class QPainter;
class QPaintDevice;
class QPagedPaintDevice;
class QPrinter;

namespace platform::report {

// Scales `painter` so that one unit is one twip on `device` (times `zoom`), from the
// sheet's top left corner.
void useTwips(QPainter& painter, const QPaintDevice& device, double zoom = 1.0);

// Draws one page of a record with a painter that works in twips.
void paintPage(QPainter& painter, const Page& page);

// The sheet of the record on a printer, for this job only: size and orientation from
// the record, margins left to the layout.
void setUpPrinter(QPrinter& printer, const PageRecord& record);

// Prints pages `from` to `to` (counting from 1; 0 for "to the last") on a printer or
// PDF writer already set up for the record's sheet. False with the reason when the
// device cannot be painted on.
bool printPages(const PageRecord& record, QPagedPaintDevice& device, QString* error = nullptr,
                int from = 1, int to = 0);

// Every page of the records, one record after the other, as one PDF file (each record on
// its own sheet). Written aside and put in place at the end: a failed export leaves no
// broken file.
bool writePdf(std::span<const PageRecord> records, const QString& filePath,
              QString* error = nullptr);
inline bool writePdf(const PageRecord& record, const QString& filePath, QString* error = nullptr)
{
    return writePdf(std::span<const PageRecord>(&record, 1), filePath, error);
}

} // namespace platform::report
