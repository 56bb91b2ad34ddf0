#pragma once

// The connection of one upload: one curl handle whose steps (the file's bytes, a few
// commands, a listing) share the control connection, and what the server said in the
// last step. Used by ftpUpload only.
#include "platform/net/FtpReplies.h"
#include "platform/net/FtpUpload.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <curl/curl.h>
#include <memory>
#include <optional>

namespace platform {

class AtTransfersEnd;

class FtpSession {
public:
    FtpSession(const FtpAccount& account, const FtpOptions& options, QFile& file);
    ~FtpSession();
    FtpSession(const FtpSession&) = delete;
    FtpSession& operator=(const FtpSession&) = delete;

    bool started() const { return m_handle != nullptr; }

    // STOR of the whole file (from its start) to `address`. A send that fails takes its
    // connections with it: none of them is used again.
    CURLcode send(const QByteArray& address);
    // Sends `commands` in `folder` (an address ending in "/") after going there; a command
    // led by "*" may be refused.
    CURLcode commands(const QByteArray& folder, const QList<QByteArray>& commands);
    // What the server holds under `name` in `folder`: SIZE, else the size fact of MLST,
    // else the listing of LIST; nothing when it tells none of them. Its steps are never
    // the failure the upload tells (failed()).
    std::optional<qint64> sizeOf(const QByteArray& folder, const QString& name);

    // From here on the steps are not stopped by the stop flag (the program's end still
    // stops them), and each takes at most `ms` (the connection at most that long too).
    // Used where the server must be left in a known state: the renames that place the
    // file, the removal of a part. (Every step after one that left its connection in
    // doubt makes a new connection.)
    void unstoppable(long ms);
    // The steps are stopped by the stop flag again, and bounded only by the stall time.
    void stoppable();

    // What the last step did.
    CURLcode last() const { return m_last; }
    // The server refused a command of the step (the connection itself held).
    bool lastRefused() const { return m_last == CURLE_QUOTE_ERROR; }
    // The step ended with its connection in a known state.
    bool connectionHeld() const { return m_last == CURLE_OK || lastRefused(); }
    // A line of the server's in the step led by `code` ("350").
    bool sawReply(const char* code) const;
    // The server's last reply to the step's commands.
    FtpReply lastReply() const;
    // The step got past the sign-in: its commands went to the server.
    bool requested() const;
    // The server accepted the bytes of the last send (a 125 or 150 reply to its STOR).
    bool accepted() const;
    // The last send was refused, before the server accepted the bytes, by a reply that
    // refuses the name or the folder only (refusesTheName): never a connection that
    // failed, nor a lack of room.
    bool refusedTheName() const;
    // The bytes of the file handed to the connection in the last send.
    qint64 handedOver() const;
    // Signed in once at least (the server has seen the account).
    bool signedIn() const;
    bool stopping() const;

    // The last step that failed, but a size read: curl's code and words, the server's last
    // reply, and whether it was a send.
    struct Failure {
        CURLcode code = CURLE_OK;
        FtpReply reply;
        QString words; // curl's words, or "stopped"
        bool whileSending = false;
    };
    const Failure& failed() const { return m_failed; }

    struct State; // the callbacks' side

private:
    class StopWatch;

    CURLcode run();
    // run(), the step's connection closed after it rather than kept for the next step.
    CURLcode runOnItsOwnConnection();
    CURLcode list(const QByteArray& folder, const QByteArray& name);
    // Cuts every connection of the handle and goes on with a copy of it that holds none.
    void dropConnections();

    CURL* m_handle = nullptr;
    State* m_state = nullptr;
    std::unique_ptr<AtTransfersEnd> m_atEnd;
    std::unique_ptr<StopWatch> m_stopWatch;
    QByteArray m_user, m_password, m_caFile;
    curl_slist* m_resolve = nullptr;
    CURLcode m_last = CURLE_OK;
    Failure m_failed;
    bool m_probing = false; // a size read runs: its failures are not the upload's
    char m_error[CURL_ERROR_SIZE];
};

} // namespace platform
