#include "platform/net/FtpUpload.h"

#include "platform/Files.h"
#include "platform/net/BackgroundWork.h"
#include "platform/net/CurlSupport.h"
#include "platform/net/FtpReplies.h"
#include "platform/net/FtpSession.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QUrl>
#include <mutex>

namespace platform {
namespace {

// The longest name the common servers' disks take, in bytes.
constexpr qsizetype kLongestRemoteName = 255;
// How long one step that leaves the server in a known state may take (a rename, the
// removal of a part).
constexpr long kSettlingMs = 5000;

QString randomTag()
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString tag;
    for (int i = 0; i < 8; ++i)
        tag += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
    return tag;
}

// `name`, the tag and the suffix, or where that would be longer than a server takes,
// "velmarok", the tag and the suffix.
QString besideName(const QString& name, const QString& tag, const QString& suffix)
{
    const QString beside = name + u'.' + tag + suffix;
    if (beside.toUtf8().size() <= kLongestRemoteName)
        return beside;
    return QStringLiteral("velmarok.") + tag + suffix;
}

FtpOutcome failedBeforeConnecting(FtpCause cause, const QString& error)
{
    FtpOutcome outcome;
    outcome.failure = FtpFailure::Transfer;
    outcome.cause = cause;
    outcome.error = error;
    return outcome;
}

// The folders, by server, account and folder, where the server would neither give a part
// the public name nor delete it: every later upload there in this run of the program goes
// under the public name at once, so that parts do not pile up.
class FoldersKeepingParts {
public:
    static bool contains(const QString& folder)
    {
        std::lock_guard lock(mutex());
        return folders().contains(folder);
    }
    static void add(const QString& folder)
    {
        std::lock_guard lock(mutex());
        folders().insert(folder);
    }
    static void clear()
    {
        std::lock_guard lock(mutex());
        folders().clear();
    }

private:
    static std::mutex& mutex()
    {
        static std::mutex m;
        return m;
    }
    static QSet<QString>& folders()
    {
        static QSet<QString> s;
        return s;
    }
};

QString folderKey(const FtpAccount& account, const QString& folder)
{
    return account.host.trimmed().toLower() + u'\n' + QString::number(account.port) + u'\n' +
           account.user + u'\n' + folder;
}

// A reply of the server's refusal: 500 or more.
bool refusedForGood(const FtpReply& reply)
{
    return reply.code >= 500;
}

// The steps of one upload, once the file is open and the session made.
class Upload {
public:
    Upload(FtpSession& session, const FtpAccount& account, const QStringList& remotePath,
           const QByteArray& address, qint64 size)
        : m_session(session), m_size(size), m_public(remotePath.last()),
          m_folderPath(remotePath.mid(0, remotePath.size() - 1).join(u'/')),
          m_folderKey(folderKey(account, m_folderPath))
    {
        const QString tag = randomTag();
        m_part = ftpTemporaryName(m_public, tag);
        m_aside = ftpAsideName(m_public, tag);
        m_folder = address.left(address.lastIndexOf('/') + 1);
    }

    FtpOutcome run()
    {
        if (FoldersKeepingParts::contains(m_folderKey))
            return sendUnderThePublicName(false);
        if (m_session.send(addressOf(m_part)) != CURLE_OK) {
            // A server that refuses a new name in the folder may take the file over the
            // public one; one whose disk or quota is full would empty the public file.
            if (m_session.refusedTheName())
                return sendUnderThePublicName(false);
            m_partMade = m_session.accepted();
            return withoutPart(stoppedOr(FtpFailure::Transfer));
        }
        m_partMade = true;
        if (m_session.handedOver() != m_size)
            return withoutPart(changedWhileSent());
        const std::optional<qint64> held = m_session.sizeOf(m_folder, m_part);
        if (m_session.stopping())
            return withoutPart(ended(FtpFailure::Stopped));
        if (held && *held != m_size)
            return withoutPart(shortBy(*held));
        return place();
    }

private:
    QByteArray addressOf(const QString& name) const
    {
        return m_folder + QUrl::toPercentEncoding(name);
    }
    CURLcode rename(const QString& from, const QString& to)
    {
        return m_session.commands(m_folder, {"RNFR " + from.toUtf8(), "RNTO " + to.toUtf8()});
    }
    // The last rename was certainly not done: refused, or its RNFR never taken.
    bool renameNotDone() const { return m_session.lastRefused() || !m_session.sawReply("350"); }
    // Deletes `name`, a copy of the upload's own; true unless the server refused it.
    bool deleted(const QString& name)
    {
        m_session.commands(m_folder, {"*DELE " + name.toUtf8()});
        return !(m_session.connectionHeld() && m_session.lastReply().code >= 400);
    }

    // The whole part under the public name; no stop is looked at from the first rename
    // until the public name holds a whole file again.
    FtpOutcome place()
    {
        m_session.unstoppable(kSettlingMs);
        if (rename(m_part, m_public) == CURLE_OK)
            return ended(FtpFailure::None);
        if (!m_session.lastRefused())
            return withoutPart(ended(FtpFailure::Transfer, renameNotDone() ? PublicFile::Untouched
                                                                           : PublicFile::Unknown));
        m_partRenameRefused = refusedForGood(m_session.lastReply());
        // Refused: a server that renames over no file, or one that takes no rename there.
        // Setting the former file aside tells which, and loses nothing.
        if (rename(m_public, m_aside) == CURLE_OK)
            return placeBesideTheFormer();
        if (!m_session.lastRefused()) {
            if (renameNotDone())
                return withoutPart(ended(FtpFailure::Transfer));
            return withBothCopies(ended(FtpFailure::Transfer, PublicFile::Unknown));
        }
        m_session.stoppable();
        if (m_session.stopping())
            return withoutPart(ended(FtpFailure::Stopped));
        return sendUnderThePublicName(true);
    }

    // The former file is aside: the new one takes the public name, or the former one
    // goes back before anything else.
    FtpOutcome placeBesideTheFormer()
    {
        if (rename(m_part, m_public) == CURLE_OK) {
            FtpOutcome outcome = ended(FtpFailure::None);
            if (!deleted(m_aside))
                outcome.undeletable << m_aside;
            return outcome;
        }
        const bool refused = m_session.lastRefused();
        if (!renameNotDone())
            return withBothCopies(ended(FtpFailure::Transfer, PublicFile::Unknown));
        FtpOutcome outcome =
            ended(refused ? FtpFailure::NotPlaced : FtpFailure::Transfer, PublicFile::AsItWas);
        if (rename(m_aside, m_public) == CURLE_OK)
            return withoutPart(outcome);
        // Set aside for certain only where the rename back certainly was not done.
        outcome.publicFile = renameNotDone() ? PublicFile::Aside : PublicFile::Unknown;
        return withBothCopies(outcome);
    }

    // The file sent under its public name, as servers that take no temporary name or no
    // rename need it. `partWhole`: a whole copy waits under the temporary name, deleted
    // only once the public name holds the whole file.
    FtpOutcome sendUnderThePublicName(bool partWhole)
    {
        const auto withPart = [&](FtpOutcome outcome) {
            if (!partWhole)
                return outcome;
            if (outcome.publicFile == PublicFile::Incomplete) {
                outcome.wholeCopy = m_part;
                return outcome;
            }
            return withoutPart(outcome);
        };
        // What the public name holds before: a refusal read no byte, yet a server may have
        // opened the file before refusing it, and emptied it.
        const std::optional<qint64> before = m_session.sizeOf(m_folder, m_public);
        if (m_session.stopping())
            return withPart(ended(FtpFailure::Stopped));
        if (m_session.send(addressOf(m_public)) != CURLE_OK) {
            PublicFile publicFile = PublicFile::Incomplete;
            if (!m_session.accepted())
                publicFile = unchangedSince(before) ? PublicFile::Untouched : PublicFile::Incomplete;
            return withPart(stoppedOr(FtpFailure::Transfer, publicFile));
        }
        if (m_session.handedOver() != m_size)
            return withPart(changedWhileSent(PublicFile::Incomplete));
        // The server has said it holds the file: its size is read whatever comes.
        m_session.unstoppable(kSettlingMs);
        const std::optional<qint64> held = m_session.sizeOf(m_folder, m_public);
        if (held && *held != m_size)
            return withPart(shortBy(*held, PublicFile::Incomplete));
        return withPart(ended(FtpFailure::None));
    }

    // After a send refused before it read a byte: the public name holds what it held
    // `before`. A send stopped before it signed in asked the server nothing.
    bool unchangedSince(const std::optional<qint64>& before)
    {
        if (!m_session.requested())
            return true;
        if (transfersEnding())
            return false;
        m_session.unstoppable(kSettlingMs);
        return m_session.sizeOf(m_folder, m_public) == before;
    }

    FtpOutcome ended(FtpFailure why, PublicFile publicFile = PublicFile::Untouched) const
    {
        FtpOutcome outcome;
        outcome.ok = why == FtpFailure::None;
        outcome.failure = why;
        outcome.remoteName = m_public;
        outcome.folder = m_folderPath;
        outcome.sent = m_size;
        if (!outcome.ok) {
            const FtpSession::Failure& failed = m_session.failed();
            outcome.publicFile = publicFile;
            // A stop may be seen between steps, none of which failed.
            outcome.error = why == FtpFailure::Stopped ? QStringLiteral("stopped") : failed.words;
            if (outcome.error.isEmpty()) // every failure is told, and a told one has words
                outcome.error = curl::failureText(m_session.last(), nullptr);
            if (why == FtpFailure::Transfer || why == FtpFailure::NotPlaced) {
                outcome.cause = ftpCause(failed.code, failed.reply.code, failed.reply.text);
                // The server's own line says more than curl's account of it.
                if (isServerError(failed.reply.code))
                    outcome.error = QString::fromUtf8(failed.reply.text);
                outcome.brokeWhileSending =
                    failed.whileSending && outcome.cause == FtpCause::ConnectionLost;
            }
        }
        return outcome;
    }
    FtpOutcome stoppedOr(FtpFailure why, PublicFile publicFile = PublicFile::Untouched) const
    {
        const bool stopped = m_session.stopping() || m_session.last() == CURLE_ABORTED_BY_CALLBACK;
        return ended(stopped ? FtpFailure::Stopped : why, publicFile);
    }
    FtpOutcome shortBy(qint64 held, PublicFile publicFile = PublicFile::Untouched) const
    {
        FtpOutcome outcome = ended(FtpFailure::Short, publicFile);
        outcome.error =
            QStringLiteral("the server held %1 of the %2 bytes sent").arg(held).arg(m_size);
        outcome.held = held;
        return outcome;
    }
    FtpOutcome changedWhileSent(PublicFile publicFile = PublicFile::Untouched) const
    {
        FtpOutcome outcome = ended(FtpFailure::Short, publicFile);
        outcome.error = QStringLiteral("the file changed while it was sent");
        outcome.held = m_session.handedOver();
        return outcome;
    }

    // `outcome` where the server may keep the former file set aside and the whole new one
    // under its temporary name: both named, neither removed.
    FtpOutcome withBothCopies(FtpOutcome outcome) const
    {
        outcome.formerCopy = m_aside;
        outcome.wholeCopy = m_part;
        return outcome;
    }

    // `outcome`, once the temporary file (a part, or a copy the public name does not
    // need) is removed where the server lets it. Never after a sign-in the server refused,
    // nor once the program is ending: a part left there stays, as after a kill. A part the
    // server made and will not let go is named; where it would not give it the public name
    // either, the later uploads to that folder make none.
    FtpOutcome withoutPart(FtpOutcome outcome)
    {
        if (!m_session.signedIn() || transfersEnding())
            return outcome;
        m_session.unstoppable(kSettlingMs);
        if (deleted(m_part) || !m_partMade)
            return outcome;
        outcome.undeletable << m_part;
        if (m_partRenameRefused && refusedForGood(m_session.lastReply()))
            FoldersKeepingParts::add(m_folderKey);
        return outcome;
    }

    FtpSession& m_session;
    const qint64 m_size;
    const QString m_public;
    const QString m_folderPath;
    const QString m_folderKey;
    QString m_part;
    QString m_aside;
    QByteArray m_folder; // the address of the public file's folder, ending in "/"
    bool m_partMade = false;          // the server took the part's STOR
    bool m_partRenameRefused = false; // ... and refused it the public name for good
};

} // namespace

FtpCause ftpCause(int curlCode, long replyCode, QByteArrayView replyText)
{
    const auto code = CURLcode(curlCode);
    if (code == CURLE_OK)
        return FtpCause::None;
    const bool byTheServer = isServerError(replyCode);
    // A server's disk or the account's quota, whichever step it stopped: by its reply's
    // code or words, or where it refused a file before reading it with a passing error
    // (421 aside: the server closing the connection).
    const bool passingRefusalOfAFile =
        code == CURLE_UPLOAD_FAILED && byTheServer && replyCode < 500 && replyCode != 421;
    if (code == CURLE_REMOTE_DISK_FULL || replyCode == 452 || replyCode == 552 ||
        passingRefusalOfAFile ||
        (byTheServer && code != CURLE_LOGIN_DENIED && namesNoRoom(replyText)))
        return FtpCause::StorageFull;
    if (replyCode == 425 || replyCode == 426)
        return FtpCause::ConnectionLost; // the data connection could not open, or broke
    switch (code) {
    case CURLE_READ_ERROR:
        return FtpCause::LocalFile;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return FtpCause::Unreachable;
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return FtpCause::Security;
    case CURLE_LOGIN_DENIED:
        return FtpCause::SignIn;
    case CURLE_REMOTE_ACCESS_DENIED:
        return FtpCause::Folder;
    case CURLE_UPLOAD_FAILED:
        return FtpCause::WriteRefused;
    case CURLE_REMOTE_DISK_FULL:
        return FtpCause::StorageFull;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_SSL_SHUTDOWN_FAILED:
        // A step that ended with the server's own error reply did not lose its connection.
        return byTheServer ? FtpCause::ServerError : FtpCause::ConnectionLost;
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_FTP_ACCEPT_TIMEOUT:
        return FtpCause::TimedOut;
    case CURLE_QUOTE_ERROR:
        return FtpCause::Refused;
    default:
        return byTheServer ? FtpCause::ServerError : FtpCause::Other;
    }
}

std::optional<QByteArray> ftpAddress(const FtpAccount& account, const QStringList& remotePath)
{
    if (remotePath.isEmpty() || account.port <= 0 || account.port > 65535)
        return std::nullopt;
    QUrl server;
    server.setScheme(QStringLiteral("ftp"));
    server.setHost(account.host.trimmed(), QUrl::StrictMode);
    server.setPort(account.port);
    if (server.host().isEmpty() || !server.isValid())
        return std::nullopt;
    QByteArray address = server.toEncoded();
    for (const QString& name : remotePath) {
        if (!files::isPlainName(name))
            return std::nullopt;
        address += '/' + QUrl::toPercentEncoding(name);
    }
    return address;
}

QString ftpTemporaryName(const QString& name, const QString& tag)
{
    return besideName(name, tag, QStringLiteral(".part"));
}

QString ftpAsideName(const QString& name, const QString& tag)
{
    return besideName(name, tag, QStringLiteral(".old"));
}

FtpOutcome ftpUpload(const FtpAccount& account, const QString& localFile,
                     const QStringList& remotePath, const FtpOptions& options)
{
    const std::optional<QByteArray> address = ftpAddress(account, remotePath);
    if (!address)
        return failedBeforeConnecting(
            FtpCause::Other,
            QStringLiteral("no server, or a remote name that is not a plain name"));
    QFile file(localFile);
    if (!file.open(QIODevice::ReadOnly))
        return failedBeforeConnecting(FtpCause::LocalFile, QStringLiteral("cannot read ") +
                                                               localFile + QStringLiteral(": ") +
                                                               file.errorString());
    if (options.onState)
        options.onState(Resolving);
    FtpSession session(account, options, file);
    if (!session.started())
        return failedBeforeConnecting(FtpCause::Other,
                                      QStringLiteral("cannot start an FTP transfer"));
    return Upload(session, account, remotePath, *address, file.size()).run();
}

void forgetFoldersKeepingParts()
{
    FoldersKeepingParts::clear();
}

} // namespace platform
