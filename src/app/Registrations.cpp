#include "app/Registrations.h"

#include "athletes/Register.h"
#include "combined/Register.h"
#include "credentials/Register.h"
#include "entries/Register.h"
#include "exchange/Register.h"
#include "heats/Register.h"
#include "history/Register.h"
#include "maintenance/Register.h"
#include "marks/Register.h"
#include "photofinish/Register.h"
#include "reports/Register.h"
#include "results/Register.h"
#include "shell/Register.h"
#include "signin/Register.h"
#include "spreadsheets/Register.h"
#include "teamscores/Register.h"
#include "tournaments/Register.h"

namespace app {

void registerEverything()
{
    shell::registerWindows();
    signin::registerWindows();
    tournaments::registerWindows();
    athletes::registerWindows();
    entries::registerWindows();
    results::registerWindows();
    combined::registerServices();
    reports::registerWindows();
    teamscores::registerWindows();
    spreadsheets::registerWindows();
    heats::registerWindows();
    photofinish::registerWindows();
    marks::registerWindows();
    history::registerWindows();
    credentials::registerWindows();
    maintenance::registerWindows();
    exchange::registerWindows();
}

} // namespace app
