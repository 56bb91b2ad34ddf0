// The translation file the program ships, against the key list of the sources.
#include "shell/Translation.h"
#include "shell/TranslationIndex.h"

#include <QFile>
#include <QStringDecoder>
#include <gtest/gtest.h>

using namespace shell;

namespace {

// Holds the translation file built into the program as a Qt resource to a separate list of keys
// and to its own line format. Both tests fetch bytes through one helper and decode them strictly,
// so a resource that cannot be opened and invalid UTF-8 both end as empty text. The size and
// emptiness assertions stop a test there, before an empty file could pass for a complete one.
QByteArray resource(const QString& name)
{
    QFile file(":/shell/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString utf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    return decoder.hasError() ? QString() : text;
}

QStringList listedKeys()
{
    QStringList keys = utf8(resource("translation-keys.txt")).split("\r\n");
    keys.removeAll(QString());
    return keys;
}

} // namespace

TEST(ShippedTranslations, EveryListedKeyHasAnEnglishAndAPortugueseText)
{
    const QStringList keys = listedKeys();
    ASSERT_GT(keys.size(), 500);
    const TranslationIndex index(translationEntries(utf8(resource("Idioma.txt"))));
    QStringList missing;
    // Gaps are gathered rather than asserted one by one, so a single run names each missing key
    // with its language.
    for (const QString& key : keys)
        for (const auto& [col, language] : {std::pair{1, "English"}, std::pair{3, "Portuguese"}})
            if (!index.toLanguage(key.toUpper(), col))
                missing << key + " (" + language + ")";
    EXPECT_TRUE(missing.isEmpty()) << "untranslated: " << qPrintable(missing.join(" | "));
}

TEST(ShippedTranslations, TheFileIsUtf8LinesOfFourFieldsEndedByCrLf)
{
    const QByteArray bytes = resource("Idioma.txt");
    ASSERT_FALSE(bytes.isEmpty());
    const QString text = utf8(bytes);
    ASSERT_FALSE(text.isEmpty()) << "not valid UTF-8";
    EXPECT_FALSE(text.startsWith(QChar(0xFEFF)));
    ASSERT_TRUE(text.endsWith("\r\n"));
    EXPECT_EQ(text.count("\n"), text.count("\r\n")) << "a line ended by LF alone";

    QStringList keys;
    // The final CRLF is cut first; otherwise split would yield an empty last line, which fails the
    // four-field check.
    const QStringList lines = text.chopped(2).split("\r\n");
    for (const QString& line : lines) {
        const QStringList fields = line.split(',');
        ASSERT_EQ(fields.size(), 4) << qPrintable(line);
        for (const QString& f : fields)
            EXPECT_TRUE(!f.isEmpty() && f == f.trimmed()) << qPrintable(line);
        EXPECT_EQ(fields[2], fields[0]) << "the second Spanish variant repeats the key";
        // In capitals, keys differing only in case count as duplicates.
        keys << fields[0].toUpper();
    }
    keys.removeDuplicates();
    EXPECT_EQ(keys.size(), lines.size()) << "each key on one line";
}
