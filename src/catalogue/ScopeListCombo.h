#pragma once

#include <QString>

class QComboBox;

namespace catalogue {

// Refills the marks browser's scope list from the program's database and shows the
// default scope. The list's handlers are not run: the browser loads its grid itself once
// the list is ready. False (with the database's reason) when a table cannot be read; the
// list is then left empty.
bool Rut_Car_Lug_DetMar(QComboBox& List_lug, QString* error = nullptr);

} // namespace catalogue
