#pragma once

#include <QString>

namespace signin {

// The support address the about box's "Contactar" writes to.
QString supportAddress();

// The credits of the about box for an interface language: English for "Ingles" or
// "English" (any case, blanks around), Spanish for every other language. Lines end with
// CR LF, the last one too.
QString creditsText(const QString& language);

// The rectangle the credits are drawn in while they scroll up through a box of
// `boxHeight` pixels: it starts just below the box, rises one pixel per frame and starts
// again from below once its last line has left the top.
struct CreditsScroll {
    int boxHeight = 0;
    int textHeight = 0;
    int top = 0;

    void restart() { top = boxHeight; }
    void step()
    {
        --top;
        if (top < -textHeight)
            top = boxHeight;
    }
};

} // namespace signin
