// The report files: our RTF writer and reader, RTF from other programs, damaged files,
// and the names "Guardar como..." writes to.
#include "reports/ReportFile.h"
#include "reports/RtfText.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace reports;

namespace {

QString readBack(const QByteArray& rtf)
{
    const auto text = readRtf(rtf);
    return text ? *text : QStringLiteral("<unreadable>");
}

} // namespace

TEST(RtfText, EveryReportTextComesBackAsItWasWritten)
{
    const QString nbsp(QChar(0x00A0));
    const QString texts[] = {
        QString(),
        QStringLiteral("\r\n        INFORME: Torneos Cargados\r\n        \r\n"),
        // Names from the database that look like RTF, accents and no-break spaces.
        QStringLiteral("  Club {Atlético} \\Sur\\ Ñandú  Gómez\r\nMüller ") + nbsp + nbsp +
            QStringLiteral("10.52\r\n"),
        QStringLiteral("\\par {\\b no} \\'e1 \\u8364?\r\n"),
        // Outside Latin-1: the euro sign, a Polish name, a character of two UTF-16 units.
        QStringLiteral("€ Łukasz \U0001F3C3 \u2014\ttab\r\n\r\n\r\n"),
        QStringLiteral("last line without an end"),
    };
    for (const QString& text : texts) {
        const QByteArray rtf = writeRtf(text);
        EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi")) << rtf.constData();
        for (char c : rtf)
            ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "RTF is written in ASCII";
        EXPECT_EQ(readBack(rtf), text) << rtf.constData();
    }
    // Database text cannot open or close a group of the file.
    EXPECT_EQ(writeRtf("a{b}c\\d"), writeRtf("").chopped(5) + "a\\{b\\}c\\\\d\r\n}\r\n");
}

TEST(RtfText, DeclaresALandscapeA4SheetWithLettersThatHoldTheWidestLine)
{
    // At 8.5 points the sheet holds 150 characters; blanks at a line's end do not count.
    const struct {
        QString text;
        const char* size;
    } cases[] = {
        {"", "\\fs17 "},
        {QString(150, u'x') + QString(30, u' ') + "\r\ncorta\r\n", "\\fs17 "},
        {"corta\r\n" + QString(151, u'x'), "\\fs16 "},
        {QString(180, u'x'), "\\fs14 "},
        {QString(1000, u'x') + "\r\n", "\\fs10 "},
    };
    for (const auto& c : cases) {
        const QByteArray rtf = writeRtf(c.text);
        EXPECT_TRUE(rtf.contains("\\paperw16838\\paperh11906\\margl720\\margr720\\margt720"
                                 "\\margb720\\landscape"))
            << rtf.left(300).constData();
        EXPECT_TRUE(rtf.contains(c.size)) << c.text.size();
        EXPECT_EQ(readBack(rtf), c.text) << "the page is no text";
    }
}

TEST(RtfText, ReadsPlainRtfOfOtherWriters)
{
    // As a word processor writes it: tables, styles, ignorable destinations, a field,
    // formatting groups, Windows-1252 bytes, Unicode with its stand-in, \uc0 and \line.
    const QByteArray wordpad =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat{\\fonttbl{\\f0\\fnil\\fcharset0 Courier "
        "New;}{\\f1\\fswiss Arial;}}\r\n"
        "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
        "{\\*\\generator Riched20 10.0.19041}{\\info{\\author Secretaria}}\\viewkind4\\uc1 \r\n"
        "\\pard\\sa200\\sl276\\slmult1\\f0\\fs17\\lang10 Atl\\'e9tico\\~Sur {\\b "
        "G\\'f3mez}\\par\r\n"
        "Precio \\'80 5 \\u8364? y \\u-3937?x\\tab fin\\line otra\\par\r\n"
        "{\\field{\\*\\fldinst{HYPERLINK \"http://x\"}}{\\fldrslt{enlace}}}\\par\r\n"
        "{\\pict\\wmetafile8\\picw100 0a0b0c{}}"
        "{\\uc0\\u241\\u209 }\\bin2 {}\\par\r\n"
        "}\r\n";
    EXPECT_EQ(readBack(wordpad),
              QStringLiteral("Atlético\u00A0Sur Gómez\r\nPrecio € 5 € y \uF09Fx\tfin\r\notra\r\n"
                             "enlace\r\nñÑ\r\n"));

    // A line end written as a backslash before the file's own line break.
    EXPECT_EQ(readBack("{\\rtf1 uno\\\r\ndos}"), "uno\r\ndos");
    // Text after the document closes is not part of it.
    EXPECT_EQ(readBack("  {\\rtf1 a}junk{"), "a");
}

TEST(RtfText, DamagedOrForeignFilesAreRefused)
{
    const char* damaged[] = {
        "",
        "plain text, not RTF",
        "{\\rtf1 cut short",
        "{\\rtf1 {\\b unclosed group}",
        "{\\rtf1 bad byte \\'g1}",
        "{\\rtf1 half a byte \\'e",
        "{\\rtf1 \\bin999 ab}",
        "{\\rtf1 ends with a backslash\\",
        "{\\html not rtf}",
    };
    for (const char* bytes : damaged)
        EXPECT_FALSE(readRtf(QByteArray(bytes)).has_value()) << bytes;

    // Groups nested beyond reason are refused, not followed.
    EXPECT_FALSE(readRtf("{\\rtf1 " + QByteArray(5000, '{') + QByteArray(5000, '}') + "}"));
    EXPECT_EQ(readBack("{\\rtf1 " + QByteArray(50, '{') + "x" + QByteArray(50, '}') + "}"), "x");
}

TEST(ReportFile, SavesLoadsAndTellsMissingFromUnreadable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("resultado.RTF");
    const QString text = QStringLiteral("\r\n  Pérez {Club}\u00A0\u00A01\r\n");
    EXPECT_EQ(loadReportFile(path).status, LoadedReport::Missing);
    ASSERT_TRUE(saveReportFile(path, text));
    const LoadedReport saved = loadReportFile(path);
    EXPECT_EQ(saved.status, LoadedReport::Read);
    EXPECT_EQ(saved.text, text);

    QFile garbled(path);
    ASSERT_TRUE(garbled.open(QIODevice::WriteOnly));
    garbled.write("{\\rtf1 cut");
    garbled.close();
    EXPECT_EQ(loadReportFile(path).status, LoadedReport::Unreadable);

    EXPECT_FALSE(saveReportFile(dir.filePath("no/such/folder/x.RTF"), text));
    EXPECT_FALSE(saveReportFile(QString(), text));
}

TEST(ReportFile, SaveAsWritesWhatItsNameSays)
{
    struct Case {
        QString chosen;
        QString path;
        bool plainText;
    };
    const Case cases[] = {
        {"/r/informe.RTF", "/r/informe.RTF", false},
        {"/r/informe.rtf", "/r/informe.rtf", false},
        {"/r/informe.TXT", "/r/informe.TXT", true},
        {"/r/informe.txt", "/r/informe.txt", true},
        {"/r/informe", "/r/informe.RTF", false},
        {"/r/informe.doc", "/r/informe.doc.RTF", false},
    };
    for (const Case& c : cases) {
        const SaveAsTarget t = saveAsTarget(c.chosen);
        EXPECT_EQ(t.path, c.path) << c.chosen.toStdString();
        EXPECT_EQ(t.plainText, c.plainText) << c.chosen.toStdString();
    }

    QTemporaryDir dir;
    const QString text = QStringLiteral("\r\n  Ñandú\u00A0{x}\r\n");
    ASSERT_TRUE(saveReportAs(saveAsTarget(dir.filePath("a.txt")), text));
    QFile plain(dir.filePath("a.txt"));
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(plain.readAll()), text);
    ASSERT_TRUE(saveReportAs(saveAsTarget(dir.filePath("b")), text));
    EXPECT_EQ(loadReportFile(dir.filePath("b.RTF")).text, text);
}
