/*
 * Supplies the icons for commands, drawn from shapes instead of image files. commandIcon() strips
 * a caption with commandName(), finds its drawing in glyphs() and wraps it in a GlyphEngine, which
 * paints it at whatever size is asked for. Captions without a drawing share a plain page. Finished
 * icons are cached, as are those standardIcon() takes from the application's style.
 */
#include "platform/ui/icons.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRegularExpression>

#include <functional>

namespace ui {

// The cache belongs to one style and is emptied when the application changes it. The QPointer
// turns null when that style is deleted, so a new style at the same address is not mistaken for
// the old one.
QIcon standardIcon(QStyle::StandardPixmap which) {
    static QPointer<QStyle> madeBy;
    static QHash<int, QIcon> icons;
    QStyle* style = QApplication::style();
    if (madeBy != style) {
        icons.clear();
        madeBy = style;
    }
    auto it = icons.constFind(int(which));
    if (it == icons.constEnd()) it = icons.insert(int(which), style->standardIcon(which));
    return *it;
}

namespace {

// Glyphs are drawn on a 24 × 24 square in the pen colours below; disabled ones in grey.
using Glyph = std::function<void(QPainter&, const QColor& ink)>;

// Green marks adding and confirming, red removing and cancelling; the glyphs keep to this.
const QColor kBlue(30, 90, 180), kGreen(30, 140, 60), kRed(200, 40, 40), kGrey(110, 110, 110);

// Widths are in units of the 24 square and grow with the icon: 1.8 is 3.6 pixels at size 48.
QPen pen(const QColor& c, qreal w = 1.8) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A sheet with a folded corner, the ground for many glyphs. It is filled white, so it has to be
// drawn before the marks that lie on it.
void page(QPainter& p, const QColor& ink) {
    p.setPen(pen(ink, 1.4));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({{5, 2.5}, {15, 2.5}, {19.5, 7}, {19.5, 21.5}, {5, 21.5}}));
    p.drawPolyline(QPolygonF({{15, 2.5}, {15, 7}, {19.5, 7}}));
}

// r is half the length of a stroke: at (12, 14) with 4.5 the horizontal one runs from x 7.5 to
// 16.5.
void plus(QPainter& p, const QColor& c, QPointF at, qreal r) {
    p.setPen(pen(c, 2.6));
    p.drawLine(at - QPointF(r, 0), at + QPointF(r, 0));
    p.drawLine(at - QPointF(0, r), at + QPointF(0, r));
}

void minus(QPainter& p, const QColor& c, QPointF at, qreal r) {
    p.setPen(pen(c, 2.6));
    p.drawLine(at - QPointF(r, 0), at + QPointF(r, 0));
}

void cross(QPainter& p, const QColor& c, QPointF at, qreal r) {
    p.setPen(pen(c, 2.6));
    p.drawLine(at + QPointF(-r, -r), at + QPointF(r, r));
    p.drawLine(at + QPointF(-r, r), at + QPointF(r, -r));
}

// s scales the tick around its centre, with y growing downwards. At (12, 12) with 5 it goes from
// (7, 12) down to about (10.3, 15.5) and up to (17, 8).
void check(QPainter& p, const QColor& c, QPointF at, qreal s) {
    p.setPen(pen(c, 2.6));
    p.drawPolyline(QPolygonF({at + QPointF(-s, 0), at + QPointF(-s / 3, s * 0.7), at + QPointF(s, -s * 0.8)}));
}

void rows(QPainter& p, const QColor& ink, int count, qreal top) {
    p.setPen(pen(ink, 1.6));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(8, top + i * 4), QPointF(17, top + i * 4));
}

// Leaves its pen set; the row glyphs draw their inner lines with it.
void box(QPainter& p, const QColor& ink, const QRectF& r) {
    p.setPen(pen(ink, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(r);
}

void magnifier(QPainter& p, const QColor& ink) {
    p.setPen(pen(ink, 2.2));
    p.setBrush(QColor(220, 235, 250));
    p.drawEllipse(QPointF(10, 10), 6, 6);
    p.setPen(pen(ink, 3.2));
    // The handle starts just outside the lens, whose edge on this diagonal is at about 14.2.
    p.drawLine(QPointF(14.5, 14.5), QPointF(20.5, 20.5));
}

void arrow(QPainter& p, const QColor& c, QPointF from, QPointF to) {
    p.setPen(pen(c, 2.2));
    p.drawLine(from, to);
    // d is the direction with length 1. The lower bound of 1.0 prevents a division by zero when
    // both ends coincide.
    const QPointF d = (to - from) / std::max(1.0, QLineF(from, to).length());
    // n stands at a right angle to d and spreads the head. An arrow to (12, 12.5) pointing right
    // has d (1, 0) and n (0, 1), so the head's ends are (8, 16) and (8, 9).
    const QPointF n(-d.y(), d.x());
    p.drawPolyline(QPolygonF({to - d * 4 + n * 3.5, to, to - d * 4 - n * 3.5}));
}

void chevrons(QPainter& p, const QColor& c, bool down) {
    p.setPen(pen(c, 2.2));
    // Two angles one below the other. Pointing down, the first has its ends at y 7 and its tip at
    // 11; pointing up, these change places.
    for (qreal y : {7.0, 13.0}) {
        const qreal tip = down ? y + 4 : y;
        const qreal base = down ? y : y + 4;
        p.drawPolyline(QPolygonF({{6, base}, {12, tip}, {18, base}}));
    }
}

// Built once, on the first call. The keys must be captions as commandName() returns them, without
// shortcut or dots, or the lookup misses. A new entry is enough to give a command its own icon.
// Within a glyph, later shapes cover earlier ones.
const QHash<QString, Glyph>& glyphs() {
    static const QHash<QString, Glyph> table = [] {
        QHash<QString, Glyph> g;
        g[QStringLiteral("全部")] = [](QPainter& p, const QColor& ink) {
            page(p, ink);
            rows(p, ink, 4, 8);
        };
        g[QStringLiteral("最近")] = [](QPainter& p, const QColor& ink) {
            p.setPen(pen(ink, 1.8));
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
            p.drawPolyline(QPolygonF({{12, 6.5}, {12, 12}, {16, 14}}));
        };
        g[QStringLiteral("添加")] = [](QPainter& p, const QColor& ink) {
            page(p, ink);
            plus(p, kGreen, {12, 14}, 4.5);
        };
        g[QStringLiteral("开新单")] = [](QPainter& p, const QColor& ink) {
            page(p, ink);
            // Set low and to the right to leave room for the two rows: they lie at y 8 and 12, and
            // the plus begins at 13.
            plus(p, kGreen, {16, 17}, 4);
            rows(p, ink, 2, 8);
        };
        g[QStringLiteral("盘仓库")] = [](QPainter& p, const QColor& ink) {
            p.setPen(pen(ink, 1.5));
            p.setBrush(QColor(235, 220, 190));
            p.drawPolygon(QPolygonF({{2.5, 10}, {12, 3}, {21.5, 10}, {21.5, 21}, {2.5, 21}}));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(7, 12, 10, 9));
            check(p, kBlue, {12, 16.5}, 3.5);
        };
        g[QStringLiteral("修改")] = [](QPainter& p, const QColor& ink) {
            page(p, ink);
            p.setPen(pen(kBlue, 3));
            p.drawLine(QPointF(9, 18), QPointF(19, 8));
            // A short red end over the blue stroke makes it a pencil.
            p.setPen(pen(kRed, 3));
            p.drawLine(QPointF(18, 9), QPointF(20, 7));
        };
        g[QStringLiteral("删除")] = [](QPainter& p, const QColor& ink) {
            page(p, ink);
            cross(p, kRed, {12, 14}, 4.5);
        };
        g[QStringLiteral("查询")] = [](QPainter& p, const QColor& ink) { magnifier(p, ink); };
        g[QStringLiteral("审核")] = [](QPainter& p, const QColor& ink) {
            page(p, ink);
            check(p, kBlue, {12, 14}, 5);
        };
        g[QStringLiteral("反审")] = [](QPainter& p, const QColor& ink) {
            page(p, ink);
            p.setPen(pen(kRed, 2));
            p.setBrush(Qt::NoBrush);
            // Qt counts arcs in sixteenths of a degree, and a negative span runs clockwise. This
            // one starts at the top, (12, 9), and goes three quarters round to the left side; the
            // head below has its tip at that start.
            p.drawArc(QRectF(7, 9, 10, 10), 90 * 16, -270 * 16);
            p.drawPolyline(QPolygonF({{9.5, 7.5}, {12, 9}, {10, 11.5}}));
        };
        g[QStringLiteral("作废")] = [](QPainter& p, const QColor&) {
            p.setPen(pen(kRed, 2.4));
            // The painter arrives with whatever brush it had, so an unfilled circle has to ask for
            // none.
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(12, 12), 8, 8);
            p.drawLine(QPointF(6.5, 17.5), QPointF(17.5, 6.5));
        };
        // Paper, body and output tray in this order: the body hides the lower edge of the paper,
        // and the tray lies over the body.
        g[QStringLiteral("打印")] = [](QPainter& p, const QColor& ink) {
            p.setPen(pen(ink, 1.4));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(7, 3, 10, 6));
            p.setBrush(QColor(200, 200, 200));
            p.drawRoundedRect(QRectF(3, 9, 18, 8), 1.5, 1.5);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(7, 14, 10, 7));
            rows(p, ink, 1, 17.5);
            p.setPen(pen(kGreen, 2));
            // With a round pen a point comes out as a dot, here the lamp.
            p.drawPoint(QPointF(18, 11.5));
        };
        g[QStringLiteral("导出")] = [](QPainter& p, const QColor& ink) {
            box(p, ink, QRectF(3, 5, 12, 15));
            p.setPen(pen(kGreen, 1.2));
            for (qreal y : {10.0, 15.0})
                p.drawLine(QPointF(3, y), QPointF(15, y));
            p.drawLine(QPointF(9, 5), QPointF(9, 20));
            // Starts inside the table and leaves it to the right; the import glyph moves the table
            // right and lets the arrow end inside it.
            arrow(p, kBlue, {12, 12.5}, {21.5, 12.5});
        };
        g[QStringLiteral("导入")] = [](QPainter& p, const QColor& ink) {
            box(p, ink, QRectF(9, 5, 12, 15));
            p.setPen(pen(kGreen, 1.2));
            for (qreal y : {10.0, 15.0})
                p.drawLine(QPointF(9, y), QPointF(21, y));
            p.drawLine(QPointF(15, 5), QPointF(15, 20));
            arrow(p, kBlue, {2.5, 12.5}, {12, 12.5});
        };
        g[QStringLiteral("网格列")] = [](QPainter& p, const QColor& ink) {
            box(p, ink, QRectF(3, 4, 18, 16));
            // Inset by 0.8 because the frame's pen is 1.5 wide and reaches 0.75 inwards, so the
            // header strip leaves the outline visible.
            p.fillRect(QRectF(3.8, 4.8, 16.4, 3.5), QColor(166, 202, 240));
            p.setPen(pen(ink, 1.3));
            for (qreal x : {9.0, 15.0})
                p.drawLine(QPointF(x, 4), QPointF(x, 20));
        };
        g[QStringLiteral("设置")] = [](QPainter& p, const QColor& ink) {
            p.setPen(pen(ink, 3.2));
            // Eight teeth, 45 degrees apart. Each is the outer part of a spoke 9 long, from 62
            // percent (about 5.6) to the end, so it begins at the rim of the wheel, whose radius
            // is 5.5.
            for (int i = 0; i < 8; ++i) {
                QLineF l(QPointF(12, 12), QPointF(12, 3));
                l.setAngle(90 + i * 45);
                p.drawLine(l.pointAt(0.62), l.p2());
            }
            p.setPen(pen(ink, 2));
            p.setBrush(QColor(200, 200, 200));
            p.drawEllipse(QPointF(12, 12), 5.5, 5.5);
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(12, 12), 2, 2);
        };
        g[QStringLiteral("退出")] = [](QPainter& p, const QColor& ink) {
            p.setPen(pen(ink, 1.6));
            p.setBrush(QColor(235, 220, 190));
            p.drawRect(QRectF(4, 3, 10, 18));
            // Begins within the door and ends outside it, to show the way out.
            arrow(p, kRed, {10, 12}, {21, 12});
        };
        g[QStringLiteral("选中")] = [](QPainter& p, const QColor&) { check(p, kGreen, {12, 12}, 7); };
        g[QStringLiteral("选中全部")] = [](QPainter& p, const QColor&) {
            check(p, kGreen, {10, 10}, 6);
            check(p, kGreen, {14, 16}, 6);
        };
        g[QStringLiteral("确定")] = [](QPainter& p, const QColor&) {
            p.setPen(pen(kGreen, 1.8));
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(12, 12), 9, 9);
            check(p, kGreen, {12, 12}, 5);
        };
        g[QStringLiteral("取消")] = [](QPainter& p, const QColor&) {
            p.setPen(pen(kRed, 1.8));
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(12, 12), 9, 9);
            cross(p, kRed, {12, 12}, 4);
        };
        g[QStringLiteral("保存")] = [](QPainter& p, const QColor& ink) {
            p.setPen(pen(ink, 1.5));
            p.setBrush(QColor(70, 110, 190));
            p.drawPolygon(QPolygonF({{3.5, 3.5}, {18, 3.5}, {20.5, 6}, {20.5, 20.5}, {3.5, 20.5}}));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(7, 3.5, 9, 6));
            p.drawRect(QRectF(6.5, 13, 11, 7.5));
        };
        g[QStringLiteral("增行")] = [](QPainter& p, const QColor& ink) {
            box(p, ink, QRectF(3, 4, 18, 9));
            // Drawn with the pen that box() left behind.
            p.drawLine(QPointF(3, 8.5), QPointF(21, 8.5));
            plus(p, kGreen, {12, 17.5}, 3.5);
        };
        g[QStringLiteral("删行")] = [](QPainter& p, const QColor& ink) {
            box(p, ink, QRectF(3, 4, 18, 9));
            p.drawLine(QPointF(3, 8.5), QPointF(21, 8.5));
            minus(p, kRed, {12, 17.5}, 4);
        };
        g[QStringLiteral("删除全部")] = [](QPainter& p, const QColor& ink) {
            box(p, ink, QRectF(3, 3, 18, 12));
            p.drawLine(QPointF(3, 7), QPointF(21, 7));
            p.drawLine(QPointF(3, 11), QPointF(21, 11));
            cross(p, kRed, {12, 18}, 3.5);
        };
        // Three faces of a carton that meet at (12, 12), each darker than the one before to give
        // depth.
        g[QStringLiteral("商品信息")] = [](QPainter& p, const QColor& ink) {
            p.setPen(pen(ink, 1.4));
            p.setBrush(QColor(225, 190, 130));
            p.drawPolygon(QPolygonF({{12, 3}, {21, 7.5}, {12, 12}, {3, 7.5}}));
            p.setBrush(QColor(200, 160, 100));
            p.drawPolygon(QPolygonF({{3, 7.5}, {12, 12}, {12, 21.5}, {3, 17}}));
            p.setBrush(QColor(180, 140, 80));
            p.drawPolygon(QPolygonF({{21, 7.5}, {12, 12}, {12, 21.5}, {21, 17}}));
        };
        g[QStringLiteral("商品库存信息")] = [](QPainter& p, const QColor& ink) {
            p.setPen(pen(ink, 1.4));
            p.setBrush(QColor(225, 190, 130));
            p.drawRect(QRectF(3, 12, 8, 8));
            p.drawRect(QRectF(13, 12, 8, 8));
            p.drawRect(QRectF(8, 4, 8, 8));
        };
        g[QStringLiteral("全选")] = [](QPainter& p, const QColor& ink) {
            box(p, ink, QRectF(4, 4, 16, 16));
            check(p, kGreen, {12, 12}, 5);
        };
        g[QStringLiteral("全空")] = [](QPainter& p, const QColor& ink) { box(p, ink, QRectF(4, 4, 16, 16)); };
        g[QStringLiteral("展开")] = [](QPainter& p, const QColor& ink) { chevrons(p, ink, true); };
        g[QStringLiteral("收缩")] = [](QPainter& p, const QColor& ink) { chevrons(p, ink, false); };
        g[QStringLiteral("清空")] = [](QPainter& p, const QColor& ink) {
            p.setPen(pen(ink, 1.5));
            p.setBrush(QColor(210, 210, 210));
            p.drawPolygon(QPolygonF({{6, 7}, {18, 7}, {16.5, 21}, {7.5, 21}}));
            p.drawLine(QPointF(4, 6), QPointF(20, 6));
            p.drawLine(QPointF(10, 3.5), QPointF(14, 3.5));
            p.drawLine(QPointF(10, 10), QPointF(10.5, 18));
            p.drawLine(QPointF(14, 10), QPointF(13.5, 18));
        };
        g[QStringLiteral("修改密码")] = [](QPainter& p, const QColor& ink) {
            // The key has its own gold tones, so the ink colour goes unused.
            p.setPen(pen(QColor(170, 130, 20), 2.2));
            p.setBrush(QColor(240, 200, 80));
            p.drawEllipse(QPointF(7.5, 12), 4.5, 4.5);
            p.drawLine(QPointF(12, 12), QPointF(21, 12));
            p.drawLine(QPointF(18, 12), QPointF(18, 16));
            p.drawLine(QPointF(21, 12), QPointF(21, 15));
            Q_UNUSED(ink);
        };
        return g;
    }();
    return table;
}

void plainPage(QPainter& p, const QColor& ink) {
    page(p, ink);
    rows(p, ink, 2, 11);
}

// Keeps the drawing and no pixmap, so every size is drawn sharp from the shapes.
class GlyphEngine final : public QIconEngine {
public:
    explicit GlyphEngine(Glyph glyph) : m_glyph(std::move(glyph)) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        // Glyphs change pen, brush and scale freely; save and restore keep that from the caller's
        // painter.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        // Maps the 24 square onto the target: a 48 pixel square gives a factor of 2. A target that
        // is not square stretches the picture.
        painter->scale(rect.width() / 24.0, rect.height() / 24.0);
        m_glyph(*painter, QColor(50, 50, 50));
        painter->restore();
        // Comes after the restore, because rect is in the caller's coordinates and not in those of
        // the 24 square.
        if (mode == QIcon::Disabled) {
            // Grey over the picture, keeping its shape.
            painter->save();
            // SourceAtop keeps the alpha that is already there, so only drawn pixels turn grey.
            // This relies on the transparent ground that scaledPixmap() prepares.
            painter->setCompositionMode(QPainter::CompositionMode_SourceAtop);
            painter->fillRect(rect, QColor(160, 160, 160, 200));
            painter->restore();
        }
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        // In real pixels: size 24 at scale 2 gives a pixmap of 48.
        QPixmap pm(size * scale);
        pm.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixmap is changed and returned.
            QPainter p(&pm);
            paint(&p, QRect(QPoint(0, 0), pm.size()), mode, state);
        }
        // Set after painting. Set earlier, the painter would scale by the ratio as well, and the
        // picture would overshoot the pixmap.
        pm.setDevicePixelRatio(scale);
        return pm;
    }
    // QIcon asks for a copy when it detaches; the caller owns the new engine.
    QIconEngine* clone() const override { return new GlyphEngine(m_glyph); }

private:
    Glyph m_glyph;
};

} // namespace

// Makes the key for glyphs() from a caption: "保存(&S)" gives "保存" and "导出(&E)..." gives "导出". The
// letter after "&" is removed with it, with or without brackets.
QString commandName(const QString& caption) {
    static const QRegularExpression shortcut(QStringLiteral("\\(?&.\\)?"));
    QString name = caption;
    name.remove(shortcut);
    name.remove(QStringLiteral("..."));
    return name.trimmed();
}

bool hasOwnIcon(const QString& caption) { return glyphs().contains(commandName(caption)); }

QIcon commandIcon(const QString& caption) {
    static QHash<QString, QIcon> made;
    // Captions without a drawing share the empty name and so one cached icon.
    const QString name = hasOwnIcon(caption) ? commandName(caption) : QString();
    auto it = made.constFind(name);
    if (it == made.constEnd()) {
        const Glyph glyph = name.isEmpty() ? Glyph(plainPage) : glyphs().value(name);
        // The QIcon takes over the engine, and the cache keeps the icon for later calls.
        it = made.insert(name, QIcon(new GlyphEngine(glyph)));
    }
    return *it;
}

QIcon pickerArrowIcon() {
    // Filled with the ink colour and without an outline, so the triangle keeps its exact size. It
    // goes through the same engine as the commands and turns grey with them when disabled.
    static const QIcon icon(new GlyphEngine([](QPainter& p, const QColor& ink) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPolygon(QPolygonF({{7, 9.5}, {17, 9.5}, {12, 15.5}}));
    }));
    return icon;
}

} // namespace ui
