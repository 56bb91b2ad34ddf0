#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace athletes {

// Athletes' photos live in the folder platform::files::kAthletePhotos of the base folder.
// The column `foto` names an athlete's photo relative to that folder, sub-folders allowed;
// a photo named after the document number ("<doc>.jpg", ".png", ".gif") wins over it.

// The photo box's value when the athlete has no photo. The installation may place a
// picture of that name in the folder; the program never writes it.
inline const QString kNoPhoto = QStringLiteral("falla.gif");

// "falla.gif" in any letter case: no photo, whether or not the picture is there.
bool isNoPhoto(const QString& photo);

// The photo folder, without a final "/".
QString photoFolder();
// Full path of a photo file of the folder.
QString photoPath(const QString& fileName);

// A name that stays inside the folder: no separators, not "." or "..", no leading dot,
// no control characters.
bool isPlainFileName(const QString& name);
// A plain file name ending in a picture extension (.jpg, .jpeg, .png, .gif).
bool isPictureFileName(const QString& name);

// The name a photo named `name` (as the licence service names it) is kept under for the
// athlete with this document number, so that existingPhotoName finds it: the number and
// ".jpg", ".png" or ".gif", the ending in any letter case (cameras and phones write
// ".JPG") and ".jpeg" for ".jpg", kept in small letters. Nothing for any other name, which
// would be saved and never shown.
std::optional<QString> photoNameFor(const QString& document, const QString& name);

// The photo of the athlete with this document number: of "<doc>.jpg", "<doc>.png" and
// "<doc>.gif" the last that exists; empty when none does or the number cannot name a file.
QString existingPhotoName(const QString& document);

// A value of `foto` as a name inside the folder, with "/" between folders (rows made on
// Windows hold "\"). Nothing for a name that could lead elsewhere: empty, absolute, with
// a drive (":"), a ".." part or a control character.
std::optional<QString> photoFolderName(const QString& photo);

// The full path of the file `photo` names inside the folder; empty when the name is
// refused (see photoFolderName) or names no file (a folder is no photo).
QString existingPhotoFile(const QString& photo);

// What the photo search makes of an athlete's document number and `foto`.
struct PhotoSearch {
    enum Outcome {
        NoPhoto, // "falla.gif" in any case: the notice shows, nothing is looked up
        Found,   // `file` exists: show it
        Missing, // nothing to show: `photo` becomes "falla.gif"
    };
    Outcome outcome = Missing;
    QString photo; // the value `foto` takes
    QString file;  // Found: the full path of the photo
    friend bool operator==(const PhotoSearch&, const PhotoSearch&) = default;
};
PhotoSearch searchPhoto(const QString& document, const QString& photo);

// The value of `foto` for a file chosen with the file dialog: its name relative to the
// folder, with "/"; nothing when the file lies outside the folder.
std::optional<QString> chosenPhotoName(const QString& chosenPath);

// A photo read by its content, whatever its extension says; a null image when it cannot
// be read, with the reader's error number in `error`.
QImage readPhoto(const QString& file, int* error = nullptr);
// The same at most `bound` in size, its proportions kept: a picture whose reader can scale
// while it decodes (JPEG) is never held whole, so a photo of tens of megabytes is read in
// a fraction of the time and memory.
QImage readPhotoWithin(const QString& file, QSize bound, int* error = nullptr);

} // namespace athletes
