/*
 * Runs a list window for one document type, with headers in the upper grid and the current
 * document's lines in the lower one. A spec built from the type row supplies tables, captions,
 * rights and editor names, so the same class serves different types. ADOQuery1 holds the headers;
 * its reset and current-row signals drive ClientDataSet1, which re-reads the lines, while
 * m_linesOf records whose lines were last requested. Commands check the right, then the shown row,
 * then the stored data before changing anything. Saves made in editors come back through
 * DocumentEvents and refresh just the saved row.
 */
#include "frames/document_list.h"
#include "frames/grid_window.h"
#include "platform/ui/mdi_child.h"

#include "frames/document_events.h"
#include "frames/rights.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/format.h"
#include "platform/db/query.h"
#include "platform/log.h"
#include "platform/report/report.h"
#include "platform/ui/apppaths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/messages.h"
#include "shell/form_registry.h"
#include "shell/report_memos.h"
#include "shell/sp_public_unit.h"
#include "shell/sp_xslsz.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace frames {

// Turns a type row into the window's full description, so the frame itself needs no knowledge of a
// particular type. Form names come from the type plus a suffix, while list layout 1 belongs to the
// upper grid and 2 to the lower.
DocumentListSpec documentListSpec(const DocumentTypeRow& type) {
    DocumentListSpec s;
    s.className = type.className(u"gl");
    s.caption = type.name + QStringLiteral("管理");
    s.headerTable = type.headerTable;
    s.lineTable = type.lineTable;
    s.headerLayout = type.listLayout(1);
    s.lineLayout = type.listLayout(2);
    s.reportFile = type.printLayout();
    s.printCaption = type.name + QStringLiteral("打印");
    s.designCaption = type.name + QStringLiteral("设计");
    // A type without an export right keeps both export titles empty. That emptiness is what later
    // suppresses the export button and its menu, so the titles double as the switch for the
    // feature.
    if (!type.rights.exportGrid.isEmpty()) {
        s.exportHeaderTitle = type.name + QStringLiteral("列表");
        s.exportLineTitle = type.name + QStringLiteral("商品信息");
    }
    s.loadLinesError = QStringLiteral("加载") + type.name + QStringLiteral("记录时出现错误!");
    s.rights = type.rights;
    s.posting = postingRules(type);
    s.newEditor = type.className(u"gladd");
    s.modifyEditor = type.className(u"glupdate");
    s.queryDialog = type.className(u"glfind");
    s.settingsDialog = type.className(u"glsz");
    return s;
}

namespace {

// Used both when freezing the grid columns and when loading saved layouts, so the two agree.
constexpr int kFrozen = 2;
// The list opens on the newest documents only.
constexpr int kFirstRows = 100;

// A document number's place in " order by len(djbh) desc,djbh desc ", as SQLite sorts it:
// characters counted, then the text without ASCII case, byte by byte.
struct NumberOrder {
    qsizetype length;
    QByteArray folded;
    // Length decides first, so CG100 (5 characters) is greater than CG99 (4), although plain text
    // order would say the opposite. For equal lengths the folded bytes decide: cg12 is greater
    // than CG11.
    explicit NumberOrder(const QString& djbh) : length(djbh.toUcs4().size()), folded(djbh.toUtf8().toLower()) {}
    bool operator>(const NumberOrder& o) const {
        return length != o.length ? length > o.length : folded > o.folded;
    }
};

// True when the document numbered djbh comes before the stored row in the lists' order.
db::Query::RowPlace before(const QString& djbh, int column) {
    // The key of the saved number is built once and kept in the closure; each comparison then only
    // has to build the key of the stored row. An equal number gives false.
    return [key = NumberOrder(djbh), column](const db::DataSet& ds, int storageRow) {
        const QVariant v = ds.storageValue(storageRow, column);
        // A row without a number sorts last.
        return v.isNull() || key > NumberOrder(v.toString());
    };
}

} // namespace

// The order of the calls matters: queries must exist before the report and grids attach to them,
// the tool buttons before setupMenus connects the export button, and the columns before their
// saved layouts are loaded. The descriptor has been moved from, so the body reads m_spec.
DocumentListFrame::DocumentListFrame(DocumentListSpec descriptor, QWidget* parent)
    : FormWindow(parent), m_spec(std::move(descriptor)) {
    QVBoxLayout* layout = setUpGridWindow(this, m_spec.className, m_spec.caption);
    ui::keepMaximised(this);
    setupQueries();
    setupToolButtons(layout);
    setupGrids(layout);
    setupMenus();
    setupReport();
    configureGrids();
    connectHandlers();
    resize(1000, 640);
    loadGridLayout(*DBGridEh1, m_spec.headerLayout, kFrozen);
    loadGridLayout(*DBGridEh2, m_spec.lineLayout, kFrozen);
}

// Prepares the statements without opening anything; FormShow opens the header list once the signal
// handlers are connected.
void DocumentListFrame::setupQueries() {
    ADOQuery1 = new db::Query(this);
    ADOQuery1->setObjectName(QStringLiteral("ADOQuery1"));
    ADOQuery1->sql().add(QStringLiteral("select top %1 * from %2 ").arg(kFirstRows).arg(m_spec.headerTable));
    // Sorting by length first keeps numbers of growing length in numeric order: 1000 comes before
    // 999, which a text sort alone would reverse.
    ADOQuery1->sql().add(QStringLiteral("order by len(djbh) desc,djbh desc"));
    // Kept as read back from the query, so that showSavedDocument can compare like with like and
    // tell whether the list still runs its opening statement.
    m_firstRowsSql = ADOQuery1->sql().text();
    m_linesSql = QStringLiteral("select * from %1 where djbh=:djbh order by id ").arg(m_spec.lineTable);
    // Passing this window as the receiver lets Qt drop the connection when the window is
    // destroyed, although the notifier lives on.
    connect(&DocumentEvents::instance(), &DocumentEvents::documentSaved, this,
            &DocumentListFrame::showSavedDocument);
    ClientDataSet1 = new db::Query(this);
    ClientDataSet1->setObjectName(QStringLiteral("ClientDataSet1"));
}

void DocumentListFrame::setupToolButtons(QVBoxLayout* layout) {
    QHBoxLayout* row = addToolRow(this, layout, Panel1);
    row->setSpacing(2);
    SpeedButton1 = toolButton(Panel1, row, "SpeedButton1", QStringLiteral("全部&A"));
    SpeedButton2 = toolButton(Panel1, row, "SpeedButton2", QStringLiteral("添加&N"));
    SpeedButton3 = toolButton(Panel1, row, "SpeedButton3", QStringLiteral("修改&E"));
    SpeedButton4 = toolButton(Panel1, row, "SpeedButton4", QStringLiteral("删除&D"));
    SpeedButton5 = toolButton(Panel1, row, "SpeedButton5", QStringLiteral("查询&F"));
    SpeedButton6 = toolButton(Panel1, row, "SpeedButton6", m_spec.auditCaption);
    SpeedButton7 = toolButton(Panel1, row, "SpeedButton7", QStringLiteral("反审&X"));
    SpeedButton8 = toolButton(Panel1, row, "SpeedButton8", QStringLiteral("作废&R"));
    SpeedButton9 = toolButton(Panel1, row, "SpeedButton9", QStringLiteral("打印&P"));
    const bool exports = !m_spec.exportHeaderTitle.isEmpty();
    // The same test on the title guards the menu code, so SpeedButton10 is connected only where it
    // was created.
    if (exports) SpeedButton10 = toolButton(Panel1, row, "SpeedButton10", QStringLiteral("导出&C"));
    SpeedButton11 = toolButton(Panel1, row, "SpeedButton11", QStringLiteral("网格列&T"));
    SpeedButton12 = toolButton(Panel1, row, "SpeedButton12", QStringLiteral("设置&H"));
    SpeedButton13 = toolButton(Panel1, row, "SpeedButton13", QStringLiteral("退出&Q"));
    row->addStretch(1);
}

void DocumentListFrame::setupGrids(QVBoxLayout* layout) {
    auto* split = new QSplitter(Qt::Vertical, this);
    DBGridEh1 = new grid::DBGrid(split);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh2 = new grid::DBGrid(split);
    DBGridEh2->setObjectName(QStringLiteral("DBGridEh2"));
    split->addWidget(DBGridEh1);
    split->addWidget(DBGridEh2);
    // Spare height is shared 3 to 2 between headers and lines.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    layout->addWidget(split, 1);
}

// The print, export and grid-column menus.
void DocumentListFrame::setupMenus() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1 = PopupMenu1->addAction(m_spec.printCaption);
    N1->setObjectName(QStringLiteral("N1"));
    PopupMenu1->addSeparator();
    N3 = PopupMenu1->addAction(m_spec.designCaption);
    N3->setObjectName(QStringLiteral("N3"));
    // Without an export title PopupMenu2, N4 and N6 are not created here, which is why applyRights
    // and SpeedButton10Click test the pointers first.
    if (!m_spec.exportHeaderTitle.isEmpty()) {
        PopupMenu2 = new QMenu(this);
        PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
        N4 = PopupMenu2->addAction(m_spec.exportHeaderTitle);
        N4->setObjectName(QStringLiteral("N4"));
        PopupMenu2->addSeparator();
        N6 = PopupMenu2->addAction(m_spec.exportLineTitle);
        N6->setObjectName(QStringLiteral("N6"));
        connect(N4, &QAction::triggered, this, &DocumentListFrame::N4Click);
        connect(N6, &QAction::triggered, this, &DocumentListFrame::N6Click);
        connect(SpeedButton10, &QPushButton::clicked, this, &DocumentListFrame::SpeedButton10Click);
    }
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    N7 = PopupMenu3->addAction(QStringLiteral("上面网格"));
    N7->setObjectName(QStringLiteral("N7"));
    PopupMenu3->addSeparator();
    N9 = PopupMenu3->addAction(QStringLiteral("下面网格"));
    N9->setObjectName(QStringLiteral("N9"));
}

void DocumentListFrame::setupReport() {
    frReport1 = new report::Report(this);
    frReport1->setObjectName(QStringLiteral("frReport1"));
    // The report iterates over the document lines as its master set. Header values are not part of
    // that set and reach the paper as memo texts set in fillPrint.
    frReport1->setDataSet(QStringLiteral("master"), ClientDataSet1);
    printFiguresAsShown(*frReport1, m_spec.headerColumns + m_spec.lineColumns);
}

void DocumentListFrame::configureGrids() {
    for (grid::DBGrid* g : {DBGridEh1, DBGridEh2}) {
        styleDocumentGrid(*g);
        g->setFindDialogEnabled(true);
        closeOnEscape(g);
    }
    DBGridEh1->setDataSet(ADOQuery1);
    DBGridEh1->setColumns(gridColumns(m_spec.headerColumns, true));
    DBGridEh1->setFrozenCols(kFrozen);
    // Only the header grid is coloured by document status; the lines have no such hook.
    DBGridEh1->setRowColorHook([this](const db::DataSet& ds, int r) { return DBGridEh1DrawColumnCell(ds, r); });
    DBGridEh2->setDataSet(ClientDataSet1);
    DBGridEh2->setColumns(gridColumns(m_spec.lineColumns, false));
    DBGridEh2->setFrozenCols(kFrozen);
}

void DocumentListFrame::connectHandlers() {
    // Opening, sorting and refreshing signal a reset and then the current row: the lines load once.
    // A closed list has no current document, so no lines to read.
    connect(ADOQuery1, &db::DataSet::reset, this, [this] {
        // A reset is also signalled for closing, so the line query is closed with it and the
        // bookkeeping is cleared; otherwise the lower grid would keep the lines of a document no
        // longer listed.
        if (!ADOQuery1->active()) {
            ClientDataSet1->close();
            m_linesOf.clear();
            m_linesAfterReset = false;
            return;
        }
        DataSource1DataChange();
        // Tells the current-row signal that follows that the lines have just been read.
        m_linesAfterReset = true;
    });
    connect(ADOQuery1, &db::DataSet::currentChanged, this, [this] {
        // Both conditions are needed to skip a load. If the reset read the lines of CG12 and the
        // next signal also finds CG12, nothing is read; if it finds CG11, the lines load. The flag
        // is then dropped, so it covers one signal and later moves load normally.
        const bool loaded = m_linesAfterReset && m_linesOf == currentNumber();
        m_linesAfterReset = false;
        if (!loaded) DataSource1DataChange();
    });
    connect(DBGridEh1, &grid::DBGrid::titleClick, this, [this](int) { SortGridByTitle(*DBGridEh1); });
    connect(DBGridEh2, &grid::DBGrid::titleClick, this, [this](int) { SortGridByTitle(*DBGridEh2); });
    // Also below the rows: an empty list is told it has nothing to modify.
    connect(DBGridEh1, &grid::DBGrid::dblClick, this, &DocumentListFrame::DBGridEh1DblClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &DocumentListFrame::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &DocumentListFrame::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &DocumentListFrame::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &DocumentListFrame::SpeedButton4Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &DocumentListFrame::SpeedButton5Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &DocumentListFrame::SpeedButton6Click);
    connect(SpeedButton7, &QPushButton::clicked, this, &DocumentListFrame::SpeedButton7Click);
    connect(SpeedButton8, &QPushButton::clicked, this, &DocumentListFrame::SpeedButton8Click);
    connect(SpeedButton9, &QPushButton::clicked, this, &DocumentListFrame::SpeedButton9Click);
    connect(SpeedButton11, &QPushButton::clicked, this, &DocumentListFrame::SpeedButton11Click);
    connect(SpeedButton12, &QPushButton::clicked, this, &DocumentListFrame::SpeedButton12Click);
    connect(SpeedButton13, &QPushButton::clicked, this, &DocumentListFrame::SpeedButton13Click);
    connect(N1, &QAction::triggered, this, &DocumentListFrame::N1Click);
    connect(N3, &QAction::triggered, this, &DocumentListFrame::N3Click);
    connect(N7, &QAction::triggered, this, &DocumentListFrame::N7Click);
    connect(N9, &QAction::triggered, this, &DocumentListFrame::N9Click);
}

DocumentListFrame::~DocumentListFrame() = default;

// Rights are applied before the query opens, so the buttons are already in their final state when
// rows or an error message appear.
void DocumentListFrame::FormShow() {
    applyRights();
    openQuery(*ADOQuery1, m_spec.caption, this);
}

void DocumentListFrame::FormActivate() {
    // The parent is a QMdiSubWindow only when the list sits in an MDI area; elsewhere the cast
    // gives null and the window is left as it is.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        if (!sub->isMaximized()) sub->showMaximized();
    }
}

// Stores both grids under the layout names the constructor loaded them from, so column changes
// return the next time a list of this type opens.
void DocumentListFrame::FormClose() {
    saveGridLayout(*DBGridEh1, m_spec.headerLayout);
    saveGridLayout(*DBGridEh2, m_spec.lineLayout);
}

// Disabling is a convenience for the user, not the sole check: the handlers call RequireRight
// again or hand the right to the print, design and export helpers. The print, export and column
// buttons stay enabled because they merely open menus, whose print, design and export items are
// set here.
void DocumentListFrame::applyRights() {
    const DocumentListRights& r = m_spec.rights;
    SpeedButton1->setEnabled(allowed(r.view));
    SpeedButton2->setEnabled(allowed(r.add));
    SpeedButton3->setEnabled(allowed(r.modify));
    SpeedButton4->setEnabled(allowed(r.remove));
    SpeedButton5->setEnabled(allowed(r.view));
    SpeedButton6->setEnabled(allowed(r.audit));
    SpeedButton7->setEnabled(allowed(r.reverseAudit));
    SpeedButton8->setEnabled(allowed(r.voidDoc));
    SpeedButton12->setEnabled(allowed(r.settings));
    N1->setEnabled(allowed(r.print));
    N3->setEnabled(allowed(r.design));
    if (N4) N4->setEnabled(allowed(r.exportGrid));
    if (N6) N6->setEnabled(allowed(r.exportGrid));
}

QColor DocumentListFrame::DBGridEh1DrawColumnCell(const db::DataSet& ds, int row) const {
    return documentStatusColour(ds, row);
}

// Gives an empty string for a closed list, an empty list or a missing djbh column, so callers may
// ask at any time without testing the query first.
QString DocumentListFrame::currentNumber() const {
    if (!ADOQuery1->active() || ADOQuery1->isEmpty()) return QString();
    const int i = ADOQuery1->fieldIndex("djbh");
    return i < 0 ? QString() : ADOQuery1->currentValue(i).toString();
}

// Unlike currentNumber this does not test for an open, non-empty list. checkEditable and
// runCommand do so before calling it, and new callers must too.
QString DocumentListFrame::currentFlag(const char* field) const {
    const int i = ADOQuery1->fieldIndex(field);
    return i < 0 ? QString() : ADOQuery1->currentValue(i).toString();
}

void DocumentListFrame::DataSource1DataChange() {
    // Recorded before the read is tried, so a failed load still counts as done for this document
    // and the signal after a reset does not repeat the read and its error message.
    m_linesOf = currentNumber();
    try {
        // The same statement each time: the next document only binds its number and re-reads.
        if (ClientDataSet1->sql().text() != m_linesSql) {
            // Needed on the first load, when the query has no statement yet. The parameter can be
            // bound only after the text that names it is in place.
            ClientDataSet1->close();
            ClientDataSet1->sql().setText(m_linesSql);
        }
        ClientDataSet1->paramByName(QStringLiteral("djbh")).setValue(m_linesOf);
        ClientDataSet1->open();
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "document lines did not load:" << m_spec.lineTable << e.what();
        ui::info(m_spec.loadLinesError, this);
    }
}

void DocumentListFrame::refreshHeaders() {
    try {
        // Runs the present statement again, whether it is the opening one, the full list or a
        // search. The reset it signals reloads the lines as well.
        ADOQuery1->requery();
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "document list did not reload:" << m_spec.className << e.what();
        ui::info(QStringLiteral("刷新单据列表时出现错误!"), this);
    }
}

void DocumentListFrame::SpeedButton1Click() {
    if (!RequireRight(m_spec.rights.view, this)) return;
    try {
        // Replaces the opening statement by one without a row limit. From then on the text differs
        // from m_firstRowsSql, so a later save refreshes the list without the cap. If opening
        // fails the list stays closed, and the next saved document opens it on that one row.
        ADOQuery1->close();
        ADOQuery1->sql().clear();
        ADOQuery1->sql().add(
            QStringLiteral("select * from %1 order by len(djbh) desc,djbh desc ").arg(m_spec.headerTable));
        ADOQuery1->open();
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "document list did not open:" << m_spec.className << e.what();
        ui::info(QStringLiteral("刷新单据列表时出现错误!"), this);
    }
}

// Replaces the list's statement with a search built elsewhere, which later refreshes then repeat.
// A failure is reported here and not passed on to the caller.
void DocumentListFrame::takeStatement(const ListStatement& statement) {
    try {
        openStatement(*ADOQuery1, statement.sql, statement.condition);
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "list query failed:" << m_spec.className << e.what();
        ui::info(QStringLiteral("查询过程中出现错误!"), this);
    }
}

// Passes on the class name alone; no document number goes with it.
void DocumentListFrame::openDialog(const QString& className) { runModalForm(className); }

void DocumentListFrame::SpeedButton2Click() {
    if (!RequireRight(m_spec.rights.add, this)) return;
    // Nothing is refreshed afterwards, because a saved document announces itself and
    // showSavedDocument brings it into the list.
    openDialog(m_spec.newEditor);
}

// Decides whether the current document may be modified or deleted, showing the reason itself when
// it returns false. The shown row is tested first, which spares a database read for documents
// already marked as audited; then the stored flag is read, since another user may have changed it
// after the list was loaded.
bool DocumentListFrame::checkEditable(const QString& noData, const QString& audited) {
    const QString djbh = currentNumber();
    if (!ADOQuery1->active() || ADOQuery1->isEmpty()) {
        ui::info(noData, this);
        return false;
    }
    if (currentFlag("sfsh") == QLatin1String("Y")) {
        ui::info(audited, this);
        return false;
    }
    try {
        db::Query q;
        q.sql().add(QStringLiteral("select top 1 sfsh from %1 where djbh =:djbh").arg(m_spec.headerTable));
        q.paramByName(QStringLiteral("djbh")).setValue(djbh);
        q.open();
        // The row is still in the list but gone from the table, so the user gets the same message
        // as for an empty list.
        if (q.isEmpty()) {
            ui::info(noData, this);
            return false;
        }
        const QVariant v = q.value(0, 0);
        // Only a stored N passes. Y means it was audited after the list was read; null or another
        // value, such as a blank, is reported as damaged flags instead of being taken for
        // unaudited.
        if (v.isNull() || v.toString() != QLatin1String("N")) {
            ui::info(v.toString() == QLatin1String("Y") ? audited : kDamagedFlags, this);
            return false;
        }
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "document re-read failed:" << m_spec.headerTable << djbh << e.what();
        ui::info(kRereadFailed, this);
        return false;
    }
    return true;
}

void DocumentListFrame::SpeedButton3Click() {
    if (!RequireRight(m_spec.rights.modify, this)) return;
    if (!checkEditable(QStringLiteral("没有要修改的数据!"), QStringLiteral("审核过的单据不能修改!"))) return;
    openDialog(m_spec.modifyEditor);
}

void DocumentListFrame::showSavedDocument(const QString& djbh, const QString& type) {
    // Each open list hears each save and picks its own by type: a list on sp_cgzhb reacts to cgzh
    // and ignores the rest.
    if (type != DocumentEvents::typeOfTable(m_spec.headerTable)) return;
    try {
        if (!ADOQuery1->active()) {
            // A closed list has no rows to merge into, so it opens on the saved document alone.
            ADOQuery1->sql().clear();
            ADOQuery1->sql().add(QStringLiteral("select * from %1 where djbh=:djbh").arg(m_spec.headerTable));
            ADOQuery1->paramByName(QStringLiteral("djbh")).setValue(djbh);
            ADOQuery1->open();
            // Moving there reloads the lines.
            ADOQuery1->locate(QStringLiteral("djbh"), djbh);
            return;
        }
        // Only the saved row is read again; the list's own statement says whether it shows it.
        const bool firstRows = ADOQuery1->sql().text() == m_firstRowsSql;
        // Clearing m_linesOf turns it into a marker: if it is filled again during the refresh or
        // the move, the signal handlers have loaded lines meanwhile. The old value is kept for the
        // case where nothing changes.
        const QString linesWere = m_linesOf;
        m_linesOf.clear();
        // The comparison tells where the row belongs in newest-first order. The limit of 100 is
        // passed only while the opening statement is in use, so a new document does not make that
        // list grow; otherwise 0 is passed.
        const int row = ADOQuery1->refreshRow(
            QStringLiteral("djbh"), djbh, before(djbh, ADOQuery1->fieldIndex("djbh")), firstRows ? kFirstRows : 0);
        // The list's statement does not show this document, for instance because a search excludes
        // it. The lower grid still holds the former lines unless a signal loaded others, so the
        // former number is put back only if the marker is still empty.
        if (row < 0) {
            if (m_linesOf.isEmpty()) m_linesOf = linesWere;
            return;
        }
        // Moving there loads its lines; when it was the current document already they load again.
        ADOQuery1->moveTo(row);
        if (m_linesOf != djbh) DataSource1DataChange();
    } catch (const std::exception& e) {
        // The document is already saved at this point, so a failed refresh is logged without a
        // message.
        qCWarning(lcApp) << "list not refreshed after save:" << m_spec.className << e.what();
    }
}

void DocumentListFrame::DBGridEh1DblClick() {
    // A double-click without the modify right does nothing, whereas calling the handler directly
    // would go through RequireRight.
    if (!SpeedButton3->isEnabled()) return;
    SpeedButton3Click();
}

// Removes the lines and the header in one transaction, so a document is never left with only one
// of the two.
void DocumentListFrame::SpeedButton4Click() {
    if (!RequireRight(m_spec.rights.remove, this)) return;
    if (!checkEditable(QStringLiteral("没有要删除的数据!"), QStringLiteral("审核过的单据不能删除!"))) return;
    if (!ui::ask(QStringLiteral("真的要删除这条数据吗?"), this)) return;
    const QString djbh = currentNumber();
    db::Connection* conn = db::Connection::defaultConnection();
    try {
        conn->beginTrans();
        db::Query q;
        q.sql().add(QStringLiteral("delete from %1 where djbh=:djbh").arg(m_spec.lineTable));
        q.paramByName(QStringLiteral("djbh")).setValue(djbh);
        q.execSql();
        // Only an unaudited header goes, whatever happened since the check.
        db::Query h;
        h.sql().add(QStringLiteral("delete from %1 where djbh=:djbh and sfsh='N'").arg(m_spec.headerTable));
        h.paramByName(QStringLiteral("djbh")).setValue(djbh);
        // No row deleted means the header is gone or no longer has the flag N. Throwing leads to
        // the rollback: if a document with 3 lines is audited after the check, those 3 deleted
        // lines come back.
        if (h.execSql() < 1) throw db::Error(QStringLiteral("document header not deleted"));
        conn->commitTrans();
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "document delete failed:" << m_spec.headerTable << djbh << e.what();
        // If beginTrans itself failed there may be nothing to roll back. A failing rollback is
        // caught separately so that the user still gets the message and the list is still
        // reloaded.
        if (conn->inTransaction()) {
            try {
                conn->rollbackTrans();
            } catch (const std::exception& r) {
                qCWarning(lcApp) << "rollback failed:" << r.what();
            }
        }
        ui::info(QStringLiteral("删除数据时出现错误!"), this);
    }
    // Runs after failure too, so the list shows what is stored now.
    refreshHeaders();
}

void DocumentListFrame::SpeedButton5Click() {
    if (!RequireRight(m_spec.rights.view, this)) return;
    openDialog(m_spec.queryDialog);
}

// Common path of audit, reverse audit and void; they differ in the command and the right code.
void DocumentListFrame::runCommand(DocumentCommand command, const QString& code) {
    if (!RequireRight(code, this)) return;
    if (!ADOQuery1->active() || ADOQuery1->isEmpty()) {
        ui::info(refusalText(Refusal::NoData, command, m_spec.posting), this);
        return;
    }
    // The row as shown is checked first, as the user sees it; the service checks the stored one.
    if (const Refusal shown = shownRefusal(command, currentFlag("sfsh"), currentFlag("sfzf"));
        shown != Refusal::None) {
        ui::info(refusalText(shown, command, m_spec.posting), this);
        return;
    }
    const PostingResult r = runDocumentCommand(m_spec.posting, command, currentNumber(), this);
    // A refusal also reloads the list, since the shown flags had passed and the row on screen may
    // be out of date. Other results leave the list alone.
    if (r == PostingResult::Done || r == PostingResult::Refused) refreshHeaders();
}

void DocumentListFrame::SpeedButton6Click() { runCommand(DocumentCommand::Audit, m_spec.rights.audit); }
void DocumentListFrame::SpeedButton7Click() {
    runCommand(DocumentCommand::ReverseAudit, m_spec.rights.reverseAudit);
}
void DocumentListFrame::SpeedButton8Click() { runCommand(DocumentCommand::Void, m_spec.rights.voidDoc); }

void DocumentListFrame::SpeedButton9Click() {
    // Opens the menu at the button's lower left corner, converted to screen coordinates as popup
    // expects.
    PopupMenu1->popup(SpeedButton9->mapToGlobal(QPoint(0, SpeedButton9->height())));
}

void DocumentListFrame::SpeedButton10Click() {
    if (PopupMenu2) PopupMenu2->popup(SpeedButton10->mapToGlobal(QPoint(0, SpeedButton10->height())));
}

void DocumentListFrame::SpeedButton11Click() {
    PopupMenu3->popup(SpeedButton11->mapToGlobal(QPoint(0, SpeedButton11->height())));
}

void DocumentListFrame::SpeedButton12Click() {
    if (!RequireRight(m_spec.rights.settings, this)) return;
    openDialog(m_spec.settingsDialog);
}

void DocumentListFrame::SpeedButton13Click() { close(); }

bool DocumentListFrame::preparePrint() {
    // The layout must load first, because fillPrint writes into the memos of the report; if
    // loading fails, nothing is filled.
    return loadPrintLayout(*frReport1, m_spec.reportFile, this) && fillPrint();
}

// Copies the current document into the report's memos and returns false if there is none. Line
// details are not copied, as the report reads them from ClientDataSet1.
bool DocumentListFrame::fillPrint() {
    setCompanyMemos(*frReport1, m_spec.companyMemos);
    if (!ADOQuery1->active() || ADOQuery1->isEmpty()) return false;
    for (const auto& [memo, field] : m_spec.memos) {
        const int i = ADOQuery1->fieldIndex(field);
        // A field the header table lacks is skipped, leaving that memo as the layout defines it.
        if (i < 0) continue;
        const db::Field f = ADOQuery1->field(i);
        frReport1->setMemoText(memo, f.asString());
    }
    const bool lines = ClientDataSet1->active() && !ClientDataSet1->isEmpty();
    double total = lines ? ClientDataSet1->sum(m_spec.amountField) : 0.0;
    // The total normally is the sum of the lines. For a document without lines, where the spec
    // provides for this case, the header's own ze amount is used; without that provision or that
    // column the total is 0.
    if (!lines && m_spec.noLines.applies()) {
        applyNoLinesPrint(*frReport1, m_spec.noLines);
        const int ze = ADOQuery1->fieldIndex("ze");
        total = ze < 0 ? 0.0 : ADOQuery1->currentValue(ze).toDouble();
    }
    // Rounded to the amount mask before conversion, so the amount in words matches the printed
    // figures: with a two-decimal mask 12.3456 is spelled out as 12.35.
    frReport1->setMemoText(m_spec.amountMemo,
                           AmountToCapitals(db::roundToMask(total, db::parseMask(AmountMask()))));
    return true;
}

void DocumentListFrame::N1Click() {
    // fillPrint goes along as a callback, so the memos are filled from the row current when
    // printReport calls it.
    printReport(*frReport1, m_spec.reportFile, m_spec.rights.print, this,
                [this](report::Report&) { return fillPrint(); });
}

void DocumentListFrame::N3Click() { designReport(*frReport1, m_spec.reportFile, m_spec.rights.design, this); }

// Both exports use the same right and the same save dialog; they differ in title and grid.
void DocumentListFrame::N4Click() {
    exportGrid(m_spec.exportHeaderTitle, SaveDialog1, DBGridEh1, m_spec.rights.exportGrid, this);
}

void DocumentListFrame::N6Click() {
    exportGrid(m_spec.exportLineTitle, SaveDialog1, DBGridEh2, m_spec.rights.exportGrid, this);
}

void DocumentListFrame::N7Click() { showColumnChooser(DBGridEh1, 0, this); }
void DocumentListFrame::N9Click() { showColumnChooser(DBGridEh2, 0, this); }

} // namespace frames
