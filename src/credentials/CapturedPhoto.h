#pragma once

#include "shell/Translation.h"

#include <QImage>
#include <QString>

namespace credentials {

// What became of a webcam capture.
struct CaptureOutcome {
    bool saved = false;
    QString photo;             // saved: the name for `foto` ("<number>.jpg")
    shell::FilledText message; // not saved: why, for the user
};

// Saves `picture` as the photo of the athlete with this document number: a JPEG named
// "<number>.jpg" in the photo folder, the number without blanks around it, replacing an
// earlier one; that number's ".png" and ".gif" are removed so that the new photo is the
// one found. Nothing is written without a picture or when the number cannot name a file.
CaptureOutcome saveCapturedPhoto(const QString& document, const QImage& picture);

} // namespace credentials
