#pragma once

#include <QRect>
#include <QSize>

namespace platform {

// Window designs give sizes and positions in twips: 15 twips to a pixel on a 96 dpi screen.
constexpr int twips(int t)
{
    return (t + 7) / 15;
}
inline QSize twipsSize(int w, int h)
{
    return {twips(w), twips(h)};
}
inline QRect twipsRect(int left, int top, int w, int h)
{
    return {twips(left), twips(top), twips(w), twips(h)};
}

} // namespace platform
