/*
 * Builds the list window of a database table from one BaseDataSpec, and hosts such a list in a
 * modal picker dialog. The constructor lays out the bar, the grid and the optional print menu,
 * search boxes and side panel; the first show event then applies the rights and opens ADOQuery1.
 * Grid, report and commands share that one query: filters and searches replace its statement, and
 * deleting acts on its current row. The add, modify and query dialogs come from the derived class
 * through virtual methods. In picker mode the chosen signal carries the current row to
 * BaseDataPicker, which normally keeps it and closes.
 */
#include "frames/basedatalist.h"
#include "frames/grid_window.h"
#include "platform/ui/mdi_child.h"

#include "frames/basedatadialog.h"
#include "frames/codetree.h"
#include "frames/rights.h"

#include "platform/db/condition.h"
#include "platform/log.h"
#include "platform/report/report.h"
#include "shell/report_memos.h"
#include "shell/sp_xslsz.h"

#include "platform/db/query.h"
#include "platform/grid/dbgrid.h"
#include "platform/ui/apppaths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/icons.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/messages.h"
#include "shell/sp_public_unit.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTreeWidget>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>
#include <memory>

namespace frames {

// Chooses only between a one-line and a memo box; the other box kinds are set on the field
// afterwards, as dialogBox does.
BaseDataField::BaseDataField(const QString& name, const QString& label, int listWidth, bool isMemo, Mask kind)
    : Column(column(name, label, listWidth, kind)), box(isMemo ? Box::Memo : Box::Line) {}

BaseDataField dialogBox(const QString& field, const QString& label, const QString& widget, Box box, Match match,
                        bool red) {
    // Built without a list width, so the width stays 0 and the constructor's column loop would
    // skip such a field if it stood among the spec's fields.
    BaseDataField f(field, label);
    f.box = box;
    f.match = match;
    f.widget = widget;
    f.red = red;
    return f;
}

// Fills the number part of a spec the caller has already begun; settings not named here keep their
// values. The messages are built from the label: with 人员编号 the empty message reads 人员编号不能为空! and
// the duplicate one 已经存在这个人员编号,请输入另外一个!
void numberedRecord(BaseDataSpec& s, const QString& numberField, const QString& nameField,
                    const QString& numberLabel, const QString& serialKey, const QString& serialPrefix,
                    const QString& stopField) {
    s.dialogLayout = DialogLayout::OneARow;
    BaseDataNumber& n = s.number;
    n.field = numberField;
    // A reference, so the assignments below land in the caller's spec and not in a copy.
    n.name = nameField;
    n.stopField = stopField;
    n.serialKey = serialKey;
    n.serialPrefix = serialPrefix;
    n.serialName = numberLabel;
    n.emptyMessage = numberLabel + QStringLiteral("不能为空!");
    n.duplicateMessage = QStringLiteral("已经存在这个%1,请输入另外一个!").arg(numberLabel);
    n.serialFailed = QStringLiteral("生成%1时出现错误!").arg(numberLabel);
    s.modifyWritesUnchanged = true;
    s.queryByName = false;
    s.queryFailedMessage = QStringLiteral("查询过程中出现错误!");
}

// Falls back to the common field list when a dialog has no boxes of its own: with only addBoxes
// filled, Add gets those while Modify and Query both get fields. The result refers into the spec
// and is valid only as long as the spec lives and its lists are unchanged.
const QList<BaseDataField>& BaseDataSpec::boxes(BaseDataDialogKind kind) const {
    const QList<BaseDataField>& own = kind == BaseDataDialogKind::Add      ? addBoxes
                                      : kind == BaseDataDialogKind::Modify ? modifyBoxes
                                                                           : queryBoxes;
    return own.isEmpty() ? fields : own;
}

BaseDataRights BaseDataRights::of(const QString& add, const QString& modify, const QString& remove,
                                  const QString& query) {
    // The order is that of the struct's members: add, modify, remove, all, query. The query code
    // fills the last two, so 全部 and 查询 are granted together.
    return {add, modify, remove, query, query};
}

QToolButton* listToolButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(caption);
    ui::styleBarButton(b);
    return b;
}

void setBlueCaption(QWidget* button) {
    QPalette p = button->palette();
    // The Disabled group is left alone on purpose: setting it too would keep a disabled button's
    // caption blue.
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        p.setColor(g, QPalette::ButtonText, Qt::blue);
    button->setPalette(p);
}

namespace {

QToolButton* toolButton(QWidget* parent, const char* name, const QString& caption) {
    return listToolButton(parent, name, caption);
}

} // namespace

// Database failures of the list's own commands end in a box with the database's text,
// never in an exception through the event loop.
template <class Work>
void BaseDataListFrame::guarded(const char* what, Work&& work) {
    // An exception skips the rest of the work, is logged with the list's caption and shown to the
    // user, and the frame carries on. Only exceptions derived from std::exception are caught.
    try {
        work();
    } catch (const std::exception& e) {
        qCWarning(lcApp, "%s: %s failed: %s", qPrintable(m_spec.caption), what, e.what());
        ui::error(QString::fromUtf8(e.what()), this);
    }
}

BaseDataListFrame::BaseDataListFrame(BaseDataSpec descriptor, Mode mode, QWidget* parent)
    : QWidget(parent), m_spec(std::move(descriptor)), m_mode(mode) {
    setWindowTitle(m_spec.caption);
    resize(m_spec.listSize);
    if (m_mode == Mode::List) ui::keepMaximised(this);

    // The query gets its statement here but is not opened; FormShow does that, so building the
    // window reads no list rows.
    ADOQuery1 = new db::Query(this);
    ADOQuery1->setObjectName(QStringLiteral("ADOQuery1"));
    ADOQuery1->sql().add(m_spec.listSql);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(45);
    auto* bar = new QHBoxLayout(Panel1);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    SpeedButton1 = toolButton(Panel1, "SpeedButton1", QStringLiteral("全部&A"));
    SpeedButton2 = toolButton(Panel1, "SpeedButton2", QStringLiteral("添加&N"));
    SpeedButton3 = toolButton(Panel1, "SpeedButton3", QStringLiteral("修改&E"));
    SpeedButton4 = toolButton(Panel1, "SpeedButton4", QStringLiteral("删除&D"));
    // Created in picker mode only and null otherwise, as are the print and column buttons below
    // when their settings are missing. Other methods test these pointers before using them.
    if (m_mode == Mode::Picker) SpeedButton10 = toolButton(Panel1, "SpeedButton10", QStringLiteral("选中&S"));
    SpeedButton5 = toolButton(Panel1, "SpeedButton5", QStringLiteral("查询&F"));
    if (m_mode == Mode::List && !m_spec.print.layout.isEmpty())
        SpeedButton6 = toolButton(Panel1, "SpeedButton6", QStringLiteral("打印&P"));
    if (m_mode == Mode::List && m_spec.columnChooser)
        SpeedButton9 = toolButton(Panel1, "SpeedButton9", QStringLiteral("网格列&T"));
    SpeedButton7 = toolButton(Panel1, "SpeedButton7", QStringLiteral("退出&Q"));
    // This order is the order on the bar. Buttons that were not created are null and are skipped.
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton10, SpeedButton5,
                           SpeedButton6, SpeedButton9, SpeedButton7})
        if (b) bar->addWidget(b);
    bar->addStretch();

    connect(SpeedButton1, &QToolButton::clicked, this, &BaseDataListFrame::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &BaseDataListFrame::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &BaseDataListFrame::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &BaseDataListFrame::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &BaseDataListFrame::SpeedButton5Click);
    connect(SpeedButton7, &QToolButton::clicked, this, &BaseDataListFrame::SpeedButton7Click);
    if (SpeedButton10) connect(SpeedButton10, &QToolButton::clicked, this, &BaseDataListFrame::SpeedButton10Click);

    DBGridEh1 = new grid::DBGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setFrameShape(QFrame::NoFrame);
    DBGridEh1->setTitleStyle(grid::DBGrid::skyBlue(), Qt::blue);
    DBGridEh1->setFindDialogEnabled(true);
    QList<Column> columns;
    for (const BaseDataField& f : m_spec.fields) {
        // A field without a list width is still a field of the dialogs, but gets no grid column.
        if (f.width <= 0) continue;
        columns << f;
        // The record count goes under the first column shown, which need not be the first field:
        // with widths 0, 80 and 120 it is the second field that carries it.
        if (columns.size() == 1) {
            columns.first().footer = Footer::Count;
            columns.first().footerLabel = kRecordCountFooter;
        }
    }
    DBGridEh1->setColumns(gridColumns(columns));
    DBGridEh1->setDataSet(ADOQuery1);
    connect(DBGridEh1, &QAbstractItemView::doubleClicked, this, &BaseDataListFrame::DBGridEh1DblClick);
    connect(DBGridEh1, &grid::DBGrid::titleClick, this, &BaseDataListFrame::DBGridEh1TitleClick);
    connect(DBGridEh1, &grid::DBGrid::keyDown, this,
            [this](int key, Qt::KeyboardModifiers) { DBGridEh1KeyDown(key); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    // Must follow the creation of the grid, because the extras colour its rows and place it in the
    // layout. The bar already ends in a stretch, so the search boxes land at its right end.
    buildExtras(bar, layout);

    // FormCreate: the saved column layout, when the member keeps one.
    loadGridLayout(*DBGridEh1, m_spec.layoutFile, m_spec.frozenCols);
    if (m_spec.frozenCols > 0) DBGridEh1->setFrozenCols(m_spec.frozenCols);
}

void BaseDataListFrame::buildExtras(QHBoxLayout* bar, QVBoxLayout* layout) {
    // The button exists only in list mode with a report layout, so the menu, its actions and the
    // report stay null in every other case.
    if (SpeedButton6) setupPrintMenu();
    if (SpeedButton9) SpeedButton9->setFixedWidth(64); // three characters and the accelerator
    if (SpeedButton9) connect(SpeedButton9, &QToolButton::clicked, this, &BaseDataListFrame::SpeedButton9Click);
    setupQuickQuery(bar);
    if (!m_spec.statusField.isEmpty()) colourStoppedRows();
    setupSidePanel(layout);
}

void BaseDataListFrame::setupPrintMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1 = PopupMenu1->addAction(m_spec.print.printCaption);
    N1->setObjectName(QStringLiteral("N1"));
    PopupMenu1->addSeparator();
    N3 = PopupMenu1->addAction(m_spec.print.designCaption);
    N3->setObjectName(QStringLiteral("N3"));
    frReport1 = new report::Report(this);
    frReport1->setObjectName(QStringLiteral("frReport1"));
    // The report reads the list's own query, so it prints the rows of the statement opened last,
    // filters included.
    frReport1->setDataSet(QStringLiteral("master"), ADOQuery1);
    printFiguresAsShown(*frReport1, QList<Column>(m_spec.fields.cbegin(), m_spec.fields.cend()));
    connect(SpeedButton6, &QToolButton::clicked, this, &BaseDataListFrame::SpeedButton6Click);
    connect(N1, &QAction::triggered, this, &BaseDataListFrame::N1Click);
    connect(N3, &QAction::triggered, this, &BaseDataListFrame::N3Click);
}

// A search box in the tool bar for each quick-query field, and their query button.
void BaseDataListFrame::setupQuickQuery(QHBoxLayout* bar) {
    // Builds the boxes in the order of the spec. SpeedButton20Click pairs quickEdits[i] with
    // quickQuery[i], so both lists must keep the same order.
    int n = 0;
    for (const BaseDataField& f : m_spec.quickQuery) {
        auto* edit = new QLineEdit(Panel1);
        edit->setObjectName(QStringLiteral("Edit%1").arg(++n));
        // A field without a width of its own gets a box of 110.
        bar->addLayout(ui::searchBox(Panel1, f.title, edit, f.width > 0 ? f.width : 110));
        connect(edit, &QLineEdit::returnPressed, this, &BaseDataListFrame::SpeedButton20Click);
        edit->installEventFilter(this);
        quickEdits << edit;
    }
    if (!quickEdits.isEmpty()) {
        SpeedButton20 = toolButton(Panel1, "SpeedButton20", QStringLiteral("查询&Y"));
        bar->addWidget(SpeedButton20);
        connect(SpeedButton20, &QToolButton::clicked, this, &BaseDataListFrame::SpeedButton20Click);
    }
}

void BaseDataListFrame::colourStoppedRows() {
    const QString field = m_spec.statusField;
    // The field name is captured by value, so the hook needs nothing from the frame. The column is
    // looked up at each call because a new statement may bring other columns; if it is absent, or
    // the value is not exactly "Y", the invalid QColor sets no colour of its own.
    DBGridEh1->setRowColorHook([field](const db::DataSet& ds, int row) {
        const int col = ds.fieldIndex(field);
        if (col >= 0 && ds.value(row, col).toString() == QLatin1String("Y")) return QColor(Qt::red);
        return QColor();
    });
}

// The status choice and the code tree, left of the grid, when the member has either.
void BaseDataListFrame::setupSidePanel(QVBoxLayout* layout) {
    // With neither a status field nor a tree the grid takes the full width and m_side stays null,
    // which addUnderTree relies on.
    if (m_spec.statusField.isEmpty() && m_spec.tree.sql.isEmpty()) {
        layout->addWidget(DBGridEh1, 1);
        return;
    }
    auto* left = new QWidget(this);
    left->setFixedWidth(200);
    auto* leftLayout = m_side = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(2);
    if (!m_spec.statusField.isEmpty()) addStatusGroup(left, leftLayout);
    if (!m_spec.tree.sql.isEmpty())
        addCodeTree(left, leftLayout);
    else
        leftLayout->addStretch();
    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    body->addWidget(left);
    body->addWidget(DBGridEh1, 1);
    layout->addLayout(body, 1);
}

void BaseDataListFrame::addStatusGroup(QWidget* left, QVBoxLayout* leftLayout) {
    RadioGroup1 = new QGroupBox(left);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    statusButtons = new QButtonGroup(RadioGroup1);
    auto* row = new QHBoxLayout(RadioGroup1);
    row->setContentsMargins(4, 2, 4, 2);
    const QStringList items{QStringLiteral("正常"), QStringLiteral("停用"), QStringLiteral("全部")};
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], RadioGroup1);
        // The index becomes the button's id, and filterByStatusAndTree reads it as 0, 1 or 2.
        // Reordering the items would change what each choice filters.
        statusButtons->addButton(b, i);
        row->addWidget(b);
    }
    statusButtons->button(0)->setChecked(true);
    connect(statusButtons, &QButtonGroup::idClicked, this, &BaseDataListFrame::RadioGroup1Click);
    leftLayout->addWidget(RadioGroup1);
}

void BaseDataListFrame::addCodeTree(QWidget* left, QVBoxLayout* leftLayout) {
    TreeView1 = new QTreeWidget(left);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The factor 3 is what a pane's share in addUnderTree is measured against.
    leftLayout->addWidget(TreeView1, 3);
    ADOQuery2 = new db::Query(this);
    ADOQuery2->setObjectName(QStringLiteral("ADOQuery2"));
    // A tree that cannot be read is only logged: the window still opens, with whatever nodes were
    // built, and the list stays usable.
    try {
        ADOQuery2->sql().add(m_spec.tree.sql);
        ADOQuery2->open();
        FillCodeTree(TreeView1, *ADOQuery2, m_spec.tree.rootCaption, m_spec.tree.codeField, m_spec.tree.nameField);
    } catch (const std::exception& e) {
        qCWarning(lcApp, "%s: tree not built: %s", qPrintable(m_spec.caption), e.what());
    }
    // Starts on the top node, whose root code adds no condition, so a status click before any tree
    // choice filters by status alone.
    if (TreeView1->topLevelItemCount() > 0) TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
    TreeView1->expandAll();
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, &BaseDataListFrame::TreeView1DblClick);
    TreeView1->installEventFilter(this);
}

// Builds the statement from sql, the where text and the optional order, in that sequence; the
// callers here end sql with a space so that the parts do not run together. Failures are thrown to
// the caller.
void BaseDataListFrame::requery(const QString& sql, const db::Condition& condition, const QString& orderBy) {
    ADOQuery1->close();
    ADOQuery1->sql().clear();
    ADOQuery1->sql().add(sql + condition.where() +
                         (orderBy.isEmpty() ? QString() : QStringLiteral(" order by ") + orderBy));
    // Binding needs the finished statement with its parameters, so it comes after the text and
    // before the opening.
    condition.bind(*ADOQuery1);
    ADOQuery1->open();
}

// Both the status buttons and the tree double click end here, so each click applies the two
// choices together: with 停用 checked and node 01 current, the rows must have "Y" in the status
// field and a filter field beginning with 01.
void BaseDataListFrame::filterByStatusAndTree() {
    db::Condition c;
    if (statusButtons) {
        // Id 2 (全部) matches neither branch and so adds no status test.
        const int id = statusButtons->checkedId();
        if (id == 0)
            c.add(QStringLiteral(" %1<>'Y' ").arg(m_spec.statusField));
        else if (id == 1)
            c.add(QStringLiteral(" %1='Y' ").arg(m_spec.statusField));
    }
    const QString code = TreeView1 ? nodeCode(TreeView1->currentItem()) : QString();
    // The root node stands for the whole tree, so its code must not be used as a prefix.
    if (!code.isEmpty() && code != kRootCode) c.like(m_spec.tree.filterField, code, db::Condition::Like::Prefix);
    guarded("filtering", [&] { requery(QStringLiteral("select * from %1 ").arg(m_spec.table), c); });
}

void BaseDataListFrame::RadioGroup1Click() { filterByStatusAndTree(); }

void BaseDataListFrame::TreeView1DblClick() { filterByStatusAndTree(); }

void BaseDataListFrame::SpeedButton6Click() {
    // The point (0, height) is the button's lower left corner, so the menu drops down right below
    // it.
    if (PopupMenu1) PopupMenu1->popup(SpeedButton6->mapToGlobal(QPoint(0, SpeedButton6->height())));
}

void BaseDataListFrame::SpeedButton9Click() { showColumnChooser(DBGridEh1, 0, this); }

void BaseDataListFrame::SpeedButton20Click() {
    // Starts from a fresh condition on the whole table, so the status choice and the tree node do
    // not narrow a quick query.
    db::Condition c;
    try {
        // These boxes take patterns: the user's % and _ keep their meaning.
        for (int i = 0; i < quickEdits.size() && i < m_spec.quickQuery.size(); ++i)
            c.like(m_spec.quickQuery[i].field, quickEdits[i]->text(), db::Condition::Like::ContainsWildcards);
    } catch (const std::exception& e) {
        qCWarning(lcApp, "%s: quick query refused: %s", qPrintable(m_spec.caption), e.what());
        ui::info(QString::fromUtf8(e.what()), this);
        return;
    }
    // Separate from the block above: a refused pattern shows its own reason and runs no query,
    // while a failed query shows a fixed message and leaves the reason to the log.
    try {
        requery(QStringLiteral("select * from %1 ").arg(m_spec.table), c);
    } catch (const std::exception& e) {
        qCWarning(lcApp, "%s: quick query failed: %s", qPrintable(m_spec.caption), e.what());
        ui::info(QStringLiteral("查询过程中出现错误!"), this);
    }
}

void BaseDataListFrame::N1Click() {
    // The slot can be called without the menu, so it tests the report and the right itself.
    if (!frReport1 || !allowed(m_spec.print.printRight)) return;
    // The grid need not follow the rows the report walks through.
    ADOQuery1->disableControls();
    printReport(*frReport1, m_spec.print.layout, QString(), this, [](report::Report& r) {
        setListMemos(r);
        return true;
    });
    ADOQuery1->enableControls();
}

void BaseDataListFrame::N3Click() {
    if (!frReport1 || !allowed(m_spec.print.designRight)) return;
    designReport(*frReport1, m_spec.print.layout, QString(), this);
}

// Esc closes the window from the tree and the quick-query boxes as it does from the grid.
bool BaseDataListFrame::eventFilter(QObject* watched, QEvent* event) {
    // The cast serves only to compare pointers; the object is not used as a line edit. Returning
    // true consumes the key, so in a picker the hosting dialog does not handle the same Esc a
    // second time.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        (watched == TreeView1 || quickEdits.contains(static_cast<QLineEdit*>(watched)))) {
        closeWindow();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}


// Nothing to release by hand: the widgets, queries, menu and report are owned through their Qt
// parents.
BaseDataListFrame::~BaseDataListFrame() = default;

void BaseDataListFrame::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Qt sends a show event again after hiding or minimising. The flag keeps the first-time work
    // to one run, so the user's filter is not reopened and the subwindow is not connected twice.
    // It cannot move to the constructor, where the subwindow is not yet the parent.
    if (!m_shown) {
        m_shown = true;
        // Activation of an MDI child is the subwindow's, not a window activation of the list.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            connect(sub, &QMdiSubWindow::aboutToActivate, this, &BaseDataListFrame::FormActivate);
        FormShow();
    }
}

void BaseDataListFrame::FormActivate() {
    // A picker lives inside a dialog and keeps its size.
    if (m_mode != Mode::List) return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && !sub->isMaximized()) sub->showMaximized();
}

void BaseDataListFrame::FormShow() {
    // Rights come before the opening, so the buttons are right even when the query fails.
    applyRights();
    // The name is what users type most: the quick query's last box.
    if (!quickEdits.isEmpty()) quickEdits.last()->setFocus();
    guarded("opening", [this] {
        ADOQuery1->close();
        ADOQuery1->open();
    });
}

// The namespace qualifier is needed: the member hides the free function, and without it the method
// would call itself.
bool BaseDataListFrame::allowed(const QString& code) const { return frames::allowed(code); }

void BaseDataListFrame::applyRights() {
    const BaseDataRights& r = m_spec.rights;
    SpeedButton1->setEnabled(allowed(r.all));
    SpeedButton2->setEnabled(allowed(r.add));
    SpeedButton3->setEnabled(allowed(r.modify));
    SpeedButton4->setEnabled(allowed(r.remove));
    SpeedButton5->setEnabled(allowed(r.query));
    SpeedButton7->setEnabled(true);
    // A double click in the grid must offer no more than the button, so it follows the button's
    // state.
    m_modifyByDoubleClick = SpeedButton3->isEnabled();
    if (N1) N1->setEnabled(allowed(m_spec.print.printRight));
    if (N3) N3->setEnabled(allowed(m_spec.print.designRight));
}

// The form of requery for a complete statement without bound values. It throws on failure, so
// SpeedButton1Click runs it inside guarded.
void BaseDataListFrame::reopen(const QString& sql) {
    ADOQuery1->close();
    ADOQuery1->sql().clear();
    ADOQuery1->sql().add(sql);
    ADOQuery1->open();
}

void BaseDataListFrame::SpeedButton1Click() {
    if (!allowed(m_spec.rights.all)) return;
    guarded("reading all rows", [this] { reopen(m_spec.allSql); });
    // Moving the current node is not a double click, so no filter runs; it only makes the next
    // status click start from the root again.
    if (TreeView1 && TreeView1->topLevelItemCount() > 0) TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
}

void BaseDataListFrame::runDialog(DialogKind kind) { openDialog(kind); }

// Failures are left to pass up: SpeedButton4Click calls this inside guarded, which reports them.
// An override can rely on the same.
void BaseDataListFrame::removeCurrent() { ADOQuery1->remove(); }

void BaseDataListFrame::addUnderTree(QWidget* pane, int share) {
    // Without a side panel the pane is not taken over and stays the caller's. Otherwise it becomes
    // a child of the panel; a share of 1 against the tree's 3 gives it about a quarter of the
    // height the two divide.
    if (!m_side) return;
    pane->setParent(m_side->parentWidget());
    m_side->addWidget(pane, share);
}

void BaseDataListFrame::openDialog(DialogKind kind) {
    // The frame owns the dialog for the length of the modal run and deletes it on return, so an
    // override of makeDialog must hand over a heap object that nothing else deletes.
    std::unique_ptr<QDialog> dialog;
    try {
        dialog.reset(makeDialog(kind));
    } catch (const std::exception& e) {
        qCWarning(lcApp, "base-data list %s: dialog not created: %s", qPrintable(m_spec.caption), e.what());
        return;
    }
    if (!dialog) return;
    ui::execModal(dialog.get());
}

QDialog* BaseDataListFrame::makeDialog(DialogKind kind) { return createDialog(kind); }

void BaseDataListFrame::SpeedButton2Click() {
    if (!allowed(m_spec.rights.add)) return;
    runDialog(DialogKind::Add);
}

void BaseDataListFrame::SpeedButton3Click() {
    // Tested again here because a double click in the grid also reaches this slot, not just the
    // button.
    if (!allowed(m_spec.rights.modify)) return;
    if (ADOQuery1->isEmpty()) {
        ui::info(QStringLiteral("没有要修改的数据!"), this);
        return;
    }
    runDialog(DialogKind::Modify);
}

void BaseDataListFrame::SpeedButton4Click() {
    if (!allowed(m_spec.rights.remove)) return;
    if (ADOQuery1->isEmpty()) {
        ui::info(QStringLiteral("没有要删除的数据!"), this);
        return;
    }
    // The member's test, the question and the removal all run inside guarded, since the first and
    // last may reach the database. The returns leave only the lambda. The test comes first, so the
    // user is not asked about a row that must stay.
    guarded("deleting", [this] {
        if (!canDelete()) return;
        if (!ui::ask(QStringLiteral("真的要删除这条数据吗?"), this)) return;
        removeCurrent();
    });
}

void BaseDataListFrame::SpeedButton5Click() {
    if (!allowed(m_spec.rights.query)) return;
    runDialog(DialogKind::Query);
}

void BaseDataListFrame::closeWindow() {
    // In the main window the list itself is the MDI child; as a picker its dialog closes.
    if (m_mode == Mode::Picker && parentWidget())
        window()->close();
    else
        close();
}

void BaseDataListFrame::SpeedButton7Click() { closeWindow(); }

void BaseDataListFrame::SpeedButton10Click() {
    if (m_mode != Mode::Picker) return;
    // An unopened query is tested first, as it has no current row to offer. The frame does not
    // close itself; whoever receives chosen decides that.
    if (!ADOQuery1->active() || ADOQuery1->isEmpty()) {
        ui::info(QStringLiteral("没有选中数据!"), this);
        return;
    }
    emit chosen(currentValues());
}

void BaseDataListFrame::DBGridEh1DblClick() {
    // A picker that only browses (选中 hidden) maintains on a double click, as a list does.
    if (m_mode == Mode::Picker && SpeedButton10 && !SpeedButton10->isHidden()) {
        SpeedButton10Click();
        return;
    }
    // Reached in list mode, and in a picker whose 选中 button is hidden.
    if (m_modifyByDoubleClick) SpeedButton3Click();
}

void BaseDataListFrame::DBGridEh1TitleClick(int) { SortGridByTitle(*DBGridEh1); }

void BaseDataListFrame::DBGridEh1KeyDown(int key) {
    if (key == Qt::Key_Escape) closeWindow();
}

// Copies the values, so the result stays valid after the query moves or closes. If two columns
// share a name, the later one replaces the earlier in the map.
QVariantMap BaseDataListFrame::currentValues() const {
    QVariantMap out;
    if (!ADOQuery1->active() || ADOQuery1->isEmpty()) return out;
    for (int i = 0; i < ADOQuery1->fieldCount(); ++i)
        out.insert(ADOQuery1->fieldDef(i).name, ADOQuery1->currentValue(i));
    return out;
}

void BaseDataListFrame::closeEvent(QCloseEvent* e) {
    // FormClose: the layout is saved at every closing; a failure only costs the layout.
    saveGridLayout(*DBGridEh1, m_spec.layoutFile);
    QWidget::closeEvent(e);
}

// The list must not be null. It becomes a child of the dialog and is destroyed with it, so the
// caller must not delete it.
BaseDataPicker::BaseDataPicker(BaseDataListFrame* list, QWidget* parent) : QDialog(parent), m_list(list) {
    setWindowTitle(list->windowTitle());
    resize(list->descriptor().listSize);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    list->setParent(this);
    // Makes the list a plain child widget, so that it sits in the dialog's layout and not in a
    // window of its own.
    list->setWindowFlags(Qt::Widget);
    layout->addWidget(list);
    connect(list, &BaseDataListFrame::chosen, this, [this](const QVariantMap& values) {
        // Without a handler every choice is taken. Stay leaves the dialog open for further rows.
        const ChoiceAction action = m_handler ? m_handler(values) : ChoiceAction::Take;
        if (action == ChoiceAction::Stay) return;
        // Closes as accepted but stores nothing, so an accepted dialog alone does not prove that a
        // row was taken; the counter then reads 1, not 2.
        if (action == ChoiceAction::Close) {
            accept();
            return;
        }
        m_choice = values;
        // The row is handed over before accept(), so the caller's record is filled by the time the
        // modal run returns.
        if (m_take) m_take(values);
        if (m_counter) ++*m_counter;
        accept();
    });
}

// The counter belongs to the caller and must outlive the dialog's last closing, since done() still
// writes to it. A null counter turns counting off, and an empty function hands nothing over.
void BaseDataPicker::setResult(int* counter, std::function<void(const QVariantMap&)> take) {
    m_counter = counter;
    m_take = std::move(take);
}

void BaseDataPicker::setChoiceHandler(std::function<ChoiceAction(const QVariantMap&)> handler) {
    m_handler = std::move(handler);
}

void BaseDataPicker::done(int r) {
    // accept() and reject() both pass through here. A taken row counts 0, 1 in the choice handler,
    // 2 here; leaving without one counts 0, 1. The step comes before the base call, so the value
    // is final when the dialog reports its end.
    if (m_counter) ++*m_counter;
    QDialog::done(r);
}

void BaseDataPicker::showEvent(QShowEvent* e) {
    // Clears what an earlier run left; otherwise a second showing would begin at 1 or 2 and a
    // cancelled one could look like a choice.
    if (m_counter) *m_counter = 0;
    QDialog::showEvent(e);
}

} // namespace frames
