#pragma once

#include <QDialog>
#include <QImage>
#include <memory>

class QAction;
class QLabel;
class QPushButton;
class QTimer;

namespace athletes {
class FormAtle;
}

namespace credentials {

class FrameSource;

// "Capturar Imagen de la Webcam": the camera's live picture, the still picture taken from
// it at the interval of "InfoPlanilla.txt", and "Capturar Imagen", which saves the still
// picture as the athlete's document-number photo and shows it in the athletes window.
class FormCapImg : public QDialog {
    Q_OBJECT
public:
    FormCapImg(athletes::FormAtle& athletes, std::unique_ptr<FrameSource> source,
               QWidget* parent = nullptr);
    ~FormCapImg() override;

    QLabel* Camara = nullptr;       // the live picture
    QLabel* CamaraNombre = nullptr; // the camera's name above it
    QLabel* Picture1 = nullptr;     // the still picture
    QPushButton* CmdCap = nullptr;  // "Capturar Imagen"
    QTimer* Timer1 = nullptr;
    QAction* mnuFormat = nullptr; // "Formato"
    QAction* cmdayu = nullptr;    // "[Ayuda]"

    // The picture "Capturar Imagen" saves: the frame the timer took last.
    QImage still() const { return m_still; }

    void Timer1_Timer();
    void mnuFormat_Click();
    void CmdCap_Click();

private:
    void frameArrived(const QImage& frame);

    athletes::FormAtle& m_athletes;
    std::unique_ptr<FrameSource> m_source;
    QImage m_latest;
    QImage m_still;
};

// The athletes window's webcam button: the window, shown modally on the athlete shown.
void takeWebcamPhoto(athletes::FormAtle& athletes);

} // namespace credentials
