// The translation file "Idioma.txt": lines of comma-separated fields.
#include "shell/Translation.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = fuzz::decodedInput(fuzz::inputBytes(data, size));
    const QList<QStringList> entries = shell::translationEntries(text);

    FUZZ_CHECK(entries.size() == text.count(u'\n') + 1);
    QStringList written;
    for (const QStringList& fields : entries) {
        FUZZ_CHECK(!fields.isEmpty());
        for (const QString& f : fields) {
            FUZZ_CHECK(f == f.trimmed());
            FUZZ_CHECK(!f.contains(u',') && !f.contains(u'\n'));
        }
        written << fields.join(u',');
    }
    // The entries written back as a file read the same.
    FUZZ_CHECK(shell::translationEntries(written.join(u'\n')) == entries);
    return 0;
}
