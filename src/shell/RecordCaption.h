#pragma once

#include <QString>

namespace shell {

// Caption of a browsing window (Movi_Reg): the title alone when no row is current,
// otherwise the title, a blank, the 1-based position, "/" and the row count, each number
// written with one leading blank: "Usuarios  1/ 3".
QString recordCaption(const QString& title, int position, int count);

} // namespace shell
