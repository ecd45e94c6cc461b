#include "platform/report/engine.h"

#include "platform/db/dataset.h"
#include "platform/db/field.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

namespace report {

namespace {

bool isPageToken(QStringView t) { return t == u"PAGE#" || t == u"TOTALPAGES"; }

// A memo's text read once for the band it prints on: fixed pieces, and references with their
// columns and masks found, so that a row only reads its cells.
class MemoText {
public:
    MemoText(const ReportObject& o, db::DataSet* ds, db::DataSet* master, db::DataSet* detail)
        : m_ds(ds), m_master(master) {
        const QString& text = o.text;
        if (o.literal || !text.contains(QLatin1Char('['))) {
            m_fixed = text;
            return;
        }
        QString fixed;
        auto addFixed = [&](QStringView t) { fixed += t; };
        auto flush = [&] {
            if (fixed.isEmpty()) return;
            Piece p;
            p.text = fixed;
            m_pieces.push_back(std::move(p));
            fixed.clear();
        };
        int i = 0;
        while (i < text.size()) {
            const int open = text.indexOf(QLatin1Char('['), i);
            const int close = open < 0 ? -1 : text.indexOf(QLatin1Char(']'), open + 1);
            if (close < 0) {
                addFixed(QStringView(text).mid(i));
                break;
            }
            addFixed(QStringView(text).mid(i, open - i));
            const QString token = text.mid(open + 1, close - open - 1).trimmed();
            const QString raw = text.mid(open, close - open + 1);
            i = close + 1;
            if (isPageToken(token)) {
                addFixed(QString(QLatin1Char('[') + token + QLatin1Char(']')));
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
                // The rows do not change while a report prepares: a sum is fixed text.
                const QString field = name.mid(4, name.size() - 5).trimmed();
                db::DataSet* src = nullptr;
                for (db::DataSet* c : {ds, master, detail})
                    if (!src && c && c->active() && c->fieldIndex(field) >= 0) src = c;
                if (!src) {
                    addFixed(raw);
                    continue;
                }
                QString m = mask;
                if (m.isEmpty()) m = src->fieldDef(src->fieldIndex(field)).displayFormat;
                addFixed(db::formatNumber(src->sum(field), m));
                continue;
            }
            // A field of the band's dataset, else of the master's row: the one linked lines follow, else its
            // current row.
            Piece p;
            p.text = raw; // left visible so the layout's author sees the unknown name
            p.inlineMask = colon > 0;
            p.mask = db::parseMask(mask);
            p.zero = o.zeroFields.contains(name, Qt::CaseInsensitive);
            bool any = false;
            db::DataSet* sources[2] = {ds, master};
            for (int k = 0; k < 2; ++k) {
                Source& s = p.sources[k];
                s.col = sources[k] ? sources[k]->fieldIndex(name) : -1;
                if (s.col < 0) continue;
                const db::FieldDef& def = sources[k]->fieldDef(s.col);
                s.fieldMask = db::parseMask(def.displayFormat);
                s.dateType = def.type == db::FieldType::DateTime;
                any = true;
            }
            if (!any) {
                addFixed(raw);
                continue;
            }
            flush();
            p.field = true;
            m_pieces.push_back(std::move(p));
        }
        if (m_pieces.empty()) {
            m_fixed = fixed;
            return;
        }
        flush();
        m_constant = false;
    }

    // masterRow: the master's row the band follows; -1 for its current row.
    QString resolve(int row, int masterRow = -1) const {
        if (m_constant) return m_fixed;
        if (m_master && masterRow < 0) masterRow = m_master->currentRow();
        if (m_pieces.size() == 1) return pieceText(m_pieces.front(), row, masterRow);
        QString out;
        for (const Piece& p : m_pieces)
            out += pieceText(p, row, masterRow);
        return out;
    }

private:
    struct Source {
        int col = -1;
        db::DisplayMask fieldMask;
        bool dateType = false;
    };
    struct Piece {
        QString text; // fixed text, or the reference as written when no row has the field
        bool field = false;
        bool inlineMask = false;
        bool zero = false; // an empty value prints as the mask's zero
        db::DisplayMask mask;
        Source sources[2]; // the band's dataset at the row, the master at its current row
    };

    QString pieceText(const Piece& p, int row, int masterRow) const {
        if (!p.field) return p.text;
        db::DataSet* const sets[2] = {m_ds, m_master};
        const int rows[2] = {row, masterRow};
        for (int k = 0; k < 2; ++k) {
            db::DataSet* ds = sets[k];
            const Source& s = p.sources[k];
            const int r = rows[k];
            if (s.col < 0 || !ds->active() || r < 0 || r >= ds->recordCount()) continue;
            // The memo's mask is a number format: a date takes only a mask written in its
            // reference, else the field's own.
            bool own = !p.mask.isEmpty();
            if (own && !p.inlineMask) own = !s.dateType && !ds->holdsDate(r, s.col);
            const db::DisplayMask& mask = own ? p.mask : s.fieldMask;
            if (p.zero) {
                const QVariant v = ds->value(r, s.col);
                if (v.isNull() || !v.isValid())
                    return db::displayText(v, db::FieldType::Float, mask, db::NullShows::Zero);
            }
            return ds->displayText(r, s.col, mask);
        }
        return p.text;
    }

    db::DataSet* m_ds;
    db::DataSet* m_master;
    bool m_constant = true;
    QString m_fixed;
    std::vector<Piece> m_pieces;
};

} // namespace

QString resolveText(const ReportObject& o, db::DataSet* ds, int row, db::DataSet* master, db::DataSet* detail) {
    return MemoText(o, ds, master, detail).resolve(row);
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
                    // A line's fields not its own are those of the master row it follows.
                    m_masterRow = r;
                    for (int k = 0; k < m_detail->recordCount(); ++k)
                        if (m_detail->value(k, dcol) == key) place(*dd, m_detail, k);
                    m_masterRow = -1;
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
        // Pages mostly hold as many items as the one before.
        if (m_pages.size() > 1) m_pages.last().items.reserve(m_pages[m_pages.size() - 2].items.size());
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
        const std::vector<std::optional<MemoText>>& texts = textsOf(b, ds);
        for (qsizetype k = 0; k < b.objects.size(); ++k) {
            const ReportObject& o = b.objects[k];
            if (!o.visible) continue;
            ReportObject& c = items.emplace_back(o);
            c.geometry.translate(m_l.marginLeft, y);
            if (texts[size_t(k)]) c.text = texts[size_t(k)]->resolve(row, m_masterRow);
        }
    }

    // The band's memo texts read once for the dataset it prints from.
    const std::vector<std::optional<MemoText>>& textsOf(const Band& b, db::DataSet* ds) {
        for (const BandTexts& t : m_texts)
            if (t.band == &b && t.ds == ds) return t.texts;
        BandTexts& t = m_texts.emplace_back();
        t.band = &b;
        t.ds = ds;
        t.texts.resize(size_t(b.objects.size()));
        for (qsizetype k = 0; k < b.objects.size(); ++k)
            if (b.objects[k].kind == ReportObject::Kind::Memo)
                t.texts[size_t(k)].emplace(b.objects[k], ds, m_master, m_detail);
        return t.texts;
    }

    struct BandTexts {
        const Band* band = nullptr;
        db::DataSet* ds = nullptr;
        std::vector<std::optional<MemoText>> texts;
    };
    std::deque<BandTexts> m_texts;

    const Layout& m_l;
    db::DataSet* m_master;
    db::DataSet* m_detail;
    const Band* m_footer = nullptr;
    int m_masterRow = -1; // the master row linked lines follow; -1 elsewhere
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
