#include "shell/ModuleState.h"

namespace shell {

ModuleState& mod()
{
    static ModuleState state;
    return state;
}

QString dataFile(const QString& relativeName)
{
    return mod().Ruta_Base + relativeName;
}

} // namespace shell
