#pragma once

namespace exchange {

// Registers the main menu's "Enviar", the main window's "Exportar marcas (2025/2026)" and
// the tournament window's "Procesar" (the web copy).
void registerWindows();

} // namespace exchange
