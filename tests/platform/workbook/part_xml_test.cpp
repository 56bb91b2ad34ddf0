// The XML of a received workbook's parts as a document means it: references, sections,
// line ends, prefixes and encodings; and what no document holds, refused as damage.
#include "platform/workbook/WorkbookReader.h"
#include "support/XlsxParts.h"

#include <QStringDecoder>
#include <QStringEncoder>

using namespace platform::workbook;
using namespace testing_support;

namespace {

// A sheet whose cell A1 holds `inside` as written between <t> and </t>.
QByteArray textCell(const QByteArray& inside)
{
    return sheetPart(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>)" + inside +
                     "</t></is></c></row>");
}

// Cell A1 as the imports read it, or the refusal's message.
QString readA1(const QByteArray& sheet)
{
    QString error;
    const std::optional<Sheet> read =
        readXlsx(xlsxOf(sheet), QStringLiteral("partes.xlsx"), &error);
    return read ? read->text(1, 1) : error;
}

} // namespace

TEST(PartXml, TextsReadAsTheDocumentMeansThem)
{
    const struct {
        const char* what;
        QByteArray sheet;
        QString text;
    } cases[] = {
        {"the five entities and character references",
         textCell("&lt;a&gt; &amp; &quot;&apos; &#65;&#x00F1;&#x1F3C3;"),
         QString::fromUtf8("<a> & \"' Añ🏃")},
        {"a section, a comment and an instruction inside a text",
         textCell("a<![CDATA[<b>&amp;]]>c<!-- nota -->d<?pi x?>e"), "a<b>&amp;cde"},
        {"line ends", textCell("a\r\nb\rc\nd"), "a\nb\nc\nd"},
        {"UTF-8 letters", textCell("Muñoz Ñandú"), QString::fromUtf8("Muñoz Ñandú")},
        {"a byte-order mark, a declaration and blanks and comments around the root",
         "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- hoja -->\n" + textCell("x") +
             "\n<!-- fin -->\n",
         "x"},
        {"quotes of both kinds, blanks around '=' and a '>' inside a value",
         sheetPart(R"(<row r='1'><c r = "A1" t = 'inlineStr' nota="a>b"><is><t>y</t></is>)"
                   R"(</c></row>)"),
         "y"},
        {"prefixed names, declared or not",
         R"(<x:worksheet xmlns:x="m"><x:sheetData><x:row r="1"><x:c r="A1" t="inlineStr">)"
         R"(<x:is><x:t>z</x:t></x:is></x:c></x:row></x:sheetData></x:worksheet>)",
         "z"},
        {"references in several values of one tag",
         sheetPart(R"(<row r="1"><c r="&#65;1" s="&#48;" t="&#105;nline&#83;tr"><is><t>w</t>)"
                   R"(</is></c></row>)"),
         "w"},
        {"an element written empty",
         sheetPart(R"(<row r="1"><c r="B1"/><c r="A1"><v>4</v></c></row>)"), "4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readA1(c.sheet), c.text) << c.what;
}

TEST(PartXml, APartInAnotherEncodingIsReadInIt)
{
    const QString text = QString::fromUtf8("Pérez Ñandú");
    const QByteArray inUtf8 = textCell(text.toUtf8());
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    QByteArray latin1 = textCell(text.toLatin1());
    latin1.replace(R"(encoding="UTF-8")", R"(encoding="ISO-8859-1")");
    QByteArray unknown = inUtf8;
    unknown.replace(R"(encoding="UTF-8")", R"(encoding="x-nada")");

    EXPECT_EQ(readA1(QByteArray(utf16(QString::fromUtf8(inUtf8).replace("UTF-8", "UTF-16")))),
              text);
    EXPECT_EQ(readA1(latin1), text);
    EXPECT_TRUE(readA1(unknown).contains(QString::fromUtf8("está dañado")));
    // The same Latin-1 bytes said to be UTF-8 are no UTF-8.
    QByteArray mislabelled = latin1;
    mislabelled.replace(R"(encoding="ISO-8859-1")", R"(encoding="UTF-8")");
    EXPECT_TRUE(readA1(mislabelled).contains(QString::fromUtf8("está dañado")));
}

TEST(PartXml, WhatNoDocumentHoldsIsRefusedAsDamage)
{
    const QByteArray ok = textCell("x");
    const auto cut = [&](const char* from) { return ok.left(ok.indexOf(from)); };
    const struct {
        const char* what;
        QByteArray sheet;
    } cases[] = {
        {"an end tag that closes another element",
         sheetPart(R"(<row r="1"><c r="A1"><v>1</v></row></c>)")},
        {"an entity no document defines", textCell("&nbsp;")},
        {"an ampersand alone", textCell("a & b")},
        {"a reference to a character no document holds", textCell("&#1;")},
        {"a reference past the last character", textCell("&#x110000;")},
        {"a control character", textCell("a\x01")},
        {"bytes that are no UTF-8", textCell("P\xE9rez")},
        {"text outside the root", ok + "resto"},
        {"a second root", ok + "<worksheet/>"},
        {"a document cut in a tag", cut("</sheetData>") + "</sheetDa"},
        {"a document cut with elements open", cut("</worksheet>")},
        {"no element at all", R"(<?xml version="1.0"?><!-- nada -->)"},
        {"a '<' inside a value", sheetPart(R"(<row r="1"><c r="A<1"><v>1</v></c></row>)")},
        {"attributes without a blank between them",
         sheetPart(R"(<row r="1"><c r="A1"t="n"><v>1</v></c></row>)")},
        {"an attribute without its value", sheetPart(R"(<row r="1"><c r><v>1</v></c></row>)")},
        {"a section outside the root", "<![CDATA[x]]>" + ok},
        {"an unknown declaration", "<!ELEMENT x ANY>" + ok},
        {"an element name no workbook writes", sheetPart("<" + QByteArray(2000, 'n') + "/><row/>")},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(readA1(c.sheet).contains(QString::fromUtf8("está dañado")))
            << c.what << ": " << readA1(c.sheet).toStdString();
}

TEST(PartXml, TokensCutBetweenTwoBlocksOfTheUnpackedPartReadWhole)
{
    // The part is unpacked 64 KB at a time: each construct is put across that boundary at
    // every place, after a comment that fills the part up to it.
    const QByteArray cell = R"(<c r="A1" t="inlineStr"><is><t>a&amp;b<![CDATA[c]]>d)"
                            R"(<!-- n -->e&#x00F1;</t></is></c><c r="B1" s="0"><v>7</v></c>)";
    const QByteArray head = R"(<?xml version="1.0" encoding="UTF-8"?><worksheet><sheetData>)"
                            R"(<row r="1">)";
    for (int at = 1; at < cell.size() + 2; ++at) {
        const qsizetype filler = 64 * 1024 - at - head.size() - 7;
        const QByteArray sheet = head + "<!--" + QByteArray(filler, ' ') + "-->" + cell +
                                 "</row></sheetData></worksheet>";
        QString error;
        const std::optional<Sheet> read =
            readXlsx(xlsxOf(sheet), QStringLiteral("bloques.xlsx"), &error);
        ASSERT_TRUE(read) << at << ": " << error.toStdString();
        EXPECT_EQ(read->text(1, 1), QString::fromUtf8("a&bcdeñ")) << at;
        EXPECT_EQ(read->text(1, 2), QStringLiteral("7")) << at;
    }
}
