// The one upper-casing of boxes and cells that force capitals.
#include "platform/text/Casing.h"

#include <gtest/gtest.h>

// Runs upperCased over accented, Greek and supplementary-plane texts, and requires both the exact
// capitals and an unchanged length.
TEST(UpperCased, EveryLetterOneCharacterForOne)
{
    const std::pair<const char*, const char*> cases[] = {
        {"córdoba", "CÓRDOBA"},
        {"República", "REPÚBLICA"},
        {"ñandú", "ÑANDÚ"},
        {"güemes", "GÜEMES"},
        {"àèìòù âêîôû ç ø å æ œ", "ÀÈÌÒÙ ÂÊÎÔÛ Ç Ø Å Æ Œ"},
        {"straße", "STRAßE"},
        {"o'higgins 25 de mayo", "O'HIGGINS 25 DE MAYO"},
        {"αθήνα", "ΑΘΉΝΑ"},
        {"𐐨", "𐐀"}, // outside the basic plane
        {"", ""},
    };
    for (const auto& [typed, expected] : cases) {
        const QString text = QString::fromUtf8(typed);
        const QString upper = platform::upperCased(text);
        EXPECT_EQ(upper, QString::fromUtf8(expected)) << typed;
        // Sizes are UTF-16 units: 𐐨 counts two before and after, and ß stays one where full
        // Unicode upper-casing gives SS.
        EXPECT_EQ(upper.size(), text.size()) << typed;
    }
}
