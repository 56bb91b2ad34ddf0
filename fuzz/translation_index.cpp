// The index of the translation file: every look-up answers as reading the lines from the
// first does, whatever the lines hold (keys differing in case or blanks, one shown text
// for several keys, empty keys and fields, lines of one field or of many).
#include "FuzzInput.h"
#include "shell/Translation.h"
#include "shell/TranslationIndex.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = fuzz::decodedInput(fuzz::inputBytes(data, size));
    const QList<QStringList> entries = shell::translationEntries(text);
    const shell::TranslationIndex index(entries);
    FUZZ_CHECK(index.isEmpty() == entries.isEmpty());

    // Every text of a language column is found both ways (the answer may be an earlier
    // line's); nothing past the language columns.
    for (const QStringList& fields : entries) {
        const QString key = fields[0].toUpper();
        for (int col = 0; col < shell::TranslationIndex::kColumns && col < fields.size(); ++col)
            if (!fields[col].isEmpty()) {
                FUZZ_CHECK(index.toLanguage(key, col).has_value());
                FUZZ_CHECK(index.toSpanish(fields[col].toUpper(), col).has_value());
            }
        FUZZ_CHECK(!index.toLanguage(key, shell::TranslationIndex::kColumns));
        FUZZ_CHECK(!index.toSpanish(key, -1));
    }

    // The texts of lines spread over the file, and texts of none, answer as the reading
    // from the first line. Each costs a pass over the file per column and direction, so
    // a few only: the first, middle and last lines' key and shown text as the program
    // asks for them (in upper case), and the first line's key as written.
    QStringList probes{QString(), QStringLiteral("SIN ENTRADA")};
    const qsizetype lines = entries.size();
    for (qsizetype i = 0; i < 3 && lines > 0; ++i) {
        const QStringList& fields = entries[i * (lines - 1) / 2];
        for (qsizetype f = 0; f < fields.size() && f < 2; ++f)
            probes << fields[f].toUpper();
    }
    if (lines > 0)
        probes << entries[0][0];
    for (const QString& probe : probes)
        for (int col = -1; col <= shell::TranslationIndex::kColumns; ++col) {
            FUZZ_CHECK(index.toLanguage(probe, col) ==
                       shell::scanTranslation(entries, probe, col, false));
            FUZZ_CHECK(index.toSpanish(probe, col) ==
                       shell::scanTranslation(entries, probe, col, true));
        }
    return 0;
}
