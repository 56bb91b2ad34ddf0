#pragma once

#include <QString>

class QWidget;

namespace maintenance {

// Rut_Sel_Dir, the folder choice of the tournament window's publishing copies: asks for
// a folder ("Seleccione el Directorio para guardar el archivo", translated), starting in
// `folder` when it names one. A chosen folder replaces `folder`, ending with "/"; when the
// user chooses none, the notice "No Ha Seleccionado un Archivo" and `folder` stays as it
// was. True when a folder was chosen.
bool Rut_Sel_Dir(QString& folder, QWidget* parent = nullptr);

} // namespace maintenance
