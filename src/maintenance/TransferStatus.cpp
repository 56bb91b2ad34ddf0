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

// A done upload says nothing but where it left copies the server would not let go.
void tellDone(const platform::TransferControl& control)
{
    const shell::FilledTexts words = uploadDoneWords(control.lastOutcome());
    if (!words.isEmpty())
        shell::noticeMade(sentencesShown(words));
}

void tellFailure(const platform::TransferControl& control)
{
    if (control.lastError().isEmpty())
        return;
    const platform::FtpAccount account = resultsServerAccount();
    qWarning("upload to the results server failed: %s",
             qUtf8Printable(withoutCredentials(control.lastError(), account)));
    shell::noticeMade(uploadFailureMessage(control.lastOutcome(), account),
                      uploadFailureDetail(control.lastOutcome(), account));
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

namespace {

using platform::FtpCause;
using platform::FtpFailure;
using platform::PublicFile;

// The first sentence: what failed, and why where the program knows.
shell::FilledText whatFailed(const platform::FtpOutcome& outcome,
                             const platform::FtpAccount& account)
{
    const QString name = outcome.remoteName;
    switch (outcome.failure) {
    case FtpFailure::Short:
        return {
            QString::fromUtf8("El servidor guardó %1 de los %2 bytes de %3: no se publicó entero"),
            {QString::number(outcome.held), QString::number(outcome.sent), name}};
    case FtpFailure::Stopped:
        return {QString::fromUtf8("La subida de %1 se detuvo antes de terminar"), {name}};
    case FtpFailure::NotPlaced:
        return {QString::fromUtf8("El servidor recibió %1 entero pero no dejó darle su nombre"),
                {name}};
    case FtpFailure::None:
    case FtpFailure::Transfer:
        break;
    }
    const QString folder = outcome.folder.isEmpty() ? QStringLiteral("/") : outcome.folder;
    switch (outcome.cause) {
    case FtpCause::LocalFile:
        return {QString::fromUtf8("No se pudo subir %1: no se pudo leer el archivo en este equipo"),
                {name}};
    case FtpCause::Unreachable:
        return {QString::fromUtf8("No se pudo subir %1: el servidor %2 no existe o no responde"),
                {name, account.host.trimmed()}};
    case FtpCause::Security:
        return {QString::fromUtf8("No se pudo subir %1: no se pudo establecer con el servidor una "
                                  "conexión cifrada y de confianza"),
                {name}};
    case FtpCause::SignIn:
        return {
            QString::fromUtf8("No se pudo subir %1: el servidor no aceptó el usuario o la clave"),
            {name}};
    case FtpCause::Folder:
        return {QString::fromUtf8("No se pudo subir %1: falta en el servidor la carpeta %2 (o la "
                                  "cuenta no puede entrar en ella)"),
                {name, folder}};
    case FtpCause::WriteRefused:
        return {QString::fromUtf8(
                    "No se pudo subir %1: el servidor no dejó escribirlo en la carpeta %2"),
                {name, folder}};
    case FtpCause::StorageFull:
        return {QString::fromUtf8("No se pudo subir %1: el disco del servidor o el espacio de la "
                                  "cuenta está lleno"),
                {name}};
    case FtpCause::ConnectionLost:
        return {QString::fromUtf8("No se pudo subir %1: se cortó la conexión con el servidor"),
                {name}};
    case FtpCause::TimedOut:
        return {QString::fromUtf8("No se pudo subir %1: el servidor dejó de responder"), {name}};
    case FtpCause::Refused:
        return {QString::fromUtf8("No se pudo subir %1: el servidor no dejó darle su nombre"),
                {name}};
    case FtpCause::ServerError:
        return {QString::fromUtf8("No se pudo subir %1: el servidor respondió con un error"),
                {name}};
    case FtpCause::None:
    case FtpCause::Other:
        break;
    }
    return {QString::fromUtf8("No se pudo subir %1"), {name}};
}

// What became of the public file, and the copies the server keeps under other names.
shell::FilledTexts whatTheServerHolds(const platform::FtpOutcome& outcome)
{
    const QString name = outcome.remoteName;
    shell::FilledTexts said;
    switch (outcome.publicFile) {
    case PublicFile::Untouched:
        said << shell::FilledText(QString::fromUtf8("No se cambió %1 en el servidor"), {name});
        break;
    case PublicFile::AsItWas:
        said << shell::FilledText(
            QString::fromUtf8("El archivo anterior del servidor quedó como estaba"));
        break;
    case PublicFile::Incomplete:
        said << (outcome.failure == FtpFailure::Short
                     ? shell::FilledText(
                           QString::fromUtf8(
                               "%1 quedó incompleto en el servidor: vuelva a subirlo"),
                           {name})
                     : shell::FilledText(QString::fromUtf8("%1 puede haber quedado incompleto en "
                                                           "el servidor: vuelva a subirlo"),
                                         {name}));
        break;
    case PublicFile::Aside:
        said << shell::FilledText(
            QString::fromUtf8("%1 no está en el servidor: el archivo anterior quedó como %2"),
            {name, outcome.formerCopy});
        break;
    case PublicFile::Unknown:
        said << shell::FilledText(
            QString::fromUtf8("No se sabe si %1 en el servidor es el archivo nuevo o el anterior"),
            {name});
        if (!outcome.formerCopy.isEmpty())
            said << shell::FilledText(
                QString::fromUtf8("El archivo anterior puede estar en el servidor como %1"),
                {outcome.formerCopy});
        break;
    }
    if (!outcome.wholeCopy.isEmpty())
        said << (outcome.publicFile == PublicFile::Unknown
                     ? shell::FilledText(QString::fromUtf8("El archivo nuevo entero puede estar en "
                                                           "el servidor como %1"),
                                         {outcome.wholeCopy})
                     : shell::FilledText(
                           QString::fromUtf8(
                               "El archivo nuevo entero quedó en el servidor como %1"),
                           {outcome.wholeCopy}));
    return said;
}

// The copies of the upload's own that the server would not let it delete.
shell::FilledTexts copiesLeft(const platform::FtpOutcome& outcome)
{
    shell::FilledTexts said;
    for (const QString& copy : outcome.undeletable)
        said << shell::FilledText(
            QString::fromUtf8("El servidor no dejó borrar %1: quedó en la misma carpeta"),
            {copy});
    return said;
}

} // namespace

shell::FilledTexts uploadDoneWords(const platform::FtpOutcome& outcome)
{
    if (outcome.undeletable.isEmpty())
        return {};
    shell::FilledTexts said{
        {QString::fromUtf8("%1 se subió entero al servidor"), {outcome.remoteName}}};
    said << copiesLeft(outcome);
    return said;
}

shell::FilledTexts uploadFailureWords(const platform::FtpOutcome& outcome,
                                      const platform::FtpAccount& account)
{
    shell::FilledTexts said{whatFailed(outcome, account)};
    if (outcome.brokeWhileSending)
        said << shell::FilledText(QString::fromUtf8(
            "Un disco lleno o una cuota agotada en el servidor también cortan así una subida"));
    said << whatTheServerHolds(outcome);
    said << copiesLeft(outcome);
    const bool again =
        outcome.failure == FtpFailure::Short || outcome.publicFile == PublicFile::Unknown ||
        outcome.cause == FtpCause::ConnectionLost || outcome.cause == FtpCause::TimedOut;
    if (again && outcome.publicFile != PublicFile::Incomplete)
        said << shell::FilledText(QStringLiteral("Vuelva a subirlo"));
    return said;
}

QString sentencesShown(const shell::FilledTexts& sentences)
{
    QStringList shown;
    for (const shell::FilledText& sentence : sentences)
        shown << sentence.shown();
    return shown.join(QStringLiteral(". "));
}

QString uploadFailureMessage(const platform::FtpOutcome& outcome,
                             const platform::FtpAccount& account)
{
    return sentencesShown(uploadFailureWords(outcome, account));
}

QString uploadFailureDetail(const platform::FtpOutcome& outcome,
                            const platform::FtpAccount& account)
{
    if (outcome.failure != FtpFailure::Transfer && outcome.failure != FtpFailure::NotPlaced)
        return QString();
    return withoutCredentials(outcome.error, account);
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
        tellDone(Servidor());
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
    // Two keys joined: a comma would end a key of the translation file.
    if (!Servidor().upload(resultsServerAccount(), localFile, remotePath))
        shell::noticeMade(shell::messageText(QStringLiteral(
                              "Todavia se estan realizando operaciones con el servidor")) +
                          QStringLiteral(", ") +
                          shell::messageText(QStringLiteral("no sea apurado")));
}

void Rut_Copia()
{
    shell::setStatusLine(QStringLiteral("Actualizando"));
    shell::setStatusLine(QString());
    shell::notice(QStringLiteral("La base se ha actualizado correctamente en el Servidor Web"));
}

} // namespace maintenance
