// The .xlsx reader: the zip container through libzip, its XML parts unpacked a block at a
// time and read as a stream of tokens (QXmlStreamReader, which fetches nothing; a part
// with a document type is refused, so no entity is ever expanded). No part is held whole
// nor parsed into a tree: a file of a few hundred kilobytes can unpack to parts of a
// hundred megabytes, and a tree takes some twenty bytes for each byte of its part. What
// the reading keeps (cells, texts, the string and style tables) is counted as it grows
// and refused past the limits. Only the parts that lead to the active sheet's values are
// read.
#include "platform/workbook/DateText.h"
#include "platform/workbook/ReadBudget.h"
#include "platform/workbook/ReadMessages.h"
#include "platform/workbook/WorkbookReader.h"

#include <QDir>
#include <QHash>
#include <QXmlStreamReader>
#include <algorithm>
#include <deque>
#include <string_view>
#include <zip.h>

namespace platform::workbook {
namespace {

// ---- the zip container

enum class PartRead { Read, Missing, TooLarge, ValueTooLong, Damaged, Encrypted };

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

    // The part opened for reading, refused at once when the archive declares it larger
    // than `limit` (the reading counts its bytes whatever the archive declares).
    PartRead open(const QString& name, qint64 limit, zip_file_t*& file) const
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
        file = zip_fopen_index(m_zip, static_cast<zip_uint64_t>(index), 0);
        return file ? PartRead::Read : PartRead::Damaged;
    }

private:
    zip_t* m_zip = nullptr;
};

// ---- one XML part, read token by token

QStringView localName(QStringView name)
{
    const qsizetype colon = name.lastIndexOf(u':');
    return colon < 0 ? name : name.mid(colon + 1);
}

// Element and attribute names are compared without their prefix, since writers differ in
// the prefixes they give the spreadsheet's namespace (and some leave one undeclared).
class XmlPart {
public:
    XmlPart(zip_file_t* file, const ReadLimits& limits) : m_file(file), m_limits(limits)
    {
        m_xml.setNamespaceProcessing(false);
    }
    ~XmlPart() { zip_fclose(m_file); }
    XmlPart(const XmlPart&) = delete;
    XmlPart& operator=(const XmlPart&) = delete;

    // The next token, or false at the document's end or where the part is refused, which
    // outcome() then tells.
    bool next()
    {
        if (m_outcome)
            return false;
        for (;;) {
            const QXmlStreamReader::TokenType token = m_xml.readNext();
            if (token == QXmlStreamReader::Invalid) {
                if (m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError && !m_ended) {
                    if (!feed())
                        return false;
                    continue;
                }
                return stop(PartRead::Damaged);
            }
            m_fedAtToken = m_fed;
            m_token = token;
            switch (token) {
            case QXmlStreamReader::DTD:
                return stop(PartRead::Damaged);
            case QXmlStreamReader::StartElement:
                // Spreadsheet parts nest a few levels; a deeper one is no workbook's.
                if (++m_depth > kDeepest)
                    return stop(PartRead::Damaged);
                setName();
                break;
            case QXmlStreamReader::EndElement:
                --m_depth;
                setName();
                break;
            case QXmlStreamReader::EndDocument:
                m_outcome = PartRead::Read;
                return false;
            default:
                break;
            }
            return true;
        }
    }

    // Read at the document's end; else why the part was refused.
    PartRead outcome() const { return m_outcome.value_or(PartRead::Read); }

    bool isStart() const { return m_token == QXmlStreamReader::StartElement; }
    bool isEnd() const { return m_token == QXmlStreamReader::EndElement; }
    bool isText() const { return m_token == QXmlStreamReader::Characters; }
    // The depth of the element just started or still open at an end (the root is 1).
    int depth() const { return isEnd() ? m_depth + 1 : m_depth; }
    // Whether the tag just read (or the last one before a text) is `local`.
    template <qsizetype N> bool is(const char (&local)[N]) const
    {
        return m_name == QLatin1StringView(local, N - 1);
    }
    template <qsizetype N> bool startOf(const char (&local)[N], int depth) const
    {
        return isStart() && m_depth == depth && is(local);
    }
    template <qsizetype N> bool endOf(const char (&local)[N], int depth) const
    {
        return isEnd() && m_depth + 1 == depth && is(local);
    }
    QStringView text() const { return m_xml.text(); }

    // Calls `each(local name, value)` for the attributes of the element just started.
    template <typename Each> void eachAttribute(Each each) const
    {
        // (A list held by the reader itself: the values stay where they are until the next
        // token.)
        const QXmlStreamAttributes attributes = m_xml.attributes();
        for (const QXmlStreamAttribute& a : attributes)
            each(localName(a.qualifiedName()), a.value());
    }
    // An attribute of the element just started, or a null text.
    QString attribute(const char* local) const
    {
        QString found;
        eachAttribute([&](QStringView name, QStringView value) {
            if (found.isNull() && name == QLatin1StringView(local))
                found = value.isNull() ? QStringLiteral("") : value.toString();
        });
        return found;
    }
    // A whole number of an attribute, or `fallback` when absent or not a number.
    qint64 attributeNumber(const char* local, qint64 fallback) const
    {
        bool ok = false;
        const qint64 n = attribute(local).toLongLong(&ok);
        return ok ? n : fallback;
    }

    // Adds the current text to `out`; false when that would take it past a value's limit.
    bool appendText(QString& out) const
    {
        if (out.size() + text().size() > m_limits.valueBytes)
            return false;
        out += text();
        return true;
    }

private:
    static constexpr int kDeepest = 32;
    static constexpr qint64 kBlock = 64 * 1024;

    // The local name of the tag just read, kept for the texts inside it (in the same
    // storage: a part has millions of tags).
    void setName()
    {
        m_name.truncate(0);
        m_name.append(localName(m_xml.qualifiedName()));
    }

    bool stop(PartRead outcome)
    {
        m_outcome = outcome;
        return false;
    }

    // The next block of the unpacked part handed to the parser: the part is refused once
    // it passes its limit, or once the parser has taken more than a value's limit
    // without a token: it holds a token's text whole, and would grow with it.
    bool feed()
    {
        QByteArray block(kBlock, Qt::Uninitialized);
        const zip_int64_t got = zip_fread(m_file, block.data(), kBlock);
        if (got < 0)
            return stop(PartRead::Damaged);
        if (got == 0) {
            m_ended = true;
            return true;
        }
        m_fed += got;
        if (m_fed > m_limits.entryBytes)
            return stop(PartRead::TooLarge);
        // (A value within the limit is taken whole before the parser has been fed a block
        // past it from the token before.)
        if (m_fed - m_fedAtToken > m_limits.valueBytes + kBlock) {
            // A part past both limits is told as the larger fault: unpacked whole.
            return stop(restPassesLimit() ? PartRead::TooLarge : PartRead::ValueTooLong);
        }
        block.truncate(static_cast<qsizetype>(got));
        m_xml.addData(block);
        return true;
    }

    // Unpacks the rest of the part unread: whether it passes its limit.
    bool restPassesLimit()
    {
        QByteArray block(kBlock, Qt::Uninitialized);
        for (;;) {
            const zip_int64_t got = zip_fread(m_file, block.data(), kBlock);
            if (got <= 0)
                return false;
            m_fed += got;
            if (m_fed > m_limits.entryBytes)
                return true;
        }
    }

    zip_file_t* m_file;
    const ReadLimits& m_limits;
    QXmlStreamReader m_xml;
    qint64 m_fed = 0;
    qint64 m_fedAtToken = 0;
    bool m_ended = false;
    int m_depth = 0;
    QXmlStreamReader::TokenType m_token = QXmlStreamReader::NoToken;
    QString m_name;
    std::optional<PartRead> m_outcome;
};

// ---- texts of the parts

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

// A cell reference such as "AB12"; false when it is none.
bool parseReference(QStringView ref, qint64& row, qint64& column)
{
    qint64 c = 0;
    qsizetype p = 0;
    for (; p < ref.size() && ref[p] >= u'A' && ref[p] <= u'Z'; ++p) {
        c = c * 26 + (ref[p].unicode() - 'A' + 1);
        if (c > kLastColumn)
            return false;
    }
    qint64 r = 0;
    const qsizetype digits = p;
    for (; p < ref.size() && ref[p] >= u'0' && ref[p] <= u'9'; ++p) {
        r = r * 10 + (ref[p].unicode() - '0');
        if (r > (qint64(1) << 40))
            return false;
    }
    if (c == 0 || p == digits || p != ref.size())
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

// One cell element as written: its reference, style and type, and the texts of its first
// value, formula and inline string.
struct CellElement {
    enum class Type { Number, Shared, Boolean, Text, Inline };

    bool referenced = false, referenceValid = false;
    qint64 row = 0, column = 0;
    qint64 style = 0; // 0 when it has none or none that is a number
    Type type = Type::Number;
    bool formulaText = false; // a formula's text value ("str")
    bool hasValue = false, hasFormula = false, hasInline = false;
    QString value, formula, inlineText;

    // Ready for the next cell, its texts' storage kept.
    void clear()
    {
        referenced = referenceValid = hasValue = hasFormula = hasInline = formulaText = false;
        style = 0;
        type = Type::Number;
        value.truncate(0);
        formula.truncate(0);
        inlineText.truncate(0);
    }

    void take(QStringView name, QStringView text)
    {
        if (name == u"r") {
            referenced = true;
            referenceValid = parseReference(text, row, column);
        } else if (name == u"s") {
            bool ok = false;
            style = text.toLongLong(&ok);
            if (!ok)
                style = 0;
        } else if (name == u"t") {
            formulaText = text == u"str";
            if (text == u"s")
                type = Type::Shared;
            else if (text == u"b")
                type = Type::Boolean;
            else if (formulaText || text == u"e" || text == u"d")
                type = Type::Text;
            else if (text == u"inlineStr")
                type = Type::Inline;
            else
                type = Type::Number;
        }
    }
};

// ---- the reading of one file

class XlsxReading {
public:
    XlsxReading(const QByteArray& bytes, const QString& path, SheetToRead which,
                const ReadLimits& limits)
        : m_zip(bytes), m_fileBytes(bytes.size()), m_path(path), m_which(which), m_limits(limits),
          m_budget(path, m_limits)
    {
    }

    std::optional<Sheet> run(QString* error)
    {
        std::optional<Sheet> sheet = readSheet();
        if (!sheet && error)
            *error = m_error.isEmpty() ? messages::damaged(m_path) : m_error;
        return sheet;
    }

private:
    struct SheetEntry {
        QString name, id;
    };

    std::optional<Sheet> readSheet()
    {
        if (!m_zip.isOpen())
            return fail(messages::damaged(m_path));
        if (!hold(m_fileBytes))
            return std::nullopt;

        QString workbookPart = QStringLiteral("xl/workbook.xml");
        QHash<QString, Relationship> rootRels;
        switch (readRelationships(QStringLiteral("_rels/.rels"), rootRels)) {
        case PartRead::Read:
            for (const Relationship& r : std::as_const(rootRels))
                if (r.type == QLatin1String("officeDocument"))
                    workbookPart = partPath(QStringLiteral("/"), r.target);
            break;
        case PartRead::Missing:
            break;
        default:
            return std::nullopt;
        }

        std::deque<SheetEntry> sheets;
        qint64 active = 0;
        if (readWorkbookPart(workbookPart, sheets, active) != PartRead::Read)
            return std::nullopt;
        if (sheets.empty())
            return fail(messages::damaged(m_path));
        if (m_which == SheetToRead::First || active < 0 ||
            active >= static_cast<qint64>(sheets.size()))
            active = 0;
        const SheetEntry chosen = sheets[static_cast<size_t>(active)];
        sheets.clear();

        QHash<QString, Relationship> rels;
        if (readRelationships(relationshipsOf(workbookPart), rels) != PartRead::Read)
            return std::nullopt;
        const auto sheetRel = rels.constFind(chosen.id);
        if (sheetRel == rels.cend())
            return fail(messages::damaged(m_path));

        for (const Relationship& r : std::as_const(rels)) {
            if (r.type == QLatin1String("sharedStrings") &&
                !readSharedStrings(partPath(workbookPart, r.target)))
                return std::nullopt;
            if (r.type == QLatin1String("styles") && !readStyles(partPath(workbookPart, r.target)))
                return std::nullopt;
        }

        Sheet sheet;
        sheet.name = chosen.name;
        if (readCells(partPath(workbookPart, sheetRel->target), sheet) != PartRead::Read)
            return std::nullopt;
        return sheet;
    }

    // Reads one part through `onToken`, called at each token while it returns true; a
    // refusal or damage is recorded as the message. Missing parts are left to the caller.
    template <typename OnToken> PartRead readPart(const QString& part, OnToken onToken)
    {
        zip_file_t* file = nullptr;
        PartRead outcome = m_zip.open(part, m_limits.entryBytes, file);
        if (outcome == PartRead::Read) {
            XmlPart xml(file, m_limits);
            while (xml.next())
                if (!onToken(xml))
                    return PartRead::Damaged; // the message is set
            outcome = xml.outcome();
        }
        switch (outcome) {
        case PartRead::Read:
        case PartRead::Missing:
            break;
        case PartRead::TooLarge:
            fail(messages::partTooLarge(m_path, m_limits.entryBytes));
            break;
        case PartRead::ValueTooLong:
            fail(messages::valueTooLong(m_path, m_limits.valueBytes));
            break;
        case PartRead::Encrypted:
            fail(messages::passwordProtected(m_path));
            break;
        case PartRead::Damaged:
            fail(messages::damaged(m_path));
            break;
        }
        return outcome;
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

    bool hold(qint64 bytes) { return m_budget.hold(bytes) || refuse(m_budget.refusal()); }

    PartRead readRelationships(const QString& part, QHash<QString, Relationship>& out)
    {
        return readPart(part, [&](XmlPart& xml) {
            if (!xml.startOf("Relationship", 2) ||
                xml.attribute("TargetMode") == QLatin1String("External"))
                return true;
            const QString type = xml.attribute("Type");
            const QString id = keptText(xml.attribute("Id"));
            Relationship r{keptText(type.mid(type.lastIndexOf(u'/') + 1)),
                           keptText(xml.attribute("Target"))};
            if (!hold(64 + ReadBudget::textBytes(id) + ReadBudget::textBytes(r.type) +
                      ReadBudget::textBytes(r.target)))
                return false;
            out.insert(id, r);
            return true;
        });
    }

    // The workbook's sheets and the one it opens on; its date system.
    PartRead readWorkbookPart(const QString& part, std::deque<SheetEntry>& sheets, qint64& active)
    {
        bool seenProperties = false, seenViews = false, seenView = false, seenSheets = false;
        bool inViews = false, inSheets = false;
        const PartRead outcome = readPart(part, [&](XmlPart& xml) {
            if (xml.isStart() && xml.depth() == 1 && !xml.is("workbook"))
                return refuse(messages::damaged(m_path));
            if (xml.startOf("workbookPr", 2) && !std::exchange(seenProperties, true)) {
                const QString date1904 = xml.attribute("date1904");
                m_epoch1904 = date1904 == QLatin1String("1") || date1904 == QLatin1String("true");
            } else if (xml.startOf("bookViews", 2)) {
                inViews = !std::exchange(seenViews, true);
            } else if (xml.endOf("bookViews", 2)) {
                inViews = false;
            } else if (inViews && xml.startOf("workbookView", 3) &&
                       !std::exchange(seenView, true)) {
                active = xml.attributeNumber("activeTab", 0);
            } else if (xml.startOf("sheets", 2)) {
                inSheets = !std::exchange(seenSheets, true);
            } else if (xml.endOf("sheets", 2)) {
                inSheets = false;
            } else if (inSheets && xml.startOf("sheet", 3)) {
                SheetEntry entry{keptText(xml.attribute("name")), keptText(xml.attribute("id"))};
                if (!hold(48 + ReadBudget::textBytes(entry.name) + ReadBudget::textBytes(entry.id)))
                    return false;
                sheets.push_back(std::move(entry));
            }
            return true;
        });
        if (outcome == PartRead::Missing)
            fail(messages::damaged(m_path));
        return outcome;
    }

    bool readSharedStrings(const QString& part)
    {
        QString text;
        bool inItem = false;
        // Where the texts are: the item's own <t>, or a run's <t> (a phonetic guide's <t>
        // lies at the same depth under <rPh>, told apart by the open element above it).
        bool inRun = false, inGuide = false;
        const PartRead outcome = readPart(part, [&](XmlPart& xml) {
            if (xml.startOf("si", 2)) {
                inItem = true;
                text.clear();
            } else if (inItem && xml.endOf("si", 2)) {
                inItem = false;
                m_strings.push_back(keptText(unescaped(text)));
                return hold(24 + ReadBudget::textBytes(m_strings.back()));
            } else if (inItem && xml.isStart() && xml.depth() == 3) {
                inRun = xml.is("r");
                inGuide = !inRun && !xml.is("t");
            } else if (inItem && xml.isText() && !inGuide) {
                return collect(xml, 2, inRun, text);
            }
            return true;
        });
        return outcome == PartRead::Read || outcome == PartRead::Missing;
    }

    // A text token of a shared or inline string item at depth `item`, kept when it lies
    // in the item's own <t> or in the <t> of one of its runs: the item's text is its own
    // text or its runs joined (phonetic guides left out).
    bool collect(XmlPart& xml, int item, bool inRun, QString& text)
    {
        const int at = xml.depth();
        if (xml.is("t") && at == (inRun ? item + 2 : item + 1))
            return append(xml, text);
        return true;
    }

    bool append(XmlPart& xml, QString& text)
    {
        return xml.appendText(text) || refuse(messages::valueTooLong(m_path, m_limits.valueBytes));
    }

    // The number format (date or not) and font colour of each cell style.
    bool readStyles(const QString& part)
    {
        QHash<qint64, QString> formatCodes;
        std::deque<OptionalRgb> fontColours;
        std::deque<std::pair<qint64, qint64>> formats; // format and font of each cell style
        enum class In { Other, Formats, Fonts, CellFormats } in = In::Other;
        bool seenFormats = false, seenFonts = false, seenCellFormats = false;
        bool fontColoured = false;
        const PartRead outcome = readPart(part, [&](XmlPart& xml) {
            if (xml.isEnd() && xml.depth() == 2) {
                in = In::Other;
                return true;
            }
            if (!xml.isStart())
                return true;
            if (xml.depth() == 2) {
                if (xml.is("numFmts") && !std::exchange(seenFormats, true))
                    in = In::Formats;
                else if (xml.is("fonts") && !std::exchange(seenFonts, true))
                    in = In::Fonts;
                else if (xml.is("cellXfs") && !std::exchange(seenCellFormats, true))
                    in = In::CellFormats;
                return true;
            }
            if (in == In::Formats && xml.startOf("numFmt", 3)) {
                const QString code = keptText(xml.attribute("formatCode"));
                if (!hold(64 + ReadBudget::textBytes(code)))
                    return false;
                formatCodes.insert(xml.attributeNumber("numFmtId", -1), code);
            } else if (in == In::Fonts && xml.startOf("font", 3)) {
                if (!hold(8))
                    return false;
                fontColours.emplace_back();
                fontColoured = false;
            } else if (in == In::Fonts && xml.startOf("color", 4) && !fontColours.empty() &&
                       !std::exchange(fontColoured, true)) {
                bool ok = false;
                const quint32 argb = xml.attribute("rgb").toUInt(&ok, 16);
                if (ok)
                    fontColours.back() = argb & 0xFFFFFF;
            } else if (in == In::CellFormats && xml.startOf("xf", 3)) {
                if (!hold(2 * 16 + 8))
                    return false;
                formats.emplace_back(xml.attributeNumber("numFmtId", 0),
                                     xml.attributeNumber("fontId", -1));
            }
            return true;
        });
        if (outcome != PartRead::Read)
            return outcome == PartRead::Missing;
        for (const auto& [formatId, fontId] : formats) {
            Style style;
            const int id = static_cast<int>(std::clamp<qint64>(formatId, -1, 1 << 20));
            const QString code = formatCodes.value(formatId);
            style.date = isDateFormat(id, code);
            style.decimals = shownDecimals(id, code);
            if (fontId >= 0 && fontId < static_cast<qint64>(fontColours.size()))
                style.fontRgb = fontColours[static_cast<size_t>(fontId)];
            m_styles.push_back(style);
        }
        return true;
    }

    PartRead readCells(const QString& part, Sheet& sheet)
    {
        // sheetData (2) > row (3) > c (4) > v, f, is (5) > t or r (6) > t (7)
        bool seenData = false, inData = false, inCell = false;
        bool inRun = false, inGuide = false;
        enum class Collecting { Nothing, Value, Formula, Inline } collecting = Collecting::Nothing;
        qint64 rowNumber = 0, column = 0;
        CellElement c;
        const PartRead outcome = readPart(part, [&](XmlPart& xml) {
            if (xml.startOf("sheetData", 2)) {
                inData = !std::exchange(seenData, true);
                return true;
            }
            if (!inData)
                return true;
            if (xml.endOf("sheetData", 2)) {
                inData = false;
            } else if (xml.startOf("row", 3)) {
                rowNumber = xml.attributeNumber("r", rowNumber + 1);
                column = 0;
            } else if (xml.startOf("c", 4)) {
                inCell = true;
                c.clear();
                xml.eachAttribute(
                    [&](QStringView name, QStringView value) { c.take(name, value); });
                collecting = Collecting::Nothing;
            } else if (inCell && xml.endOf("c", 4)) {
                inCell = false;
                return putCell(c, rowNumber, column, sheet);
            } else if (inCell && xml.isStart() && xml.depth() == 5) {
                collecting = Collecting::Nothing;
                if (xml.is("v") && !std::exchange(c.hasValue, true))
                    collecting = Collecting::Value;
                else if (xml.is("f") && !std::exchange(c.hasFormula, true))
                    collecting = Collecting::Formula;
                else if (xml.is("is") && !std::exchange(c.hasInline, true))
                    collecting = Collecting::Inline;
            } else if (inCell && xml.isEnd() && xml.depth() == 5) {
                collecting = Collecting::Nothing;
            } else if (collecting == Collecting::Inline && xml.isStart() && xml.depth() == 6) {
                inRun = xml.is("r");
                inGuide = !inRun && !xml.is("t");
            } else if (inCell && xml.isText()) {
                switch (collecting) {
                case Collecting::Nothing:
                    break;
                case Collecting::Value:
                    if (xml.depth() == 5)
                        return append(xml, c.value);
                    break;
                case Collecting::Formula:
                    if (xml.depth() == 5)
                        return append(xml, c.formula);
                    break;
                case Collecting::Inline:
                    if (!inGuide)
                        return collect(xml, 5, inRun, c.inlineText);
                    break;
                }
            }
            return true;
        });
        if (outcome == PartRead::Missing)
            fail(messages::damaged(m_path));
        return outcome;
    }

    // One cell element read: its value put in the sheet; false when the sheet is refused.
    bool putCell(const CellElement& c, qint64 rowNumber, qint64& column, Sheet& sheet)
    {
        qint64 cellRow = rowNumber;
        if (c.referenced) {
            if (!c.referenceValid)
                return refuse(messages::damaged(m_path));
            cellRow = c.row;
            column = c.column;
        } else {
            ++column;
        }
        if (column < 1 || column > kLastColumn || cellRow < 1)
            return refuse(messages::damaged(m_path));
        std::optional<Cell> value = cellValue(c);
        if (!value)
            return m_error.isEmpty(); // a formatted cell without a value, or a damaged one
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
        // A text of the string table is shared with it; any other is the cell's own.
        return m_budget.holdCell(sheet,
                                 c.type == CellElement::Type::Shared ? QString() : value->text) ||
               refuse(m_budget.refusal());
    }

    // The value of one cell element, or nothing for a cell without one (then m_error
    // tells a damaged cell from an empty one).
    std::optional<Cell> cellValue(const CellElement& c)
    {
        using Type = CellElement::Type;
        const Style* style = c.style >= 0 && c.style < static_cast<qint64>(m_styles.size())
                                 ? &m_styles[static_cast<size_t>(c.style)]
                                 : nullptr;

        Cell cell;
        if (style)
            cell.fontRgb = style->fontRgb;
        if (c.type == Type::Inline) {
            if (!c.hasInline)
                return std::nullopt;
            cell.text = keptText(unescaped(c.inlineText));
            return cell;
        }
        // A formula whose value the file does not store (an empty text it computed is
        // stored as one).
        if (c.hasFormula && (!c.hasValue || (c.value.isEmpty() && !c.formulaText))) {
            cell.kind = Cell::Kind::Formula;
            cell.valueMissing = true;
            cell.text = u'=' + c.formula;
            return cell;
        }
        if (!c.hasValue)
            return std::nullopt;
        const QString& raw = c.value;
        if (c.type == Type::Shared) {
            bool ok = false;
            const qint64 index = raw.trimmed().toLongLong(&ok);
            if (!ok || index < 0 || index >= static_cast<qint64>(m_strings.size()))
                return fail(messages::damaged(m_path));
            cell.text = m_strings[static_cast<size_t>(index)];
        } else if (c.type == Type::Boolean) {
            cell.text = raw.trimmed() == QLatin1String("1") ? QStringLiteral("VERDADERO")
                                                            : QStringLiteral("FALSO");
        } else if (c.type == Type::Text) {
            cell.text = keptText(unescaped(raw));
        } else {
            bool ok = false;
            const double number = raw.toDouble(&ok);
            std::optional<QString> date;
            if (ok && style && style->date)
                date = dateSerialText(number, m_epoch1904);
            if (!ok) {
                cell.text = keptText(raw);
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
        OptionalRgb fontRgb;
    };

    ZipArchive m_zip;
    qint64 m_fileBytes;
    QString m_path;
    SheetToRead m_which;
    ReadLimits m_limits;
    ReadBudget m_budget;
    QString m_error;
    std::deque<QString> m_strings;
    std::deque<Style> m_styles;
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
