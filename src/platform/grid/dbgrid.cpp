#include "platform/grid/dbgrid.h"

#include "platform/db/dataset.h"
#include "platform/db/error.h"
#include "platform/db/field.h"
#include "platform/grid/gridfind.h"
#include "platform/grid/gridparts.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/messages.h"
#include "platform/ui/nul_filter.h"

#include <QAbstractItemDelegate>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QScrollBar>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace grid {

namespace {

// The widest value the program generates for a field, or nothing when it generates none.
QString widestGenerated(const QString& fieldName) {
    const QString f = fieldName.toLower();
    // Document numbers: djbh and the source numbers (sqdh, dddh, zhdh…); not the phone fields.
    static const QStringList phones{QStringLiteral("dh"), QStringLiteral("lxdh"), QStringLiteral("wldwdh")};
    if (f.endsWith(QLatin1String("djbh")) || (f.endsWith(QLatin1String("dh")) && !phones.contains(f)))
        return QStringLiteral("WW00000000000"); // code, yymmdd and a counter past a day's 9,999th
    // The times of entry, audit and void carry the time of day; the other dates do not.
    static const QStringList stamps{QStringLiteral("czrq"), QStringLiteral("shrq"), QStringLiteral("zfrq")};
    if (stamps.contains(f)) return QStringLiteral("0000-00-00 00:00:00");
    if (f.endsWith(QLatin1String("rq"))) return QStringLiteral("0000-00-00");
    // Base-data numbers: a prefix and a six-digit counter; operators are staff.
    if (f == QLatin1String("spbh")) return QStringLiteral("SP000000");
    if (f == QLatin1String("rybh") || f == QLatin1String("czybh")) return QStringLiteral("RY000000");
    if (f == QLatin1String("ckbh")) return QStringLiteral("CK000000");
    if (f == QLatin1String("wldwbh")) return QStringLiteral("WW000000");
    return {};
}
QString generatedField(const DBGrid::Column& c) { return c.generatedAs.isEmpty() ? c.fieldName : c.generatedAs; }

const QString kLayoutMagic = QStringLiteral("invfree-grid-layout 1");

// A text cell takes no more characters than its field holds, and no NUL, as the edit boxes do.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(DBGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
        auto* e = qobject_cast<QLineEdit*>(w);
        if (!e || !m_grid->isTextColumn(index.column())) return w;
        if (const int size = m_grid->textLimit(index.column()); size > 0) e->setMaxLength(size);
        ui::dropNuls(e);
        return w;
    }

private:
    DBGrid* m_grid;
};

// Moving the current cell opens no editor in these grids; Qt would still prepare a cell's
// look to ask the delegate, on every move.
bool opensOnMove(const QAbstractItemView& view, QAbstractItemView::EditTrigger trigger) {
    return trigger != QAbstractItemView::CurrentChanged || (view.editTriggers() & trigger);
}

// A scroll of one pixel uncovers a strip one pixel wide, across which the view draws the grid
// lines with no length, so they are not drawn at all; the strip is repainted two pixels wide.
void repaintThinStrip(QTableView& view, int dx, int dy) {
    if (!view.showGrid()) return;
    QWidget* vp = view.viewport();
    if (dy == 1 || dy == -1) vp->update(0, dy > 0 ? 0 : vp->height() - 2, vp->width(), 2);
    if (dx == 1 || dx == -1) vp->update(dx > 0 ? 0 : vp->width() - 2, 0, 2, vp->height());
}

// The frozen columns' view; the grid asks it whether a cell is being edited there.
class FrozenView : public QTableView {
public:
    using QTableView::QTableView;
    bool editing() const { return state() == EditingState; }
    bool idle() const { return state() == NoState; }
    // Takes the grid's vertical scroll without telling its scroll bar's listeners: the one of
    // them with work to do is its own scroll, done here; the others look for the item under
    // a pointer that is not over this part.
    void follow(int value) {
        QScrollBar* bar = verticalScrollBar();
        if (bar->value() == value && m_shown == value) return;
        {
            const QSignalBlocker quiet(bar);
            bar->setValue(value);
        }
        scrollContentsBy(0, 0);
    }
    std::function<void()> onDblClick; // the grid's dblClick

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override {
        return opensOnMove(*this, trigger) && QTableView::edit(index, trigger, event);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        QTableView::mouseDoubleClickEvent(e);
        if (e->button() == Qt::LeftButton && onDblClick) onDblClick();
    }
    void verticalScrollbarValueChanged(int value) override {
        if (viewport()->underMouse()) QTableView::verticalScrollbarValueChanged(value);
    }
    // The pixels move from where they were last put, whichever way the scroll bar got its value.
    void scrollContentsBy(int dx, int) override {
        const int value = verticalScrollBar()->value();
        const int dy = std::exchange(m_shown, value) - value;
        QTableView::scrollContentsBy(dx, dy);
        repaintThinStrip(*this, dx, dy);
    }

private:
    int m_shown = 0; // the vertical scroll the pixels show
};
} // namespace

DBGrid::DBGrid(QWidget* parent) : QTableView(parent) {
    m_model = new GridModel(this);
    m_header = new GridHeader(this, this);
    setHorizontalHeader(m_header);
    setModel(m_model);
    setItemDelegate(new CellDelegate(this));
    setSelectionMode(QAbstractItemView::NoSelection);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    m_header->setSectionsMovable(true);
    m_header->setMinimumSectionSize(8);

    auto* frozen = new FrozenView(this);
    frozen->onDblClick = [this] { emit dblClick(); };
    m_frozen = frozen;
    m_frozenHeader = new GridHeader(this, m_frozen);
    m_frozen->setHorizontalHeader(m_frozenHeader);
    m_frozen->setModel(m_model);
    m_frozen->setItemDelegate(new CellDelegate(this));
    m_frozen->setSelectionModel(selectionModel());
    m_frozen->setFocusPolicy(Qt::NoFocus);
    // The grid scrolls to the current row and the frozen part follows its scroll bar.
    m_frozen->setAutoScroll(false);
    m_frozen->setSelectionMode(QAbstractItemView::NoSelection);
    m_frozen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_frozen->setWordWrap(false);
    m_frozen->verticalHeader()->hide();
    m_frozen->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_frozen->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_frozen->setFrameShape(QFrame::NoFrame);
    m_frozenHeader->setMinimumSectionSize(8);
    viewport()->stackUnder(m_frozen);
    m_frozen->hide();

    m_footer = new FooterBar(this);
    m_footer->raise();
    // One footer look in every grid: centred captions, blue, bold.
    setFooterStyle(Qt::blue, true);

    connect(m_header, &QHeaderView::sectionResized, this, &DBGrid::sectionResized);
    connect(m_header, &QHeaderView::sectionMoved, this, &DBGrid::sectionMoved);
    // The frozen titles cover the main ones, so widening a frozen column happens there.
    connect(m_frozenHeader, &QHeaderView::sectionResized, this, [this](int logical, int, int newSize) {
        if (!m_applying && logical >= 0 && logical < m_columns.size() && newSize > 0 &&
            !m_frozen->isColumnHidden(logical))
            setColumnWidth(logical, newSize);
    });
    connect(m_header, &QHeaderView::sectionClicked, this,
            [this](int c) { clickTitle(c, m_header->lastModifiers()); });
    connect(m_frozenHeader, &QHeaderView::sectionClicked, this,
            [this](int c) { clickTitle(c, m_frozenHeader->lastModifiers()); });
    connect(m_header, &QHeaderView::geometriesChanged, this, [this] { updateFrozenGeometry(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_footer, qOverload<>(&QWidget::update));
    // Shared upper captions are re-centred on every scroll, so a blitted header would be stale.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (twoLevelTitles()) m_header->viewport()->update();
    });
    // The grid's own scroll bar moves the frozen part from scrollContentsBy, and the view's
    // look for the item under the pointer runs from there too: one listener on the bar.
    connect(m_frozen->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
    m_pointerCheckInScroll = disconnect(verticalScrollBar(), SIGNAL(valueChanged(int)), this,
                                        SLOT(verticalScrollbarValueChanged(int)));
    connect(m_frozen, &QAbstractItemView::doubleClicked, this, &QAbstractItemView::doubleClicked);
    m_frozen->viewport()->installEventFilter(this);
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { applyFrozen(); });
    // Any change of where cells lie within the sections (see refilled).
    for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
        connect(h, &QHeaderView::sectionResized, this, [this] { ++m_sections; });
        connect(h, &QHeaderView::sectionMoved, this, [this] { ++m_sections; });
        connect(h, &QHeaderView::sectionCountChanged, this, [this] { ++m_sections; });
    }
}

DBGrid::~DBGrid() {
    // The model and the headers read the column list, which dies before the child widgets.
    if (m_ds) disconnect(m_ds, nullptr, this, nullptr);
    m_header->disconnect(this);
    // Its viewport has events while it dies, when the frozen part is no longer a view.
    m_frozen->viewport()->removeEventFilter(this);
    delete m_frozen;
    m_frozen = nullptr;
    delete m_footer;
    m_footer = nullptr;
    // Deleted, not first taken off the views: they let go of a model that dies by themselves,
    // without the connections a model set in its place would make for views that die next.
    delete m_model;
    m_model = nullptr;
}

void DBGrid::setDataSet(db::DataSet* ds) {
    if (m_ds) disconnect(m_ds, nullptr, this, nullptr);
    m_ds = ds;
    if (ds) {
        if (m_columns.isEmpty() || m_autoColumns) {
            m_autoColumns = true;
            fillColumnsFromFields();
        }
        connect(ds, &db::DataSet::currentChanged, this, &DBGrid::datasetCurrentChanged);
        // Before the model's own reset handler, so it reads the new column list.
        connect(ds, &db::DataSet::reset, this, &DBGrid::datasetReset);
    }
    m_model->setDataSet(ds);
    footerDirty();
    applyFrozen();
}

db::DataSet* DBGrid::dataSet() const { return m_ds; }

// Without a column list the grid shows every field under its label.
void DBGrid::fillColumnsFromFields() {
    m_columns.clear();
    m_sortOrder.clear();
    if (!m_ds) return;
    for (int i = 0; i < m_ds->fieldCount(); ++i) {
        const auto& def = m_ds->fieldDef(i);
        Column c;
        c.fieldName = def.name;
        c.title = def.displayLabel.isEmpty() ? def.name : def.displayLabel;
        m_columns << c;
    }
}

// A query opened after it was handed to the grid only now knows its fields.
void DBGrid::datasetReset() {
    if (!m_autoColumns || !m_ds || m_ds->fieldCount() == 0) return;
    QStringList now;
    for (const auto& c : std::as_const(m_columns))
        now << c.fieldName;
    if (now != m_ds->fieldNames()) fillColumnsFromFields();
}

QVector<DBGrid::Column>& DBGrid::columns() { return m_columns; }
const QVector<DBGrid::Column>& DBGrid::columns() const { return m_columns; }

int DBGrid::columnIndex(const QString& fieldName) const {
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].fieldName.compare(fieldName, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

DBGrid::Column* DBGrid::columnByField(const QString& fieldName) {
    const int i = columnIndex(fieldName);
    return i < 0 ? nullptr : &m_columns[i];
}

void DBGrid::setColumns(const QVector<Column>& columns) {
    m_autoColumns = false;
    m_columns = columns;
    m_sortOrder.clear();
    for (const auto& c : m_columns)
        if (c.sortMarker != Column::None) m_sortOrder << c.fieldName;
    scaleDefaultWidths();
    applyColumns();
}

DBGrid::Column& DBGrid::addColumn(const QString& fieldName, const QString& title, int width) {
    Column c;
    c.fieldName = fieldName;
    c.title = title.isEmpty() ? fieldName : title;
    c.declaredWidth = width;
    c.width = fittedWidth(c);
    if (m_autoColumns) {
        m_autoColumns = false;
        m_columns.clear();
        m_sortOrder.clear();
    }
    m_columns << c;
    applyColumns();
    return m_columns.last();
}

void DBGrid::updateColumns() { applyColumns(); }

int defaultColumnWidth(const QString& fieldName, int width, const QFontMetrics& fm) {
    if (width <= 0) return width;
    const int digit = fm.horizontalAdvance(QLatin1Char('0'));
    const int scaled = digit > 0 ? (width * digit + 6) / 7 : width;
    const QString widest = widestGenerated(fieldName);
    if (widest.isEmpty()) return scaled;
    // The cell's text margins and its grid line. A generated field has this one width in every
    // grid, whatever width its window was drawn with.
    const int margin = 2 * (QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 1;
    // The rounded advance can fall half a pixel short of the laid-out text, which then elides.
    return fm.horizontalAdvance(widest) + 1 + margin;
}

int DBGrid::fittedWidth(const Column& c) const {
    // Unscaled grids keep their widths but for the generated fields, whose width is one.
    const QString field = generatedField(c);
    if (!m_scaleWidths && widestGenerated(field).isEmpty()) return c.declaredWidth;
    return defaultColumnWidth(field, c.declaredWidth, QFontMetrics(font()));
}

void DBGrid::scaleDefaultWidths() {
    for (auto& c : m_columns) {
        c.declaredWidth = c.width;
        c.width = fittedWidth(c);
    }
}

void DBGrid::applyColumns() {
    // Sort markers follow the columns by field name.
    QStringList kept;
    for (const QString& f : std::as_const(m_sortOrder)) {
        const int i = columnIndex(f);
        if (i >= 0 && m_columns[i].sortMarker != Column::None) kept << f;
    }
    for (const auto& c : std::as_const(m_columns))
        if (c.sortMarker != Column::None && !kept.contains(c.fieldName, Qt::CaseInsensitive)) kept << c.fieldName;
    m_sortOrder = kept;
    m_model->resetAll(); // applyFrozen runs on the reset
    m_header->updateGeometry();
    updateGeometries();
}

// After any reset the headers forget sizes and hidden sections; put them back.
void DBGrid::applyFrozen() {
    if (m_applying) return;
    m_applying = true;
    ++m_sections; // sections hidden and shown below, some perhaps of no width
    // An untitled column takes its field's label once the dataset knows its fields.
    if (m_ds) {
        for (auto& c : m_columns) {
            if (!c.title.isEmpty()) continue;
            const int f = m_ds->fieldIndex(c.fieldName);
            if (f >= 0)
                c.title = m_ds->fieldDef(f).displayLabel.isEmpty() ? c.fieldName : m_ds->fieldDef(f).displayLabel;
        }
    }
    const int n = int(m_columns.size());
    const int lastFrozen = lastFrozenColumn();
    for (int c = 0; c < n && c < m_model->columnCount(); ++c) {
        const auto& col = m_columns[c];
        setColumnHidden(c, !col.visible);
        setColumnWidth(c, col.width);
        m_frozen->setColumnHidden(c, !col.visible || c > lastFrozen);
        m_frozen->setColumnWidth(c, col.width);
    }
    m_frozen->setVisible(lastFrozen >= 0);
    m_applying = false;
    updateFrozenGeometry();
    m_footer->update();
    m_header->viewport()->update();
    m_frozenHeader->viewport()->update();
    // Columns changed, not the row: windows that follow the row are not told again.
    if (m_ds && m_ds->currentRow() >= 0 && !m_syncing) syncCurrent(m_ds->currentRow());
}

bool DBGrid::refillsInPlace() const {
    return state() != EditingState && !static_cast<const FrozenView*>(m_frozen)->editing() && !m_applying;
}

void DBGrid::refilled(bool currentStays) {
    // The footer was asked to repaint with the rows (footerDirty).
    if (currentStays) {
        // The rows were all repainted; a cell already in full view would not move. The last
        // refill found it so and nothing that decides it has changed since: it still is.
        if (!hasAutoScroll()) return;
        const QModelIndex cell = currentIndex();
        InViewKey key;
        const bool keyed = inViewKey(cell, &key);
        if (keyed && m_inView.row >= 0 && key == m_inView) return;
        m_inView = {};
        if (!inFullView(cell))
            scrollTo(cell);
        else if (keyed)
            m_inView = key;
        return;
    }
    if (m_ds && m_ds->currentRow() >= 0 && !m_syncing) syncCurrent(m_ds->currentRow());
}

// Whole in the viewport, above the footer and, unless frozen, clear of the frozen columns;
// for a frozen cell the column under the frozen part's edge counts, as scrollTo takes it.
bool DBGrid::inFullView(const QModelIndex& index) const {
    if (!index.isValid() || verticalScrollMode() != ScrollPerPixel || horizontalScrollMode() != ScrollPerPixel)
        return false;
    const bool frozen = index.column() <= lastFrozenColumn();
    const int col = frozen ? std::max(0, columnAt(frozenWidth())) : index.column();
    if (isRowHidden(index.row()) || isColumnHidden(col)) return false;
    const int y = rowViewportPosition(index.row());
    const int x = columnViewportPosition(col);
    if (y < 0 || y + rowHeight(index.row()) > viewport()->height() - footerHeight()) return false;
    if (x < (frozen ? 0 : frozenWidth()) || x + columnWidth(col) > viewport()->width()) return false;
    return true;
}

bool DBGrid::inViewKey(const QModelIndex& index, InViewKey* key) const {
    if (!index.isValid()) return false;
    quint64 frozen = 0;
    int seen = 0;
    for (int c = 0; c < m_columns.size() && seen < m_frozenCols; ++c) {
        if (!m_columns[c].visible) continue;
        if (c >= 64) return false;
        frozen |= quint64(1) << c;
        ++seen;
    }
    const QHeaderView* down = verticalHeader();
    const QHeaderView* across = horizontalHeader();
    // The lengths first: they lay out what the headers still have pending.
    key->vLength = down->length();
    key->hLength = across->length();
    key->row = index.row();
    key->column = index.column();
    key->vValue = verticalScrollBar()->value();
    key->hValue = horizontalScrollBar()->value();
    key->vOffset = down->offset();
    key->hOffset = across->offset();
    key->vHidden = down->hiddenSectionCount();
    key->hHidden = across->hiddenSectionCount();
    key->footer = footerHeight();
    key->modes = int(verticalScrollMode()) | int(horizontalScrollMode()) << 1 | int(layoutDirection()) << 2;
    key->viewport = viewport()->size();
    key->frozen = frozen;
    key->sections = m_sections;
    return true;
}

int DBGrid::firstShownColumn() const {
    int col = 0;
    while (col < m_columns.size() && isColumnHidden(col))
        ++col;
    return col;
}

int DBGrid::lastFrozenColumn() const {
    if (m_frozenCols <= 0) return -1;
    int seen = 0;
    int last = -1;
    for (int c = 0; c < m_columns.size() && seen < m_frozenCols; ++c) {
        if (!m_columns[c].visible) continue;
        ++seen;
        last = c;
    }
    return last;
}

int DBGrid::frozenWidth() const {
    const int last = lastFrozenColumn();
    int w = 0;
    for (int c = 0; c <= last; ++c)
        if (m_columns[c].visible) w += columnWidth(c);
    return w;
}

int DBGrid::frozenCols() const { return m_frozenCols; }

void DBGrid::setFrozenCols(int n) {
    m_frozenCols = std::max(0, n);
    applyColumns();
}

bool DBGrid::isReadOnly() const { return m_readOnly; }

void DBGrid::setReadOnly(bool readOnly) {
    m_readOnly = readOnly;
    const auto triggers = readOnly ? QAbstractItemView::NoEditTriggers
                                   : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                         QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked;
    setEditTriggers(triggers);
    m_frozen->setEditTriggers(triggers);
}

void DBGrid::setRowColorHook(std::function<QColor(const db::DataSet&, int)> hook) {
    m_rowColor = std::move(hook);
    viewport()->update();
    m_frozen->viewport()->update();
}

bool DBGrid::twoLevelTitles() const {
    for (const auto& c : m_columns)
        if (c.visible && c.title.contains(QLatin1Char('|'))) return true;
    return false;
}

QTableView* DBGrid::frozenView() const { return m_frozen; }

// ---- sort markers ------------------------------------------------------------

QList<int> DBGrid::sortMarkedColumns() const {
    QList<int> out;
    for (const QString& f : m_sortOrder) {
        const int i = columnIndex(f);
        if (i >= 0 && m_columns[i].sortMarker != Column::None) out << i;
    }
    return out;
}

void DBGrid::clearSortMarkers() {
    for (auto& c : m_columns)
        c.sortMarker = Column::None;
    m_sortOrder.clear();
    m_header->viewport()->update();
    m_frozenHeader->viewport()->update();
}

void DBGrid::clickTitle(int column, Qt::KeyboardModifiers modifiers) {
    if (column < 0 || column >= m_columns.size()) return;
    Column& col = m_columns[column];
    const auto next = col.sortMarker == Column::Down ? Column::Up : Column::Down;
    if (modifiers & Qt::ControlModifier) {
        if (col.sortMarker == Column::None) m_sortOrder << col.fieldName;
        col.sortMarker = next;
    } else {
        for (int i = 0; i < m_columns.size(); ++i)
            if (i != column) m_columns[i].sortMarker = Column::None;
        col.sortMarker = next;
        m_sortOrder = QStringList{col.fieldName};
    }
    m_header->viewport()->update();
    m_frozenHeader->viewport()->update();
    emit titleClick(column);
}

// ---- current row -------------------------------------------------------------

void DBGrid::datasetCurrentChanged(int row) {
    if (m_syncing) return;
    syncCurrent(row);
    emit currentRowChanged(row);
}

// The view's current cell follows the dataset's row.
void DBGrid::syncCurrent(int row) {
    m_syncing = true;
    const QModelIndex from = currentIndex();
    QModelIndex to;
    if (row >= 0 && row < m_model->rowCount()) {
        int col = from.isValid() ? from.column() : -1;
        if (col < 0 || isColumnHidden(col)) col = firstShownColumn();
        if (col < m_model->columnCount()) to = m_model->index(row, col);
    }
    if (to.isValid() && to == from && m_model->currentRow() == row) {
        // Where it was, lit as it was.
    } else if (to.isValid() && movesQuietly(from, to)) {
        moveCurrentQuietly(to);
    } else {
        m_model->currentMoved(row);
        if (to.isValid()) selectionModel()->setCurrentIndex(to, QItemSelectionModel::NoUpdate);
    }
    m_syncing = false;
}

// A move down the same column with nothing open, dragged or read aloud: of all the views and
// headers told of a new current cell, only the grid has something to do (scroll to it and light
// its row), and it does that itself. Anything else goes through the views as always.
bool DBGrid::movesQuietly(const QModelIndex& from, const QModelIndex& to) const {
    if (!from.isValid() || from.column() != to.column() || from.row() == to.row()) return false;
    if (!isVisible() || state() != NoState || !static_cast<const FrozenView*>(m_frozen)->idle()) return false;
    if ((editTriggers() | m_frozen->editTriggers()) & CurrentChanged) return false;
    if (!verticalHeader()->isHidden() || !m_frozen->verticalHeader()->isHidden()) return false;
    return !QAccessible::isActive();
}

void DBGrid::moveCurrentQuietly(const QModelIndex& to) {
    {
        const QSignalBlocker quiet(selectionModel());
        selectionModel()->setCurrentIndex(to, QItemSelectionModel::NoUpdate);
    }
    m_uncoveredRepainted = false;
    if (hasAutoScroll() && !scrollToRowAlone(to)) scrollTo(to);
    // After the scroll, so both rows are repainted where they now are.
    m_model->currentMoved(to.row(), !std::exchange(m_uncoveredRepainted, false));
    const bool typed = to.flags() & Qt::ItemIsEditable;
    setAttribute(Qt::WA_InputMethodEnabled, typed);
    m_frozen->setAttribute(Qt::WA_InputMethodEnabled, typed);
}

// scrollTo for a cell whose column already shows where scrollTo would leave it: only the row
// may scroll, to the value scrollTo's steps come to, worked out from the row's place and set
// once. The cell's row is repainted by the caller. False, with nothing done, for any other cell.
bool DBGrid::scrollToRowAlone(const QModelIndex& index) {
    if (verticalScrollMode() != ScrollPerPixel || horizontalScrollMode() != ScrollPerPixel || isRightToLeft())
        return false;
    executeDelayedItemsLayout();
    const int row = index.row();
    const bool frozen = index.column() <= lastFrozenColumn();
    const int fw = frozenWidth();
    // The column scrollTo hands the view: a frozen cell's row is shown through the column at the edge.
    const int col = frozen ? columnAt(fw) : index.column();
    if (col < 0 || isRowHidden(row) || isColumnHidden(col) || isColumnHidden(index.column())) return false;
    const QHeaderView* across = horizontalHeader();
    const int x = across->sectionPosition(col) - across->offset();
    const int width = across->sectionSize(col);
    if (x < (frozen ? 0 : fw) || x + width > viewport()->width()) return false;
    const QHeaderView* down = verticalHeader();
    QScrollBar* bar = verticalScrollBar();
    const int off = bar->value();
    const int line = showGrid() ? 1 : 0; // the view's cell rectangles leave out the grid line
    const int rh = down->sectionSize(row);
    // A cell as thin as the grid line has no rectangle to keep clear of the footer.
    if (down->offset() != off || rh <= line || columnWidth(index.column()) <= line) return false;
    const int pos = down->sectionPosition(row);
    const int height = viewport()->height();
    const int fh = footerHeight();
    const int limit = height - fh;
    const int lo = bar->minimum(), hi = bar->maximum();
    int v = off;
    // The view's step; scrollTo's step over the footer before it only saves a scroll.
    if (pos - v < 0 || rh > height)
        v = std::clamp(pos, lo, hi);
    else if (pos - v + rh > height)
        v = std::clamp(pos - height + rh, lo, hi);
    // Clear of the footer.
    const int bottom = pos - v + rh - line - 1;
    if (fh > 0 && bottom > limit) v = std::clamp(v + bottom - limit + 1, lo, hi);
    if (v != off) bar->setValue(v);
    return true;
}

void DBGrid::repaintRows(int first, int last, bool cellsToo) {
    for (QTableView* v : {static_cast<QTableView*>(this), m_frozen}) {
        if (!v->isVisible() || (v == this && !cellsToo)) continue;
        QWidget* vp = v->viewport();
        const int y = v->rowViewportPosition(first);
        const int h = v->rowViewportPosition(last) + v->rowHeight(last) - y;
        if (h > 0 && y + h > 0 && y < vp->height()) vp->update(0, y, vp->width(), h);
    }
}

void DBGrid::repaintCells() {
    for (QTableView* v : {static_cast<QTableView*>(this), m_frozen})
        if (v->isVisible()) v->viewport()->update();
}

bool DBGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    return opensOnMove(*this, trigger) && QTableView::edit(index, trigger, event);
}

void DBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (m_syncing || !current.isValid() || !m_ds) return;
    if (current.row() == previous.row() && previous.isValid()) return;
    const int old = m_ds->currentRow();
    m_syncing = true;
    try {
        m_ds->moveTo(current.row());
    } catch (const db::Abort&) {
    } catch (const db::Error& e) {
        ui::info(e.text(), this);
    }
    m_syncing = false;
    const int now = m_ds->currentRow();
    m_model->currentMoved(now);
    if (now != current.row() && now >= 0 && now < m_model->rowCount()) {
        m_syncing = true;
        selectionModel()->setCurrentIndex(m_model->index(now, current.column()), QItemSelectionModel::NoUpdate);
        m_syncing = false;
    }
    if (old != now) emit currentRowChanged(now);
}

// ---- editing -----------------------------------------------------------------

bool DBGrid::editCell(int row, int column, const QVariant& value) {
    if (!m_ds || m_readOnly || column < 0 || column >= m_columns.size() || m_columns[column].readOnly)
        return false;
    const int f = m_model->fieldOf(column);
    if (f < 0) return false;
    try {
        if (m_ds->currentRow() != row) m_ds->moveTo(row);
        if (m_ds->currentRow() != row) return false;
        const bool wasEditing = m_ds->state() == db::DataSet::State::Edit ||
                                m_ds->state() == db::DataSet::State::Insert;
        if (!wasEditing) m_ds->edit();
        try {
            m_ds->setCurrentValue(f, value);
            m_ds->post();
        } catch (...) {
            // A row the window was already editing (a new line, say) is not ours to drop.
            if (!wasEditing) m_ds->cancel();
            throw;
        }
    } catch (const db::Abort&) {
        m_editRefused = true;
        return false;
    } catch (const db::Error& e) {
        m_editRefused = true;
        ui::info(e.text(), this);
        return false;
    }
    return true;
}

bool DBGrid::isTextColumn(int column) const {
    const int f = m_model->fieldOf(column);
    return m_ds && f >= 0 && m_ds->fieldDef(f).type == db::FieldType::Text;
}

int DBGrid::textLimit(int column) const {
    return isTextColumn(column) ? std::max(m_ds->fieldDef(m_model->fieldOf(column)).size, 0) : 0;
}

void DBGrid::commitData(QWidget* editor) {
    // The editor's own cell: a key such as Down has already made the next one current. A line
    // editor widens with a long text over the next cells, from the side the text starts on.
    QModelIndex cell;
    if (editor) {
        const QRect r = editor->geometry();
        cell = indexAt(QPoint(isRightToLeft() ? r.right() - 1 : r.left() + 1, r.center().y()));
    }
    if (!cell.isValid()) cell = currentIndex();
    const bool refusedBefore = m_editRefused;
    m_editRefused = false;
    QTableView::commitData(editor);
    if (m_editRefused && cell.isValid()) m_reopen = cell;
    m_editRefused = m_editRefused || refusedBefore;
}

void DBGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (!m_reopen.isValid()) {
        QTableView::closeEditor(editor, hint);
        return;
    }
    // The message box may already have closed this editor on losing the focus.
    if (editor && editor->isVisible()) QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    const QModelIndex cell = m_reopen;
    m_reopen = QPersistentModelIndex();
    if (!cell.isValid() || m_readOnly) return;
    m_syncing = true;
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
    m_syncing = false;
    setFocus(Qt::OtherFocusReason);
    edit(cell);
    // A click on another cell refuses the value as its focus change closes the editor, before
    // the press itself arrives; that press must not move the user off the cell again.
    m_heldAfterRefusal = true;
    QTimer::singleShot(0, this, [this] { m_heldAfterRefusal = false; });
}

bool DBGrid::holdsPress(QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
        // A message box may have taken the release of the press last swallowed.
        m_pressSwallowed = false;
        if (!m_heldAfterRefusal) return false;
        m_heldAfterRefusal = false;
        m_pressSwallowed = true;
    } else if (e->type() == QEvent::MouseButtonRelease) {
        if (!m_pressSwallowed) return false;
        m_pressSwallowed = false;
    } else {
        return false;
    }
    e->accept();
    return true;
}

void DBGrid::mousePressEvent(QMouseEvent* e) {
    if (!holdsPress(e)) QTableView::mousePressEvent(e);
}

void DBGrid::mouseReleaseEvent(QMouseEvent* e) {
    if (!holdsPress(e)) QTableView::mouseReleaseEvent(e);
}

void DBGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    QTableView::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton) emit dblClick();
}

bool DBGrid::eventFilter(QObject* watched, QEvent* e) {
    if (m_frozen && watched == m_frozen->viewport() && holdsPress(e)) return true;
    return QTableView::eventFilter(watched, e);
}

bool DBGrid::commitEditing() {
    m_editRefused = false;
    for (QTableView* v : {static_cast<QTableView*>(this), m_frozen}) {
        if (!v) continue;
        // An open cell editor is a visible child of the view's viewport.
        for (QWidget* editor : v->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!editor->isVisible()) continue;
            QAbstractItemDelegate* delegate = v->itemDelegateForIndex(v->currentIndex());
            if (!delegate) continue;
            emit delegate->commitData(editor);
            emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
    return !m_editRefused;
}

// ---- footers -----------------------------------------------------------------

void DBGrid::footerDirty() {
    m_footerDirty = true;
    if (m_footer) m_footer->update();
}

void DBGrid::setEmptySumsBlank(bool blank) {
    m_emptySumsBlank = blank;
    footerDirty();
}

void DBGrid::setFooterVisible(bool visible) {
    m_footerVisible = visible;
    updateGeometries();
}

bool DBGrid::footerVisible() const { return m_footerVisible; }

void DBGrid::setFooterStyle(const QColor& textColor, bool bold) {
    m_footerColor = textColor;
    QFont f = font();
    f.setBold(bold);
    m_footer->setFont(f);
    updateGeometries();
}

QColor DBGrid::footerTextColor() const { return m_footerColor; }

QFont DBGrid::footerFont() const { return m_footer->font(); }

void DBGrid::setTitleStyle(const QColor& background, const QColor& textColor) {
    for (QHeaderView* h : {static_cast<QHeaderView*>(m_header), static_cast<QHeaderView*>(m_frozenHeader)}) {
        QPalette pal = palette();
        if (background.isValid()) {
            pal.setColor(QPalette::Button, background);
            pal.setColor(QPalette::Window, background);
        }
        if (textColor.isValid()) pal.setColor(QPalette::ButtonText, textColor);
        h->setPalette(pal);
        h->viewport()->update();
    }
}

int DBGrid::footerRowCount() const {
    int rows = 0;
    for (const auto& c : m_columns) {
        if (c.footerKind2 != Column::NoFooter) return 2;
        if (c.footerKind != Column::NoFooter) rows = 1;
    }
    return rows;
}

int DBGrid::footerHeight() const {
    return m_footerVisible && m_footer ? footerRowCount() * m_footer->rowHeight() : 0;
}

void DBGrid::computeFooters() const {
    for (auto& cache : m_footerCache)
        cache = QVector<QVariant>(m_columns.size());
    for (int i = 0; i < m_columns.size(); ++i) {
        const auto& c = m_columns[i];
        const Column::FooterKind kinds[2] = {c.footerKind, c.footerKind2};
        for (int r = 0; r < 2; ++r) {
            if (kinds[r] == Column::Count)
                m_footerCache[r][i] = m_ds && m_ds->active() ? m_ds->recordCount() : 0;
            else if (kinds[r] == Column::Sum)
                m_footerCache[r][i] = m_emptySumsBlank && (!m_ds || !m_ds->active() || m_ds->recordCount() == 0)
                                          ? QVariant()
                                      : m_ds && m_ds->active() ? QVariant(m_ds->sum(c.fieldName))
                                                               : QVariant(0.0);
        }
    }
    m_footerDirty = false;
}

QVariant DBGrid::footerNumber(int column, int footerRow) const {
    if (column < 0 || column >= m_columns.size() || footerRow < 0 || footerRow > 1) return {};
    if (m_footerDirty || m_footerCache[footerRow].size() != m_columns.size()) computeFooters();
    return m_footerCache[footerRow][column];
}

QString DBGrid::footerValue(int column, int footerRow) const {
    if (column < 0 || column >= m_columns.size() || footerRow < 0 || footerRow > 1) return {};
    const auto& c = m_columns[column];
    const auto kind = footerRow == 0 ? c.footerKind : c.footerKind2;
    switch (kind) {
    case Column::NoFooter:
        return {};
    case Column::Text:
        return footerRow == 0 ? c.footerText : c.footerText2;
    case Column::Count:
        return QString::number(footerNumber(column, footerRow).toInt());
    case Column::Sum: {
        const QVariant sum = footerNumber(column, footerRow);
        if (!sum.isValid()) return {};
        return db::formatNumber(sum.toDouble(), footerRow == 0 ? c.footerFormat : c.footerFormat2);
    }
    }
    return {};
}

// ---- cells -------------------------------------------------------------------

QString DBGrid::displayText(int row, int column) const { return m_model->displayText(row, column); }
QVariant DBGrid::cellValue(int row, int column) const { return m_model->rawValue(row, column); }

// ---- geometry ------------------------------------------------------------------

void DBGrid::updateGeometries() {
    const int scrolled = verticalScrollBar()->value();
    QTableView::updateGeometries();
    if (!m_footer || !m_frozen) return; // still being built
    verticalScrollBar()->setSingleStep(verticalHeader()->defaultSectionSize());
    // The wheel over the frozen columns steps by rows too, not by lines of text.
    m_frozen->verticalScrollBar()->setSingleStep(verticalHeader()->defaultSectionSize());
    const int fh = footerHeight();
    // The footer lies over the bottom of the cells; the extra scroll range keeps the
    // last rows reachable above it.
    if (fh > 0 && m_model->rowCount() > 0) {
        auto* vsb = verticalScrollBar();
        const int content = m_model->rowCount() * verticalHeader()->defaultSectionSize();
        const int needed = std::max(0, content + fh - viewport()->height());
        if (vsb->maximum() < needed) vsb->setRange(0, needed);
        // The view has cut the scroll to its own range, short of the footer's: a grid scrolled
        // to its end would slip its last rows under the footer.
        if (vsb->value() < scrolled) vsb->setValue(std::min(scrolled, vsb->maximum()));
    }
    if (m_footer) {
        const QRect vg = viewport()->geometry();
        m_footer->setGeometry(vg.left(), vg.bottom() + 1 - fh, vg.width(), fh);
        m_footer->setVisible(fh > 0);
        m_footer->raise();
        m_footer->update();
    }
    updateFrozenGeometry();
}

void DBGrid::updateFrozenGeometry() {
    if (!m_frozen || !m_footer) return;
    const QRect vg = viewport()->geometry();
    const int fh = footerHeight();
    const int hh = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->height();
    m_frozen->horizontalHeader()->setFixedHeight(hh);
    m_frozen->setGeometry(vg.left(), vg.top() - hh, frozenWidth(), vg.height() + hh - fh);
    m_frozen->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

// The cells, then the frozen part, in the one call the grid's scroll bars make.
void DBGrid::scrollContentsBy(int dx, int dy) {
    scrollCells(dx, dy);
    frozenFollows();
    if (dy != 0 && m_pointerCheckInScroll) verticalScrollbarValueChanged(verticalScrollBar()->value());
}

// The frozen part takes the grid's vertical scroll as the grid's cells take it, in the same
// call from the grid's scroll bar.
void DBGrid::frozenFollows() {
    if (!m_frozen) return;
    const int value = verticalScrollBar()->value();
    // The frozen part lays out after the grid: its stale range must not pull the grid back.
    QScrollBar* frozen = m_frozen->verticalScrollBar();
    if (frozen->maximum() < value) frozen->setMaximum(value);
    // Under the pointer the view looks for the item that comes under it.
    if (m_frozen->viewport()->underMouse())
        frozen->setValue(value);
    else
        static_cast<FrozenView*>(m_frozen)->follow(value);
}

// With the frozen part or the footer over the cells, Qt cannot move the cells' pixels on a
// scroll up or down: it repaints what the parts over them leave uncovered, working that out
// from each of them at every scroll. Here that is one rectangle, right of the frozen part and
// above the footer; anything else (a cell editor inside, another shape) scrolls as Qt does.
void DBGrid::scrollCells(int dx, int dy) {
    QWidget* vp = viewport();
    const bool frozenOver = m_frozen && m_frozen->isVisible() && m_frozen->width() > 0;
    const bool footerOver = m_footer && m_footer->isVisible() && m_footer->height() > 0;
    bool own = dx == 0 && dy != 0 && (frozenOver || footerOver) && verticalScrollMode() == ScrollPerPixel &&
               vp->isVisible() && vp->updatesEnabled();
    for (const QObject* o : vp->children())
        own = own && !o->isWidgetType();
    const QRect area = vp->rect();
    QRect uncovered = area;
    int frozenBottom = area.bottom();
    if (own && frozenOver) {
        // A strip down the left side from the top.
        const QRect f = m_frozen->viewport()->geometry().translated(m_frozen->pos() - vp->pos());
        own = f.left() <= area.left() && f.top() <= area.top() && f.right() < area.right();
        uncovered.setLeft(f.right() + 1);
        frozenBottom = f.bottom();
    }
    if (own && footerOver) {
        // A strip across the bottom.
        const QRect f = m_footer->geometry().translated(-vp->pos());
        own = f.left() <= area.left() && f.right() >= area.right() && f.top() > area.top() &&
              f.bottom() >= area.bottom();
        uncovered.setBottom(f.top() - 1);
    }
    // The frozen strip reaches down to the footer, or to the bottom.
    if (own && frozenOver) own = frozenBottom >= uncovered.bottom();
    if (!own) {
        QTableView::scrollContentsBy(dx, dy);
        repaintThinStrip(*this, dx, dy);
        return;
    }
    QTableView::scrollContentsBy(0, 0); // what the view does on any scroll but moving pixels
    verticalHeader()->setOffset(verticalScrollBar()->value());
    vp->update(uncovered);
    m_uncoveredRepainted = true;
    // The view's own: the top grid line is drawn with the cells when there are no titles.
    if (showGrid() && dy > 0 && horizontalHeader()->isHidden()) vp->update(0, dy, vp->width(), dy);
}

// Qt looks for the item that a scroll brings under a pointer resting on the cells; with the
// pointer elsewhere there is none (and no more rows to fetch: the model has them all).
void DBGrid::verticalScrollbarValueChanged(int value) {
    if (viewport()->underMouse()) QTableView::verticalScrollbarValueChanged(value);
}

void DBGrid::resizeEvent(QResizeEvent* e) {
    QTableView::resizeEvent(e);
    updateGeometries();
}

void DBGrid::sectionResized(int logical, int, int newSize) {
    if (m_applying || logical < 0 || logical >= m_columns.size()) return;
    if (!isColumnHidden(logical) && newSize > 0) m_columns[logical].width = newSize;
    m_frozen->setColumnWidth(logical, newSize);
    updateFrozenGeometry();
    m_footer->update();
}

void DBGrid::sectionMoved(int, int oldVisual, int newVisual) {
    if (m_applying) return;
    // The column list is the order; the header goes back to the identity mapping.
    m_applying = true;
    m_header->moveSection(newVisual, oldVisual);
    m_applying = false;
    if (oldVisual < 0 || newVisual < 0 || oldVisual >= m_columns.size() || newVisual >= m_columns.size()) return;
    m_columns.move(oldVisual, newVisual);
    applyColumns();
}

void DBGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid()) return;
    // Rows just added are laid out first: the scroll range must reach them.
    executeDelayedItemsLayout();
    const int fh = footerHeight();
    // A row that goes under the footer is put above it in one scroll, where the view would
    // first scroll it to its bottom edge and the footer then move it on: each scroll repaints
    // both parts. The place it lands is the same.
    if (fh > 0 && hint == EnsureVisible && verticalScrollMode() == ScrollPerPixel) {
        const QRect r = visualRect(index);
        const int vh = viewport()->height();
        const int limit = vh - fh;
        const int rh = rowHeight(index.row()); // the view counts the grid line, the cell does not
        if (r.isValid() && r.top() >= 0 && rh <= limit) {
            QScrollBar* vsb = verticalScrollBar();
            const int off = vsb->value();
            int v = off;
            if (r.top() + rh > vh) v = std::clamp(off + r.top() + rh - vh, vsb->minimum(), vsb->maximum());
            const int bottom = r.bottom() + off - v;
            if (bottom > limit) v = std::clamp(v + bottom - limit + 1, vsb->minimum(), vsb->maximum());
            if (v != off) vsb->setValue(v);
        }
    }
    if (index.column() > lastFrozenColumn()) {
        QTableView::scrollTo(index, hint);
        // Not under the frozen columns either.
        const int x = visualRect(index).left();
        const int fw = frozenWidth();
        if (x < fw) horizontalScrollBar()->setValue(horizontalScrollBar()->value() + x - fw);
    } else {
        // Only the row matters for a frozen cell.
        QTableView::scrollTo(m_model->index(index.row(), std::max(0, columnAt(frozenWidth()))), hint);
    }
    // Keep the row clear of the footer.
    const QRect r = visualRect(index);
    const int limit = viewport()->height() - fh;
    if (fh > 0 && r.isValid() && r.bottom() > limit)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + r.bottom() - limit + 1);
}

void DBGrid::keyPressEvent(QKeyEvent* e) {
    // A key that leaves the open cell for another line hands in its value first: refused, the
    // user stays in the cell (the view would take the focus from the editor and then move on).
    const bool leavesLine = e->key() == Qt::Key_Up || e->key() == Qt::Key_Down || e->key() == Qt::Key_PageUp ||
                            e->key() == Qt::Key_PageDown;
    if (leavesLine && state() == EditingState && !commitEditing()) return;
    // A window may close itself on Esc from this signal.
    const QPointer<DBGrid> alive(this);
    emit keyDown(e->key(), e->modifiers());
    if (!alive) return;
    if (m_findEnabled && e->key() == Qt::Key_F && (e->modifiers() & Qt::ControlModifier)) {
        showFindDialog();
        return;
    }
    QTableView::keyPressEvent(e);
}

// ---- search ----------------------------------------------------------------------

void DBGrid::showFindDialog() {
    if (!m_ds || !m_ds->active()) return;
    GridFindDialog dialog(this);
    ui::execModal(&dialog);
}

bool DBGrid::findNext(const QString& text, int column, bool wholeCell, bool caseSensitive) {
    if (!m_ds || !m_ds->active() || text.isEmpty()) return false;
    const int rows = m_model->rowCount();
    if (rows == 0) return false;
    QVector<int> scope;
    if (column >= 0 && column < m_columns.size())
        scope << column;
    else
        for (int c = 0; c < m_columns.size(); ++c)
            if (m_columns[c].visible) scope << c;
    // Formatting numbers is the slow part; a text no number can show (a name, say) skips those columns.
    auto onlyNumberChars = [](const QString& s, const QString& allowed) {
        for (const QChar ch : s)
            if (!ch.isDigit() && !allowed.contains(ch)) return false;
        return true;
    };
    const bool numberLike = onlyNumberChars(text, QStringLiteral(".,-+eE"));
    scope.erase(std::remove_if(scope.begin(), scope.end(),
                               [&](int c) {
                                   const int f = m_model->fieldOf(c);
                                   if (f < 0) return true;
                                   const auto& def = m_ds->fieldDef(f);
                                   if (def.type != db::FieldType::Integer && def.type != db::FieldType::Float)
                                       return false;
                                   const QString mask = m_columns[c].displayFormat.isEmpty()
                                                            ? def.displayFormat
                                                            : m_columns[c].displayFormat;
                                   return !numberLike && onlyNumberChars(mask, QStringLiteral("#.,;"));
                               }),
                scope.end());
    if (scope.isEmpty()) return false;
    const auto cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const int start = m_ds->currentRow();
    for (int step = 1; step <= rows; ++step) {
        const int row = ((start < 0 ? -1 : start) + step) % rows;
        for (int c : std::as_const(scope)) {
            const QString shown = m_model->displayText(row, c);
            const bool hit = wholeCell ? shown.compare(text, cs) == 0 : shown.contains(text, cs);
            if (!hit) continue;
            try {
                m_ds->moveTo(row);
            } catch (const db::Abort&) {
                return true;
            } catch (const db::Error& e) {
                ui::info(e.text(), this);
                return true;
            }
            if (m_ds->currentRow() == row && c < m_model->columnCount()) {
                const QModelIndex idx = m_model->index(row, c);
                m_syncing = true;
                selectionModel()->setCurrentIndex(idx, QItemSelectionModel::NoUpdate);
                m_syncing = false;
                scrollTo(idx);
            }
            return true;
        }
    }
    return false;
}

// ---- layout files --------------------------------------------------------------

bool DBGrid::saveLayout(const QString& path) const {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    QTextStream out(&f);
    out.setEncoding(QStringConverter::Utf8);
    out << kLayoutMagic << '\n';
    for (const auto& c : m_columns)
        out << c.fieldName << '\t' << c.width << '\t' << (c.visible ? 1 : 0) << '\n';
    out.flush();
    return f.commit();
}

bool DBGrid::loadLayout(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    if (f.size() > 1024 * 1024) return false;
    const QString text = QString::fromUtf8(f.readAll());
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.isEmpty() || lines.first().trimmed() != kLayoutMagic) return false;
    struct Entry {
        QString field;
        int width;
        bool visible;
    };
    QVector<Entry> entries;
    for (int i = 1; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty()) continue;
        const QStringList parts = line.split(QLatin1Char('\t'));
        if (parts.size() != 3) return false;
        bool wok = false;
        const int width = parts[1].toInt(&wok);
        if (!wok || width < 0 || width > 10000 ||
            (parts[2] != QLatin1String("0") && parts[2] != QLatin1String("1")) || parts[0].isEmpty())
            return false;
        entries.push_back({parts[0], width, parts[2] == QLatin1String("1")});
    }
    // Columns named in the file come first in its order; the others keep their order behind.
    QVector<Column> reordered;
    QVector<bool> taken(m_columns.size(), false);
    for (const auto& e : entries) {
        const int i = columnIndex(e.field);
        if (i < 0 || taken[i]) continue;
        taken[i] = true;
        Column c = m_columns[i];
        c.width = e.width;
        c.visible = e.visible;
        reordered << c;
    }
    for (int i = 0; i < m_columns.size(); ++i)
        if (!taken[i]) reordered << m_columns[i];
    m_columns = reordered;
    applyColumns();
    return true;
}

} // namespace grid
