#pragma once

#include <QByteArray>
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
};

// Why an upload failed.
enum class FtpFailure {
    None,
    Transfer,  // the connection, the sign-in or a command refused: `error` says why
    Short,     // the server held another number of bytes than were sent
    Stopped,   // stopped (the stop flag, the program's end) before the end
    NotPlaced, // the server held the file whole but refused it the public name
};

struct FtpOutcome {
    bool ok = false;
    FtpFailure failure = FtpFailure::None;
    QString error;      // why it failed, in the library's or the server's words
    QString remoteName; // the public name, the last of the remote path
    qint64 sent = 0;    // the bytes of the file
    qint64 held = -1;   // Short: the bytes the server held
    // NotPlaced: the public file was deleted (a server that renames over no file) before
    // the rename was refused.
    bool formerRemoved = false;
};

// The address of `remotePath` (its folders, then the file name, each one plain name) on
// the account's server, relative to the folder the account signs in to: "ftp://host:port/"
// and the names percent-encoded, joined by "/". Nothing when the host is empty or not a
// host name, or a name is not plain (platform::files::isPlainName).
std::optional<QByteArray> ftpAddress(const FtpAccount& account, const QStringList& remotePath);

// A name for the file on its way to the server beside `name`, not led by a dot (some hosts
// refuse those): `name`, the random letters `tag` and ".part", or, where that would be
// longer than a server takes, "velmarok", the tag and ".part".
QString ftpTemporaryName(const QString& name, const QString& tag);

// Sends the file `localFile` as it is to `remotePath` (see ftpAddress), replacing a file
// of that name. The folders must exist. Blocks until done, failed or stopped.
// The public name never holds a part: the bytes go under a temporary name in the same
// folder (ftpTemporaryName), their size on the server is read back (SIZE, else the MLST
// or LIST of the file; a server that gives none is taken at its word) and only a whole
// file is renamed over the public one (where a server refuses a rename over a file, that
// one is deleted first). A short, failed or stopped upload leaves the public file as it
// was and removes the temporary one where the server lets it.
FtpOutcome ftpUpload(const FtpAccount& account, const QString& localFile,
                     const QStringList& remotePath, const FtpOptions& options = {});

} // namespace platform
