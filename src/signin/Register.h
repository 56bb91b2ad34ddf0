#pragma once

namespace signin {

// The login window follows the splash; the main menu's "CamContra", "Usuar", "VisSuc"
// and "Acer" open the change of password, the accounts, the event log and the about box.
void registerWindows();

} // namespace signin
