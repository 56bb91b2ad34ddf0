#include "app/Registrations.h"
#include "shell/DatabaseIndexes.h"
#include "shell/FormIni.h"
#include "shell/TerminationSignals.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmarok"));
    // A system shutdown ends the program as its own end does.
    shell::endOnTerminationSignals();

    app::registerEverything();

    shell::FormIni splash;
    if (!splash.load())
        return 0;
    QObject::connect(&splash, &shell::FormIni::finishedRunning, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    splash.show();
    const int status = app.exec();
    shell::closeDatabaseAtExit();
    return status;
}
