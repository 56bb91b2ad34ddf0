#include "reports/RtfText.h"

#include "platform/text/TextFile.h"
#include "reports/ReportLines.h"

#include <QLatin1StringView>
#include <algorithm>
#include <vector>

namespace reports {
namespace {

// The page a word processor opens the file on: an A4 sheet laid landscape, margins of
// 720 twips (1.27 cm) all round. At the designed 8.5 points it holds lines of 150
// characters; a report with wider lines gets smaller letters, down to 5 points, so that
// no line of it runs over into a second one.
constexpr int kPaperWidth = 16838;
constexpr int kPaperHeight = 11906;
constexpr int kMargin = 720;
constexpr int kDesignHalfPoints = 17;
constexpr int kSmallestHalfPoints = 10;
// Courier New's letters are 1229/2048 of an em wide; a few twips are left to the word
// processor's rounding.
constexpr double kLetterWidth = 1229.0 / 2048;
constexpr double kLineRoom = kPaperWidth - 2 * kMargin - 30;

constexpr char kFontTable[] = "{\\rtf1\\ansi\\ansicpg1252\\deff0"
                              "{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}}\r\n";

QByteArray pageSetup()
{
    const QByteArray width = QByteArray::number(kPaperWidth);
    const QByteArray height = QByteArray::number(kPaperHeight);
    const QByteArray margin = QByteArray::number(kMargin);
    return "\\paperw" + width + "\\paperh" + height + "\\margl" + margin + "\\margr" + margin +
           "\\margt" + margin + "\\margb" + margin + "\\landscape\r\n\\sectd\\lndscpsxn\\pgwsxn" +
           width + "\\pghsxn" + height + "\\marglsxn" + margin + "\\margrsxn" + margin +
           "\\margtsxn" + margin + "\\margbsxn" + margin + "\r\n";
}

int halfPointsFor(int widest)
{
    for (int size = kDesignHalfPoints; size > kSmallestHalfPoints; --size) {
        if (double(widest) * size * 10 * kLetterWidth <= kLineRoom)
            return size;
    }
    return kSmallestHalfPoints;
}

void appendHex(QByteArray& out, int byte)
{
    static constexpr char digits[] = "0123456789abcdef";
    out += "\\'";
    out += digits[(byte >> 4) & 0xF];
    out += digits[byte & 0xF];
}

// Destinations whose groups hold no text of the document.
bool isSkippedDestination(QLatin1StringView word)
{
    static constexpr const char* names[] = {"fonttbl",
                                            "colortbl",
                                            "stylesheet",
                                            "info",
                                            "pict",
                                            "object",
                                            "header",
                                            "headerl",
                                            "headerr",
                                            "headerf",
                                            "footer",
                                            "footerl",
                                            "footerr",
                                            "footerf",
                                            "footnote",
                                            "annotation",
                                            "listtable",
                                            "listoverridetable",
                                            "rsidtbl",
                                            "generator",
                                            "xmlnstbl",
                                            "themedata",
                                            "colorschememapping",
                                            "latentstyles",
                                            "datastore",
                                            "filetbl",
                                            "revtbl",
                                            "pgdsctbl",
                                            "fldinst",
                                            "nonshppict",
                                            "userprops",
                                            "docvar",
                                            "bkmkstart",
                                            "bkmkend",
                                            "mmathPr",
                                            "template",
                                            "private",
                                            "xe",
                                            "tc",
                                            "txe",
                                            "atnid",
                                            "atnauthor",
                                            "comment",
                                            "operator",
                                            "title",
                                            "subject",
                                            "author",
                                            "keywords",
                                            "doccomm"};
    for (const char* name : names)
        if (word == QLatin1StringView(name))
            return true;
    return false;
}

// Control words that stand for one character of the text.
std::optional<QChar> specialCharacter(QLatin1StringView word)
{
    struct Entry {
        const char* word;
        char16_t ch;
    };
    static constexpr Entry entries[] = {
        {"tab", u'\t'},        {"cell", u'\t'},          {"emdash", u'\u2014'},
        {"endash", u'\u2013'}, {"emspace", u' '},        {"enspace", u' '},
        {"qmspace", u' '},     {"bullet", u'\u2022'},    {"lquote", u'\u2018'},
        {"rquote", u'\u2019'}, {"ldblquote", u'\u201C'}, {"rdblquote", u'\u201D'}};
    for (const Entry& e : entries)
        if (word == QLatin1StringView(e.word))
            return QChar(e.ch);
    return std::nullopt;
}

bool isLineEnd(QLatin1StringView word)
{
    return word == QLatin1StringView("par") || word == QLatin1StringView("line") ||
           word == QLatin1StringView("sect") || word == QLatin1StringView("page") ||
           word == QLatin1StringView("row");
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

class RtfReader {
public:
    explicit RtfReader(QByteArrayView bytes) : m_in(bytes) {}

    std::optional<QString> read()
    {
        qsizetype start = 0;
        while (start < m_in.size() && isSpace(m_in[start]))
            ++start;
        if (!m_in.sliced(start).startsWith("{\\rtf"))
            return std::nullopt;
        m_pos = start;
        while (m_pos < m_in.size()) {
            const char c = m_in[m_pos++];
            if (c == '{') {
                if (!openGroup())
                    return std::nullopt;
            } else if (c == '}') {
                m_skipCount = 0;
                m_groups.pop_back();
                if (m_groups.empty())
                    return m_text; // whatever follows the document is not part of it
                m_groupStart = false;
            } else if (c == '\\') {
                if (!controlWord())
                    return std::nullopt;
            } else if (c == '\r' || c == '\n') {
                // line breaks of the file itself are not text
            } else {
                m_groupStart = false;
                if (static_cast<unsigned char>(c) >= 0x80)
                    character(platform::decodeCp1252(m_in.sliced(m_pos - 1, 1)).at(0));
                else if (c == '\t' || static_cast<unsigned char>(c) >= 0x20)
                    character(QChar::fromLatin1(c));
            }
        }
        return std::nullopt; // the document never closed: cut short or garbled
    }

private:
    struct Group {
        int uc = 1;        // characters that stand in for each "\u"
        bool skip = false; // a group that holds no text
    };

    static bool isSpace(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }

    bool openGroup()
    {
        if (m_groups.size() >= kMaxDepth)
            return false;
        m_skipCount = 0;
        m_groups.push_back(m_groups.empty() ? Group{} : m_groups.back());
        m_groupStart = true;
        return true;
    }

    Group& group() { return m_groups.back(); }

    // True, and counted, when what comes next stands in for the "\u" before it.
    bool isStandIn()
    {
        if (m_skipCount == 0)
            return false;
        --m_skipCount;
        return true;
    }

    void text(QStringView s)
    {
        if (!isStandIn() && !group().skip)
            m_text += s;
    }
    void character(QChar ch) { text(QStringView(&ch, 1)); }

    bool controlWord()
    {
        if (m_pos >= m_in.size())
            return false;
        if (m_groups.empty())
            return false;
        const char c = m_in[m_pos];
        const bool first = m_groupStart;
        m_groupStart = false;
        if (!isLetter(c))
            return controlSymbol(first);

        const qsizetype wordStart = m_pos;
        while (m_pos < m_in.size() && isLetter(m_in[m_pos]) && m_pos - wordStart < kMaxWord)
            ++m_pos;
        const QLatin1StringView word(m_in.data() + wordStart, m_pos - wordStart);
        bool hasParam = false;
        qint64 param = 0;
        bool negative = false;
        if (m_pos < m_in.size() && m_in[m_pos] == '-' && m_pos + 1 < m_in.size() &&
            isDigit(m_in[m_pos + 1])) {
            negative = true;
            ++m_pos;
        }
        int digits = 0;
        while (m_pos < m_in.size() && isDigit(m_in[m_pos])) {
            if (digits++ < kMaxDigits)
                param = param * 10 + (m_in[m_pos] - '0');
            ++m_pos;
            hasParam = true;
        }
        if (negative)
            param = -param;
        if (m_pos < m_in.size() && m_in[m_pos] == ' ')
            ++m_pos;

        if (word == QLatin1StringView("bin")) {
            // Raw bytes follow: never text, and they may hold braces.
            if (param < 0 || param > m_in.size() - m_pos)
                return false;
            m_pos += param;
            return true;
        }
        if (first && isSkippedDestination(word)) {
            group().skip = true;
            return true;
        }
        if (word == QLatin1StringView("uc")) {
            group().uc = hasParam ? int(std::clamp<qint64>(param, 0, 16)) : 1;
            return true;
        }
        if (word == QLatin1StringView("u") && hasParam) {
            if (isStandIn())
                return true;
            const qint64 unit = param < 0 ? param + 65536 : param;
            if (unit > 0 && unit <= 0xFFFF && !group().skip)
                m_text += QChar(char16_t(unit));
            m_skipCount = group().uc;
            return true;
        }
        if (isLineEnd(word)) {
            text(u"\r\n");
            return true;
        }
        if (const auto ch = specialCharacter(word)) {
            character(*ch);
            return true;
        }
        // Formatting and anything else unknown: no text. It still counts as a stand-in.
        isStandIn();
        return true;
    }

    bool controlSymbol(bool first)
    {
        const char c = m_in[m_pos++];
        switch (c) {
        case '\\':
        case '{':
        case '}':
            character(QChar::fromLatin1(c));
            return true;
        case '~':
            character(QChar(0x00A0));
            return true;
        case '_':
            character(QChar(0x2011));
            return true;
        case '-': // optional hyphen: no character
            isStandIn();
            return true;
        case '*': // a destination that a reader may ignore when it does not know it
            if (first)
                group().skip = true;
            return true;
        case '\r':
        case '\n':
            text(u"\r\n");
            return true;
        case '\'': {
            if (m_pos + 2 > m_in.size())
                return false;
            const int high = hexValue(m_in[m_pos]);
            const int low = hexValue(m_in[m_pos + 1]);
            if (high < 0 || low < 0)
                return false;
            m_pos += 2;
            const char byte = char(high * 16 + low);
            character(platform::decodeCp1252(QByteArrayView(&byte, 1)).at(0));
            return true;
        }
        default:
            isStandIn();
            return true;
        }
    }

    static constexpr size_t kMaxDepth = 1000;
    static constexpr qsizetype kMaxWord = 32;
    static constexpr int kMaxDigits = 10;

    QByteArrayView m_in;
    qsizetype m_pos = 0;
    std::vector<Group> m_groups;
    bool m_groupStart = false;
    int m_skipCount = 0;
    QString m_text;
};

} // namespace

QByteArray writeRtf(const QString& text)
{
    QByteArray out(kFontTable);
    out += pageSetup();
    out += "\\uc1\\pard\\plain\\f0\\fs" + QByteArray::number(halfPointsFor(widestLine(text))) + ' ';
    out.reserve(out.size() + text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            out += "\\par\r\n";
        } else if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += char(c);
        } else if (c == u'\t') {
            out += "\\tab ";
        } else if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else if (c >= 0xA0 && c <= 0xFF) {
            appendHex(out, c); // Latin-1 and Windows-1252 agree here
        } else {
            out += "\\u";
            out += QByteArray::number(c > 0x7FFF ? int(c) - 0x10000 : int(c));
            out += '?';
        }
    }
    out += "\r\n}\r\n";
    return out;
}

std::optional<QString> readRtf(QByteArrayView bytes)
{
    return RtfReader(bytes).read();
}

} // namespace reports
