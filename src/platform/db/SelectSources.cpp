/*
 * Finds the tables a SELECT reads from and adds their rowids to its result columns. The text is
 * first cut into tokens, so that keywords inside strings, quoted names and comments are not taken
 * for clauses; one pass then finds the top-level FROM and a second walks its items. The second
 * step rewrites the original text at the offset the first recorded, so both must be given the same
 * SQL string.
 */
#include "platform/db/SelectSources.h"

#include <QSet>

namespace platform {
namespace {

// The text keeps its quotes, so a quoted name can go back into SQL as it was written. pos is the
// token's offset in the original statement, which places the inserted columns.
struct Token {
    enum Kind { Word, Quoted, String, Number, Symbol, Param } kind;
    QString text;
    qsizetype pos;
};

std::vector<Token> tokenize(const QString& s)
{
    std::vector<Token> out;
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'-' && i + 1 < n && s[i + 1] == u'-') {
            while (i < n && s[i] != u'\n')
                ++i;
        } else if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
            // A block comment left open runs to the end of the text.
            const qsizetype end = s.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            const qsizetype start = i++;
            while (i < n) {
                if (s[i] == close) {
                    // A doubled quote stands for one quote inside the text: 'it''s' stays a single
                    // token. Square brackets have no such doubling.
                    if (close != u']' && i + 1 < n && s[i + 1] == close) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            out.push_back(
                {c == u'\'' ? Token::String : Token::Quoted, s.mid(start, i - start), start});
        } else if (c.isLetter() || c == u'_') {
            const qsizetype start = i;
            while (i < n && (s[i].isLetterOrNumber() || s[i] == u'_' || s[i] == u'$'))
                ++i;
            out.push_back({Token::Word, s.mid(start, i - start), start});
        } else if (c.isDigit()) {
            const qsizetype start = i;
            while (i < n && (s[i].isLetterOrNumber() || s[i] == u'.'))
                ++i;
            out.push_back({Token::Number, s.mid(start, i - start), start});
        } else if (c == u'?' || c == u':' || c == u'@' || c == u'$') {
            const qsizetype start = i++;
            while (i < n && (s[i].isLetterOrNumber() || s[i] == u'_'))
                ++i;
            out.push_back({Token::Param, s.mid(start, i - start), start});
        } else {
            out.push_back({Token::Symbol, QString(c), i});
            ++i;
        }
    }
    return out;
}

// Quoted tokens never match, so a column written "from" does not end the select list.
bool isWord(const Token& t, const char* word)
{
    return t.kind == Token::Word && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// Words that may follow a table name without being its alias: in "a left join b", left must not
// become the alias of a. They are kept in small letters, so callers lower the token first.
const QSet<QString>& clauseWords()
{
    static const QSet<QString> words{"where",  "group",     "order",   "limit", "having", "union",
                                     "except", "intersect", "window",  "on",    "using",  "join",
                                     "left",   "right",     "full",    "inner", "cross",  "natural",
                                     "outer",  "as",        "indexed", "not"};
    return words;
}

QString unquote(const Token& t)
{
    if (t.kind != Token::Quoted)
        return t.text;
    QString inner = t.text.mid(1, t.text.size() - 2);
    const QChar q = t.text[0];
    if (q != u'[')
        inner.replace(QString(2, q), QString(q));
    return inner;
}

bool isAggregateName(const Token& t)
{
    static const QSet<QString> names{"count", "sum", "min", "max", "avg", "total", "group_concat"};
    return t.kind == Token::Word && names.contains(t.text.toLower());
}

} // namespace

SelectAnalysis analyseSelect(const QString& sql)
{
    SelectAnalysis a;
    const auto tokens = tokenize(sql);
    if (tokens.empty() || !isWord(tokens[0], "select"))
        return a;

    bool readOnly = false;
    // Added rowids would make equal rows differ, and DISTINCT would no longer merge them.
    if (tokens.size() > 1 && isWord(tokens[1], "distinct"))
        readOnly = true;

    // Find the top-level FROM; note aggregates in the select list.
    int depth = 0;
    // Starts after SELECT. Only a FROM outside parentheses ends the scan: in "select (select x
    // from b) from a" the first one sits at depth 1 and is passed over. Aggregates count at any
    // depth, but only when a parenthesis follows the name, so a plain column called total does no
    // harm.
    size_t i = 1;
    for (; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.kind == Token::Symbol && t.text == u'(')
            ++depth;
        else if (t.kind == Token::Symbol && t.text == u')')
            --depth;
        else if (depth == 0 && isWord(t, "from"))
            break;
        else if (isAggregateName(t) && i + 1 < tokens.size() && tokens[i + 1].text == u'(')
            readOnly = true;
    }
    if (i >= tokens.size())
        return a;
    a.fromPosition = tokens[i].pos;
    ++i;

    // FROM items until the end of the clause.
    bool expectTable = true;
    // expectTable tells a table name from the other words. In "a x left join b on a.i = b.i", a is
    // taken with alias x, left is skipped, join asks for a table again, b is taken, and the
    // condition passes unread.
    while (i < tokens.size()) {
        const Token& t = tokens[i];
        if (t.kind == Token::Symbol && t.text == u';')
            break;
        if (depth == 0 && t.kind == Token::Word) {
            const QString w = t.text.toLower();
            if (w == "where" || w == "order" || w == "limit" || w == "window")
                break;
            if (w == "group" || w == "having" || w == "union" || w == "except" ||
                w == "intersect") {
                readOnly = true;
                break;
            }
        }
        if (t.kind == Token::Symbol && t.text == u'(') {
            // A sub-query or a parenthesised join: not a table we can write to.
            int d = 0;
            // The group is skipped whole, nested parentheses included. The list in "using (id)"
            // comes this way too, but no table is expected there, so the statement stays
            // updatable.
            for (; i < tokens.size(); ++i) {
                if (tokens[i].text == u'(')
                    ++d;
                else if (tokens[i].text == u')' && --d == 0)
                    break;
            }
            ++i;
            if (expectTable) {
                readOnly = true; // its columns have no single origin row
                expectTable = false;
            }
            continue;
        }
        if (t.kind == Token::Symbol && t.text == u',') {
            expectTable = true;
            ++i;
            continue;
        }
        if (isWord(t, "join")) {
            expectTable = true;
            ++i;
            continue;
        }
        if (expectTable && (t.kind == Token::Word || t.kind == Token::Quoted) &&
            !clauseWords().contains(t.text.toLower())) {
            SelectSource src;
            size_t j = i;
            // schema.table
            if (j + 2 < tokens.size() && tokens[j + 1].text == u'.') {
                j += 2;
            }
            src.table = unquote(tokens[j]);
            // Kept with its quotes, because withRowids() pastes it into the statement as it
            // stands.
            src.alias = tokens[j].text;
            ++j;
            if (j < tokens.size() && isWord(tokens[j], "as"))
                ++j;
            if (j < tokens.size() && (tokens[j].kind == Token::Quoted ||
                                      (tokens[j].kind == Token::Word &&
                                       !clauseWords().contains(tokens[j].text.toLower())))) {
                src.alias = tokens[j].text;
                ++j;
            }
            a.sources.push_back(src);
            expectTable = false;
            i = j;
            continue;
        }
        ++i; // ON/USING expressions and join words
    }
    // One source without origin rows makes the whole statement read-only, even if real tables were
    // found beside it.
    a.updatable = !readOnly && !a.sources.empty();
    return a;
}

QString withRowids(const QString& sql, const SelectAnalysis& analysis)
{
    if (!analysis.updatable || analysis.fromPosition < 0)
        return sql;
    QString extra;
    for (size_t k = 0; k < analysis.sources.size(); ++k)
        extra +=
            QStringLiteral(", %1.rowid AS \"__rowid%2\" ").arg(analysis.sources[k].alias).arg(k);
    QString out = sql;
    out.insert(analysis.fromPosition, extra);
    return out;
}

} // namespace platform
