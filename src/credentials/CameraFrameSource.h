#pragma once

#include "credentials/FrameSource.h"

#include <QCameraDevice>
#include <QList>

class QCamera;
class QMediaCaptureSession;
class QVideoSink;

namespace credentials {

// The computer's first camera through Qt Multimedia: its pictures come from the capture
// session's video sink. Without a camera it offers no format and sends no picture.
class CameraFrameSource : public FrameSource {
    Q_OBJECT
public:
    explicit CameraFrameSource(QObject* parent = nullptr);
    ~CameraFrameSource() override;

    QString name() const override;
    QStringList formats() const override;
    int currentFormat() const override;
    void setFormat(int index) override;

private:
    QCameraDevice m_device;
    QList<QCameraFormat> m_formats;
    QCamera* m_camera = nullptr;
    QMediaCaptureSession* m_session = nullptr;
    QVideoSink* m_sink = nullptr;
};

} // namespace credentials
