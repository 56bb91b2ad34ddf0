#include "photofinish/Messages.h"

#include "platform/seams/Seams.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/Translation.h"

#include <QAction>
#include <QLabel>
#include <QStringList>

namespace photofinish {
namespace {

int show(std::initializer_list<MessagePiece> pieces, bool question)
{
    shell::FormAten box;
    QStringList shown;
    for (const MessagePiece& piece : pieces)
        shown << shell::messageText(piece.text, piece.values) + u' ' + piece.verbatim;
    box.Men->setText(shown.join(u' '));
    if (!question) {
        box.CmdAceMen->setVisible(false);
        shell::FormMen().AuxMenSen = 0;
    }
    return platform::seams::execModal(box);
}

} // namespace

void noticeWith(const QString& text, const QString& verbatim)
{
    show({{text, verbatim}}, false);
}

void noticeWith(const QString& key, const QStringList& values, const QString& verbatim)
{
    show({{key, verbatim, values}}, false);
}

bool questionWith(const QString& text, const QString& verbatim)
{
    return questionWith({{text, verbatim}});
}

bool questionWith(std::initializer_list<MessagePiece> pieces)
{
    return show(pieces, true) == QDialog::Accepted;
}

} // namespace photofinish
