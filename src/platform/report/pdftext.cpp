/*
 * Mends the text mapping of a finished PDF by searching its raw bytes for bfrange and bfchar
 * tables and overwriting destination codes that name a radical or a rare ideograph. The
 * replacements come from one shared map, made from the report font's glyphs and, for radicals
 * still missing there, from Unicode decompositions. The tables must stand uncompressed in the
 * bytes to be found; without a match the copy comes back unchanged.
 */
#include "platform/report/pdftext.h"

#include "platform/report/layout.h"

#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QRegularExpression>
#include <QString>

#include <utility>

namespace report {

namespace {

constexpr char16_t kRadicalsFirst = 0x2E80;
constexpr char16_t kRadicalsLast = 0x2FDF;
constexpr char16_t kExtensionAFirst = 0x3400;
constexpr char16_t kExtensionALast = 0x4DBF;
constexpr char16_t kUnifiedFirst = 0x4E00;
constexpr char16_t kUnifiedLast = 0x9FFF;

bool isRadical(uint c) { return c >= kRadicalsFirst && c <= kRadicalsLast; }
bool isExtensionA(uint c) { return c >= kExtensionAFirst && c <= kExtensionALast; }

// The character at index i is first + i, which the map builder relies on to turn glyph positions
// back into codes.
QString charsBetween(char16_t first, char16_t last) {
    QString s;
    for (uint c = first; c <= last; ++c)
        s += QChar(char16_t(c));
    return s;
}

// A code below the unified ideographs that shares its glyph with one of them stands for that
// ideograph: the glyph is what the page shows. The decomposition serves radicals the font draws
// apart, but it names the traditional form (⼾ 戶) where the simplified font draws 户.
QHash<char16_t, char16_t> buildSharedGlyphMap() {
    QHash<char16_t, char16_t> map;
    const QRawFont raw = QRawFont::fromFont(QFont(kDefaultFont));
    if (raw.isValid()) {
        const QList<quint32> ig = raw.glyphIndexesForString(charsBetween(kUnifiedFirst, kUnifiedLast));
        QHash<quint32, char16_t> byGlyph;
        // Glyph 0 means the font lacks the character. The lowest ideograph keeps a glyph that
        // several share.
        for (int i = 0; i < ig.size(); ++i)
            if (ig[i] && !byGlyph.contains(ig[i])) byGlyph.insert(ig[i], char16_t(kUnifiedFirst + i));
        for (const auto& [first, last] :
             {std::pair{kRadicalsFirst, kRadicalsLast}, std::pair{kExtensionAFirst, kExtensionALast}}) {
            const QList<quint32> g = raw.glyphIndexesForString(charsBetween(first, last));
            for (int i = 0; i < g.size(); ++i)
                if (g[i] && byGlyph.contains(g[i])) map.insert(char16_t(first + i), byGlyph.value(g[i]));
        }
    }
    // Runs even when the font is not valid. A match by glyph wins over the decomposition, and only
    // a single ideograph is taken, so the replacement still fits four digits.
    for (uint r = kRadicalsFirst; r <= kRadicalsLast; ++r) {
        const QString d = QChar(char16_t(r)).decomposition();
        if (!map.contains(char16_t(r)) && d.size() == 1 && d[0].unicode() >= kUnifiedFirst)
            map.insert(char16_t(r), d[0].unicode());
    }
    return map;
}

// Built on first use, since fonts need a running QGuiApplication; later calls share the map.
const QHash<char16_t, char16_t>& sharedGlyphMap() {
    static const QHash<char16_t, char16_t> map = buildSharedGlyphMap();
    return map;
}

// Replaces a 4-digit destination "<XXXX>" starting at pos when it is a mapped radical.
void mendCode(QByteArray& pdf, qsizetype pos) {
    bool ok = false;
    const uint code = pdf.mid(pos + 1, 4).toUInt(&ok, 16);
    if (!ok || !(isRadical(code) || isExtensionA(code))) return;
    const char16_t to = sharedGlyphMap().value(char16_t(code), 0);
    if (!to) return;
    // For ⾦ this turns 2FA6 into 91D1: four digits for four, so no byte after it moves.
    const QByteArray hex = QByteArray::number(uint(to), 16).toUpper().rightJustified(4, '0');
    pdf.replace(pos + 1, 4, hex);
}

// Needs exactly four hex digits between the brackets, so longer destinations, such as surrogate
// pairs, are passed over.
bool isCode(const QByteArray& s, qsizetype pos) {
    if (pos + 5 >= s.size() || s[pos] != '<' || s[pos + 5] != '>') return false;
    for (int i = 1; i <= 4; ++i)
        if (!isxdigit(static_cast<unsigned char>(s[pos + i]))) return false;
    return true;
}

} // namespace

// Extension A codes give 0 here, although the map can hold them.
char16_t ideographForRadical(char16_t radical) {
    return isRadical(radical) ? sharedGlyphMap().value(radical, 0) : 0;
}

QByteArray mendPdfTextMapping(const QByteArray& pdf) {
    QByteArray out = pdf;
    for (const char* kind : {"bfrange", "bfchar"}) {
        const QByteArray begin = QByteArray("begin") + kind;
        const QByteArray end = QByteArray("end") + kind;
        const bool range = qstrcmp(kind, "bfrange") == 0;
        qsizetype from = 0;
        while ((from = out.indexOf(begin, from)) >= 0) {
            const qsizetype stop = out.indexOf(end, from);
            if (stop < 0) break;
            // Entries start on the line after the keyword. With no newline left this becomes 0 and
            // the inner loop is skipped.
            qsizetype lineStart = out.indexOf('\n', from) + 1;
            while (lineStart > 0 && lineStart < stop) {
                qsizetype lineEnd = out.indexOf('\n', lineStart);
                if (lineEnd < 0 || lineEnd > stop) lineEnd = stop;
                // Entries: "<src> <dst>" (bfchar); "<lo> <hi> <dst>" or "<lo> <hi> [<dst> ...]" (bfrange).
                QList<qsizetype> codes;
                bool array = false;
                for (qsizetype p = lineStart; p < lineEnd; ++p) {
                    if (out[p] == '[') array = true;
                    if (isCode(out, p)) {
                        codes << p;
                        p += 5;
                    }
                }
                if (!range && codes.size() == 2) {
                    mendCode(out, codes[1]);
                } else if (range && array) {
                    // The first two codes are the source range; each destination in the array
                    // belongs to one glyph, so each can change alone.
                    for (int i = 2; i < codes.size(); ++i)
                        mendCode(out, codes[i]);
                } else if (range && codes.size() == 3 && out.mid(codes[0], 6) == out.mid(codes[1], 6)) {
                    // A one-glyph range; a longer one counts up from its start and is left alone.
                    mendCode(out, codes[2]);
                }
                lineStart = lineEnd + 1;
            }
            // The position is still right because the edits keep the length.
            from = stop;
        }
    }
    return out;
}

} // namespace report
