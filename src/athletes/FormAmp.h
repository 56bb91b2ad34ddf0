#pragma once

#include <QDialog>

class QLabel;

namespace athletes {

// The enlarged view of an athlete's photo: a window without a title bar that shows the
// photo stretched to its fixed size; a click on the photo closes it, and nothing else does.
class FormAmp : public QDialog {
    Q_OBJECT
public:
    // `photoFile` is the full path of the photo; one that cannot be read shows a notice.
    explicit FormAmp(const QString& photoFile, QWidget* parent = nullptr);

    QLabel* Imagen_grande = nullptr;

    void reject() override; // Escape does not close it

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace athletes
