#pragma once

namespace athletes {
class FormAtle;
}

namespace credentials {

// The athletes window's photo buttons, on the athlete being added or modified.
// "Quitar foto": the photo name becomes "Falla.gif" and the photo is searched again, so a
// photo named after the document number comes back at once.
void removePhoto(athletes::FormAtle& athletes);
// "Examinar": a picture file of the photo folder becomes the athlete's photo. The file is
// never copied: one chosen elsewhere is refused with a message; a cancelled dialog leaves
// the athlete without a photo.
void choosePhoto(athletes::FormAtle& athletes);

} // namespace credentials
