#pragma once

#include <QString>
#include <QUrl>

namespace shell {

// The mail link of a stored address. The whole address is the link's path: nothing in
// it ("?attach=...", "&cc=...") can add headers, recipients or attachments.
QUrl mailLink(const QString& address);

// The mail buttons of the windows: the mail client on the address, or the notice
// "No existe una dirección de correo" when the box is empty (blanks count as an address).
void sendMailTo(const QString& address);

} // namespace shell
