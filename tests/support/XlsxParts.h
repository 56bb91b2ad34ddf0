#pragma once

// Workbooks made part by part, for the tests and fuzz targets of the .xlsx reader: a zip
// archive built in memory, and the few parts that lead to one sheet.
#include <QByteArray>
#include <string>
#include <utility>
#include <vector>
#include <zip.h>

namespace testing_support {

struct ZipPart {
    std::string name;
    QByteArray bytes;
    bool deflated = true;
};

// The zip archive of `parts`, in their order; empty if libzip refuses one.
inline QByteArray zipArchive(const std::vector<ZipPart>& parts)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = memory ? zip_open_from_source(memory, ZIP_TRUNCATE, &error) : nullptr;
    zip_error_fini(&error);
    if (!archive) {
        zip_source_free(memory);
        return {};
    }
    zip_source_keep(memory);
    bool added = true;
    for (const ZipPart& part : parts) {
        zip_source_t* source =
            zip_source_buffer(archive, part.bytes.constData(), part.bytes.size(), 0);
        const zip_int64_t index =
            source ? zip_file_add(archive, part.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            zip_source_free(source);
            added = false;
            break;
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                 part.deflated ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 1);
    }
    if (!added || zip_close(archive) != 0) {
        zip_discard(archive); // still open: never added to, or its closing failed
        zip_source_free(memory);
        return {};
    }
    QByteArray out;
    if (zip_source_open(memory) == 0) {
        zip_source_seek(memory, 0, SEEK_END);
        out.resize(static_cast<qsizetype>(zip_source_tell(memory)));
        zip_source_seek(memory, 0, SEEK_SET);
        zip_source_read(memory, out.data(), static_cast<zip_uint64_t>(out.size()));
        zip_source_close(memory);
    }
    zip_source_free(memory);
    return out;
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

// A one-sheet workbook of the given parts (empty ones left out).
inline QByteArray xlsxOf(const QByteArray& sheet, const QByteArray& sharedStrings = {},
                         const QByteArray& styles = {}, const QByteArray& workbook = workbookPart())
{
    std::vector<ZipPart> parts = {{"xl/workbook.xml", workbook},
                                  {"xl/_rels/workbook.xml.rels", workbookRelationships()},
                                  {"xl/worksheets/sheet1.xml", sheet}};
    if (!sharedStrings.isEmpty())
        parts.push_back({"xl/sharedStrings.xml", sharedStrings});
    if (!styles.isEmpty())
        parts.push_back({"xl/styles.xml", styles});
    return zipArchive(parts);
}

} // namespace testing_support
