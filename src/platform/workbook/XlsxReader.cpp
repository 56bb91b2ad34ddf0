// The .xlsx reader: the zip container through libzip, its XML parts unpacked a block at a
// time and read as a stream of tokens (XmlTokens, which fetches nothing; a part with a
// document type is refused, so no entity is ever expanded). No part is held whole nor
// parsed into a tree: a file of a few hundred kilobytes can unpack to parts of a hundred
// megabytes, and a tree takes some twenty bytes for each byte of its part. What the
// reading keeps (cells, texts, the string and style tables) is counted as it grows and
// refused past the limits. Only the parts that lead to the active sheet's values are read.
#include "platform/workbook/DateText.h"
#include "platform/workbook/ReadBudget.h"
#include "platform/workbook/ReadMessages.h"
#include "platform/workbook/SheetChoice.h"
#include "platform/workbook/WorkbookReader.h"
#include "platform/workbook/XmlTokens.h"

#include <QDir>
#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <charconv>
#include <cstring>
#include <deque>
#include <functional>
#include <zip.h>

namespace platform::workbook {
namespace {

// ---- the zip container

enum class PartRead {
    Read,
    Missing,
    TooLarge,
    ValueTooLong,
    TooDeep,
    Damaged,
    Encrypted,
    Cancelled
};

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

    // The unpacked size the archive declares for a part (0 when it declares none): only
    // to tell how far a reading is, never trusted as a bound.
    qint64 declaredSize(const QString& name) const
    {
        const zip_int64_t index = zip_name_locate(m_zip, name.toUtf8().constData(), ZIP_FL_NOCASE);
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (index < 0 || zip_stat_index(m_zip, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_SIZE))
            return 0;
        return static_cast<qint64>(std::min<zip_uint64_t>(stat.size, zip_uint64_t(1) << 40));
    }

private:
    zip_t* m_zip = nullptr;
};

// ---- one XML part, read token by token

// A whole number as an attribute or a value writes it ("12", " -3 "); nothing for anything
// else.
std::optional<qint64> wholeNumber(QByteArrayView text)
{
    // Plain digits, as spreadsheets write nearly every one, read at once.
    if (!text.isEmpty() && text.size() <= 18) {
        qint64 n = 0;
        qsizetype i = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            n = n * 10 + (text[i] - '0');
        if (i == text.size())
            return n;
    }
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// Element and attribute names are compared without their prefix, since writers differ in
// the prefixes they give the spreadsheet's namespace (and some leave one undeclared).
class XmlPart {
public:
    // `progress` is told of each block unpacked, and false from it stops the reading.
    XmlPart(zip_file_t* file, const ReadLimits& limits, const std::function<bool(qint64)>& progress)
        : m_file(file), m_limits(limits), m_progress(progress), m_tokens(kDeepest)
    {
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
            switch (m_tokens.next()) {
            case XmlTokens::Step::Token:
                m_fedAtToken = m_fed;
                return true;
            case XmlTokens::Step::NeedData:
                if (!feed())
                    return false;
                continue;
            case XmlTokens::Step::Done:
                m_outcome = PartRead::Read;
                return false;
            case XmlTokens::Step::Fault:
                switch (m_tokens.fault()) {
                case XmlTokens::Fault::TooDeep:
                    return stop(PartRead::TooDeep);
                default: // damaged, or a document type: no workbook carries one
                    return stop(PartRead::Damaged);
                }
            }
        }
    }

    // Read at the document's end; else why the part was refused.
    PartRead outcome() const { return m_outcome.value_or(PartRead::Read); }

    bool isStart() const { return m_tokens.kind() == XmlTokens::Kind::Start; }
    bool isEnd() const { return m_tokens.kind() == XmlTokens::Kind::End; }
    bool isText() const { return m_tokens.kind() == XmlTokens::Kind::Text; }
    // The depth of the element just started or still open at an end (the root is 1).
    int depth() const { return isEnd() ? m_tokens.depth() + 1 : m_tokens.depth(); }
    // Whether the tag just read (or the element a text stands in) is `local`.
    template <qsizetype N> bool is(const char (&local)[N]) const
    {
        const QByteArrayView name = m_tokens.localName();
        return name.size() == N - 1 && std::memcmp(name.data(), local, N - 1) == 0;
    }
    template <qsizetype N> bool startOf(const char (&local)[N], int depth) const
    {
        return isStart() && m_tokens.depth() == depth && is(local);
    }
    template <qsizetype N> bool endOf(const char (&local)[N], int depth) const
    {
        return isEnd() && m_tokens.depth() + 1 == depth && is(local);
    }

    // Calls `each(local name, value)` for the attributes of the element just started, the
    // value in UTF-8.
    template <typename Each> void eachAttribute(Each each) const
    {
        for (const XmlTokens::Attribute& a : m_tokens.attributes())
            each(a.name, a.value);
    }
    // An attribute of the element just started, or a null text.
    QString attribute(const char* local) const
    {
        for (const XmlTokens::Attribute& a : m_tokens.attributes())
            if (a.name == QByteArrayView(local))
                return a.value.isEmpty() ? QStringLiteral("") : QString::fromUtf8(a.value);
        return QString();
    }
    // A whole number of an attribute, or `fallback` when absent or not a number.
    qint64 attributeNumber(const char* local, qint64 fallback) const
    {
        for (const XmlTokens::Attribute& a : m_tokens.attributes())
            if (a.name == QByteArrayView(local))
                return wholeNumber(a.value).value_or(fallback);
        return fallback;
    }

    // Adds the current text (UTF-8) to `out`; false when that would take it past a value's
    // limit.
    bool appendText(QByteArray& out) const
    {
        const QByteArrayView text = m_tokens.text();
        if (out.size() + text.size() > m_limits.valueBytes)
            return false;
        out.append(text);
        return true;
    }

    // Spreadsheet parts nest a few levels; a deeper one is no workbook's.
    static constexpr int kDeepest = 32;

private:
    static constexpr qint64 kBlock = 64 * 1024;

    bool stop(PartRead outcome)
    {
        m_outcome = outcome;
        return false;
    }

    // The next block of the unpacked part handed to the tokens: the part is refused once
    // it passes its limit, or once more than a value's limit has come without a token:
    // the token is held whole, and would grow with it.
    bool feed()
    {
        const zip_int64_t got = zip_fread(m_file, m_block.data(), kBlock);
        if (got < 0)
            return stop(PartRead::Damaged);
        if (got == 0) {
            if (m_decoder && m_decoder->hasError())
                return stop(PartRead::Damaged);
            m_tokens.endData();
            return true;
        }
        m_fed += got;
        if (m_fed > m_limits.entryBytes)
            return stop(PartRead::TooLarge);
        // (A value within the limit is taken whole before the tokens have been fed a block
        // past it from the token before.)
        if (m_fed - m_fedAtToken > m_limits.valueBytes + kBlock) {
            // A part past both limits is told as the larger fault: unpacked whole.
            return stop(restPassesLimit() ? PartRead::TooLarge : PartRead::ValueTooLong);
        }
        if (m_progress && !m_progress(got))
            return stop(PartRead::Cancelled);
        const QByteArrayView block(m_block.constData(), static_cast<qsizetype>(got));
        if (m_fed == got && !chooseEncoding(block))
            return stop(PartRead::Damaged);
        if (m_decoder) {
            const QString characters = m_decoder->decode(block);
            if (m_decoder->hasError())
                return stop(PartRead::Damaged);
            m_tokens.addData(characters.toUtf8());
        } else {
            m_tokens.addData(block);
        }
        return true;
    }

    // Spreadsheets write their parts in UTF-8; a part in another encoding (a byte-order
    // mark of UTF-16, or the declaration's) is turned into UTF-8 before its tokens are read.
    // False for an encoding that is not known.
    bool chooseEncoding(QByteArrayView first)
    {
        if (first.startsWith("\xFF\xFE") || first.startsWith("\xFE\xFF") ||
            first.startsWith(QByteArrayView("<\0?\0", 4)) ||
            first.startsWith(QByteArrayView("\0<\0?", 4))) {
            const bool little = first.startsWith("\xFF\xFE") || first.startsWith("<");
            m_decoder.emplace(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
            return true;
        }
        if (!first.startsWith("<?xml"))
            return true;
        const qsizetype end = first.indexOf("?>");
        const QByteArrayView declaration = first.first(end < 0 ? first.size() : end);
        const qsizetype at = declaration.indexOf("encoding");
        if (at < 0)
            return true;
        const QByteArrayView rest = declaration.sliced(at);
        const qsizetype open = rest.indexOf('=');
        qsizetype quote = open + 1;
        while (quote > 0 && quote < rest.size() && (rest[quote] == ' ' || rest[quote] == '\t'))
            ++quote;
        if (open < 0 || quote >= rest.size() || (rest[quote] != '"' && rest[quote] != '\''))
            return false;
        const qsizetype close = rest.indexOf(rest[quote], quote + 1);
        if (close < 0)
            return false;
        const QByteArray name = rest.sliced(quote + 1, close - quote - 1).toByteArray();
        if (name.compare("UTF-8", Qt::CaseInsensitive) == 0 ||
            name.compare("UTF8", Qt::CaseInsensitive) == 0)
            return true;
        m_decoder.emplace(name.constData());
        return m_decoder->isValid();
    }

    // Unpacks the rest of the part unread: whether it passes its limit.
    bool restPassesLimit()
    {
        for (;;) {
            const zip_int64_t got = zip_fread(m_file, m_block.data(), kBlock);
            if (got <= 0)
                return false;
            m_fed += got;
            if (m_fed > m_limits.entryBytes)
                return true;
        }
    }

    zip_file_t* m_file;
    const ReadLimits& m_limits;
    const std::function<bool(qint64)>& m_progress;
    XmlTokens m_tokens;
    QByteArray m_block{kBlock, Qt::Uninitialized};
    std::optional<QStringDecoder> m_decoder;
    qint64 m_fed = 0;
    qint64 m_fedAtToken = 0;
    std::optional<PartRead> m_outcome;
};

// ---- texts of the parts

// The characters of UTF-8 bytes, in a text of their own size; nothing where they are not
// UTF-8.
std::optional<QString> characters(QByteArrayView utf8)
{
    unsigned char bits = 0;
    for (const char c : utf8)
        bits |= static_cast<unsigned char>(c);
    if (bits < 0x80)
        return QString::fromLatin1(utf8);
    // (Decoded apart first: its characters are fewer than its bytes, and a text kept for
    // good takes no more room than its characters.)
    QString decoded(utf8.size(), Qt::Uninitialized);
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QChar* end = decoder.appendToBuffer(decoded.data(), utf8);
    if (decoder.hasError())
        return std::nullopt;
    return QString(decoded.constData(), end - decoded.constData());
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

// A text as the part writes it in UTF-8: its characters, escapes undone; nothing where
// the bytes are not UTF-8.
std::optional<QString> partText(QByteArrayView utf8)
{
    std::optional<QString> text = characters(utf8);
    if (text && utf8.contains("_x"))
        text = unescaped(*text);
    return text;
}

// A number as a value writes it ("12", "-1.5E-3", " 7 "): blanks around it, a sign, the
// decimal point and an exponent; nothing for anything else.
std::optional<double> numberValue(QByteArrayView text)
{
    text = text.trimmed();
    if (text.startsWith('+'))
        text = text.sliced(1);
    double value = 0;
    const char* end = text.data() + text.size();
    const std::from_chars_result read =
        std::from_chars(text.data(), end, value, std::chars_format::general);
    if (text.isEmpty() || read.ec != std::errc() || read.ptr != end)
        return std::nullopt;
    return value;
}

// A cell reference such as "AB12"; false when it is none.
bool parseReference(QByteArrayView ref, qint64& row, qint64& column)
{
    qint64 c = 0;
    qsizetype p = 0;
    for (; p < ref.size() && ref[p] >= 'A' && ref[p] <= 'Z'; ++p) {
        c = c * 26 + (ref[p] - 'A' + 1);
        if (c > kLastColumn)
            return false;
    }
    qint64 r = 0;
    const qsizetype digits = p;
    for (; p < ref.size() && ref[p] >= '0' && ref[p] <= '9'; ++p) {
        r = r * 10 + (ref[p] - '0');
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

// One cell element as written: its reference, style and type, and the texts (UTF-8) of its
// first value, formula and inline string.
struct CellElement {
    enum class Type { Number, Shared, Boolean, Text, Inline };

    bool referenced = false, referenceValid = false;
    qint64 row = 0, column = 0;
    qint64 style = 0; // 0 when it has none or none that is a number
    Type type = Type::Number;
    bool formulaText = false; // a formula's text value ("str")
    bool hasValue = false, hasFormula = false, hasInline = false;
    QByteArray value, formula, inlineText;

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

    void take(QByteArrayView name, QByteArrayView text)
    {
        if (name == "r") {
            referenced = true;
            referenceValid = parseReference(text, row, column);
        } else if (name == "s") {
            style = wholeNumber(text).value_or(0);
        } else if (name == "t") {
            formulaText = text == "str";
            if (text == "s")
                type = Type::Shared;
            else if (text == "b")
                type = Type::Boolean;
            else if (formulaText || text == "e" || text == "d")
                type = Type::Text;
            else if (text == "inlineStr")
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
                const ReadLimits& limits, const ReadProgress& progress)
        : m_zip(bytes), m_fileBytes(bytes.size()), m_path(path), m_which(which), m_limits(limits),
          m_budget(path, m_limits)
    {
        if (progress)
            m_blockRead = [this, progress](qint64 bytes) {
                m_done += bytes;
                return progress(std::min(m_done, m_whole), m_whole);
            };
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
        bool visible = true;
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
        // What each tab is (a worksheet, a chart sheet...) only its relationship tells.
        QHash<QString, Relationship> rels;
        if (readRelationships(relationshipsOf(workbookPart), rels) != PartRead::Read)
            return std::nullopt;
        std::vector<SheetTab> tabs;
        for (const SheetEntry& entry : sheets) {
            const auto rel = rels.constFind(entry.id);
            // (A tab without its relationship is left to the reading, which finds it damaged.)
            tabs.push_back(
                {rel == rels.cend() || rel->type == QLatin1String("worksheet"), entry.visible});
        }
        const std::optional<qsizetype> at = sheetToRead(tabs, active, m_which);
        if (!at)
            return fail(messages::damaged(m_path));
        const SheetEntry chosen = sheets[static_cast<size_t>(*at)];
        sheets.clear();

        const auto sheetRel = rels.constFind(chosen.id);
        if (sheetRel == rels.cend())
            return fail(messages::damaged(m_path));

        // How far the reading is: the bytes unpacked from here on, of the parts still to read.
        m_done = 0;
        m_whole = m_zip.declaredSize(partPath(workbookPart, sheetRel->target));
        for (const Relationship& r : std::as_const(rels))
            if (r.type == QLatin1String("sharedStrings") || r.type == QLatin1String("styles"))
                m_whole += m_zip.declaredSize(partPath(workbookPart, r.target));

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
            XmlPart xml(file, m_limits, m_blockRead);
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
        case PartRead::TooDeep:
            fail(messages::nestedTooDeep(m_path, XmlPart::kDeepest));
            break;
        case PartRead::Cancelled:
            fail(messages::cancelled(m_path));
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
                const QString state = xml.attribute("state");
                SheetEntry entry{keptText(xml.attribute("name")), keptText(xml.attribute("id")),
                                 state != QLatin1String("hidden") &&
                                     state != QLatin1String("veryHidden")};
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
        QByteArray text;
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
                std::optional<QString> item = partText(text);
                if (!item)
                    return refuse(messages::damaged(m_path));
                m_strings.push_back(keptText(std::move(*item)));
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
    bool collect(XmlPart& xml, int item, bool inRun, QByteArray& text)
    {
        const int at = xml.depth();
        if (xml.is("t") && at == (inRun ? item + 2 : item + 1))
            return append(xml, text);
        return true;
    }

    bool append(XmlPart& xml, QByteArray& text)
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
                if (!hold(2 * 16 + qint64(sizeof(Style))))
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
            style.time = shownTime(id, code);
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
                    [&](QByteArrayView name, QByteArrayView value) { c.take(name, value); });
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
        if (cellRow > m_limits.lastRow())
            return refuse(messages::tooManyRows(m_path, m_limits.rows, m_limits.lastRow()));
        const auto r = static_cast<qint32>(cellRow);
        const auto col = static_cast<qint32>(column);
        // A text of the string table is shared with it; any other is the cell's own.
        if (c.type != CellElement::Type::Shared && !m_budget.holdOwnText(col, value->text))
            return refuse(m_budget.refusal());
        if (value->kind == Cell::Kind::Number)
            sheet.setNumber(r, col, value->number, value->decimals);
        else if (value->date)
            sheet.setDate(r, col, value->text, value->number, value->shownTime());
        else if (value->valueMissing)
            sheet.setFormulaWithoutValue(r, col, value->text);
        else
            sheet.setText(r, col, value->text);
        if (value->fontRgb)
            sheet.setFontColour(r, col, *value->fontRgb);
        return m_budget.holdCell(sheet) || refuse(m_budget.refusal());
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
            return withText(cell, partText(c.inlineText));
        }
        // A formula whose value the file does not store (an empty text it computed is
        // stored as one).
        if (c.hasFormula && (!c.hasValue || (c.value.isEmpty() && !c.formulaText))) {
            cell.kind = Cell::Kind::Formula;
            cell.valueMissing = true;
            return withText(cell, characters(c.formula), QStringLiteral("="));
        }
        if (!c.hasValue)
            return std::nullopt;
        const QByteArrayView raw = c.value;
        if (c.type == Type::Shared) {
            const qint64 index = wholeNumber(raw).value_or(-1);
            if (index < 0 || index >= static_cast<qint64>(m_strings.size()))
                return fail(messages::damaged(m_path));
            cell.text = m_strings[static_cast<size_t>(index)];
        } else if (c.type == Type::Boolean) {
            cell.text =
                raw.trimmed() == "1" ? QStringLiteral("VERDADERO") : QStringLiteral("FALSO");
        } else if (c.type == Type::Text) {
            return withText(cell, partText(raw));
        } else {
            const std::optional<double> number = numberValue(raw);
            std::optional<QString> date;
            if (number && style && style->date)
                date = dateSerialText(*number, m_epoch1904);
            if (!number) {
                return withText(cell, characters(raw));
            } else if (date) {
                cell.text = *date;
                cell.date = true;
                cell.number = *number;
                cell.setShownTime(style->time);
            } else {
                cell.kind = Cell::Kind::Number;
                cell.number = *number;
                if (style)
                    cell.decimals = style->decimals;
            }
        }
        return cell;
    }

    // `cell` with `text` (after `before`), or nothing where the text was no UTF-8.
    std::optional<Cell> withText(Cell& cell, std::optional<QString> text,
                                 const QString& before = {})
    {
        if (!text)
            return fail(messages::damaged(m_path));
        cell.text = before.isEmpty() ? keptText(std::move(*text)) : before + *text;
        return cell;
    }

    struct Style {
        bool date = false;
        ShownDecimals decimals;
        ShownTime time; // of a date format that shows a time alone
        OptionalRgb fontRgb;
    };

    ZipArchive m_zip;
    std::function<bool(qint64)> m_blockRead; // told of each block unpacked
    qint64 m_done = 0, m_whole = 0;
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
                              SheetToRead which, const ReadLimits& limits,
                              const ReadProgress& progress)
{
    if (bytes.size() > limits.fileBytes) {
        if (error)
            *error = messages::tooLarge(path, limits.fileBytes);
        return std::nullopt;
    }
    return XlsxReading(bytes, path, which, limits, progress).run(error);
}

} // namespace platform::workbook
