#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QTimer;

namespace shell {

// The splash: fixes the base folder (made on a first start), refuses a second running copy
// before it opens the database (the refused copy reads only the settings' language, for its
// notice), opens the database (telling at once, with its path, a file another program holds
// or that is read-only), reads the interface language, translates its captions, rebuilds
// the database's indexes when another program may have changed the file
// (DatabaseIndexes.h) and, one second after it shows, hands over to the login window.
class FormIni : public QDialog {
    Q_OBJECT
public:
    explicit FormIni(QWidget* parent = nullptr);

    // The load step. False when the program must end (a second copy, no database);
    // the reason has been shown to the user.
    bool load();

    QLabel* Cargando = nullptr;     // what it does; the whole text, on as many lines as it takes
    QProgressBar* Avance = nullptr; // a bar that moves while the indexes are rebuilt
    QLabel* Creador = nullptr;
    QLabel* Creador2 = nullptr;
    QLabel* Ani = nullptr;
    QTimer* Tiempo = nullptr;

signals:
    // The login window (and with it the rest of the program) has ended.
    void finishedRunning();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void tick();
};

} // namespace shell
