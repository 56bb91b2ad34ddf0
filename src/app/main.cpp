#include "athletes/Register.h"
#include "combined/Register.h"
#include "entries/Register.h"
#include "heats/Register.h"
#include "photofinish/Register.h"
#include "reports/Register.h"
#include "results/Register.h"
#include "shell/FormIni.h"
#include "shell/Register.h"
#include "shell/StartUp.h"
#include "signin/Register.h"
#include "tournaments/Register.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmarok"));

    shell::registerWindows();
    signin::registerWindows();
    tournaments::registerWindows();
    athletes::registerWindows();
    entries::registerWindows();
    results::registerWindows();
    combined::registerServices();
    reports::registerWindows();
    heats::registerWindows();
    photofinish::registerWindows();

    shell::FormIni splash;
    if (!splash.load())
        return 0;
    QObject::connect(&splash, &shell::FormIni::finishedRunning, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    splash.show();
    return app.exec();
}
