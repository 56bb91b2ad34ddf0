#include "platform/Files.h"
#include "platform/db/Database.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmarok"));

    const QString base = platform::fixedFolder();
    QString error;
    if (!platform::Database::open(base + platform::files::kDatabase, &error)) {
        QMessageBox::critical(nullptr, QStringLiteral("Velmarok"),
                              QStringLiteral("No se puede abrir la base de datos:\n%1").arg(error));
        return 1;
    }

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Velmarok"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
