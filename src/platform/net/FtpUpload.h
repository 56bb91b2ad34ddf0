#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <optional>

namespace platform {

// An FTP account. Explicit TLS (AUTH TLS, then encrypted commands and data) is required,
// with the server's certificate checked, unless `allowUnencrypted` says the server has no
// TLS: then TLS is still used when the server offers it. The password goes to the server
// only, never into an address or a message.
struct FtpAccount {
    QString host;
    int port = 21;
    QString user;
    QString password;
    bool allowUnencrypted = false;
    QString caFile; // certificates to trust instead of the system's; empty = the system's
};

// The states of a transfer, numbered as the program's status texts know them.
enum TransferState : int {
    NoState = 0,
    Resolving = 1,
    Resolved = 2,
    Connecting = 3,
    Connected = 4,
    Requesting = 5,
    RequestSent = 6,
    Receiving = 7,
    Received = 8,
    Disconnecting = 9,
    Disconnected = 10,
    Failed = 11,
    Completed = 12,
};

struct FtpOptions {
    int connectTimeoutMs = 15000;
    // A transfer that moves nothing (or a server that answers nothing) for this long fails.
    int stallSeconds = 60;
    // When set, the transfer stops (as a failure) soon after this becomes true.
    const std::atomic<bool>* stop = nullptr;
    // Told, on the transferring thread, as the upload goes: Resolving, Connecting,
    // Connected (signed in), Requesting, RequestSent (the last byte handed over).
    std::function<void(TransferState)> onState;
    // Where set, "host:port:address[,address...]": the host's addresses, in that order,
    // instead of the system's answer (a host with an address that never answers).
    QByteArray resolve;
};

// Why an upload failed.
enum class FtpFailure {
    None,
    Transfer,  // the connection, the sign-in or a command refused: `cause` and `error` say why
    Short,     // the server held another number of bytes than were sent
    Stopped,   // stopped (the stop flag, the program's end) before the end
    NotPlaced, // the server held the file whole but refused it the public name
};

// A transfer's failure in the program's words.
enum class FtpCause {
    None,
    LocalFile,      // the file could not be read on this machine
    Unreachable,    // no such host, or nothing answers at its port
    Security,       // no encrypted connection, or a certificate not trusted
    SignIn,         // the account or its password refused
    Folder,         // a folder of the path missing, or closed to the account
    WriteRefused,   // the server refused to write the file
    StorageFull,    // the server's disk, or the account's quota, is full ("452", "552")
    ConnectionLost, // the connection broke
    TimedOut,       // the server stopped answering
    Refused,        // the server refused a command of the upload (a rename)
    ServerError,    // the server ended a step with an error reply of its own ("451")
    Other,
};

// What became of the file under the public name where an upload failed.
enum class PublicFile {
    Untouched,  // the upload did not change it (there may be none)
    AsItWas,    // set aside for the new one, which could not take its name, and put back
    Incomplete, // written again under its public name, and the server does not hold it whole
    Aside,      // set aside (`formerCopy`) and not put back: the public name holds nothing
    Unknown,    // the connection broke while the new file was being given its name
};

struct FtpOutcome {
    bool ok = false;
    FtpFailure failure = FtpFailure::None;
    FtpCause cause = FtpCause::None;
    QString error;      // why it failed, in the library's or the server's words
    QString remoteName; // the public name, the last of the remote path
    QString folder;     // the remote path's folders, joined by "/"
    qint64 sent = 0;    // the bytes of the file
    qint64 held = -1;   // Short: the bytes the server held
    PublicFile publicFile = PublicFile::Untouched;
    // The names, in the public file's folder, of the former public file where it could not
    // be put back, and of a whole copy of the new file the server keeps where the public
    // name may not hold one; empty where there is none.
    QString formerCopy;
    QString wholeCopy;
    // Copies of the upload's own in that folder (its part, the former file set aside) that
    // the server refused to delete, whether the upload was done or failed.
    QStringList undeletable;
    // The connection broke while the file's bytes went: some servers whose disk or quota
    // fills end a transfer so.
    bool brokeWhileSending = false;
};

// The cause of a failed step: curl's code and the server's last reply, its code and words.
// A step that ended with the server's own error reply (isServerError) is told by it, never
// as a cut link: a lack of room where its code or words say so, else by curl's code.
FtpCause ftpCause(int curlCode, long replyCode, QByteArrayView replyText = {});

// The address of `remotePath` (its folders, then the file name, each one plain name) on
// the account's server, relative to the folder the account signs in to: "ftp://host:port/"
// and the names percent-encoded, joined by "/". Nothing when the host is empty or not a
// host name, or a name is not plain (platform::files::isPlainName).
std::optional<QByteArray> ftpAddress(const FtpAccount& account, const QStringList& remotePath);

// A name for the file on its way to the server beside `name`, not led by a dot (some hosts
// refuse those): `name`, the random letters `tag` and ".part", or, where that would be
// longer than a server takes, "velmarok", the tag and ".part".
QString ftpTemporaryName(const QString& name, const QString& tag);
// The name the former public file takes while the new one is given its name: as
// ftpTemporaryName, with ".old" for ".part".
QString ftpAsideName(const QString& name, const QString& tag);

// Sends the file `localFile` as it is to `remotePath` (see ftpAddress), replacing a file
// of that name. The folders must exist. Blocks until done, failed or stopped.
// The bytes go under a temporary name in the same folder (ftpTemporaryName), their size on
// the server is read back (SIZE, else the MLST or LIST of the file; a server that gives
// none is taken at its word) and only a whole file is renamed over the public one. Where
// that rename is refused, the former public file is renamed aside (ftpAsideName) and the
// new one renamed again, the former one deleted once the new one holds the name, or put
// back where it cannot. A server that takes no rename there at all (the former file could
// not be set aside, or there is none), or that refuses a new name in the folder before it
// reads anything (a 550 or 553 naming no lack of room), gets the file under its public
// name, its size read before and after: there a cut link or a stop leaves the public file
// short. The only whole copy on the server is never deleted; a part that is not whole is,
// where the server lets it, and one it will not let go is named (`undeletable`): where it
// refused the part the public name too, the later uploads of the program's run to that
// folder go under the public name at once.
FtpOutcome ftpUpload(const FtpAccount& account, const QString& localFile,
                     const QStringList& remotePath, const FtpOptions& options = {});

// Forgets the folders whose uploads go under the public name at once, as a new run of the
// program starts without them: for the tests, whose servers come and go on ports that a
// later one may take again.
void forgetFoldersKeepingParts();

} // namespace platform
