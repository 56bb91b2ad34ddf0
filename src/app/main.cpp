#include "platform/seams/Seams.h"
#include "shell/FormIni.h"
#include "shell/FormMenWindow.h"
#include "shell/Register.h"
#include "shell/StartUp.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmarok"));

    shell::registerWindows();
    shell::setLoginWindow([] {
        shell::FormMenWindow men;
        men.load();
        men.Tiempo->start();
        platform::seams::execModal(men);
    });

    shell::FormIni splash;
    if (!splash.load())
        return 0;
    QObject::connect(&splash, &shell::FormIni::finishedRunning, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    splash.show();
    return app.exec();
}
