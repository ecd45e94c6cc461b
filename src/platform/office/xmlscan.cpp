/*
 * Turns a byte source into XML tokens, pulled one at a time through next() from a buffer that
 * more() refills. next() looks at the byte at m_pos and hands '<' to markup() and the rest to
 * characters(); both answer Done for input that gives no token, and next() then goes on. A refill
 * moves the buffer, so pointers into it must be taken again after a call of more(). Open elements
 * are kept as a stack of qualified names, against which end tags are checked. The first error
 * stays, and next() returns Failed from then on.
 */
#include "platform/office/xmlscan.h"

#include <cstring>

namespace office {

namespace {

// The least that a refill asks for, and the length from which characters() hands text out in
// pieces.
constexpr qsizetype kChunk = 256 * 1024;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// '<' counts as well, so that a tag without its '>' is found broken at the next tag instead of
// swallowing it.
bool endsName(char c) { return isSpace(c) || c == '/' || c == '>' || c == '=' || c == '<'; }

QByteArrayView localName(QByteArrayView q) {
    const qsizetype colon = q.lastIndexOf(':');
    return colon < 0 ? q : q.sliced(colon + 1);
}

// The lead byte tells the length and each byte after it carries six bits: U+4E2D becomes E4 B8 AD,
// from 0xE0 | 4, 0x80 | 0x38 and 0x80 | 0x2D. The caller has ruled out surrogates and values above
// 0x10FFFF.
void appendUtf8(QByteArray& out, char32_t c) {
    if (c < 0x80) {
        out.append(char(c));
    } else if (c < 0x800) {
        out.append(char(0xC0 | (c >> 6)));
        out.append(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.append(char(0xE0 | (c >> 12)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    } else {
        out.append(char(0xF0 | (c >> 18)));
        out.append(char(0x80 | ((c >> 12) & 0x3F)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    }
}

// The entity at p (just after '&', n bytes up to and without ';'); false when it is none.
bool entity(const char* p, qsizetype n, QByteArray& out) {
    const QByteArrayView e(p, n);
    if (e == "amp")
        out.append('&');
    else if (e == "lt")
        out.append('<');
    else if (e == "gt")
        out.append('>');
    else if (e == "quot")
        out.append('"');
    else if (e == "apos")
        out.append('\'');
    else if (n >= 2 && p[0] == '#') {
        // #x4E2D is hex with the digits 4E2D, #65 is decimal and gives A. Only a small x marks
        // hex; an X fails the digit check below.
        const bool hex = p[1] == 'x';
        const QByteArrayView digits = e.sliced(hex ? 2 : 1);
        // Eight digits fit 32 bits in either base, so the conversion cannot overflow and the range
        // can be judged afterwards.
        if (digits.isEmpty() || digits.size() > 8) return false;
        for (char c : digits)
            if (!((c >= '0' && c <= '9') || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))))
                return false;
        bool ok = false;
        const uint c = digits.toUInt(&ok, hex ? 16 : 10);
        // Characters XML cannot carry.
        if (!ok || c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        appendUtf8(out, char32_t(c));
    } else {
        return false;
    }
    return true;
}

} // namespace

XmlScanner::XmlScanner(Source source, int maxDepth) : m_source(std::move(source)), m_maxDepth(maxDepth) {}

// Keeps the first error: more() may have set Source or TooLong before its caller reports Syntax,
// and the more exact cause must win.
void XmlScanner::fail(Error e) {
    if (m_error == Error::None) m_error = e;
    m_token = Failed;
}

// Reads at least as much again as is waiting (so that a long token is scanned a few times
// at most); false when nothing more comes.
bool XmlScanner::more() {
    if (m_eof) return false;
    // Moves the waiting bytes to the front. Offsets counted from m_pos stay right; pointers and
    // offsets from the buffer's start do not.
    if (m_pos > 0) {
        std::memmove(m_buf.data(), m_buf.constData() + m_pos, size_t(avail()));
        m_len -= m_pos;
        m_pos = 0;
    }
    // Asking for as much as is waiting doubles the data each time (1 MiB waiting asks for 1 MiB),
    // so a long tag that startTag() parses anew after each refill still costs work in proportion
    // to its length.
    const qsizetype want = std::max(kChunk, m_len);
    // Tested after the consumed bytes are dropped, so it measures one unfinished token and not the
    // whole part.
    if (m_len > kMaxMarkup + kChunk) {
        fail(Error::TooLong);
        return false;
    }
    qsizetype got = 0;
    QByteArray raw;
    if (m_buf.size() < m_len + want) m_buf.resize(m_len + want);
    while (got < want && !m_eof) {
        char* into = m_buf.data() + m_len;
        qint64 n;
        if (m_utf16) {
            raw.resize(want);
            n = m_source(raw.data(), want);
            if (n > 0) {
                // The decoder keeps its state between calls, so a character split over two reads
                // is put together. Two bytes of UTF-16 can become three of UTF-8, hence the second
                // resize below.
                const QByteArray utf8 = QString(m_utf16->decode(QByteArrayView(raw.constData(), n))).toUtf8();
                // Undecodable input takes the path of a failing source and ends in Error::Source.
                if (m_utf16->hasError()) n = -1;
                if (m_buf.size() < m_len + utf8.size()) m_buf.resize(m_len + utf8.size());
                std::memcpy(m_buf.data() + m_len, utf8.constData(), size_t(utf8.size()));
                m_len += utf8.size();
                got += utf8.size();
            }
        } else {
            n = m_source(into, want - got);
            if (n > 0) {
                m_len += n;
                got += n;
            }
        }
        if (n < 0) {
            fail(Error::Source);
            m_eof = true;
            return false;
        }
        if (n == 0) m_eof = true;
        // Runs once, before the scan sees a byte. '<' followed by 0 is little endian UTF-16
        // without a mark, 0 followed by '<' is big endian.
        if (m_first && m_len >= 2) {
            m_first = false;
            const auto b0 = uchar(m_buf[0]), b1 = uchar(m_buf[1]);
            // A part written in UTF-16 is read as UTF-8 from here on.
            const bool le = (b0 == 0xFF && b1 == 0xFE) || (b0 == '<' && b1 == 0);
            const bool be = (b0 == 0xFE && b1 == 0xFF) || (b0 == 0 && b1 == '<');
            if (le || be) {
                m_utf16.emplace(le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
                const QByteArray utf8 =
                    QString(m_utf16->decode(QByteArrayView(m_buf.constData(), m_len))).toUtf8();
                // The bytes read so far are replaced by their UTF-8 form, and got is set anew to
                // count in that form. Later reads take the m_utf16 branch.
                m_buf = utf8;
                m_len = utf8.size();
                got = m_len;
            } else if (m_len >= 3 && b0 == 0xEF && b1 == 0xBB && uchar(m_buf[2]) == 0xBF) {
                m_pos = 3;
            }
        }
    }
    return got > 0;
}

XmlScanner::Token XmlScanner::next() {
    // m_token is Done before the first byte is read, so m_finished is what marks the real end.
    if (m_token == Failed || m_finished) return m_token;
    m_attrs.clear();
    // Second half of a self-closing element: <c/> gives Start and then End from here. No refill
    // happens in between, so m_name still views the name in the buffer.
    if (m_pendingEnd) {
        m_pendingEnd = false;
        m_names.truncate(m_open.back());
        m_open.pop_back();
        if (m_open.isEmpty()) m_rootClosed = true;
        m_token = End;
        return m_token;
    }
    for (;;) {
        if (avail() == 0 && !more()) {
            if (m_token == Failed) return Failed;
            if (!m_rootSeen) return failWith(Error::Empty);
            if (!m_open.isEmpty()) return failWith(Error::Syntax);
            m_finished = true;
            return m_token = Done;
        }
        if (m_buf[m_pos] == '<') {
            while (avail() < 2)
                if (!more()) return failWith(m_error == Error::None ? Error::Syntax : m_error);
            const Token t = markup();
            if (t == Done) continue; // a comment or processing instruction
            return m_token = t;
        }
        const Token t = characters();
        if (t == Done) continue; // blanks between elements
        return m_token = t;
    }
}

XmlScanner::Token XmlScanner::markup() {
    const char c = m_buf[m_pos + 1];
    // Where `end` stands from m_pos, reading on as needed; -1 when it never comes.
    auto find = [this](QByteArrayView end, qsizetype from) -> qsizetype {
        for (;;) {
            const qsizetype i = QByteArrayView(at(m_pos), avail()).indexOf(end, from);
            if (i >= 0) return i;
            // Steps back by the terminator's length, so that one split over two reads is found:
            // with ]] waiting and > in the next read, ]]> still matches.
            from = std::max<qsizetype>(from, avail() - end.size());
            if (!more()) return -1;
        }
    };
    auto startsWith = [this](QByteArrayView s) {
        while (avail() < s.size())
            if (!more()) return false;
        return QByteArrayView(at(m_pos), s.size()) == s;
    };
    if (c == '?') {
        const qsizetype e = find("?>", 2);
        if (e < 0) return failWith(m_error == Error::None ? Error::Syntax : m_error);
        m_pos += e + 2;
        return Done;
    }
    if (c == '!') {
        if (startsWith("<!--")) {
            // Starting at 4 keeps the opening dashes from serving as the closing ones, so <!--> is
            // not a whole comment.
            const qsizetype e = find("-->", 4);
            if (e < 0) return failWith(m_error == Error::None ? Error::Syntax : m_error);
            m_pos += e + 3;
            return Done;
        }
        if (startsWith("<![CDATA[")) {
            if (m_open.isEmpty()) return failWith(Error::Syntax);
            const qsizetype e = find("]]>", 9);
            if (e < 0) return failWith(m_error == Error::None ? Error::Syntax : m_error);
            // Goes out as it stands, without decode(), since entities mean nothing in CDATA.
            // Advancing m_pos leaves the view good; the bytes move at the next refill at the
            // earliest.
            m_text = QByteArrayView(at(m_pos + 9), e - 9);
            m_pos += e + 3;
            return Text;
        }
        return failWith(Error::Syntax); // a document type, or no markup at all
    }
    if (c == '/') {
        const qsizetype e = find(">", 2);
        if (e < 0) return failWith(m_error == Error::None ? Error::Syntax : m_error);
        QByteArrayView q(at(m_pos + 2), e - 2);
        while (!q.isEmpty() && isSpace(q.back()))
            q.chop(1);
        // The innermost name runs to the end of m_names, so one slice gives it: with b open inside
        // x:a, m_names is x:ab and m_open holds 0 and 3. Prefixes count, so </a> does not close
        // <x:a>.
        if (m_open.isEmpty() || QByteArrayView(m_names).sliced(m_open.back()) != q) return failWith(Error::Syntax);
        m_names.truncate(m_open.back());
        m_open.pop_back();
        if (m_open.isEmpty()) m_rootClosed = true;
        m_name = localName(q);
        m_pos += e + 1;
        return End;
    }
    return startTag();
}

// A start tag, parsed again from its '<' whenever the buffer ends within it.
XmlScanner::Token XmlScanner::startTag() {
    for (;;) {
        // A pass cut off by the buffer's end leaves attributes whose offsets are stale after the
        // refill.
        m_attrs.clear();
        const char* p = at(m_pos);
        const qsizetype n = avail();
        qsizetype i = 1;
        while (i < n && !endsName(p[i]))
            ++i;
        bool complete = false, selfClosing = false;
        qsizetype nameLen = i - 1;
        bool broken = nameLen == 0 && i < n;
        while (!broken && i < n) {
            while (i < n && isSpace(p[i]))
                ++i;
            if (i >= n) break;
            if (p[i] == '>') {
                complete = true;
                ++i;
                break;
            }
            if (p[i] == '/') {
                if (i + 1 >= n) break;
                if (p[i + 1] != '>') {
                    broken = true;
                    break;
                }
                complete = selfClosing = true;
                i += 2;
                break;
            }
            // An attribute needs a blank before it.
            if (!isSpace(p[i - 1])) {
                broken = true;
                break;
            }
            const qsizetype an = i;
            while (i < n && !endsName(p[i]))
                ++i;
            const qsizetype anLen = i - an;
            while (i < n && isSpace(p[i]))
                ++i;
            if (i >= n) break;
            if (anLen == 0 || p[i] != '=') {
                broken = true;
                break;
            }
            ++i;
            while (i < n && isSpace(p[i]))
                ++i;
            if (i >= n) break;
            const char quote = p[i];
            if (quote != '"' && quote != '\'') {
                broken = true;
                break;
            }
            const void* close = std::memchr(p + i + 1, quote, size_t(n - i - 1));
            if (!close) {
                // The closing quote has not arrived yet. With complete still false, the code below
                // reads on and parses the tag again.
                i = n;
                break;
            }
            const qsizetype vEnd = static_cast<const char*>(close) - p;
            if (std::memchr(p + i + 1, '<', size_t(vEnd - i - 1))) {
                broken = true;
                break;
            }
            // Offsets into the buffer, with the value still undecoded: attribute() resolves just
            // the ones that are asked for.
            m_attrs.append({m_pos + an, anLen, m_pos + i + 1, vEnd - i - 1});
            i = vEnd + 1;
        }
        if (broken) return failWith(Error::Syntax);
        if (!complete) {
            if (!more()) return failWith(m_error == Error::None ? Error::Syntax : m_error);
            continue;
        }
        if (m_rootClosed) return failWith(Error::Syntax); // a second root
        // Counts the elements open before this one: a limit of 2 lets a second level open and
        // refuses a third.
        if (m_open.size() >= m_maxDepth) return failWith(Error::Depth);
        const QByteArrayView q(p + 1, nameLen);
        m_open.append(m_names.size());
        m_names.append(q);
        m_rootSeen = true;
        m_name = localName(q);
        m_pendingEnd = selfClosing;
        m_pos += i;
        return Start;
    }
}

// Character data up to the next markup, in pieces when it runs long.
XmlScanner::Token XmlScanner::characters() {
    for (;;) {
        const char* p = at(m_pos);
        const qsizetype n = avail();
        const void* lt = std::memchr(p, '<', size_t(n));
        qsizetype cut = lt ? static_cast<const char*>(lt) - p : n;
        if (!lt && !m_eof && n < kChunk) {
            more(); // moves the buffer: look again
            if (m_token == Failed) return Failed;
            continue;
        }
        if (!lt && !m_eof) {
            // Never cut within an entity or between the two bytes of a line end.
            for (qsizetype k = cut - 1; k >= 0 && k >= cut - 12; --k) {
                // A ';' met first means that the last entity is whole. Twelve bytes back are
                // enough, as the longest accepted form, such as &#x0010FFFF;, has twelve.
                if (p[k] == ';') break;
                if (p[k] == '&') {
                    cut = k;
                    break;
                }
            }
            // A trailing CR waits for the next piece, where decode() can see whether an LF follows
            // and make one line end of the two.
            if (cut > 0 && p[cut - 1] == '\r') --cut;
            if (cut == 0) return failWith(Error::Syntax);
        }
        if (m_open.isEmpty()) {
            // Outside the root only blanks may stand.
            for (qsizetype k = 0; k < cut; ++k)
                if (!isSpace(p[k])) return failWith(Error::Syntax);
            m_pos += cut;
            return Done;
        }
        if (!decode(p, cut, false, m_textScratch)) return failWith(Error::Syntax);
        m_text = m_textScratch.isNull() ? QByteArrayView(p, cut) : QByteArrayView(m_textScratch);
        m_pos += cut;
        return Text;
    }
}

// Resolves entities and line ends (attributes turn blanks into spaces as well); out stays null
// when the text needs none of that.
bool XmlScanner::decode(const char* p, qsizetype n, bool attr, QByteArray& out) {
    out = QByteArray();
    qsizetype k = 0;
    for (; k < n; ++k) {
        const char c = p[k];
        if (c == '&' || c == '\r' || (attr && (c == '\n' || c == '\t'))) break;
    }
    if (k == n) return true;
    out.reserve(n);
    out.append(p, k);
    for (; k < n; ++k) {
        const char c = p[k];
        if (c == '&') {
            // A bare & fails after 12 bytes instead of pairing with a ';' far away.
            const void* semi = std::memchr(p + k + 1, ';', size_t(std::min<qsizetype>(n - k - 1, 12)));
            if (!semi) return false;
            const qsizetype e = static_cast<const char*>(semi) - p;
            // The character goes in as it is: &#10; in an attribute stays a line end, while a
            // literal one becomes a space.
            if (!entity(p + k + 1, e - k - 1, out)) return false;
            k = e;
        } else if (c == '\r') {
            if (k + 1 < n && p[k + 1] == '\n') ++k;
            out.append(attr ? ' ' : '\n');
        } else if (attr && (c == '\n' || c == '\t')) {
            out.append(' ');
        } else {
            out.append(c);
        }
    }
    if (out.isNull()) out = QByteArray("", 0);
    return true;
}

// The first match wins and prefixes are ignored: id finds r:id. Namespace declarations are passed
// over, or xmlns:r would answer to r. Values that needed decoding share one scratch buffer, so
// copy a value before asking for the next.
QByteArrayView XmlScanner::attribute(QByteArrayView name) {
    for (const Attr& a : m_attrs) {
        const QByteArrayView q(at(a.name), a.nameLen);
        if (q == "xmlns" || q.startsWith("xmlns:") || localName(q) != name) continue;
        if (!decode(at(a.value), a.valueLen, true, m_attrScratch)) {
            // A bad entity shows up here, after Start was already returned, so a null result can
            // also mean that the scanner has failed.
            fail(Error::Syntax);
            return {};
        }
        // An empty value is still a value: never null.
        return m_attrScratch.isNull() ? QByteArrayView(a.valueLen ? at(a.value) : "", a.valueLen)
                                      : QByteArrayView(m_attrScratch);
    }
    return {};
}

} // namespace office
