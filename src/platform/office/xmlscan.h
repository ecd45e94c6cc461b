#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <functional>
#include <optional>

namespace office {

// A pull reader of the XML that workbook parts hold: elements, attributes, character data
// with the predefined entities and character references, CDATA sections, comments and
// processing instructions. Document type declarations are refused (no part carries one, and
// their entities could expand without end). Names are given without their prefix. Views stay
// valid until the next call of next(); texts are UTF-8 and may come in several pieces.
// Several times faster than the general stream reader on a sheet of millions of cells.
class XmlScanner {
public:
    // Reads up to n bytes; 0 at the end, -1 when the source fails.
    using Source = std::function<qint64(char*, qint64)>;
    enum Token { Start, End, Text, Done, Failed };
    // Empty: the part ends with no element at all.
    enum class Error { None, Syntax, Empty, Depth, Source, TooLong };

    XmlScanner(Source source, int maxDepth);

    Token next();
    Token token() const { return m_token; }
    bool isStart(QByteArrayView name) const { return m_token == Start && m_name == name; }
    bool isEnd(QByteArrayView name) const { return m_token == End && m_name == name; }
    // The element of Start and End, without prefix.
    QByteArrayView name() const { return m_name; }
    // Text: the characters, entities resolved.
    QByteArrayView text() const { return m_text; }
    // Start: the value of the attribute of that name (without prefix), entities resolved;
    // null when the element has none. Valid until the next call.
    QByteArrayView attribute(QByteArrayView name);
    // Elements open, the one just started included.
    int depth() const { return int(m_open.size()); }
    Error error() const { return m_error; }
    bool failed() const { return m_token == Failed; }
    void fail(Error e = Error::Syntax);

    // A single tag, comment or run of unbroken data longer than this is refused.
    static constexpr qsizetype kMaxMarkup = qsizetype(16) * 1024 * 1024;

private:
    struct Attr {
        qsizetype name, nameLen, value, valueLen;
    };
    bool more();
    Token markup();
    Token startTag();
    Token characters();
    bool decode(const char* p, qsizetype n, bool attr, QByteArray& out);
    Token failWith(Error e) {
        fail(e);
        return Failed;
    }
    qsizetype avail() const { return m_len - m_pos; }
    const char* at(qsizetype i) const { return m_buf.constData() + i; }

    Source m_source;
    int m_maxDepth;
    QByteArray m_buf;
    qsizetype m_pos = 0, m_len = 0;
    bool m_eof = false, m_first = true, m_finished = false, m_rootSeen = false, m_rootClosed = false;
    bool m_pendingEnd = false; // a self-closing element: its end comes next
    std::optional<QStringDecoder> m_utf16;
    Token m_token = Done;
    Error m_error = Error::None;
    QByteArrayView m_name, m_text;
    QByteArray m_textScratch, m_attrScratch;
    QVarLengthArray<Attr, 8> m_attrs;
    qsizetype m_tagStart = 0;
    // Qualified names of the open elements, one after another, and where each starts.
    QByteArray m_names;
    QVarLengthArray<qsizetype, 16> m_open;
};

} // namespace office
