#include "credentials/FrameSource.h"

#include "credentials/CameraFrameSource.h"

namespace credentials {
namespace {

FrameSourceMaker& installedMaker()
{
    static FrameSourceMaker maker;
    return maker;
}

} // namespace

std::unique_ptr<FrameSource> openFrameSource()
{
    if (installedMaker())
        return installedMaker()();
    return std::make_unique<CameraFrameSource>();
}

void setFrameSourceMaker(FrameSourceMaker maker)
{
    installedMaker() = std::move(maker);
}

} // namespace credentials
