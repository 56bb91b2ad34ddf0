#include "platform/workbook/XmlTokens.h"

#include <array>
#include <cstring>
#include <string_view>

namespace platform::workbook {
namespace {

constexpr qsizetype kLongestName = 1024;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Bytes that end a name, or may not stand in one.
constexpr std::array<bool, 256> kNotInName = [] {
    std::array<bool, 256> table{};
    for (const unsigned char c : {' ', '\t', '\n', '\r', '/', '>', '<', '=', '"', '\''})
        table[c] = true;
    return table;
}();

// A control character no document may hold (a tab and the line ends aside).
bool forbidden(unsigned char c)
{
    return c < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

bool allowedCharacter(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The character an entity names ("amp", "#38", "#x26"), or 0.
char32_t entity(std::string_view name)
{
    if (name == "lt")
        return '<';
    if (name == "gt")
        return '>';
    if (name == "amp")
        return '&';
    if (name == "quot")
        return '"';
    if (name == "apos")
        return '\'';
    if (name.size() < 2 || name[0] != '#')
        return 0;
    const bool hex = name[1] == 'x';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    if (digits.empty())
        return 0;
    char32_t code = 0;
    for (const char d : digits) {
        int value = -1;
        if (d >= '0' && d <= '9')
            value = d - '0';
        else if (hex && d >= 'a' && d <= 'f')
            value = d - 'a' + 10;
        else if (hex && d >= 'A' && d <= 'F')
            value = d - 'A' + 10;
        if (value < 0)
            return 0;
        code = code * (hex ? 16 : 10) + static_cast<char32_t>(value);
        if (code > 0x10FFFF)
            return 0;
    }
    return allowedCharacter(code) ? code : 0;
}

} // namespace

void XmlTokens::addData(QByteArrayView bytes)
{
    // What was taken goes first, so that the buffer holds one token and a block at most.
    if (m_at > 0) {
        m_buffer.remove(0, m_at);
        m_at = 0;
    }
    m_buffer.append(bytes);
}

XmlTokens::Step XmlTokens::fail(Fault fault)
{
    m_fault = fault;
    return Step::Fault;
}

XmlTokens::Step XmlTokens::needData()
{
    return m_ended ? fail(Fault::Damaged) : Step::NeedData;
}

XmlTokens::Step XmlTokens::finish()
{
    return m_rootSeen && m_openAt.empty() ? Step::Done : fail(Fault::Damaged);
}

qsizetype XmlTokens::find(QByteArrayView what, qsizetype from) const
{
    const std::string_view all(m_buffer.constData(), static_cast<size_t>(m_buffer.size()));
    const size_t found =
        all.find(std::string_view(what.data(), static_cast<size_t>(what.size())), size_t(from));
    return found == std::string_view::npos ? -1 : static_cast<qsizetype>(found);
}

XmlTokens::Step XmlTokens::next()
{
    if (m_fault != Fault::None)
        return Step::Fault;
    if (m_closingEmpty) {
        m_closingEmpty = false;
        m_kind = Kind::End;
        m_open.resize(static_cast<size_t>(m_openAt.back()));
        m_openAt.pop_back();
        return Step::Token;
    }
    if (!m_started) {
        if (m_buffer.size() - m_at < 3 && !m_ended)
            return Step::NeedData;
        if (QByteArrayView(m_buffer).sliced(m_at).startsWith("\xEF\xBB\xBF"))
            m_at += 3;
        m_started = true;
    }
    for (;;) {
        const qsizetype size = m_buffer.size();
        if (m_at >= size)
            return m_ended ? finish() : Step::NeedData;
        const char* data = m_buffer.constData();
        if (data[m_at] != '<') {
            const void* lt = std::memchr(data + m_at + m_scanned, '<',
                                         static_cast<size_t>(size - m_at - m_scanned));
            if (!lt) {
                m_scanned = size - m_at;
                if (!m_ended)
                    return Step::NeedData;
            }
            const qsizetype end = lt ? static_cast<const char*>(lt) - data : size;
            if (!m_openAt.empty())
                return text(end);
            // Outside the root only blanks stand, and they tell nothing.
            for (qsizetype i = m_at; i < end; ++i)
                if (!isBlank(data[i]))
                    return fail(Fault::Damaged);
            m_at = end;
            m_scanned = 0;
            continue;
        }
        const QByteArrayView rest = QByteArrayView(m_buffer).sliced(m_at);
        if (rest.size() < 2)
            return needData();
        if (rest[1] != '?' && rest[1] != '!' && rest[1] != '/') {
            const qsizetype end = tagEnd();
            return end < 0 ? needData() : startTag(end);
        }
        const auto startsAs = [&](QByteArrayView opening) {
            // Whether the construct might still be `opening` once more bytes come.
            return rest.startsWith(opening) ||
                   (rest.size() < opening.size() && opening.startsWith(rest));
        };
        if (rest[1] == '?' || rest.startsWith("<!--")) {
            // A processing instruction (the declaration among them) or a comment: skipped.
            const bool comment = rest[1] != '?';
            const QByteArrayView close = comment ? "-->" : "?>";
            const qsizetype from = m_at + (comment ? 4 : 2);
            const qsizetype end = find(close, std::max(from, m_at + m_scanned - close.size()));
            if (end < 0) {
                m_scanned = size - m_at;
                return needData();
            }
            m_at = end + close.size();
            m_scanned = 0;
            continue;
        }
        if (rest[1] == '!') {
            if (rest.startsWith("<![CDATA[")) {
                const qsizetype from = m_at + 9;
                const qsizetype end = find("]]>", std::max(from, m_at + m_scanned - 3));
                if (end < 0) {
                    m_scanned = size - m_at;
                    return needData();
                }
                if (m_openAt.empty())
                    return fail(Fault::Damaged);
                const QByteArrayView raw = QByteArrayView(m_buffer).sliced(from, end - from);
                for (const char c : raw)
                    if (forbidden(static_cast<unsigned char>(c)))
                        return fail(Fault::Damaged);
                m_text = raw;
                if (raw.contains('\r')) {
                    // Line ends are one "\n" inside a section too.
                    m_resolvedText.clear();
                    for (qsizetype i = 0; i < raw.size(); ++i) {
                        if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')
                            continue;
                        m_resolvedText += raw[i] == '\r' ? '\n' : raw[i];
                    }
                    m_text = QByteArrayView(m_resolvedText.data(),
                                            static_cast<qsizetype>(m_resolvedText.size()));
                }
                m_at = end + 3;
                m_scanned = 0;
                return textToken();
            }
            if (startsAs("<!DOCTYPE"))
                return rest.size() < 9 ? needData() : fail(Fault::DocumentType);
            if (startsAs("<![CDATA[") || startsAs("<!--"))
                return needData();
            return fail(Fault::Damaged);
        }
        const qsizetype from = m_at + std::max<qsizetype>(m_scanned, 2);
        const void* gt = std::memchr(data + from, '>', static_cast<size_t>(size - from));
        if (!gt) {
            m_scanned = size - m_at;
            return needData();
        }
        return endTag(static_cast<const char*>(gt) - data);
    }
}

qsizetype XmlTokens::tagEnd()
{
    const char* data = m_buffer.constData();
    const qsizetype size = m_buffer.size();
    qsizetype i = m_at + std::max<qsizetype>(m_scanned, 1);
    char quote = m_quote;
    for (; i < size; ++i) {
        const char c = data[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            m_quote = 0;
            m_scanned = 0;
            return i;
        }
    }
    m_quote = quote;
    m_scanned = size - m_at;
    return -1;
}

void XmlTokens::setName(QByteArrayView name)
{
    m_name = name;
    qsizetype from = name.size();
    while (from > 0 && name[from - 1] != ':')
        --from;
    m_localName = name.sliced(from);
}

XmlTokens::Step XmlTokens::text(qsizetype end)
{
    const QByteArrayView raw = QByteArrayView(m_buffer).sliced(m_at, end - m_at);
    m_at = end;
    m_scanned = 0;
    if (!resolved(raw, false, m_resolvedText, m_text))
        return fail(Fault::Damaged);
    return textToken();
}

XmlTokens::Step XmlTokens::textToken()
{
    setName(QByteArrayView(m_open).sliced(m_openAt.back()));
    m_kind = Kind::Text;
    return Step::Token;
}

XmlTokens::Step XmlTokens::endTag(qsizetype end)
{
    QByteArrayView inside = QByteArrayView(m_buffer).sliced(m_at + 2, end - m_at - 2);
    while (!inside.isEmpty() && isBlank(inside.back()))
        inside.chop(1);
    if (m_openAt.empty() || inside != QByteArrayView(m_open).sliced(m_openAt.back()))
        return fail(Fault::Damaged);
    setName(inside);
    m_open.resize(static_cast<size_t>(m_openAt.back()));
    m_openAt.pop_back();
    m_at = end + 1;
    m_scanned = 0;
    m_kind = Kind::End;
    return Step::Token;
}

XmlTokens::Step XmlTokens::startTag(qsizetype end)
{
    const char* data = m_buffer.constData();
    qsizetype p = m_at + 1;
    const auto nameAt = [&](qsizetype from) {
        qsizetype q = from;
        while (q < end && !kNotInName[static_cast<unsigned char>(data[q])])
            ++q;
        return q;
    };
    qsizetype nameEnd = nameAt(p);
    // (The names of the open elements are kept: a name no workbook writes would make them
    // take megabytes.)
    if (nameEnd == p || nameEnd - p > kLongestName)
        return fail(Fault::Damaged);
    setName(QByteArrayView(data + p, nameEnd - p));
    p = nameEnd;

    m_attributes.clear();
    size_t resolvedValues = 0;
    bool empty = false;
    for (;;) {
        const qsizetype blanks = p;
        while (p < end && isBlank(data[p]))
            ++p;
        if (p == end)
            break;
        if (data[p] == '/') {
            if (p + 1 != end)
                return fail(Fault::Damaged);
            empty = true;
            break;
        }
        if (p == blanks)
            return fail(Fault::Damaged); // attributes stand apart
        const qsizetype attributeName = p;
        p = nameAt(p);
        if (p == attributeName)
            return fail(Fault::Damaged);
        QByteArrayView name(data + attributeName, p - attributeName);
        while (p < end && isBlank(data[p]))
            ++p;
        if (p == end || data[p] != '=')
            return fail(Fault::Damaged);
        ++p;
        while (p < end && isBlank(data[p]))
            ++p;
        if (p == end || (data[p] != '"' && data[p] != '\''))
            return fail(Fault::Damaged);
        const char quote = data[p++];
        const qsizetype valueAt = p;
        while (p < end && data[p] != quote)
            ++p;
        if (p == end)
            return fail(Fault::Damaged);
        const QByteArrayView raw(data + valueAt, p - valueAt);
        ++p;
        if (raw.contains('<'))
            return fail(Fault::Damaged);
        if (m_values.size() <= resolvedValues)
            m_values.resize(resolvedValues + 1);
        QByteArrayView value;
        if (!resolved(raw, true, m_values[resolvedValues], value))
            return fail(Fault::Damaged);
        if (value.data() != raw.data())
            ++resolvedValues;
        for (qsizetype i = name.size(); i > 0; --i)
            if (name[i - 1] == ':') {
                name = name.sliced(i);
                break;
            }
        m_attributes.push_back({name, value});
    }

    if (m_rootSeen && m_openAt.empty())
        return fail(Fault::Damaged); // a second root
    if (static_cast<int>(m_openAt.size()) >= m_deepest)
        return fail(Fault::TooDeep);
    m_rootSeen = true;
    m_openAt.push_back(static_cast<qsizetype>(m_open.size()));
    m_open.append(m_name.data(), static_cast<size_t>(m_name.size()));
    m_closingEmpty = empty;
    m_at = end + 1;
    m_scanned = 0;
    m_kind = Kind::Start;
    return Step::Token;
}

bool XmlTokens::resolved(QByteArrayView raw, bool attribute, std::string& out, QByteArrayView& view)
{
    bool plain = true;
    for (const char c : raw) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && c != '&')
            continue;
        if (forbidden(u))
            return false;
        if (c == '&' || c == '\r' || attribute)
            plain = false;
    }
    if (plain) {
        view = raw;
        return true;
    }
    if (!resolve(raw, attribute, out))
        return false;
    view = QByteArrayView(out.data(), static_cast<qsizetype>(out.size()));
    return true;
}

bool XmlTokens::resolve(QByteArrayView raw, bool attribute, std::string& out)
{
    out.clear();
    out.reserve(static_cast<size_t>(raw.size()));
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '&') {
            const qsizetype semicolon = raw.indexOf(';', i + 1);
            if (semicolon < 0 || semicolon - i > 12)
                return false;
            const char32_t named = entity(
                std::string_view(raw.data() + i + 1, static_cast<size_t>(semicolon - i - 1)));
            if (named == 0)
                return false;
            appendUtf8(out, named);
            i = semicolon;
        } else if (c == '\r') {
            // A line end is one "\n", and a blank in a value, as the document means it.
            if (i + 1 < raw.size() && raw[i + 1] == '\n')
                ++i;
            out += attribute ? ' ' : '\n';
        } else if (attribute && (c == '\t' || c == '\n')) {
            out += ' ';
        } else {
            out += c;
        }
    }
    return true;
}

} // namespace platform::workbook
