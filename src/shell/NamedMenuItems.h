#pragma once

#include "shell/Translation.h"

#include <QString>

namespace shell {

// The menu items that notices name, each named as its menu shows it in the interface
// language: translated where the window translates the item, in Spanish where it keeps
// it so ("Recibir Resultados .XLS" in every language). A notice inserts these captions as
// values after its own look-up, so that its words never name an item otherwise than the
// menu does (a translation of the whole sentence would name "Receive Results .XLS", which
// no menu shows).
enum class MenuItem {
    Parameters,         // the main window's menu "Parametros.."
    PhotoFinishFolders, // its item "Ubicacion de archivos de Finishlynx 3.0"
    ReceiveEntries,     // the entries window's "Recibir Inscripciones .XLS"
    ReceiveResults,     // the entries window's "Recibir Resultados .XLS", kept in Spanish
    ReceivePhotoFinish, // the results window's menu "Recibir Finishlynx 3.0.."
};

// The caption the item's menu shows.
QString shownMenuItem(MenuItem item);

// The notice that a photo-finish folder is not set yet (the one the result files are
// read from, or the one the event files are written to), naming where it is set.
FilledText photoFinishFolderNotSet(bool inputFolder);

} // namespace shell
