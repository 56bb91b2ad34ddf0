#include "credentials/CameraFrameSource.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace credentials {

CameraFrameSource::CameraFrameSource(QObject* parent) : FrameSource(parent)
{
    const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
    if (cameras.isEmpty())
        return;
    m_device = cameras.first();
    m_formats = m_device.videoFormats();
    m_camera = new QCamera(m_device, this);
    m_session = new QMediaCaptureSession(this);
    m_sink = new QVideoSink(this);
    m_session->setCamera(m_camera);
    m_session->setVideoSink(m_sink);
    connect(m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        const QImage picture = frame.toImage();
        if (!picture.isNull())
            emit frameArrived(picture);
    });
    // A camera that cannot start leaves the window without pictures, as one that is missing.
    m_camera->start();
}

CameraFrameSource::~CameraFrameSource()
{
    if (m_camera)
        m_camera->stop();
}

QString CameraFrameSource::name() const
{
    return m_device.description();
}

QStringList CameraFrameSource::formats() const
{
    QStringList names;
    for (const QCameraFormat& format : m_formats)
        names << QStringLiteral("%1 x %2, %3 fps, %4")
                     .arg(format.resolution().width())
                     .arg(format.resolution().height())
                     .arg(qRound(format.maxFrameRate()))
                     .arg(QVideoFrameFormat::pixelFormatToString(format.pixelFormat()));
    return names;
}

int CameraFrameSource::currentFormat() const
{
    return m_camera ? static_cast<int>(m_formats.indexOf(m_camera->cameraFormat())) : -1;
}

void CameraFrameSource::setFormat(int index)
{
    if (!m_camera || index < 0 || index >= m_formats.size())
        return;
    // Not every camera driver takes a new format while it streams.
    m_camera->stop();
    m_camera->setCameraFormat(m_formats[index]);
    m_camera->start();
}

} // namespace credentials
