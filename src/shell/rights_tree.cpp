/*
 * Shows a catalogue as a tree with a state on each node and converts those states to and from the
 * rights text. fill builds the nodes, after which applyText, setAll or copyStatesFrom sets their
 * states and rightsText writes them out. All four walk the tree through nodes(), so its order
 * decides both the text and the pairing of two trees. A click on a check box only emits a signal;
 * the states change when the receiver calls toggle.
 */
#include "shell/rights_tree.h"

#include "platform/db/dataset.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace {

constexpr int kCodeRole = Qt::UserRole + 1;
// The number is kept beside the check state, since setState derives the box from it and stateOf
// reads it back.
constexpr int kStateRole = Qt::UserRole + 2;

Qt::CheckState checkStateFor(int state) {
    switch (state) {
    case RightsTree::Granted:
        return Qt::Checked;
    case RightsTree::Partly:
        return Qt::PartiallyChecked;
    default:
        return Qt::Unchecked;
    }
}

void setSubtree(QTreeWidgetItem* node, int state) {
    RightsTree::setState(node, state);
    for (int i = 0; i < node->childCount(); ++i)
        setSubtree(node->child(i), state);
}

void collect(QTreeWidgetItem* node, QList<QTreeWidgetItem*>& out) {
    out << node;
    for (int i = 0; i < node->childCount(); ++i)
        collect(node->child(i), out);
}

} // namespace

RightsTree::RightsTree(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformRowHeights(true);
}

void RightsTree::setFields(const QString& codeField, const QString& captionField) {
    m_codeField = codeField;
    m_captionField = captionField;
}

// clear() deletes the old nodes, so pointers taken from an earlier nodes() call must not be used
// afterwards.
void RightsTree::fill(db::DataSet& catalogue) {
    clear();
    // The last node seen on each of the five levels; a row is hung under the latest node one level
    // up, which is why the catalogue must come in outline order.
    QTreeWidgetItem* latest[5] = {};
    for (catalogue.first(); !catalogue.eof(); catalogue.next()) {
        const QString outline = catalogue.fieldByName("pxbh").asString();
        const qsizetype len = outline.size();
        // Two characters make one level: "0102" has length 4 and gives level 1. Empty, odd or
        // longer than ten characters is skipped, as it has no slot in latest.
        if (len < 2 || len > 10 || len % 2 != 0) continue;
        const int level = int(len / 2) - 1;
        auto* node = new QTreeWidgetItem(QStringList{catalogue.fieldByName(m_captionField).asString()});
        // Without ItemIsUserCheckable Qt does not flip the box by itself, so a click cannot change
        // the picture without the state.
        node->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        node->setData(0, kCodeRole, catalogue.fieldByName(m_codeField).asString());
        setState(node, Granted);
        // A row whose parent level is missing becomes a top-level node instead of being lost.
        QTreeWidgetItem* parent = level > 0 ? latest[level - 1] : nullptr;
        if (parent)
            parent->addChild(node);
        else
            addTopLevelItem(node);
        latest[level] = node;
        // Forgets the deeper nodes of the previous branch. After "01", "0101" and "02", a row
        // "020101" finds no level 1 node and does not land under "0101".
        for (int i = level + 1; i < 5; ++i)
            latest[i] = nullptr;
    }
}

QString RightsTree::codeOf(const QTreeWidgetItem* node) { return node->data(0, kCodeRole).toString(); }

int RightsTree::stateOf(const QTreeWidgetItem* node) { return node->data(0, kStateRole).toInt(); }

// States must change through here, or the stored number and the box drift apart.
void RightsTree::setState(QTreeWidgetItem* node, int state) {
    node->setData(0, kStateRole, state);
    node->setCheckState(0, checkStateFor(state));
}

QList<QTreeWidgetItem*> RightsTree::nodes() const {
    QList<QTreeWidgetItem*> out;
    for (int i = 0; i < topLevelItemCount(); ++i)
        collect(topLevelItem(i), out);
    return out;
}

void RightsTree::setAll(int state) {
    for (QTreeWidgetItem* n : nodes())
        setState(n, state);
}

void RightsTree::applyText(const QString& rightsText) {
    for (QTreeWidgetItem* n : nodes()) {
        const QString code = codeOf(n);
        const qsizetype at = code.isEmpty() ? -1 : rightsText.indexOf(code);
        // Stays in force when the code is empty, not found, or at the very end of the text with no
        // digit after it.
        int state = NotGranted;
        if (at >= 0) {
            const qsizetype digit = at + code.size() + 1;
            if (digit < rightsText.size()) {
                const QChar c = rightsText.at(digit);
                if (c == QLatin1Char('2'))
                    state = Granted;
                else if (c == QLatin1Char('3'))
                    state = Partly;
            }
        }
        setState(n, state);
    }
}

QString RightsTree::rightsText() const {
    QString text;
    for (const QTreeWidgetItem* n : nodes())
        text += codeOf(n) + QLatin1Char('_') + QString::number(stateOf(n)) + QLatin1Char('/');
    return text;
}

void RightsTree::copyStatesFrom(const RightsTree& other) {
    const QList<QTreeWidgetItem*> mine = nodes();
    const QList<QTreeWidgetItem*> theirs = other.nodes();
    // Pairs nodes by position and does not compare codes, so both trees need the same catalogue;
    // with unequal counts the surplus nodes keep their states.
    for (qsizetype i = 0; i < mine.size() && i < theirs.size(); ++i)
        setState(mine[i], stateOf(theirs[i]));
}

void RightsTree::toggle(QTreeWidgetItem* node) {
    if (!node) return;
    // A partly granted node becomes fully granted; only a granted one is cleared.
    setSubtree(node, stateOf(node) == Granted ? NotGranted : Granted);
    if (stateOf(node) == Granted) {
        // Starts at the node itself, whose children are all granted by now, and climbs to the
        // root. A parent with one child granted and another not becomes Partly, and so do the
        // nodes above it.
        for (QTreeWidgetItem* n = node; n; n = n->parent()) {
            bool all = true;
            for (int i = 0; i < n->childCount(); ++i)
                all = all && stateOf(n->child(i)) == Granted;
            setState(n, all ? Granted : Partly);
        }
    } else {
        // A child has just lost its grant, so an ancestor can be at most Partly, and NotGranted
        // once no child holds anything.
        for (QTreeWidgetItem* n = node->parent(); n; n = n->parent()) {
            bool any = false;
            for (int i = 0; i < n->childCount(); ++i)
                any = any || stateOf(n->child(i)) != NotGranted;
            setState(n, any ? Partly : NotGranted);
        }
    }
}

QTreeWidgetItem* RightsTree::statePictureAt(const QPoint& pos) const {
    QTreeWidgetItem* node = itemAt(pos);
    if (!node) return nullptr;
    const QModelIndex index = indexFromItem(node);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // These fields are filled by hand because the view's option does not describe a particular
    // item; without HasCheckIndicator the style would reserve no room for the box.
    option.rect = visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    option.checkState = node->checkState(0);
    option.widget = this;
    const QRect box = style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
    return box.contains(pos) ? node : nullptr;
}

void RightsTree::mousePressEvent(QMouseEvent* e) {
    // The base class goes first, so selection works as in any tree, also for the other buttons.
    QTreeWidget::mousePressEvent(e);
    if (e->button() != Qt::LeftButton) return;
    if (QTreeWidgetItem* node = statePictureAt(e->position().toPoint())) {
        // Set before the signal, so a slot that asks for the current item gets the clicked one.
        setCurrentItem(node);
        emit statePictureClicked(node);
    }
}
