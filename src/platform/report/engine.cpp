#include "platform/report/engine.h"

#include "platform/db/dataset.h"
#include "platform/db/field.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <optional>

namespace report {

namespace {

// The memo's mask is a number format: a date takes only a mask written in its reference,
// else the field's own.
QString valueText(db::DataSet* ds, int row, int col, const QString& mask, bool inlineMask) {
    const db::FieldDef& def = ds->fieldDef(col);
    const QVariant v = ds->value(row, col);
    const bool date = def.type == db::FieldType::DateTime || v.typeId() == QMetaType::QDateTime ||
                      v.typeId() == QMetaType::QDate;
    const bool own = !mask.isEmpty() && (inlineMask || !date);
    return db::displayText(v, def.type, own ? mask : def.displayFormat);
}

bool isPageToken(QStringView t) { return t == u"PAGE#" || t == u"TOTALPAGES"; }

} // namespace

QString resolveText(const ReportObject& o, db::DataSet* ds, int row, db::DataSet* master, db::DataSet* detail) {
    const QString& text = o.text;
    if (o.literal || !text.contains(QLatin1Char('['))) return text;
    QString out;
    out.reserve(text.size());
    int i = 0;
    while (i < text.size()) {
        const int open = text.indexOf(QLatin1Char('['), i);
        if (open < 0) {
            out += QStringView(text).mid(i);
            break;
        }
        const int close = text.indexOf(QLatin1Char(']'), open + 1);
        if (close < 0) {
            out += QStringView(text).mid(i);
            break;
        }
        out += QStringView(text).mid(i, open - i);
        const QString token = text.mid(open + 1, close - open - 1).trimmed();
        const QString raw = text.mid(open, close - open + 1);
        i = close + 1;
        if (isPageToken(token)) {
            out += QLatin1Char('[') + token + QLatin1Char(']');
            continue;
        }
        QString name = token;
        QString mask = o.mask;
        const int colon = token.indexOf(QLatin1Char(':'));
        if (colon > 0) {
            name = token.left(colon).trimmed();
            mask = token.mid(colon + 1).trimmed();
        }
        if (name.startsWith(QLatin1String("SUM("), Qt::CaseInsensitive) && name.endsWith(QLatin1Char(')'))) {
            const QString field = name.mid(4, name.size() - 5).trimmed();
            db::DataSet* src = nullptr;
            for (db::DataSet* c : {ds, master, detail})
                if (!src && c && c->active() && c->fieldIndex(field) >= 0) src = c;
            if (!src) {
                out += raw;
                continue;
            }
            QString m = mask;
            if (m.isEmpty()) m = src->fieldDef(src->fieldIndex(field)).displayFormat;
            out += db::formatNumber(src->sum(field), m);
            continue;
        }
        // A field of the band's dataset, else of the master's current row.
        bool done = false;
        for (auto [src, r] : {std::pair{ds, row}, std::pair{master, master ? master->currentRow() : -1}}) {
            if (!src || !src->active() || r < 0 || r >= src->recordCount()) continue;
            const int col = src->fieldIndex(name);
            if (col < 0) continue;
            out += valueText(src, r, col, mask, colon > 0);
            done = true;
            break;
        }
        if (!done) out += raw; // left visible so the layout's author sees the unknown name
    }
    return out;
}

namespace {

class Paginator {
public:
    Paginator(const Layout& l, db::DataSet* master, db::DataSet* detail)
        : m_l(l), m_master(master), m_detail(detail) {
        const Band* f = l.band(Band::Type::PageFooter);
        m_footer = f && f->height > 0 ? f : nullptr;
        m_bottom = l.paperHeight() - l.marginBottom - (m_footer ? m_footer->height : 0);
    }

    QList<PreparedPage> run() {
        const bool masterRows = m_master && m_master->active();
        const bool detailRows = m_detail && m_detail->active();
        newPage(true);
        const Band* md = m_l.band(Band::Type::MasterData);
        const Band* dd = m_l.band(Band::Type::DetailData);
        const bool linked = dd && !dd->masterField.isEmpty() && !dd->detailField.isEmpty();
        int lastRow = -1;
        if (md && masterRows) {
            const int n = m_master->recordCount();
            const int mcol = linked ? m_master->fieldIndex(dd->masterField) : -1;
            const int dcol = linked && detailRows ? m_detail->fieldIndex(dd->detailField) : -1;
            for (int r = 0; r < n; ++r) {
                place(*md, m_master, r);
                lastRow = r;
                if (mcol >= 0 && dcol >= 0) {
                    const QVariant key = m_master->value(r, mcol);
                    for (int k = 0; k < m_detail->recordCount(); ++k)
                        if (m_detail->value(k, dcol) == key) place(*dd, m_detail, k);
                }
            }
        }
        if (dd && detailRows && !linked)
            for (int k = 0; k < m_detail->recordCount(); ++k)
                place(*dd, m_detail, k);
        if (const Band* s = m_l.band(Band::Type::Summary)) place(*s, masterRows ? m_master : nullptr, lastRow);
        finishPage();
        return m_pages;
    }

private:
    void newPage(bool first) {
        if (!first) finishPage();
        m_pages.append(PreparedPage());
        m_y = m_l.marginTop;
        if (first)
            if (const Band* t = m_l.band(Band::Type::ReportTitle)) put(*t, m_master, firstRow());
        if (const Band* h = m_l.band(Band::Type::PageHeader)) put(*h, m_master, firstRow());
        if (const Band* c = m_l.band(Band::Type::ColumnHeader)) put(*c, m_master, firstRow());
        m_bodyStart = m_y;
    }

    int firstRow() const { return m_master && m_master->active() && m_master->recordCount() > 0 ? 0 : -1; }

    void finishPage() {
        if (m_footer) {
            const double y = m_l.paperHeight() - m_l.marginBottom - m_footer->height;
            append(*m_footer, m_master, firstRow(), y);
        }
    }

    // A band that does not fit starts a new page, unless the page holds no body yet
    // (a band taller than a page is then clipped instead of looping).
    void place(const Band& b, db::DataSet* ds, int row) {
        if (b.height <= 0 && b.objects.isEmpty()) return;
        if (m_y + b.height > m_bottom + 1e-6 && m_y > m_bodyStart + 1e-6) newPage(false);
        put(b, ds, row);
    }

    void put(const Band& b, db::DataSet* ds, int row) {
        append(b, ds, row, m_y);
        m_y += b.height;
    }

    void append(const Band& b, db::DataSet* ds, int row, double y) {
        auto& items = m_pages.last().items;
        for (const ReportObject& o : b.objects) {
            if (!o.visible) continue;
            ReportObject c = o;
            c.geometry.translate(m_l.marginLeft, y);
            if (c.kind == ReportObject::Kind::Memo) c.text = resolveText(o, ds, row, m_master, m_detail);
            items.append(std::move(c));
        }
    }

    const Layout& m_l;
    db::DataSet* m_master;
    db::DataSet* m_detail;
    const Band* m_footer = nullptr;
    double m_bottom = 0;
    double m_y = 0;
    double m_bodyStart = 0;
    QList<PreparedPage> m_pages;
};

} // namespace

QList<PreparedPage> buildPages(const Layout& layout, db::DataSet* master, db::DataSet* detail) {
    return Paginator(layout, master, detail).run();
}

QString pageText(const QString& text, int pageNo, int totalPages) {
    if (!text.contains(QLatin1Char('['))) return text;
    QString t = text;
    t.replace(QLatin1String("[PAGE#]"), QString::number(pageNo));
    t.replace(QLatin1String("[TOTALPAGES]"), QString::number(totalPages));
    return t;
}

void paintPage(QPainter& p, const PreparedPage& page, int pageNo, int totalPages, double pxPerMm) {
    auto px = [&](const QRectF& r) {
        return QRectF(r.x() * pxPerMm, r.y() * pxPerMm, r.width() * pxPerMm, r.height() * pxPerMm);
    };
    p.save();
    // Frames stay crisp on screen; text is smoothed.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setBrush(Qt::NoBrush);
    // The caller's clip (a preview's update region) holds for everything but the memos' own.
    const bool callerClips = p.hasClipping();
    const QRegion callerClip = callerClips ? p.clipRegion() : QRegion();
    // Every item is black: the pen changes only with the line width (text takes its colour
    // alone), the font only with the memo's font, so a PDF page does not restate them per item.
    double penWidth = -1;
    auto usePen = [&](double width) {
        if (width == penWidth) return;
        QPen pen(Qt::black);
        pen.setWidthF(width);
        p.setPen(pen);
        penWidth = width;
    };
    struct FontKey {
        QString family;
        double size = -1;
        bool bold = false, italic = false;
    } fontKey;
    std::optional<QFontMetricsF> metrics;
    bool clipped = false;
    auto noClip = [&] {
        if (!clipped) return;
        if (callerClips)
            p.setClipRegion(callerClip);
        else
            p.setClipping(false);
        clipped = false;
    };
    for (const ReportObject& o : page.items) {
        const QRectF r = px(o.geometry);
        usePen(std::max(0.5, o.lineWidth * pxPerMm));
        switch (o.kind) {
        case ReportObject::Kind::Memo: {
            const QString t = o.literal ? o.text : report::pageText(o.text, pageNo, totalPages);
            if (o.frame) {
                noClip();
                p.drawRect(r);
            }
            if (t.isEmpty()) break;
            const QString& family = o.fontFamily.isEmpty() ? kDefaultFont : o.fontFamily;
            if (fontKey.size != o.fontSize || fontKey.bold != o.bold || fontKey.italic != o.italic ||
                fontKey.family != family) {
                QFont f(family);
                f.setPointSizeF(o.fontSize);
                f.setBold(o.bold);
                f.setItalic(o.italic);
                // Shaping swaps the CJK font's Latin digits for alternates that the PDF text map cannot name.
                f.setStyleStrategy(QFont::PreferNoShaping);
                p.setFont(f);
                metrics.emplace(p.font(), p.device());
                fontKey = {family, o.fontSize, o.bold, o.italic};
            }
            const double pad = 0.7 * pxPerMm;
            const QRectF tr = r.adjusted(pad, 0, -pad, 0);
            int flags = int(o.alignment);
            if (o.wordWrap) flags |= Qt::TextWordWrap;
            // A single line that fits its box needs no clip.
            const bool fits = !o.wordWrap && !t.contains(QLatin1Char('\n')) && metrics->height() <= r.height() &&
                              metrics->horizontalAdvance(t) <= tr.width();
            if (fits) {
                noClip();
            } else {
                p.setClipRect(r);
                clipped = true;
            }
            p.drawText(tr, flags, t);
            break;
        }
        case ReportObject::Kind::Line:
            noClip();
            p.drawLine(r.topLeft(), r.bottomRight());
            break;
        case ReportObject::Kind::Rect:
            noClip();
            p.drawRect(r);
            break;
        case ReportObject::Kind::Picture: {
            noClip();
            const QImage img = QImage::fromData(o.picture);
            if (img.isNull()) break;
            const QSizeF s = QSizeF(img.size()).scaled(r.size(), Qt::KeepAspectRatio);
            p.drawImage(
                QRectF(r.topLeft() + QPointF((r.width() - s.width()) / 2, (r.height() - s.height()) / 2), s), img);
            break;
        }
        }
    }
    p.restore();
}

QImage pageImage(const Layout& layout, const PreparedPage& page, int pageNo, int totalPages, int dpi) {
    const double pxPerMm = dpi / 25.4;
    QImage img(qRound(layout.paperWidth() * pxPerMm), qRound(layout.paperHeight() * pxPerMm),
               QImage::Format_RGB32);
    img.setDotsPerMeterX(qRound(dpi / 0.0254));
    img.setDotsPerMeterY(qRound(dpi / 0.0254));
    img.fill(Qt::white);
    QPainter p(&img);
    paintPage(p, page, pageNo, totalPages, pxPerMm);
    return img;
}

} // namespace report
