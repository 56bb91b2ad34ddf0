// The road-race category file of a place ("<place code>.txt"): one category per line,
// read by the entries window and edited by the tournament window.
#include "FuzzInput.h"
#include "entries/RoadRaceCategories.h"
#include "tournaments/RoadRaceCategories.h"

namespace {

// A category becomes part of event keys and file lines: no quote, no control character.
bool isPlainCategory(const QString& category)
{
    for (QChar c : category)
        if (c == u'\'' || c == u'"' || c.category() == QChar::Other_Control)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::inputBytes(data, size);
    const QString file = fuzz::scratchFolder() + QStringLiteral("ROS.txt");
    fuzz::writeFile(file, bytes);

    // As the tournament window reads the file.
    const std::optional<QString> text = tournaments::readCategoryFile(file);
    FUZZ_CHECK(text.has_value());
    FUZZ_CHECK(!text->contains(u'\r'));

    // As the entries window reads it: the same list from the file as from the window's text.
    const entries::RoadRaceCategories read = entries::roadRaceCategories(text);
    const entries::RoadRaceCategories direct =
        entries::roadRaceCategories(fuzz::decodedInput(bytes));
    FUZZ_CHECK(direct.items == read.items && direct.rejected == read.rejected);
    FUZZ_CHECK(read.shown == QStringLiteral("F-General"));
    for (const QString& category : read.items) {
        FUZZ_CHECK(isPlainCategory(category));
        const entries::RoadRaceCategoryFilter filter = entries::roadRaceCategoryFilter(category);
        FUZZ_CHECK(filter.lowerAge >= 0 && filter.upperAge >= 0);
    }
    for (const QString& line : read.rejected)
        FUZZ_CHECK(!isPlainCategory(line));

    // Saved by the tournament window without an edit, the file gives the same list (a
    // leading byte-order mark excepted, see decodedInput).
    if (text->startsWith(QChar(0xFEFF)))
        return 0;
    FUZZ_CHECK(tournaments::writeCategoryFile(file, *text));
    const std::optional<QString> again = tournaments::readCategoryFile(file);
    FUZZ_CHECK(again == text);
    const entries::RoadRaceCategories reread = entries::roadRaceCategories(again);
    FUZZ_CHECK(reread.items == read.items);
    FUZZ_CHECK(reread.rejected == read.rejected);
    return 0;
}
