#include "shell/Help.h"

#include "platform/seams/Seams.h"
#include "shell/FormAyu.h"
#include "shell/FormMenState.h"

#include <QApplication>

namespace shell {

void openHelp(const QString& topic)
{
    FormMen().AuxAyu = topic;
    {
        // The window reads the topic as it is built.
        FormAyu help(QApplication::activeWindow());
        platform::seams::execModal(help);
    }
    FormMen().AuxAyu = QStringLiteral("XXXX");
}

} // namespace shell
