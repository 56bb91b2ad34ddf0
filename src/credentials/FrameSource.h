#pragma once

#include <QImage>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

namespace credentials {

// Where the webcam window takes its pictures from: the computer's first camera, or
// pictures a test hands in.
class FrameSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The camera's name as the system describes it; empty when there is no camera.
    virtual QString name() const = 0;
    // The video formats the camera offers, as the user reads them ("640 x 480, 30 fps").
    virtual QStringList formats() const = 0;
    // The format in use, an index into formats(); -1 when unknown.
    virtual int currentFormat() const = 0;
    virtual void setFormat(int index) = 0;

signals:
    // Each picture as it comes from the camera.
    void frameArrived(const QImage& frame);
};

// The source the webcam window opens: the first camera, unless a test installed another.
std::unique_ptr<FrameSource> openFrameSource();

// Tests hand in their own source; an empty maker restores the camera.
using FrameSourceMaker = std::function<std::unique_ptr<FrameSource>()>;
void setFrameSourceMaker(FrameSourceMaker maker);

} // namespace credentials
