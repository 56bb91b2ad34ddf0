#include "photofinish/Messages.h"

#include "platform/seams/Seams.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"

#include <QAction>
#include <QLabel>

namespace photofinish {
namespace {

int show(const QString& text, const QString& verbatim, bool question)
{
    shell::FormAten box;
    box.setMen(text);
    box.Men->setText(box.men() + u' ' + verbatim);
    if (!question) {
        box.CmdAceMen->setVisible(false);
        shell::FormMen().AuxMenSen = 0;
    }
    return platform::seams::execModal(box);
}

} // namespace

void noticeWith(const QString& text, const QString& verbatim)
{
    show(text, verbatim, false);
}

bool questionWith(const QString& text, const QString& verbatim)
{
    return show(text, verbatim, true) == QDialog::Accepted;
}

} // namespace photofinish
