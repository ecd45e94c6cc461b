/*
 * Implements the shared body of the product pickers: it builds the window, fills the list and
 * category queries, and hands the chosen row to the editor that asked. A derived picker adds its
 * buttons, columns and tree in its own constructor and feeds the list through requery. Showing the
 * dialog restores the continuous choice and the size before FormShowOwn runs, and done stores the
 * choice again. Database failures are caught here and logged, so the dialog stays usable with an
 * empty tree or a closed list.
 */
#include "pickers/product_pick.h"

#include "frames/basedatalist.h"
#include "frames/codetree.h"
#include "frames/line_target.h"
#include "platform/db/condition.h"
#include "platform/db/error.h"
#include "platform/db/query.h"
#include "platform/log.h"
#include "platform/ui/apppaths.h"
#include "platform/ui/settings.h"
#include "platform/ui/messages.h"
#include "shell/sp_public_unit.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtDebug>

#include <exception>
#include <utility>

namespace pickers {

ProductPickDialog::ProductPickDialog(ProductPickSpec descriptor, QWidget* parent)
    : QDialog(parent), m_spec(std::move(descriptor)) {
    // Refers into m_spec, since the descriptor parameter has already been moved from.
    const ProductPickParts& names = m_spec.parts;
    setWindowTitle(m_spec.caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    listQuery = new db::Query(this);
    listQuery->setObjectName(QString::fromLatin1(names.list));
    categoryQuery = new db::Query(this);
    categoryQuery->setObjectName(QString::fromLatin1(names.categories));

    toolBar = new QWidget(this);
    toolBar->setObjectName(QString::fromLatin1(names.bar));
    toolBar->setFixedHeight(45);
    m_bar = new QHBoxLayout(toolBar);
    m_bar->setContentsMargins(0, 0, 0, 0);
    m_bar->setSpacing(0);

    // Created for every picker but put into the bar's layout only by addContinuousBox; its state
    // is read on each hand-over either way.
    CheckBox1 = new QCheckBox(QStringLiteral("连续选择"), toolBar);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);

    categoryTree = new QTreeWidget(this);
    categoryTree->setObjectName(QString::fromLatin1(names.tree));
    categoryTree->setHeaderHidden(true);
    categoryTree->setEditTriggers(QAbstractItemView::NoEditTriggers);

    listGrid = new grid::DBGrid(this);
    listGrid->setObjectName(QString::fromLatin1(names.grid));
    listGrid->setReadOnly(true);
    listGrid->setFindDialogEnabled(true);
    listGrid->setTitleStyle(grid::DBGrid::skyBlue(), Qt::blue);
    // Looks the column up for each call, because the statement behind the list can change. A list
    // without spty, or a value other than a capital Y, gives the invalid QColor().
    listGrid->setRowColorHook([](const db::DataSet& ds, int row) {
        const int col = ds.fieldIndex("spty");
        if (col >= 0 && ds.value(row, col).toString() == QLatin1String("Y")) return QColor(Qt::red);
        return QColor();
    });
    connect(listGrid, &grid::DBGrid::titleClick, this, [this](int) { SortGridByTitle(*listGrid); });

    // Holds the bar, the side panel and the grid as one widget, so that putInPage can move them
    // together.
    m_content = new QWidget(this);
    sidePanel = new QWidget(m_content);
    sidePanel->setObjectName(QString::fromLatin1(names.side));
    sidePanel->setFixedWidth(185);
    m_side = new QVBoxLayout(sidePanel);
    m_side->setContentsMargins(0, 0, 0, 0);
    auto* body = new QHBoxLayout;
    body->addWidget(sidePanel);
    body->addWidget(listGrid, 1);
    auto* content = new QVBoxLayout(m_content);
    content->setContentsMargins(0, 0, 0, 0);
    content->addWidget(toolBar);
    content->addLayout(body, 1);
    m_main = new QVBoxLayout(this);
    m_main->setContentsMargins(2, 2, 2, 2);
    m_main->addWidget(m_content, 1);
}

// Takes the content out of the main layout first; addTab then makes it a child of the page
// control. Meant to be called once, as a second call would pull the content out of the first page
// control and leave that one empty in the window.
QTabWidget* ProductPickDialog::putInPage(const QString& tabCaption) {
    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("PageControl1"));
    m_main->removeWidget(m_content);
    pages->addTab(m_content, tabCaption);
    m_main->addWidget(pages, 1);
    return pages;
}

QToolButton* ProductPickDialog::addToolButton(const char* name, const QString& caption) {
    QToolButton* b = frames::listToolButton(toolBar, name, caption);
    m_bar->addWidget(b);
    return b;
}

// The bar fills from left to right, so buttons added after this call land to the right of the box.
void ProductPickDialog::addContinuousBox() {
    m_bar->addSpacing(12);
    m_bar->addWidget(CheckBox1);
    m_bar->addSpacing(12);
}

// Takes the list by value, so the count footer set on the first column does not reach the caller's
// copy. An empty list skips that step, because first() needs an element.
void ProductPickDialog::setListColumns(QList<frames::Column> columns) {
    if (!columns.isEmpty()) {
        columns.first().footer = frames::Footer::Count;
        columns.first().footerLabel = frames::kRecordCountFooter;
    }
    listGrid->setDataSet(listQuery);
    listGrid->setColumns(frames::gridColumns(columns));
    listGrid->setFrozenCols(2);
}

// A failure is only logged, with no message to the user: the picker still opens, and treeCode
// falls back to the root code.
void ProductPickDialog::buildTree() {
    try {
        categoryQuery->close();
        categoryQuery->sql().clear();
        categoryQuery->sql().add(QStringLiteral("select * from sp_flb order by flbh"));
        categoryQuery->open();
        frames::FillCodeTree(categoryTree, *categoryQuery, m_spec.treeRoot, QStringLiteral("flbh"),
                             QStringLiteral("flmc"));
    } catch (const std::exception& e) {
        qCWarning(lcApp) << windowTitle() << "category tree:" << e.what();
    }
    // Selects the root, so that a list filtered by the tree starts with a defined node. The check
    // covers a tree left empty by a failed query.
    if (categoryTree->topLevelItemCount() > 0) categoryTree->setCurrentItem(categoryTree->topLevelItem(0));
    categoryTree->expandAll();
}

void ProductPickDialog::closeOnEscape() {
    connect(listGrid, &grid::DBGrid::keyDown, this, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Escape) close();
    });
}

QString ProductPickDialog::treeCode() const {
    const QString code = frames::nodeCode(categoryTree->currentItem());
    return code.isEmpty() ? frames::kRootCode : code;
}

// The order matters: the old statement is closed and replaced, then the conditions bind their
// values to the new text, and only then is it opened. An exception from any of these steps,
// binding included, ends in the same message and false.
bool ProductPickDialog::requery(const QString& sql, const QList<const db::Condition*>& conditions) {
    try {
        listQuery->close();
        listQuery->sql().clear();
        listQuery->sql().add(sql);
        for (const db::Condition* c : conditions)
            c->bind(*listQuery);
        listQuery->open();
        return true;
    } catch (const std::exception& e) {
        qCWarning(lcApp) << windowTitle() << "list query:" << e.what();
        ui::info(QStringLiteral("查询过程中出现错误!"), this);
        return false;
    }
}

// Unlike requery it tells the user nothing on failure. The close comes first, so the list is then
// left closed and currentRow returns an empty map.
void ProductPickDialog::reopenList() {
    try {
        listQuery->close();
        listQuery->open();
    } catch (const std::exception& e) {
        qCWarning(lcApp) << windowTitle() << "list reopen:" << e.what();
    }
}

// Copies the values, so the map stays valid when the list is reopened. If a joined statement
// returns two columns of the same name, the later one overwrites the earlier.
QVariantMap ProductPickDialog::currentRow() const {
    QVariantMap row;
    if (!listQuery->active() || listQuery->isEmpty()) return row;
    const int r = listQuery->currentRow();
    for (int c = 0; c < listQuery->fieldCount(); ++c)
        row.insert(listQuery->fieldDef(c).name, listQuery->value(r, c));
    return row;
}

void ProductPickDialog::addCurrentToCaller() {
    if (!listQuery->active() || listQuery->isEmpty()) {
        ui::info(QStringLiteral("没有选中数据!"), this);
        return;
    }
    const QVariantMap row = currentRow();
    // With checkRowFirst, a stopped product is reported even when no editor is waiting; without
    // it, a missing target ends the call silently before the row is looked at. One of the two
    // checks runs, so the message appears once.
    if (m_spec.checkRowFirst && refusesRow(row)) return;
    if (!handOver().lines()) return;
    if (!m_spec.checkRowFirst && refusesRow(row)) return;
    if (frames::handOverRow(handOver(), row, CheckBox1->isChecked(), this)) close();
}

// A row without an spty field yields an empty string here and is accepted. An override that still
// wants stopped products refused has to call this one.
bool ProductPickDialog::refusesRow(const QVariantMap& row) {
    if (row.value(QStringLiteral("spty")).toString() != QLatin1String("Y")) return false;
    ui::info(QStringLiteral("此商品信息已停用!"), this);
    return true;
}

void ProductPickDialog::restoreContinuous() {
    if (m_spec.iniSection.isEmpty()) return;
    CheckBox1->setChecked(ui::settings::continuousChoice(m_spec.iniSection).read());
}

// A failed write is logged and does not keep the dialog from closing.
void ProductPickDialog::storeContinuous() {
    if (m_spec.iniSection.isEmpty()) return;
    if (!ui::settings::continuousChoice(m_spec.iniSection).write(CheckBox1->isChecked()))
        qCWarning(lcApp) << windowTitle() << "连续选择 not stored in" << ui::AppPaths::iniFile();
}

// Leaves 50 pixels free on each side. On an available area of 1920 x 1040 at 0,0 the size becomes
// 1820 x 940; the centres are 959,519 and 909,469, so the window moves to 50,50. The resize has to
// come first, because rect() is read for the move.
void ProductPickDialog::sizeToScreen() {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect area = s->availableGeometry();
    resize(area.width() - 100, area.height() - 100);
    move(area.center() - rect().center());
}

void ProductPickDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous shows come from the window system, for example after minimizing; they must not
    // undo a box or size the user has changed since.
    if (e->spontaneous()) return;
    restoreContinuous();
    sizeToScreen();
    FormShowOwn();
}

// Accepting, rejecting and closing a visible dialog all end here, so one override is enough to
// store the choice.
void ProductPickDialog::done(int r) {
    storeContinuous();
    QDialog::done(r);
}

} // namespace pickers
