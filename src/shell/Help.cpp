#include "shell/Help.h"

#include "shell/FormMenState.h"

namespace shell {

void openHelp(const QString& topic)
{
    FormMen().AuxAyu = topic;
    FormMen().AuxAyu = QStringLiteral("XXXX");
}

} // namespace shell
