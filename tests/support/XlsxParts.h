#pragma once

// Workbooks made part by part, for the tests and fuzz targets of the .xlsx reader: a zip
// archive built in memory, and the few parts that lead to one sheet.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <string>
#include <utility>
#include <vector>
#include <zlib.h>

namespace testing_support {

struct ZipPart {
    std::string name;
    QByteArray bytes;
    bool deflated = true;
};

// The zip archive of `parts`, in their order, written out by hand: the fuzz target packs
// one per input, where a general zip library costs far more than the reading it tests.
inline QByteArray zipArchive(const std::vector<ZipPart>& parts)
{
    const auto put16 = [](QByteArray& out, quint32 v) {
        out.append(static_cast<char>(v & 0xFF)).append(static_cast<char>((v >> 8) & 0xFF));
    };
    const auto put32 = [&](QByteArray& out, quint32 v) {
        put16(out, v & 0xFFFF);
        put16(out, v >> 16);
    };
    QByteArray archive;
    QByteArray directory;
    for (const ZipPart& part : parts) {
        QByteArray data;
        if (!part.deflated) {
            data = part.bytes;
        } else {
            z_stream z{};
            if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) !=
                Z_OK)
                return {};
            data.resize(static_cast<qsizetype>(deflateBound(&z, part.bytes.size())));
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(part.bytes.constData()));
            z.avail_in = static_cast<uInt>(part.bytes.size());
            z.next_out = reinterpret_cast<Bytef*>(data.data());
            z.avail_out = static_cast<uInt>(data.size());
            const int done = deflate(&z, Z_FINISH);
            data.resize(static_cast<qsizetype>(z.total_out));
            deflateEnd(&z);
            if (done != Z_STREAM_END)
                return {};
        }
        const quint32 crc = static_cast<quint32>(
            crc32(0, reinterpret_cast<const Bytef*>(part.bytes.constData()), part.bytes.size()));
        const auto header = [&](QByteArray& out, bool central) {
            put32(out, central ? 0x02014B50 : 0x04034B50);
            if (central)
                put16(out, 20); // made by
            put16(out, 20);     // needed
            put16(out, 0x0800); // UTF-8 names
            put16(out, part.deflated ? 8 : 0);
            put32(out, 0); // time and date
            put32(out, crc);
            put32(out, static_cast<quint32>(data.size()));
            put32(out, static_cast<quint32>(part.bytes.size()));
            put16(out, static_cast<quint32>(part.name.size()));
            put16(out, 0); // extra field
            if (central) {
                put32(out, 0); // comment, disk
                put16(out, 0); // internal attributes
                put32(out, 0); // external attributes
                put32(out, static_cast<quint32>(archive.size()));
            }
            out.append(part.name.data(), static_cast<qsizetype>(part.name.size()));
        };
        header(directory, true);
        header(archive, false);
        archive.append(data);
    }
    const auto directoryAt = static_cast<quint32>(archive.size());
    archive.append(directory);
    put32(archive, 0x06054B50);
    put32(archive, 0); // disks
    put16(archive, static_cast<quint32>(parts.size()));
    put16(archive, static_cast<quint32>(parts.size()));
    put32(archive, static_cast<quint32>(directory.size()));
    put32(archive, directoryAt);
    put16(archive, 0); // comment
    return archive;
}

inline QByteArray workbookPart(const QByteArray& sheets = R"(<sheet name="Hoja1" r:id="rId1"/>)",
                               const QByteArray& bookViews = {})
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
           R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)" +
           bookViews + "<sheets>" + sheets + "</sheets></workbook>";
}

inline QByteArray workbookRelationships()
{
    const QByteArray type = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
           R"(<Relationship Id="rId1" Type=")" +
           type + R"(worksheet" Target="worksheets/sheet1.xml"/>)" +
           R"(<Relationship Id="rId2" Type=")" + type +
           R"(sharedStrings" Target="sharedStrings.xml"/>)" + R"(<Relationship Id="rId3" Type=")" +
           type + R"(styles" Target="/xl/styles.xml"/></Relationships>)";
}

// A worksheet part around `rows` (the <row> elements).
inline QByteArray sheetPart(const QByteArray& rows)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
           rows + "</sheetData></worksheet>";
}

// A one-sheet workbook of the given parts (empty ones left out), deflated or stored.
inline QByteArray xlsxOf(const QByteArray& sheet, const QByteArray& sharedStrings = {},
                         const QByteArray& styles = {}, const QByteArray& workbook = workbookPart(),
                         bool deflated = true)
{
    std::vector<ZipPart> parts = {{"xl/workbook.xml", workbook, deflated},
                                  {"xl/_rels/workbook.xml.rels", workbookRelationships(), deflated},
                                  {"xl/worksheets/sheet1.xml", sheet, deflated}};
    if (!sharedStrings.isEmpty())
        parts.push_back({"xl/sharedStrings.xml", sharedStrings, deflated});
    if (!styles.isEmpty())
        parts.push_back({"xl/styles.xml", styles, deflated});
    return zipArchive(parts);
}

// One sheet of a workbook of several: its name, whether it is hidden, and its rows of
// texts from column A; or a chart sheet (its rows left out), as a spreadsheet program
// saves a chart moved to a tab of its own.
struct TextSheet {
    QString name;
    bool hidden = false;
    QList<QStringList> rows;
    bool chart = false;
};

// A workbook of `sheets` that opens on the sheet `open` (from 0), its texts in their
// cells, with every part a spreadsheet program needs to open it (but a chart sheet's chart).
inline QByteArray workbookOfSheets(const std::vector<TextSheet>& sheets, int open)
{
    const QByteArray type = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    const QByteArray kind = "application/vnd.openxmlformats-officedocument.spreadsheetml";
    QByteArray overrides, entries, relationships;
    std::vector<ZipPart> parts;
    for (size_t i = 0; i < sheets.size(); ++i) {
        const QByteArray n = QByteArray::number(qulonglong(i + 1));
        const QByteArray sheetKind = sheets[i].chart ? "chartsheet" : "worksheet";
        const QByteArray part = sheetKind + "s/sheet" + n + ".xml";
        overrides += R"(<Override PartName="/xl/)" + part + R"(" ContentType=")" + kind + '.' +
                     sheetKind + R"(+xml"/>)";
        entries += R"(<sheet name=")" + sheets[i].name.toHtmlEscaped().toUtf8() + R"(" sheetId=")" +
                   n + R"(" r:id="rId)" + n + '"' + (sheets[i].hidden ? R"( state="hidden")" : "") +
                   "/>";
        relationships += R"(<Relationship Id="rId)" + n + R"(" Type=")" + type + sheetKind +
                         R"(" Target=")" + part + R"("/>)";
        if (sheets[i].chart) {
            // (The chart's own drawing is left out: no reader of these tests draws it.)
            parts.push_back(
                {"xl/" + part.toStdString(),
                 R"(<?xml version="1.0" encoding="UTF-8"?>)"
                 R"(<chartsheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
                 R"(<sheetViews><sheetView workbookViewId="0"/></sheetViews></chartsheet>)"});
            continue;
        }
        QByteArray rows;
        for (const QStringList& row : sheets[i].rows) {
            rows += "<row>";
            for (const QString& text : row)
                rows += text.isEmpty() ? QByteArray("<c/>")
                                       : R"(<c t="inlineStr"><is><t xml:space="preserve">)" +
                                             text.toHtmlEscaped().toUtf8() + "</t></is></c>";
            rows += "</row>";
        }
        parts.push_back({"xl/" + part.toStdString(), sheetPart(rows)});
    }
    parts.push_back(
        {"[Content_Types].xml",
         R"(<?xml version="1.0" encoding="UTF-8"?>)"
         R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
         R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
         R"(<Default Extension="xml" ContentType="application/xml"/>)"
         R"(<Override PartName="/xl/workbook.xml" ContentType=")" +
             kind + R"(.sheet.main+xml"/>)" + overrides + "</Types>"});
    parts.push_back(
        {"_rels/.rels",
         R"(<?xml version="1.0" encoding="UTF-8"?>)"
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
         R"(<Relationship Id="rId1" Type=")" +
             type + R"(officeDocument" Target="xl/workbook.xml"/></Relationships>)"});
    parts.push_back({"xl/workbook.xml",
                     workbookPart(entries, R"(<bookViews><workbookView activeTab=")" +
                                               QByteArray::number(open) + R"("/></bookViews>)")});
    parts.push_back(
        {"xl/_rels/workbook.xml.rels",
         R"(<?xml version="1.0" encoding="UTF-8"?>)"
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)" +
             relationships + "</Relationships>"});
    return zipArchive(parts);
}

} // namespace testing_support
