#pragma once

// The tokens of one XML part of an .xlsx workbook, read from its UTF-8 bytes as they are
// unpacked, a block at a time: start and end tags and texts, their entities resolved.
// A sheet of two million cells is some hundred megabytes of tags, and a general reader
// that turns every byte into a character before looking at it takes many times longer
// than unpacking them; this one looks at the bytes and turns into characters only the
// texts a reader keeps. It fetches nothing and expands no entity but the five XML defines
// and character references: a document type is refused. It holds one token at a time (the
// caller bounds how long one may grow) and the names of the open elements.
#include <QByteArray>
#include <QByteArrayView>
#include <deque>
#include <string>
#include <vector>

namespace platform::workbook {

class XmlTokens {
public:
    enum class Step { Token, NeedData, Done, Fault };
    enum class Kind { Start, End, Text };
    enum class Fault { None, Damaged, DocumentType, TooDeep };

    // `deepest`: the most elements open at once.
    explicit XmlTokens(int deepest) : m_deepest(deepest) {}

    // The next bytes of the part; then endData() once they are all given.
    void addData(QByteArrayView bytes);
    void endData() { m_ended = true; }

    // The next token; NeedData when the bytes given end within one; Done at the end of a
    // well-formed document; Fault (fault() tells which) where it is not one.
    Step next();

    Kind kind() const { return m_kind; }
    Fault fault() const { return m_fault; }
    // The elements open: after a start tag, its own included; after an end tag, its own left
    // out.
    int depth() const { return static_cast<int>(m_openAt.size()); }
    // The tag's name as written, prefix included, and without it; a text's, the name of the
    // element it stands in.
    QByteArrayView name() const { return m_name; }
    QByteArrayView localName() const { return m_localName; }
    // A text's characters in UTF-8 (checked where a reader turns them into characters).
    QByteArrayView text() const { return m_text; }

    struct Attribute {
        QByteArrayView name; // without its prefix
        QByteArrayView value;
    };
    // The attributes of the start tag just read, values resolved as the text is.
    const std::vector<Attribute>& attributes() const { return m_attributes; }

private:
    Step fail(Fault fault);
    Step needData();
    Step finish();
    Step text(qsizetype end);
    Step textToken();
    Step startTag(qsizetype end);
    Step endTag(qsizetype end);
    // Where `what` ends from `from` on, or -1.
    qsizetype find(QByteArrayView what, qsizetype from) const;
    qsizetype tagEnd();
    void setName(QByteArrayView name);
    // The characters of `raw` as the document means them; false on a bad reference or a
    // character no document may hold.
    bool resolve(QByteArrayView raw, bool attribute, std::string& out);
    // `raw` itself when nothing in it needs resolving, else its resolution in `out`.
    bool resolved(QByteArrayView raw, bool attribute, std::string& out, QByteArrayView& view);

    int m_deepest;
    QByteArray m_buffer;
    qsizetype m_at = 0;      // the first byte not yet taken
    qsizetype m_scanned = 0; // how far the token that starts at m_at was searched
    char m_quote = 0;        // the quote open where a tag's search stopped
    bool m_ended = false;
    bool m_started = false;      // past a byte-order mark
    bool m_rootSeen = false;     // the root element has started
    bool m_closingEmpty = false; // the end of an element written "<x/>" is due
    Fault m_fault = Fault::None;

    Kind m_kind = Kind::Text;
    QByteArrayView m_name, m_localName, m_text;
    std::string m_open;              // the names of the open elements, one after another
    std::vector<qsizetype> m_openAt; // where each starts in m_open
    std::vector<Attribute> m_attributes;
    // The attributes' values that needed resolving (a deque: those of one tag stay where
    // they are while more are added).
    std::deque<std::string> m_values;
    std::string m_resolvedText;
};

} // namespace platform::workbook
