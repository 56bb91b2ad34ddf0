#include "shell/MailLink.h"

#include "platform/seams/Seams.h"
#include "shell/FormAten.h"

namespace shell {

QUrl mailLink(const QString& address)
{
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    mail.setPath(address, QUrl::DecodedMode);
    return mail;
}

void sendMailTo(const QString& address)
{
    if (address.isEmpty()) {
        notice(QString::fromUtf8("No existe una dirección de correo"));
        return;
    }
    platform::seams::urlOpener().open(mailLink(address));
}

} // namespace shell
