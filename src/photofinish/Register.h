#pragma once

namespace photofinish {

// Registers the exchange with the photo-finish program: the main window's
// "Ubicacion de archivos de Finishlynx 3.0" and the results window's
// "Crear archivos de eventos", "Automatico" and "Manual".
void registerWindows();

} // namespace photofinish
