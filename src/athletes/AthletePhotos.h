#pragma once

#include <QString>

namespace athletes {

// Athletes' photos live in the folder platform::files::kAthletePhotos of the base folder,
// named after the document number.
// The photo box's value when the athlete has no photo.
inline const QString kNoPhoto = QStringLiteral("falla.gif");

// Full path of a photo file of the folder.
QString photoPath(const QString& fileName);

// A name that stays inside the folder: no separators, not "." or "..", no leading dot,
// no control characters.
bool isPlainFileName(const QString& name);
// A plain file name ending in a picture extension (.jpg, .jpeg, .png, .gif).
bool isPictureFileName(const QString& name);

// True when `name` is a photo name the athlete with this document number can be found by:
// the number and ".jpg", ".png" or ".gif". Any other name would be saved and never shown.
bool isPhotoNameFor(const QString& document, const QString& name);

// The photo of the athlete with this document number: of "<doc>.jpg", "<doc>.png" and
// "<doc>.gif" the last that exists; empty when none does or the number cannot name a file.
QString existingPhotoName(const QString& document);

} // namespace athletes
