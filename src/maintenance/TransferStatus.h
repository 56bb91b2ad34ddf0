#pragma once

#include "shell/Translation.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace platform {
class TransferControl;
struct FtpAccount;
struct FtpOutcome;
} // namespace platform

namespace maintenance {

// The program's two transfer controls: `Servidor` sends the uploads of the tournament
// window and of its upload window; `Servidor2` serves the updating of the site's database
// by an archive (nothing starts a request on it yet). Each runs one request at a time and
// writes its states to the main window's status line.
platform::TransferControl& Servidor();
platform::TransferControl& Servidor2();

enum class Control { Servidor, Servidor2 };

// What the status line shows for a transfer state: nothing to write (the state is not
// one of 0 to 12), an empty text (the line is emptied) or the text.
std::optional<QString> transferStateText(int state, Control control);

// A transfer's reason of failure as the user may read it: every URL, the account's user
// name and its password taken out (the server's own words stay).
QString withoutCredentials(const QString& reason, const platform::FtpAccount& account);

// A failed upload as the notice tells it, in the desk's language, one text a sentence:
// what failed, naming the file, with its cause in the program's words where it is known (a
// missing folder named); what became of the public file (not changed, put back as it was,
// incomplete, set aside, not known) and the copies the server keeps under other names.
shell::FilledTexts uploadFailureWords(const platform::FtpOutcome& outcome,
                                      const platform::FtpAccount& account);
// A done upload's words, where it has any: that it is done and the copies of its own the
// server would not let it delete (empty otherwise: the status line tells the rest).
shell::FilledTexts uploadDoneWords(const platform::FtpOutcome& outcome);
// Sentences as a notice shows them, joined.
QString sentencesShown(const shell::FilledTexts& sentences);
// A failure's sentences as the notice shows them, joined.
QString uploadFailureMessage(const platform::FtpOutcome& outcome,
                             const platform::FtpAccount& account);
// The library's or the server's own words of a failed transfer (withoutCredentials), which
// the notice shows below; nothing where the program's words say it all.
QString uploadFailureDetail(const platform::FtpOutcome& outcome,
                            const platform::FtpAccount& account);

// The handlers of the controls' state changes. 11 (error) tells the server's reason in a
// notice (withoutCredentials) and leaves the error text for 3 s on `Servidor`; 12 (completed) shows
// its text for 3 s, then frees the control, and `Servidor2` then opens the site's unpacking page.
void Servidor_StateChanged(int state);
void Servidor2_StateChanged(int state);

// An upload through `Servidor`: says "SUBIENDO EL ARCHIVO" and starts it. Refused, with a
// notice, when the file is missing or the server is not configured; while an earlier
// request runs, the busy notice.
void uploadToResultsServer(const QString& localFile, const QStringList& remotePath);

// Tells that the web server's database was updated (nothing calls it yet).
void Rut_Copia();

} // namespace maintenance
