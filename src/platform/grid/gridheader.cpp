#include "platform/grid/gridparts.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>

namespace grid {

namespace {

// What a title's measured size depends on in these headers: the grid's model gives a title
// alone, no icon, font or size of its own.
struct TitleKey {
    QString text;
    QFont font;
    const QStyle* style;
    bool sortIndicator;
    bool operator==(const TitleKey& o) const {
        return style == o.style && sortIndicator == o.sortIndicator && text == o.text && font == o.font;
    }
};

size_t qHash(const TitleKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.text, k.font, k.style, k.sortIndicator);
}

// Shaping a title (Chinese ones through the fallback fonts) is most of what a header costs to
// lay out, and every list opens with the same titles: each is measured once per process.
QHash<TitleKey, QSize>& measuredTitles() {
    static QHash<TitleKey, QSize> sizes;
    return sizes;
}

} // namespace

GridHeader::GridHeader(DBGrid* grid, QWidget* parent) : QHeaderView(Qt::Horizontal, parent), m_grid(grid) {
    setSectionsClickable(true);
    setHighlightSections(false);
    setSortIndicatorShown(false);
    setDefaultAlignment(Qt::AlignCenter);
}

QSize GridHeader::sizeHint() const {
    QStringList titles;
    if (QAbstractItemModel* m = model())
        for (int i = 0; i < count(); ++i)
            titles << (isSectionHidden(i) ? QString() : m->headerData(i, orientation()).toString());
    if (m_hint.isValid() && titles == m_hintTitles && font() == m_hintFont) return m_hint;
    QSize s = QHeaderView::sizeHint();
    if (m_grid->twoLevelTitles()) s.setHeight(s.height() * 2 - 4);
    m_hint = s;
    m_hintTitles = titles;
    m_hintFont = font();
    return s;
}

QSize GridHeader::sectionSizeFromContents(int logical) const {
    // A style sheet may size a header by the widget it styles.
    if (!dynamic_cast<const GridModel*>(model()) || style()->inherits("QStyleSheetStyle"))
        return QHeaderView::sectionSizeFromContents(logical);
    ensurePolished();
    // As the header measures a title: in its font, bold.
    QFont bold = font();
    bold.setBold(true);
    TitleKey key{model()->headerData(logical, orientation()).toString(), bold, style(), isSortIndicatorShown()};
    QHash<TitleKey, QSize>& sizes = measuredTitles();
    if (const auto it = sizes.constFind(key); it != sizes.cend()) return *it;
    const QSize s = QHeaderView::sectionSizeFromContents(logical);
    if (sizes.size() >= 4096) sizes.clear();
    sizes.insert(std::move(key), s);
    return s;
}

void GridHeader::changeEvent(QEvent* e) {
    if (e->type() == QEvent::StyleChange || e->type() == QEvent::FontChange) m_hint = QSize();
    // A style changed in place measures differently under the same pointer.
    if (e->type() == QEvent::StyleChange) measuredTitles().clear();
    QHeaderView::changeEvent(e);
}

void GridHeader::mousePressEvent(QMouseEvent* e) {
    m_modifiers = e->modifiers();
    QHeaderView::mousePressEvent(e);
}

int GridHeader::columnsEnd() const {
    int end = 0;
    for (int i = 0; i < count(); ++i)
        if (!isSectionHidden(i)) end = std::max(end, sectionViewportPosition(i) + sectionSize(i));
    return end;
}

void GridHeader::paintEvent(QPaintEvent* e) {
    QHeaderView::paintEvent(e);
    // The title band ends with the last column, as the footer does: the rest is the grid's ground.
    const int end = columnsEnd();
    if (end >= viewport()->width()) return;
    QPainter p(viewport());
    p.fillRect(QRect(end, 0, viewport()->width() - end, viewport()->height()), m_grid->palette().window());
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logical) const {
    if (!rect.isValid()) return;
    const auto& cols = m_grid->columns();
    if (logical < 0 || logical >= cols.size()) {
        QHeaderView::paintSection(painter, rect, logical);
        return;
    }
    const auto& col = cols[logical];
    const int bar = int(col.title.indexOf(QLatin1Char('|')));
    const bool two = m_grid->twoLevelTitles() && bar >= 0;

    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.section = logical;
    opt.textAlignment = Qt::AlignCenter;
    opt.position = QStyleOptionHeader::Middle;
    opt.selectedPosition = QStyleOptionHeader::NotAdjacent;
    opt.orientation = Qt::Horizontal;
    opt.state |= QStyle::State_Raised;
    if (isEnabled()) opt.state |= QStyle::State_Enabled;
    if (col.sortMarker == DBGrid::Column::Down)
        opt.sortIndicator = QStyleOptionHeader::SortDown;
    else if (col.sortMarker == DBGrid::Column::Up)
        opt.sortIndicator = QStyleOptionHeader::SortUp;

    QRect lower = rect;
    if (two) lower.setTop(rect.top() + rect.height() / 2);
    opt.rect = lower;
    opt.text = two ? col.title.mid(bar + 1) : col.title;
    painter->save();
    style()->drawControl(QStyle::CE_Header, &opt, painter, this);
    painter->restore();
    if (!two) return;

    // The upper part spans the visible neighbours that share it; each section draws its slice.
    const QString top = col.title.left(bar);
    auto sameTop = [&](int visual) {
        const int l = logicalIndex(visual);
        if (l < 0 || l >= cols.size() || isSectionHidden(l)) return false;
        const QString& t = cols[l].title;
        const int b = int(t.indexOf(QLatin1Char('|')));
        return b >= 0 && t.left(b) == top;
    };
    int first = visualIndex(logical), last = first;
    while (first > 0 && sameTop(first - 1))
        --first;
    while (last + 1 < count() && sameTop(last + 1))
        ++last;
    int left = sectionViewportPosition(logicalIndex(first));
    // In the scrolling part the shared caption stays in view beside the frozen columns.
    if (this == m_grid->horizontalHeader() && logical > m_grid->lastFrozenColumn())
        left = std::max(left, m_grid->frozenWidth());
    const int right = sectionViewportPosition(logicalIndex(last)) + sectionSize(logicalIndex(last));
    QRect upper(rect.left(), rect.top(), rect.width(), lower.top() - rect.top());
    QStyleOptionHeader span = opt;
    span.sortIndicator = QStyleOptionHeader::None;
    span.rect = QRect(left, rect.top(), right - left, upper.height());
    span.text = top;
    painter->save();
    painter->setClipRect(upper);
    style()->drawControl(QStyle::CE_Header, &span, painter, this);
    painter->restore();
}

FooterBar::FooterBar(DBGrid* grid) : QWidget(grid), m_grid(grid) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

int FooterBar::rowHeight() const {
    if (m_rowHeight < 0 || !(m_heightFont == font())) {
        m_heightFont = font();
        m_rowHeight = fontMetrics().height() + 6;
    }
    return m_rowHeight;
}

void FooterBar::paintColumn(QPainter& p, int column, int x, int width) {
    const int rows = m_grid->footerRowCount();
    const int h = rowHeight();
    const auto& col = m_grid->columns()[column];
    for (int r = 0; r < rows; ++r) {
        QRect cell(x, r * h, width, h);
        p.fillRect(cell, palette().button());
        p.setPen(palette().mid().color());
        p.drawRect(cell.adjusted(0, 0, -1, -1));
        const auto kind = r == 0 ? col.footerKind : col.footerKind2;
        if (kind == DBGrid::Column::NoFooter) continue;
        Qt::Alignment align = Qt::AlignCenter;
        if (kind == DBGrid::Column::Sum)
            align = (col.alignment ? col.alignment & Qt::AlignHorizontal_Mask : Qt::AlignRight) | Qt::AlignVCenter;
        const QColor text = m_grid->footerTextColor();
        p.setPen(text.isValid() ? text : palette().buttonText().color());
        p.drawText(cell.adjusted(3, 0, -3, 0), int(align), m_grid->footerValue(column, r));
    }
}

void FooterBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    auto* header = m_grid->horizontalHeader();
    const int lastFrozen = m_grid->lastFrozenColumn();
    const int n = int(m_grid->columns().size());
    for (int c = 0; c < n && c < header->count(); ++c) {
        if (header->isSectionHidden(c) || c <= lastFrozen) continue;
        paintColumn(p, c, header->sectionViewportPosition(c), header->sectionSize(c));
    }
    // Frozen columns stay at the left over whatever scrolled beneath them.
    if (lastFrozen >= 0) {
        int x = 0;
        for (int c = 0; c <= lastFrozen && c < header->count(); ++c) {
            if (header->isSectionHidden(c)) continue;
            paintColumn(p, c, x, header->sectionSize(c));
            x += header->sectionSize(c);
        }
    }
}

} // namespace grid
