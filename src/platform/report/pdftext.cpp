#include "platform/report/pdftext.h"

#include "platform/report/layout.h"

#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QRegularExpression>
#include <QString>

namespace report {

namespace {

constexpr char16_t kRadicalsFirst = 0x2E80;
constexpr char16_t kRadicalsLast = 0x2FDF;

// Radicals without a decomposition are matched to the ideograph drawn with the same glyph.
QHash<char16_t, char16_t> buildRadicalMap() {
    QHash<char16_t, char16_t> map;
    for (char16_t r = kRadicalsFirst; r <= kRadicalsLast; ++r) {
        const QString d = QChar(r).decomposition();
        if (d.size() == 1 && d[0].unicode() >= 0x4E00) map.insert(r, d[0].unicode());
    }
    const QRawFont raw = QRawFont::fromFont(QFont(kDefaultFont));
    if (!raw.isValid()) return map;
    QString ideographs;
    for (char16_t c = 0x4E00; c <= 0x9FFF; ++c)
        ideographs += QChar(c);
    const QList<quint32> ig = raw.glyphIndexesForString(ideographs);
    QHash<quint32, char16_t> byGlyph;
    for (int i = 0; i < ig.size(); ++i)
        if (ig[i] && !byGlyph.contains(ig[i])) byGlyph.insert(ig[i], char16_t(0x4E00 + i));
    QString radicals;
    for (char16_t r = kRadicalsFirst; r <= kRadicalsLast; ++r)
        radicals += QChar(r);
    const QList<quint32> rg = raw.glyphIndexesForString(radicals);
    for (int i = 0; i < rg.size(); ++i) {
        const char16_t r = char16_t(kRadicalsFirst + i);
        if (!map.contains(r) && rg[i] && byGlyph.contains(rg[i])) map.insert(r, byGlyph.value(rg[i]));
    }
    return map;
}

const QHash<char16_t, char16_t>& radicalMap() {
    static const QHash<char16_t, char16_t> map = buildRadicalMap();
    return map;
}

// Replaces a 4-digit destination "<XXXX>" starting at pos when it is a mapped radical.
void mendCode(QByteArray& pdf, qsizetype pos) {
    bool ok = false;
    const uint code = pdf.mid(pos + 1, 4).toUInt(&ok, 16);
    if (!ok || code < kRadicalsFirst || code > kRadicalsLast) return;
    const char16_t to = ideographForRadical(char16_t(code));
    if (!to) return;
    const QByteArray hex = QByteArray::number(uint(to), 16).toUpper().rightJustified(4, '0');
    pdf.replace(pos + 1, 4, hex);
}

bool isCode(const QByteArray& s, qsizetype pos) {
    if (pos + 5 >= s.size() || s[pos] != '<' || s[pos + 5] != '>') return false;
    for (int i = 1; i <= 4; ++i)
        if (!isxdigit(static_cast<unsigned char>(s[pos + i]))) return false;
    return true;
}

} // namespace

char16_t ideographForRadical(char16_t radical) { return radicalMap().value(radical, 0); }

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
                    for (int i = 2; i < codes.size(); ++i)
                        mendCode(out, codes[i]);
                } else if (range && codes.size() == 3 && out.mid(codes[0], 6) == out.mid(codes[1], 6)) {
                    // A one-glyph range; a longer one counts up from its start and is left alone.
                    mendCode(out, codes[2]);
                }
                lineStart = lineEnd + 1;
            }
            from = stop;
        }
    }
    return out;
}

} // namespace report
