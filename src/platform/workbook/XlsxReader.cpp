// The .xlsx reader: the zip container through libzip, its XML parts through pugixml
// (which expands no entity of a document type and fetches nothing). Only the parts that
// lead to the active sheet's values are read.
#include "platform/workbook/DateText.h"
#include "platform/workbook/ReadMessages.h"
#include "platform/workbook/WorkbookReader.h"

#include <QDir>
#include <QHash>
#include <algorithm>
#include <cstring>
#include <pugixml.hpp>
#include <string_view>
#include <vector>
#include <zip.h>

namespace platform::workbook {
namespace {

// ---- the zip container

enum class PartRead { Read, Missing, TooLarge, Damaged, Encrypted };

class ZipArchive {
public:
    explicit ZipArchive(const QByteArray& bytes)
    {
        zip_error_t error;
        zip_error_init(&error);
        if (zip_source_t* source =
                zip_source_buffer_create(bytes.constData(), bytes.size(), 0, &error)) {
            m_zip = zip_open_from_source(source, ZIP_RDONLY, &error);
            if (!m_zip)
                zip_source_free(source);
        }
        zip_error_fini(&error);
    }
    ~ZipArchive()
    {
        if (m_zip)
            zip_discard(m_zip);
    }
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool isOpen() const { return m_zip != nullptr; }

    // The part unpacked, refused once it passes `limit` bytes whatever size the archive
    // declares for it.
    PartRead read(const QString& name, qint64 limit, QByteArray& out) const
    {
        const zip_int64_t index = zip_name_locate(m_zip, name.toUtf8().constData(), ZIP_FL_NOCASE);
        if (index < 0)
            return PartRead::Missing;
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(m_zip, static_cast<zip_uint64_t>(index), 0, &stat) != 0)
            return PartRead::Damaged;
        if ((stat.valid & ZIP_STAT_SIZE) && stat.size > static_cast<zip_uint64_t>(limit))
            return PartRead::TooLarge;
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
            return PartRead::Encrypted;
        zip_file_t* file = zip_fopen_index(m_zip, static_cast<zip_uint64_t>(index), 0);
        if (!file)
            return PartRead::Damaged;
        // Read straight into the buffer, grown by doubling up to one byte past the limit:
        // reaching that byte refuses the part.
        const qint64 expected = (stat.valid & ZIP_STAT_SIZE) ? qint64(stat.size) : 65536;
        out.resize(
            static_cast<qsizetype>(std::min<qint64>(std::max<qint64>(expected, 4096), limit) + 1));
        qsizetype used = 0;
        PartRead outcome = PartRead::Read;
        for (;;) {
            if (used == out.size())
                out.resize(
                    static_cast<qsizetype>(std::min<qint64>(qint64(out.size()) * 2, limit + 1)));
            const zip_int64_t got =
                zip_fread(file, out.data() + used, static_cast<zip_uint64_t>(out.size() - used));
            if (got < 0) {
                outcome = PartRead::Damaged;
                break;
            }
            if (got == 0)
                break;
            used += static_cast<qsizetype>(got);
            if (used > limit) {
                outcome = PartRead::TooLarge;
                break;
            }
        }
        zip_fclose(file);
        if (outcome == PartRead::Read)
            out.truncate(used);
        else
            out.clear();
        return outcome;
    }

private:
    zip_t* m_zip = nullptr;
};

// ---- XML helpers: element and attribute names compared without their prefix, since
// writers differ in the prefixes they give the spreadsheet's namespace.

const char* localName(const char* name)
{
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

bool named(const pugi::xml_node& node, const char* local)
{
    return node.type() == pugi::node_element && std::strcmp(localName(node.name()), local) == 0;
}

pugi::xml_node child(const pugi::xml_node& parent, const char* local)
{
    for (pugi::xml_node c : parent.children())
        if (named(c, local))
            return c;
    return {};
}

const char* attribute(const pugi::xml_node& node, const char* local)
{
    for (pugi::xml_attribute a : node.attributes())
        if (std::strcmp(localName(a.name()), local) == 0)
            return a.value();
    return nullptr;
}

QString attributeText(const pugi::xml_node& node, const char* local)
{
    const char* value = attribute(node, local);
    return value ? QString::fromUtf8(value) : QString();
}

// A whole number of an attribute, or `fallback` when absent or not a number.
qint64 attributeNumber(const pugi::xml_node& node, const char* local, qint64 fallback)
{
    bool ok = false;
    const qint64 n = attributeText(node, local).toLongLong(&ok);
    return ok ? n : fallback;
}

// The spreadsheet writes characters XML cannot hold as "_xHHHH_" ("_x000D_" for a
// carriage return; "_x005F_" for the underscore that starts such a sequence).
QString unescaped(const QString& text)
{
    if (!text.contains(QLatin1String("_x")))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'_' && i + 6 < text.size() && text.at(i + 1) == u'x' &&
            text.at(i + 6) == u'_') {
            bool ok = false;
            const uint code = QStringView(text).mid(i + 2, 4).toUInt(&ok, 16);
            if (ok) {
                out += QChar(static_cast<char16_t>(code));
                i += 6;
                continue;
            }
        }
        out += text.at(i);
    }
    return out;
}

// The text of a shared or inline string: its own text, or its runs joined (phonetic
// guides left out).
QString stringItemText(const pugi::xml_node& item)
{
    QString text;
    for (pugi::xml_node part : item.children()) {
        if (named(part, "t")) {
            text += QString::fromUtf8(part.child_value());
        } else if (named(part, "r")) {
            if (pugi::xml_node t = child(part, "t"))
                text += QString::fromUtf8(t.child_value());
        }
    }
    return unescaped(text);
}

// A cell reference such as "AB12"; false when it is none.
bool parseReference(const char* ref, qint64& row, qint64& column)
{
    qint64 c = 0;
    const char* p = ref;
    for (; *p >= 'A' && *p <= 'Z'; ++p) {
        c = c * 26 + (*p - 'A' + 1);
        if (c > kLastColumn)
            return false;
    }
    qint64 r = 0;
    const char* digits = p;
    for (; *p >= '0' && *p <= '9'; ++p) {
        r = r * 10 + (*p - '0');
        if (r > (qint64(1) << 40))
            return false;
    }
    if (c == 0 || p == digits || *p != '\0')
        return false;
    row = r;
    column = c;
    return true;
}

// "worksheets/sheet1.xml" of "xl/workbook.xml" is "xl/worksheets/sheet1.xml"; a target
// starting with "/" is taken from the archive's root.
QString partPath(const QString& sourcePart, const QString& target)
{
    QString path = target.startsWith(u'/')
                       ? target
                       : sourcePart.left(sourcePart.lastIndexOf(u'/') + 1) + target;
    path = QDir::cleanPath(path);
    while (path.startsWith(u'/'))
        path.remove(0, 1);
    return path;
}

QString relationshipsOf(const QString& part)
{
    const qsizetype slash = part.lastIndexOf(u'/');
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) +
           QStringLiteral(".rels");
}

struct Relationship {
    QString type; // the last word of the relationship type ("worksheet", "styles" ...)
    QString target;
};

// ---- the reading of one file

class XlsxReading {
public:
    XlsxReading(const QByteArray& bytes, const QString& path, SheetToRead which,
                const ReadLimits& limits)
        : m_zip(bytes), m_path(path), m_which(which), m_limits(limits)
    {
    }

    std::optional<Sheet> run(QString* error)
    {
        std::optional<Sheet> sheet = readSheet();
        if (!sheet && error)
            *error = m_error;
        return sheet;
    }

private:
    std::optional<Sheet> readSheet()
    {
        if (!m_zip.isOpen())
            return fail(messages::damaged(m_path));

        QString workbookPart = QStringLiteral("xl/workbook.xml");
        QByteArray rootRelsBytes;
        pugi::xml_document rootRels;
        switch (load(QStringLiteral("_rels/.rels"), rootRels, rootRelsBytes)) {
        case PartRead::Read:
            for (const Relationship& r : relationshipsById(rootRels))
                if (r.type == QLatin1String("officeDocument"))
                    workbookPart = partPath(QStringLiteral("/"), r.target);
            break;
        case PartRead::Missing:
            break;
        default:
            return std::nullopt;
        }

        QByteArray workbookBytes;
        pugi::xml_document workbook;
        if (load(workbookPart, workbook, workbookBytes) != PartRead::Read)
            return missingIsDamaged();
        const pugi::xml_node book = workbook.document_element();
        if (!named(book, "workbook"))
            return fail(messages::damaged(m_path));
        const QString date1904 = attributeText(child(book, "workbookPr"), "date1904");
        m_epoch1904 = date1904 == QLatin1String("1") || date1904 == QLatin1String("true");

        std::vector<pugi::xml_node> sheets;
        for (pugi::xml_node s : child(book, "sheets").children())
            if (named(s, "sheet"))
                sheets.push_back(s);
        if (sheets.empty())
            return fail(messages::damaged(m_path));
        qint64 active =
            m_which == SheetToRead::First
                ? 0
                : attributeNumber(child(child(book, "bookViews"), "workbookView"), "activeTab", 0);
        if (active < 0 || active >= static_cast<qint64>(sheets.size()))
            active = 0;
        const pugi::xml_node chosen = sheets[static_cast<size_t>(active)];

        QByteArray bookRelsBytes;
        pugi::xml_document bookRels;
        if (load(relationshipsOf(workbookPart), bookRels, bookRelsBytes) != PartRead::Read)
            return missingIsDamaged();
        const QHash<QString, Relationship> rels = relationshipsById(bookRels);
        const auto sheetRel = rels.constFind(attributeText(chosen, "id"));
        if (sheetRel == rels.cend())
            return fail(messages::damaged(m_path));

        for (const Relationship& r : rels) {
            if (r.type == QLatin1String("sharedStrings") &&
                !readSharedStrings(partPath(workbookPart, r.target)))
                return std::nullopt;
            if (r.type == QLatin1String("styles") && !readStyles(partPath(workbookPart, r.target)))
                return std::nullopt;
        }

        QByteArray sheetBytes;
        pugi::xml_document sheetXml;
        if (load(partPath(workbookPart, sheetRel->target), sheetXml, sheetBytes) != PartRead::Read)
            return missingIsDamaged();
        Sheet sheet;
        sheet.name = attributeText(chosen, "name");
        if (!readCells(sheetXml, sheet))
            return std::nullopt;
        return sheet;
    }

    // Reads and parses one part into `document`, which points into `bytes`; a refusal or
    // damage is recorded as the message.
    PartRead load(const QString& part, pugi::xml_document& document, QByteArray& bytes)
    {
        const PartRead outcome = m_zip.read(part, m_limits.entryBytes, bytes);
        switch (outcome) {
        case PartRead::Read:
            break;
        case PartRead::Missing:
            return outcome;
        case PartRead::TooLarge:
            fail(messages::partTooLarge(m_path, m_limits.entryBytes));
            return outcome;
        case PartRead::Encrypted:
            fail(messages::passwordProtected(m_path));
            return outcome;
        case PartRead::Damaged:
            fail(messages::damaged(m_path));
            return outcome;
        }
        // Parsed in place: the part is not copied again. Whitespace kept only where it is
        // a text's whole content (a cell holding blanks).
        const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
        if (!document.load_buffer_inplace(bytes.data(), static_cast<size_t>(bytes.size()), options,
                                          pugi::encoding_auto)) {
            fail(messages::damaged(m_path));
            return PartRead::Damaged;
        }
        return PartRead::Read;
    }

    std::optional<Sheet> missingIsDamaged()
    {
        if (m_error.isEmpty())
            m_error = messages::damaged(m_path);
        return std::nullopt;
    }

    std::nullopt_t fail(const QString& message)
    {
        if (m_error.isEmpty())
            m_error = message;
        return std::nullopt;
    }
    bool refuse(const QString& message)
    {
        fail(message);
        return false;
    }

    static QHash<QString, Relationship> relationshipsById(const pugi::xml_document& rels)
    {
        QHash<QString, Relationship> out;
        for (pugi::xml_node r : rels.document_element().children()) {
            if (!named(r, "Relationship") ||
                attributeText(r, "TargetMode") == QLatin1String("External"))
                continue;
            const QString type = attributeText(r, "Type");
            out.insert(attributeText(r, "Id"),
                       {type.mid(type.lastIndexOf(u'/') + 1), attributeText(r, "Target")});
        }
        return out;
    }

    bool readSharedStrings(const QString& part)
    {
        QByteArray bytes;
        pugi::xml_document doc;
        const PartRead outcome = load(part, doc, bytes);
        if (outcome == PartRead::Missing)
            return true; // a workbook without strings may still name the part
        if (outcome != PartRead::Read)
            return false;
        for (pugi::xml_node si : doc.document_element().children())
            if (named(si, "si"))
                m_strings.push_back(stringItemText(si));
        return true;
    }

    // The number format (date or not) and font colour of each cell style.
    bool readStyles(const QString& part)
    {
        QByteArray bytes;
        pugi::xml_document doc;
        const PartRead outcome = load(part, doc, bytes);
        if (outcome == PartRead::Missing)
            return true;
        if (outcome != PartRead::Read)
            return false;
        const pugi::xml_node styles = doc.document_element();

        QHash<qint64, QString> formatCodes;
        for (pugi::xml_node f : child(styles, "numFmts").children())
            if (named(f, "numFmt"))
                formatCodes.insert(attributeNumber(f, "numFmtId", -1),
                                   attributeText(f, "formatCode"));

        std::vector<std::optional<quint32>> fontColours;
        for (pugi::xml_node font : child(styles, "fonts").children()) {
            if (!named(font, "font"))
                continue;
            std::optional<quint32> rgb;
            bool ok = false;
            const quint32 argb = attributeText(child(font, "color"), "rgb").toUInt(&ok, 16);
            if (ok)
                rgb = argb & 0xFFFFFF;
            fontColours.push_back(rgb);
        }

        for (pugi::xml_node xf : child(styles, "cellXfs").children()) {
            if (!named(xf, "xf"))
                continue;
            const qint64 formatId = attributeNumber(xf, "numFmtId", 0);
            const qint64 fontId = attributeNumber(xf, "fontId", -1);
            Style style;
            const int id = static_cast<int>(std::clamp<qint64>(formatId, -1, 1 << 20));
            style.date = isDateFormat(id, formatCodes.value(formatId));
            style.decimals = shownDecimals(id, formatCodes.value(formatId));
            if (fontId >= 0 && fontId < static_cast<qint64>(fontColours.size()))
                style.fontRgb = fontColours[static_cast<size_t>(fontId)];
            m_styles.push_back(style);
        }
        return true;
    }

    bool readCells(const pugi::xml_document& doc, Sheet& sheet)
    {
        const pugi::xml_node data = child(doc.document_element(), "sheetData");
        qint64 rowNumber = 0;
        for (pugi::xml_node row : data.children()) {
            if (!named(row, "row"))
                continue;
            rowNumber = attributeNumber(row, "r", rowNumber + 1);
            qint64 column = 0;
            for (pugi::xml_node c : row.children()) {
                if (!named(c, "c"))
                    continue;
                qint64 cellRow = rowNumber;
                if (const char* ref = attribute(c, "r")) {
                    if (!parseReference(ref, cellRow, column))
                        return refuse(messages::damaged(m_path));
                } else {
                    ++column;
                }
                if (column < 1 || column > kLastColumn || cellRow < 1)
                    return refuse(messages::damaged(m_path));
                std::optional<Cell> value = cellValue(c);
                if (!value) {
                    if (!m_error.isEmpty())
                        return false;
                    continue; // a formatted cell without a value
                }
                if (cellRow > m_limits.rows)
                    return refuse(messages::tooManyRows(m_path, m_limits.rows));
                const auto r = static_cast<qint32>(cellRow);
                const auto col = static_cast<qint32>(column);
                if (value->kind == Cell::Kind::Number)
                    sheet.setNumber(r, col, value->number, value->decimals);
                else if (value->date)
                    sheet.setDate(r, col, value->text);
                else if (value->valueMissing)
                    sheet.setFormulaWithoutValue(r, col, value->text);
                else
                    sheet.setText(r, col, value->text);
                if (value->fontRgb)
                    sheet.setFontColour(r, col, *value->fontRgb);
            }
        }
        return true;
    }

    // The value of one cell element, or nothing for a cell without one (then m_error
    // tells a damaged cell from an empty one).
    std::optional<Cell> cellValue(const pugi::xml_node& c)
    {
        const char* typeAttribute = attribute(c, "t");
        const std::string_view type = typeAttribute ? typeAttribute : "";
        const pugi::xml_node v = child(c, "v");
        const Style* style = nullptr;
        const qint64 styleIndex = attributeNumber(c, "s", 0);
        if (styleIndex >= 0 && styleIndex < static_cast<qint64>(m_styles.size()))
            style = &m_styles[static_cast<size_t>(styleIndex)];

        Cell cell;
        if (style)
            cell.fontRgb = style->fontRgb;
        if (type == "inlineStr") {
            const pugi::xml_node is = child(c, "is");
            if (!is)
                return std::nullopt;
            cell.text = stringItemText(is);
            return cell;
        }
        // A formula whose value the file does not store (an empty text it computed is
        // stored as one).
        if (const pugi::xml_node f = child(c, "f");
            f && (!v || (*v.child_value() == '\0' && type != "str"))) {
            cell.kind = Cell::Kind::Formula;
            cell.valueMissing = true;
            cell.text = u'=' + QString::fromUtf8(f.child_value());
            return cell;
        }
        if (!v)
            return std::nullopt;
        const QString raw = QString::fromUtf8(v.child_value());
        if (type == "s") {
            bool ok = false;
            const qint64 index = raw.trimmed().toLongLong(&ok);
            if (!ok || index < 0 || index >= static_cast<qint64>(m_strings.size()))
                return fail(messages::damaged(m_path));
            cell.text = m_strings[static_cast<size_t>(index)];
        } else if (type == "b") {
            cell.text = raw.trimmed() == QLatin1String("1") ? QStringLiteral("VERDADERO")
                                                            : QStringLiteral("FALSO");
        } else if (type == "str" || type == "e" || type == "d") {
            cell.text = unescaped(raw);
        } else {
            bool ok = false;
            const double number = raw.toDouble(&ok);
            std::optional<QString> date;
            if (ok && style && style->date)
                date = dateSerialText(number, m_epoch1904);
            if (!ok) {
                cell.text = raw;
            } else if (date) {
                cell.text = *date;
                cell.date = true;
            } else {
                cell.kind = Cell::Kind::Number;
                cell.number = number;
                if (style)
                    cell.decimals = style->decimals;
            }
        }
        return cell;
    }

    struct Style {
        bool date = false;
        ShownDecimals decimals;
        std::optional<quint32> fontRgb;
    };

    ZipArchive m_zip;
    QString m_path;
    SheetToRead m_which;
    ReadLimits m_limits;
    QString m_error;
    std::vector<QString> m_strings;
    std::vector<Style> m_styles;
    bool m_epoch1904 = false;
};

} // namespace

std::optional<Sheet> readXlsx(const QByteArray& bytes, const QString& path, QString* error,
                              SheetToRead which, const ReadLimits& limits)
{
    if (bytes.size() > limits.fileBytes) {
        if (error)
            *error = messages::tooLarge(path, limits.fileBytes);
        return std::nullopt;
    }
    return XlsxReading(bytes, path, which, limits).run(error);
}

} // namespace platform::workbook
