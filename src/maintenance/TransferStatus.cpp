#include "maintenance/TransferStatus.h"

#include "maintenance/ResultsServer.h"
#include "platform/net/TransferControl.h"
#include "platform/seams/Seams.h"
#include "shell/FormAten.h"
#include "shell/FormMenWindow.h"
#include "shell/Translation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace maintenance {
namespace {

using platform::TransferState;

constexpr int kStatusPauseMs = 3000;

platform::TransferControl* makeControl(void (*handler)(int))
{
    auto* control = new platform::TransferControl(QCoreApplication::instance());
    QObject::connect(control, &platform::TransferControl::stateChanged, control, handler);
    return control;
}

void enableMainWindow()
{
    if (auto* men = shell::FormMenWindow::loadedInstance())
        men->setEnabled(true);
}

void writeState(int state, Control control)
{
    if (const std::optional<QString> text = transferStateText(state, control))
        shell::setStatusLine(*text);
}

void tellFailure(const platform::TransferControl& control)
{
    if (control.lastError().isEmpty())
        return;
    const platform::FtpAccount account = resultsServerAccount();
    qWarning("upload to the results server failed: %s",
             qUtf8Printable(withoutCredentials(control.lastError(), account)));
    shell::notice(uploadFailureText(control.lastOutcome(), account));
}

} // namespace

QString withoutCredentials(const QString& reason, const platform::FtpAccount& account)
{
    // A URL may carry the account and the password ("ftp://user:password@host/..."): each
    // goes whole.
    static const QRegularExpression url(QStringLiteral("[A-Za-z][A-Za-z0-9+.-]*://\\S*"));
    QString text = reason;
    text.replace(url, QStringLiteral("<...>"));
    for (const QString& secret : {account.password, account.user})
        if (!secret.isEmpty())
            text.replace(secret, QStringLiteral("***"));
    return text;
}

shell::FilledText uploadFailureText(const platform::FtpOutcome& outcome,
                                    const platform::FtpAccount& account)
{
    using platform::FtpFailure;
    const QString name = outcome.remoteName;
    switch (outcome.failure) {
    case FtpFailure::Short:
        return {QString::fromUtf8("El servidor guardó %1 de los %2 bytes de %3: no se publicó "
                                  "y el archivo anterior del servidor quedó como estaba. "
                                  "Vuelva a subirlo"),
                {QString::number(outcome.held), QString::number(outcome.sent), name}};
    case FtpFailure::Stopped:
        return {QString::fromUtf8("La subida de %1 se detuvo antes de terminar: el archivo "
                                  "anterior del servidor quedó como estaba"),
                {name}};
    case FtpFailure::NotPlaced:
        return {outcome.formerRemoved
                    ? QString::fromUtf8("El servidor recibió %1 entero pero no dejó darle su "
                                        "nombre (%2) después de borrar el anterior: vuelva a "
                                        "subirlo")
                    : QString::fromUtf8("El servidor recibió %1 entero pero no dejó darle su "
                                        "nombre (%2): el archivo anterior del servidor quedó "
                                        "como estaba"),
                {name, withoutCredentials(outcome.error, account)}};
    case FtpFailure::None:
    case FtpFailure::Transfer:
        break;
    }
    return {QString::fromUtf8("Se produjo un error en la comunicación con el equipo Servidor: %1"),
            {withoutCredentials(outcome.error, account)}};
}

platform::TransferControl& Servidor()
{
    static platform::TransferControl* control = makeControl(Servidor_StateChanged);
    return *control;
}

platform::TransferControl& Servidor2()
{
    static platform::TransferControl* control = makeControl(Servidor2_StateChanged);
    return *control;
}

std::optional<QString> transferStateText(int state, Control control)
{
    switch (state) {
    case platform::NoState:
        return QString::fromUtf8("No  Hay  Información A Informar");
    case platform::Resolving:
        return QString::fromUtf8("El sistema está buscando la dirección IP del host especificado");
    case platform::Resolved:
        return QString::fromUtf8("El Sistema encontró la dirección IP del Servidor especificado");
    case platform::Connecting:
        return QString::fromUtf8("El Sistema está conectando con el equipo Servidor");
    case platform::Connected:
        if (control == Control::Servidor2)
            return QString::fromUtf8("El Sistema conectó correctamente con el equipo Servidor");
        return QString();
    case platform::Requesting:
        return QString::fromUtf8("El Sistema está enviando una solicitud al equipo Servidor");
    case platform::RequestSent:
        return QString::fromUtf8("El Sistema envió correctamente la solicitud- espere por favor");
    case platform::Receiving:
        return QString::fromUtf8("El Sistema está recibiendo una respuesta del equipo Servidor");
    case platform::Received:
        return QString::fromUtf8(
            "El Sistema recibió correctamente una respuesta del equipo Servidor");
    case platform::Disconnecting:
        return QString::fromUtf8("El Sistema se está desconectando del equipo Servidor");
    case platform::Disconnected:
        return QString();
    case platform::Failed:
        return QString::fromUtf8("Se produjo un error en la comunicación con el equipo Servidor");
    case platform::Completed:
        return QStringLiteral("La base de datos se actualizo correctamente");
    default:
        return std::nullopt;
    }
}

void Servidor_StateChanged(int state)
{
    writeState(state, Control::Servidor);
    if (state == platform::Failed) {
        tellFailure(Servidor());
        enableMainWindow();
        platform::seams::pause(kStatusPauseMs); // the error text stays meanwhile
        shell::setStatusLine(QString());
    } else if (state == platform::Completed) {
        platform::seams::pause(kStatusPauseMs);
        shell::setStatusLine(QString());
        // The connection closed with the transfer; this frees the control.
        Servidor().cancel();
    }
}

void Servidor2_StateChanged(int state)
{
    writeState(state, Control::Servidor2);
    if (state == platform::Failed) {
        tellFailure(Servidor2());
        enableMainWindow();
        shell::setStatusLine(QString());
    } else if (state == platform::Completed) {
        platform::seams::pause(kStatusPauseMs);
        shell::setStatusLine(QString());
        Servidor2().cancel();
        const QUrl page = unpackingPage();
        if (page.isValid())
            platform::seams::urlOpener().open(page);
        else
            noticeNotConfigured(SiteSetting::WebSite);
    }
}

void uploadToResultsServer(const QString& localFile, const QStringList& remotePath)
{
    if (!QFileInfo(localFile).isFile()) {
        shell::notice(QStringLiteral("NO SE HA ENCONTRADO EL ARCHIVO"), localFile);
        return;
    }
    if (!resultsServerConfigured()) {
        noticeNotConfigured(SiteSetting::FtpHost);
        return;
    }
    shell::setStatusLine(QStringLiteral("SUBIENDO EL ARCHIVO"));
    if (!Servidor().upload(resultsServerAccount(), localFile, remotePath))
        shell::notice(QStringLiteral(
            "TODAVIA SE ESTAN REALIZANDO OPERACIONES CON EL SERVIDOR, NO SEA APURADO"));
}

void Rut_Copia()
{
    shell::setStatusLine(QStringLiteral("Actualizando"));
    shell::setStatusLine(QString());
    shell::notice(QStringLiteral("La base se ha actualizado correctamente en el Servidor Web"));
}

} // namespace maintenance
