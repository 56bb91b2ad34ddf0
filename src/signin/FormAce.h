#pragma once

#include <QDialog>

#include "signin/Credits.h"

class QAction;
class QTimer;

namespace signin {

// The box the credits scroll in: light grey, no border.
class CreditsBox : public QWidget {
    Q_OBJECT
public:
    explicit CreditsBox(QWidget* parent = nullptr);
    QString text;
    CreditsScroll scroll;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The about box: the credits scroll upwards without end; "Contactar" opens the mail
// program on the support address.
class FormAce : public QDialog {
    Q_OBJECT
public:
    explicit FormAce(QWidget* parent = nullptr);

    void load(); // captions translated
    // Builds the credits for the interface language and starts them from the bottom; runs
    // each time the window is activated.
    void Rut_Des_Tex();
    void frame();
    void Contactar();

    CreditsBox* picScroll = nullptr;
    QTimer* scrollTimer = nullptr;
    QAction* CmdEnv = nullptr;
    QAction* CmdAyu = nullptr;

protected:
    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

} // namespace signin
