/*
 * Describes a report layout in memory, converts it to and from XML, and builds a ready-made list
 * layout from column specs. Bands are kept sorted by type: ensureBand inserts each one at its
 * place, and both fromXml and defaultListLayout build their bands through it. toXml and fromXml
 * share the same key table, alignment keys and defaults, so an attribute left out on writing has
 * to read back as the value it stood for. References and pointers to a band come from the layout's
 * own list and last only until the next band is inserted or removed.
 */
#include "platform/report/layout.h"

#include <QHash>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

// One row per band type: key is the Latin-1 word stored in files, title the UTF-8 text shown to
// users and put into error messages.
struct BandName {
    Band::Type type;
    // Saved files hold this word and fromXml rejects a type it cannot match, so changing a key
    // makes existing files unreadable.
    const char* key;
    const char* title;
};

const BandName kBandNames[] = {
    {Band::Type::ReportTitle, "reportTitle", "报表标题"}, {Band::Type::PageHeader, "pageHeader", "页眉"},
    {Band::Type::ColumnHeader, "columnHeader", "列头"},   {Band::Type::MasterData, "masterData", "主数据"},
    {Band::Type::DetailData, "detailData", "明细数据"},   {Band::Type::Summary, "summary", "汇总"},
    {Band::Type::PageFooter, "pageFooter", "页脚"},
};

// These words are also the element names fromXml accepts inside a band, so a new kind needs its
// word there as well.
const char* kindKey(ReportObject::Kind k) {
    switch (k) {
    case ReportObject::Kind::Memo:
        return "memo";
    case ReportObject::Kind::Line:
        return "line";
    case ReportObject::Kind::Rect:
        return "rect";
    case ReportObject::Kind::Picture:
        return "picture";
    }
    return "memo";
}

// Rounds to two decimals, and the 'g' format drops trailing zeros: 12.346 is written as 12.35 and
// 7.0 as 7. Font sizes and line widths go through it too.
QString num(double v) {
    // Tenths of a millimetre are plenty and keep the files readable.
    return QString::number(std::round(v * 100.0) / 100.0, 'g', 10);
}

// Left is the fallback when neither flag is set, matching alignmentOf, which reads a missing or
// unknown word as left.
QString hAlignKey(Qt::Alignment a) {
    if (a & Qt::AlignHCenter) return QStringLiteral("center");
    if (a & Qt::AlignRight) return QStringLiteral("right");
    return QStringLiteral("left");
}

// Centre is the fallback here, unlike the horizontal key, and alignmentOf again agrees with it.
QString vAlignKey(Qt::Alignment a) {
    if (a & Qt::AlignTop) return QStringLiteral("top");
    if (a & Qt::AlignBottom) return QStringLiteral("bottom");
    return QStringLiteral("center");
}

// The inverse of the two key functions. Empty views, as from missing attributes, give left and
// vertically centred.
Qt::Alignment alignmentOf(QStringView h, QStringView v) {
    Qt::Alignment a;
    a |= h == u"center" ? Qt::AlignHCenter : h == u"right" ? Qt::AlignRight : Qt::AlignLeft;
    a |= v == u"top" ? Qt::AlignTop : v == u"bottom" ? Qt::AlignBottom : Qt::AlignVCenter;
    return a;
}

// The numeric value of the enum is the order of bands in a layout, so reordering the enumerators
// changes where ensureBand inserts.
int printOrder(Band::Type t) { return static_cast<int>(t); }

// Hands out the names uniqueName() would, keeping the names in use in a set so that a file
// of thousands of unnamed objects loads in linear time.
class NameAllocator {
public:
    // Names are folded because findObject compares without case: "memo1" in a file must block
    // "Memo1".
    void use(const QString& name) { m_used.insert(name.toCaseFolded()); }
    // Returns the prefix with its next free number and reserves it at once. With "memo1" in use,
    // next("Memo") gives Memo2 and the call after that Memo3, without trying 1 again.
    QString next(const QString& prefix) {
        // The set only grows, so the lowest free number for a prefix never goes down.
        int& i = m_next[prefix];
        // A new prefix starts at 0 in the hash, so the first number tried is 1. The reference i
        // stays valid in the loop because use() touches only the other container.
        for (;;) {
            const QString n = prefix + QString::number(++i);
            if (!m_used.contains(n.toCaseFolded())) {
                use(n);
                return n;
            }
        }
    }

private:
    QSet<QString> m_used;
    QHash<QString, int> m_next;
};

// Room for A0 and banner paper, small enough that a previewed page fits in memory.
constexpr double kMaxPageMm = 1500;

} // namespace

// Collects the field names between square brackets in order of appearance, duplicates included.
// SUM(...) yields its inner field; page tokens, empty brackets and references carrying a mask
// after a colon are left out.
QStringList referencedFields(const QString& text) {
    QStringList out;
    qsizetype i = 0;
    while ((i = text.indexOf(QLatin1Char('['), i)) >= 0) {
        const qsizetype close = text.indexOf(QLatin1Char(']'), i + 1);
        // An opening bracket with no closing one is plain text, and so is everything after it.
        if (close < 0) break;
        QString token = text.mid(i + 1, close - i - 1).trimmed();
        i = close + 1;
        if (token.contains(QLatin1Char(':'))) continue;
        // The 5 counts "SUM(" and the closing bracket: "SUM(Amount)" has 11 characters, so 6 are
        // taken from position 4, giving "Amount".
        if (token.startsWith(QLatin1String("SUM("), Qt::CaseInsensitive) && token.endsWith(QLatin1Char(')')))
            token = token.mid(4, token.size() - 5).trimmed();
        if (!token.isEmpty() && token != QLatin1String("PAGE#") && token != QLatin1String("TOTALPAGES"))
            out << token;
    }
    return out;
}

QString bandTypeKey(Band::Type t) {
    for (const auto& b : kBandNames)
        if (b.type == t) return QString::fromLatin1(b.key);
    return {};
}

QString bandTypeTitle(Band::Type t) {
    for (const auto& b : kBandNames)
        if (b.type == t) return QString::fromUtf8(b.title);
    return {};
}

// Returns the first band of the type, or null. The pointer goes into the list, so inserting or
// removing bands can leave it dangling.
Band* Layout::band(Band::Type t) {
    for (auto& b : bands)
        if (b.type == t) return &b;
    return nullptr;
}

const Band* Layout::band(Band::Type t) const {
    for (const auto& b : bands)
        if (b.type == t) return &b;
    return nullptr;
}

// Returns the existing band unchanged, ignoring height, or inserts a new one before the first band
// of higher order. With orders 0, 3 and 6 present, a new 4 goes in front of 6; with nothing higher
// it goes last. The reference is good until the list next changes.
Band& Layout::ensureBand(Band::Type t, double height) {
    if (Band* b = band(t)) return *b;
    Band nb;
    nb.type = t;
    nb.height = height;
    auto it = std::find_if(bands.begin(), bands.end(),
                           [&](const Band& b) { return printOrder(b.type) > printOrder(t); });
    return *bands.insert(it, nb);
}

// Searches all bands in order, ignoring case, and returns the first match if several objects share
// a name.
ReportObject* Layout::findObject(const QString& name) {
    for (auto& b : bands)
        for (auto& o : b.objects)
            if (o.name.compare(name, Qt::CaseInsensitive) == 0) return &o;
    return nullptr;
}

const ReportObject* Layout::findObject(const QString& name) const {
    return const_cast<Layout*>(this)->findObject(name);
}

Band* Layout::findBand(const QString& name) {
    // Bands may be unnamed, so without this check an empty name would match the first unnamed
    // band.
    if (name.isEmpty()) return nullptr;
    for (auto& b : bands)
        if (b.name.compare(name, Qt::CaseInsensitive) == 0) return &b;
    return nullptr;
}

QStringList Layout::objectNames() const {
    QStringList names;
    for (const auto& b : bands)
        for (const auto& o : b.objects)
            names << o.name;
    return names;
}

// Tries 1, 2, 3 and so on until findObject finds no match. The name is not reserved: a second call
// returns the same one until an object bearing it has been added to a band. Each try scans the
// whole layout.
QString Layout::uniqueName(const QString& prefix) const {
    for (int i = 1;; ++i) {
        const QString n = prefix + QString::number(i);
        if (!findObject(n)) return n;
    }
}

// Writes the bands in list order. Flags and optional strings appear only when they differ from
// what fromXml assumes for a missing attribute, so a new attribute needs the same default on both
// sides.
QByteArray Layout::toXml() const {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(1);
    w.writeStartDocument();
    w.writeStartElement("report");
    w.writeAttribute("version", QString::number(kVersion));
    w.writeAttribute("name", name);
    w.writeEmptyElement("page");
    w.writeAttribute("width", num(pageWidth));
    w.writeAttribute("height", num(pageHeight));
    w.writeAttribute("orientation", landscape ? "landscape" : "portrait");
    w.writeAttribute("left", num(marginLeft));
    w.writeAttribute("top", num(marginTop));
    w.writeAttribute("right", num(marginRight));
    w.writeAttribute("bottom", num(marginBottom));
    if (autoColumns) w.writeAttribute("autoColumns", "1");
    for (const Band& b : bands) {
        w.writeStartElement("band");
        w.writeAttribute("type", bandTypeKey(b.type));
        if (!b.name.isEmpty()) w.writeAttribute("name", b.name);
        w.writeAttribute("height", num(b.height));
        if (!b.masterField.isEmpty()) w.writeAttribute("masterField", b.masterField);
        if (!b.detailField.isEmpty()) w.writeAttribute("detailField", b.detailField);
        for (const ReportObject& o : b.objects) {
            w.writeStartElement(kindKey(o.kind));
            w.writeAttribute("name", o.name);
            w.writeAttribute("x", num(o.geometry.x()));
            w.writeAttribute("y", num(o.geometry.y()));
            w.writeAttribute("width", num(o.geometry.width()));
            w.writeAttribute("height", num(o.geometry.height()));
            if (o.kind != ReportObject::Kind::Picture) w.writeAttribute("lineWidth", num(o.lineWidth));
            // Visible is the default, so only hidden objects carry the attribute; fromXml hides an
            // object only for exactly "0".
            if (!o.visible) w.writeAttribute("visible", "0");
            if (o.kind == ReportObject::Kind::Memo) {
                w.writeAttribute("font", o.fontFamily);
                w.writeAttribute("size", num(o.fontSize));
                if (o.bold) w.writeAttribute("bold", "1");
                if (o.italic) w.writeAttribute("italic", "1");
                w.writeAttribute("align", hAlignKey(o.alignment));
                w.writeAttribute("valign", vAlignKey(o.alignment));
                if (o.wordWrap) w.writeAttribute("wrap", "1");
                if (o.frame) w.writeAttribute("frame", "1");
                if (!o.mask.isEmpty()) w.writeAttribute("mask", o.mask);
                w.writeCharacters(o.text);
            } else if (o.kind == ReportObject::Kind::Picture) {
                // The picture's bytes are stored as Base64 text, since XML text cannot hold
                // arbitrary binary data.
                w.writeCharacters(QString::fromLatin1(o.picture.toBase64()));
            }
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

// Walks the XML one start element at a time, using current to tell which band an object belongs
// to. Its own checks report through raiseError, so they and the parser's syntax errors end the
// loop and are worded in the same way. Any error yields a default Layout rather than a half-read
// one; the reason goes to error if given, which is set to empty on success.
Layout Layout::fromXml(const QByteArray& xml, QString* error) {
    Layout l;
    QString err;
    QXmlStreamReader r(xml);
    // A missing or empty attribute gives def. A bad number raises a reader error but still returns
    // def, so the calling branch can run on until the next hasError check.
    auto dbl = [&](const QXmlStreamAttributes& a, const char* key, double def) {
        const auto v = a.value(QLatin1String(key));
        if (v.isEmpty()) return def;
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (!ok || !std::isfinite(d)) {
            r.raiseError(QStringLiteral("属性 %1 的值“%2”不是数字").arg(QLatin1String(key), v.toString()));
            return def;
        }
        return d;
    };
    auto flag = [](const QXmlStreamAttributes& a, const char* key) { return a.value(QLatin1String(key)) == u"1"; };

    bool sawRoot = false;
    Band* current = nullptr;
    NameAllocator names;
    while (!r.atEnd() && !r.hasError()) {
        // False means an end tag or the end of the document was reached, not necessarily a
        // failure. Leaving a band clears current, so an object after it is refused as an unknown
        // element; leaving the root ends the loop.
        if (!r.readNextStartElement()) {
            if (r.isEndDocument() || (r.isEndElement() && r.name() == u"report")) break;
            if (r.isEndElement() && r.name() == u"band") current = nullptr;
            continue;
        }
        const auto a = r.attributes();
        const auto tag = r.name();
        if (!sawRoot) {
            if (tag != u"report") {
                r.raiseError(QStringLiteral("不是报表格式文件"));
                break;
            }
            sawRoot = true;
            bool ok = false;
            const int version = a.value(QLatin1String("version")).toInt(&ok);
            // A missing version fails the conversion and is refused just like zero or a negative
            // number.
            if (!ok || version < 1) {
                r.raiseError(QStringLiteral("缺少版本号"));
                break;
            }
            if (version > kVersion) {
                r.raiseError(QStringLiteral("文件版本 %1 高于本程序支持的版本 %2").arg(version).arg(kVersion));
                break;
            }
            l.name = a.value(QLatin1String("name")).toString();
        } else if (tag == u"page") {
            // Missing attributes fall back to A4 portrait size with 10 mm margins.
            l.pageWidth = dbl(a, "width", 210);
            l.pageHeight = dbl(a, "height", 297);
            l.landscape = a.value(QLatin1String("orientation")) == u"landscape";
            l.marginLeft = dbl(a, "left", 10);
            l.marginTop = dbl(a, "top", 10);
            l.marginRight = dbl(a, "right", 10);
            l.marginBottom = dbl(a, "bottom", 10);
            l.autoColumns = flag(a, "autoColumns");
            // All page attributes must be read before these checks, as the last one needs the
            // orientation and margins together. It ensures that some room is left between the
            // margins in both directions.
            if (l.pageWidth > kMaxPageMm || l.pageHeight > kMaxPageMm)
                r.raiseError(QStringLiteral("纸张尺寸 %1×%2 毫米过大(最大 %3 毫米)")
                                 .arg(num(l.pageWidth), num(l.pageHeight), num(kMaxPageMm)));
            else if (l.marginLeft < 0 || l.marginTop < 0 || l.marginRight < 0 || l.marginBottom < 0)
                r.raiseError(QStringLiteral("页边距不能为负数"));
            else if (l.pageWidth < 20 || l.pageHeight < 20 || l.contentWidth() <= 0 ||
                     l.paperHeight() - l.marginTop - l.marginBottom <= 0)
                r.raiseError(QStringLiteral("纸张尺寸或页边距不正确"));
            r.skipCurrentElement();
        } else if (tag == u"band") {
            const auto key = a.value(QLatin1String("type"));
            const BandName* bn = nullptr;
            for (const auto& b : kBandNames)
                if (key == QLatin1String(b.key)) bn = &b;
            if (!bn) {
                r.raiseError(QStringLiteral("未知的数据带类型“%1”").arg(key.toString()));
                break;
            }
            // Lookups by type return only one band, so a second band of the same type would never
            // be found; ensureBand would also hand back the first and merge the two.
            if (l.band(bn->type)) {
                r.raiseError(QStringLiteral("数据带“%1”重复").arg(QString::fromUtf8(bn->title)));
                break;
            }
            Band& b = l.ensureBand(bn->type, dbl(a, "height", 8));
            b.masterField = a.value(QLatin1String("masterField")).toString();
            b.detailField = a.value(QLatin1String("detailField")).toString();
            b.name = a.value(QLatin1String("name")).toString();
            if (b.height < 0) r.raiseError(QStringLiteral("数据带高度不能为负数"));
            // Points into the layout's list. It stays valid while objects are read because bands
            // are inserted only in this branch, which then sets it anew.
            current = &b;
        } else if (current && (tag == u"memo" || tag == u"line" || tag == u"rect" || tag == u"picture")) {
            ReportObject o;
            o.kind = tag == u"memo"   ? ReportObject::Kind::Memo
                     : tag == u"line" ? ReportObject::Kind::Line
                     : tag == u"rect" ? ReportObject::Kind::Rect
                                      : ReportObject::Kind::Picture;
            o.name = a.value(QLatin1String("name")).toString();
            o.geometry = QRectF(dbl(a, "x", 0), dbl(a, "y", 0), dbl(a, "width", 0), dbl(a, "height", 0));
            o.lineWidth = dbl(a, "lineWidth", 0.2);
            o.visible = a.value(QLatin1String("visible")) != u"0";
            if (o.kind == ReportObject::Kind::Memo) {
                // Without the attribute the object's default family stays. An empty attribute is
                // kept as empty, and paintPage then uses kDefaultFont.
                if (a.hasAttribute(QLatin1String("font")))
                    o.fontFamily = a.value(QLatin1String("font")).toString();
                o.fontSize = dbl(a, "size", 10);
                // QFont needs a point size above zero, so such values become 10 instead of failing
                // the file.
                if (o.fontSize <= 0) o.fontSize = 10;
                o.bold = flag(a, "bold");
                o.italic = flag(a, "italic");
                o.alignment = alignmentOf(a.value(QLatin1String("align")), a.value(QLatin1String("valign")));
                o.wordWrap = flag(a, "wrap");
                o.frame = flag(a, "frame");
                o.mask = a.value(QLatin1String("mask")).toString();
                // Reads up to the element's end tag, as the other two kinds do below, so that the
                // loop continues with the next sibling. A child element inside the text is an
                // error.
                o.text = r.readElementText();
            } else if (o.kind == ReportObject::Kind::Picture) {
                o.picture = QByteArray::fromBase64(r.readElementText().trimmed().toLatin1());
            } else {
                r.skipCurrentElement();
            }
            // Stops before a partly read object is added to the band.
            if (r.hasError()) break;
            if (o.name.isEmpty())
                o.name = names.next(o.kind == ReportObject::Kind::Memo ? QStringLiteral("Memo")
                                                                       : QStringLiteral("Object"));
            else
                names.use(o.name);
            current->objects.append(o);
        } else {
            r.raiseError(QStringLiteral("未知的元素“%1”").arg(tag.toString()));
        }
    }
    if (!r.hasError() && !sawRoot) err = QStringLiteral("文件是空的或不是报表格式文件");
    // The line is where the reader stood when it stopped. This message replaces the one above if
    // the reader has an error.
    if (r.hasError()) err = QStringLiteral("第 %1 行: %2").arg(r.lineNumber()).arg(r.errorString());
    if (error) *error = err;
    return err.isEmpty() ? l : Layout();
}

namespace {

// Column widths are in pixels at 96 per inch: 100 px become about 26.46 mm.
constexpr double kPxToMm = 25.4 / 96.0;

ReportObject memo(const QString& name, const QRectF& g, const QString& text, double size = 10,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    ReportObject o;
    o.name = name;
    o.geometry = g;
    o.text = text;
    o.fontSize = size;
    o.alignment = align;
    return o;
}

} // namespace

// Builds the list in print order: title band, column header, data row, totals, then footer.
// Positions are millimetres relative to the band, and each band's height follows from what was
// placed in it or from a fixed row height.
Layout defaultListLayout(const QString& title, const QList<ColumnSpec>& columns, const QList<LayoutMemo>& memos) {
    Layout l;
    l.name = title;
    using Place = LayoutMemo::Place;
    // Gives the first non-empty name for the place; an empty result makes the caller generate one.
    auto nameOf = [&](Place place) {
        for (const LayoutMemo& m : memos)
            if (m.place == place && !m.name.isEmpty()) return m.name;
        return QString();
    };

    // Landscape when the columns do not fit a portrait page; then they share out the width
    // as the grid's widths do.
    double total = 0;
    // Columns narrower than 20 px count as 20, about 5.3 mm. The cell widths below must use the
    // same minimum, or they would not add up to the page width.
    for (const auto& c : columns)
        total += std::max(c.width, 20) * kPxToMm;
    // One millimetre of overflow is tolerated, as scaling absorbs it: with 190 mm available, 190.8
    // stays portrait and 192 turns landscape.
    l.landscape = total > l.contentWidth() + 1;
    // Read again only now, because the orientation just chosen affects the available width.
    const double width = l.contentWidth();
    // Columns are shrunk or stretched to fill the width exactly: 95 mm of columns on 190 mm get a
    // factor of 2. Without columns the factor is 1, avoiding a division by zero.
    const double scale = total > 0 ? width / total : 1.0;

    const double rowH = 7;
    // Title band: company, title, then the header memos two to a line.
    Band& tb = l.ensureBand(Band::Type::ReportTitle);
    double y = 0;
    const QString companyName = nameOf(Place::Company);
    ReportObject company = memo(companyName.isEmpty() ? l.uniqueName(QStringLiteral("Company")) : companyName,
                                QRectF(0, y, width, 9), QString(), 15, Qt::AlignCenter);
    company.bold = true;
    tb.objects << company;
    y += 9;
    const QString titleName = nameOf(Place::Title);
    ReportObject t = memo(titleName.isEmpty() ? l.uniqueName(QStringLiteral("Title")) : titleName,
                          QRectF(0, y, width, 9), title, 13, Qt::AlignCenter);
    t.bold = true;
    tb.objects << t;
    y += 11;
    int slot = 0;
    const double half = width / 2;
    const double capW = 24;
    for (const LayoutMemo& e : memos) {
        if (e.place != Place::Header || e.name.isEmpty()) continue;
        // Even slots go in the left half and odd ones in the right, and y moves on after each
        // pair. Three header memos starting at 20 take two at 20 and one at 26; the odd one left
        // over then moves y to 32, so the band is 34 high.
        const double x = (slot % 2) * half;
        if (!e.caption.isEmpty())
            tb.objects << memo(l.uniqueName(QStringLiteral("Label")), QRectF(x, y, capW, 6),
                               e.caption + QStringLiteral(":"), 9);
        tb.objects << memo(e.name, QRectF(x + (e.caption.isEmpty() ? 0 : capW), y, half - capW - 2, 6), QString(),
                           9);
        if (++slot % 2 == 0) y += 6;
    }
    if (slot % 2) y += 6;
    tb.height = y + 2;

    // Column header and data rows: framed cells side by side.
    l.ensureBand(Band::Type::ColumnHeader, rowH);
    // Each ensureBand may shift the list, so tb must not be used from here on.
    l.ensureBand(Band::Type::MasterData, 6.5);
    l.ensureBand(Band::Type::Summary, rowH);
    // References only after all inserts: the list may move its elements.
    Band& ch = *l.band(Band::Type::ColumnHeader);
    Band& md = *l.band(Band::Type::MasterData);
    Band& sb = *l.band(Band::Type::Summary);
    double x = 0;
    bool anySum = false;
    for (int i = 0; i < columns.size(); ++i) {
        const ColumnSpec& c = columns[i];
        const double w = std::max(c.width, 20) * kPxToMm * scale;
        ReportObject h = memo(l.uniqueName(QStringLiteral("Header")), QRectF(x, 0, w, rowH), c.title, 9,
                              Qt::AlignCenter);
        h.bold = true;
        h.frame = true;
        ch.objects << h;
        // A mask marks the column as numeric, which right-aligns its data and its total.
        const bool number = !c.mask.isEmpty();
        const Qt::Alignment align = (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        ReportObject d = memo(l.uniqueName(QStringLiteral("Data")), QRectF(x, 0, w, 6.5),
                              QStringLiteral("[%1]").arg(c.field), 9, align);
        d.frame = true;
        d.mask = c.mask;
        md.objects << d;
        // Every column gets a totals cell so that the frames line up. The first holds the caption
        // unless it is summed itself: with three columns and only the third summed, the cells are
        // caption, blank and sum.
        ReportObject s = memo(l.uniqueName(QStringLiteral("Sum")), QRectF(x, 0, w, rowH),
                              c.sum ? QStringLiteral("[SUM(%1)]").arg(c.field)
                                    : (i == 0 ? QStringLiteral("合计") : QString()),
                              9, c.sum ? align : Qt::AlignCenter);
        s.frame = true;
        s.bold = true;
        s.mask = c.mask;
        sb.objects << s;
        anySum = anySum || c.sum;
        x += w;
    }
    // Without any summed column the row would hold only the caption and blanks, so it is dropped.
    if (!anySum) sb.objects.clear();
    // Memos start 1 mm below the totals row, or at the top if there is none. Each takes its own 6
    // mm line, the right-hand ones too: two memos under totals sit at 8 and 14, and the band ends
    // at 20.
    double sy = sb.objects.isEmpty() ? 0 : rowH + 1;
    for (const LayoutMemo& e : memos) {
        if ((e.place != Place::Below && e.place != Place::BelowRight) || e.name.isEmpty()) continue;
        const double x = e.place == Place::BelowRight ? half : 0;
        const double w = e.place == Place::BelowRight ? half : width;
        const double cw = e.caption.isEmpty() ? 0 : capW;
        if (cw > 0)
            sb.objects << memo(l.uniqueName(QStringLiteral("Label")), QRectF(x, sy, cw, 6),
                               e.caption + QStringLiteral(":"), 9);
        sb.objects << memo(e.name, QRectF(x + cw, sy, w - cw, 6), QString(), 9);
        sy += 6;
    }
    sb.height = sy;
    // With neither totals nor memos the band goes. Removal can move the other bands, so ch, md and
    // sb are not to be used afterwards.
    if (sb.objects.isEmpty()) l.bands.removeIf([](const Band& b) { return b.type == Band::Type::Summary; });

    Band& pf = l.ensureBand(Band::Type::PageFooter, 7);
    // The bracketed tokens stay in the text while pages are built; paintPage fills them in, once
    // the page count is known.
    pf.objects << memo(l.uniqueName(QStringLiteral("Page")), QRectF(0, 1, width, 6),
                       QStringLiteral("第 [PAGE#] 页  共 [TOTALPAGES] 页"), 8, Qt::AlignCenter);
    return l;
}

} // namespace report
