#pragma once

#include "platform/workbook/Sheet.h"

#include <QString>
#include <optional>

namespace platform::workbook {

// The template `name` (a file name without its extension, platform::files) in `folder`:
// name.xlsx when it exists, else name.xls; nothing when neither does.
std::optional<QString> findTemplate(const QString& folder, const QString& name);

// The sheet an export starts from. With a template: the values and the sheet name of its
// first sheet (its formats are not carried: the workbook is written anew); the template
// is copied over its working copy `workingCopyName` in the same folder, with the
// template's extension, when that name is given. Without a template: a blank sheet. The
// template itself is only read. Nothing, with the reason in `error`, when the template
// cannot be read or the copy fails.
std::optional<Sheet> startFromTemplate(const QString& folder, const QString& name,
                                       const QString& workingCopyName, QString* error);

} // namespace platform::workbook
