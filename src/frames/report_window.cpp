/*
 * Runs a report window built from a descriptor: either one grid over ADOQuery1, with an optional
 * chart beside it, or tabbed stock pages that each own a query, grid, tree and report. The
 * constructor builds the widgets, FormShow applies the rights and loads the first rows, and
 * FormClose stores the grid layouts. Later rows come through runStatement, loadYear or the button
 * for all rows, and on a stock page through StockViewPage::run. In the paged variant the
 * single-grid parts are not built and ADOQuery1, DBGridEh1 and frReport1 point into the first
 * page, which is why FormShow and FormClose look at m_pages first.
 */
#include "frames/report_window.h"
#include "frames/grid_window.h"
#include "platform/ui/mdi_child.h"

#include "frames/chart_export.h"
#include "frames/codetree.h"
#include "frames/rights.h"
#include "frames/yearly_sql.h"

#include "platform/chart/barchart.h"

#include "platform/log.h"
#include "platform/db/error.h"
#include "platform/db/query.h"
#include "shell/sp_xslsz.h"
#include "platform/report/report.h"
#include "platform/ui/apppaths.h"
#include "platform/ui/boxes.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/messages.h"
#include "platform/ui/toolbar.h"
#include "shell/form_registry.h"
#include "shell/report_memos.h"
#include "shell/sp_public_unit.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtDebug>

namespace frames {

// Gives thirteen columns, the year total first. With the title T, March becomes the field month03
// headed T|03月, so the statement has to name its columns allyear and month01 to month12.
QList<Column> yearMonthColumns(const YearMonthSpec& matrix) {
    QList<Column> out;
    out << column(QStringLiteral("allyear"), matrix.title + QStringLiteral("|全年"), 80, matrix.mask, Footer::Sum,
                  matrix.footerLabel);
    for (int m = 1; m <= 12; ++m) {
        const QString mm = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
        out << column(QStringLiteral("month") + mm, matrix.title + QLatin1Char('|') + mm + QStringLiteral("月"),
                      60, matrix.mask, Footer::Sum, matrix.footerLabel);
    }
    for (Column& c : out)
        c.zeroWhenNull = true;
    return out;
}

namespace {

// Settles what a variant forces on the descriptor before m_spec is set, so the rest of the class
// reads m_spec alone and need not repeat these rules.
ReportSpec withVariant(ReportSpec s) {
    if (s.variant == ReportVariant::MonthChart) {
        // buildChart adds its two entries to PopupMenu2, which setupMenus creates only when this
        // flag is set.
        s.exportMenu = true;
        s.columnChooser = false;
        s.frozenCols = 0;
    }
    if (s.variant == ReportVariant::YearMonthMatrix) {
        const QList<Column> months = yearMonthColumns(s.months);
        // A negative position, or one past the end, appends the months. With five columns and at =
        // 2, allyear lands at index 2, month12 at 14, and the column that was at 2 moves to 15.
        const int at = s.months.at < 0 || s.months.at > s.columns.size() ? s.columns.size() : s.months.at;
        for (int i = 0; i < months.size(); ++i)
            s.columns.insert(at + i, months[i]);
    }
    return s;
}

} // namespace

ReportWindowFrame::ReportWindowFrame(ReportSpec descriptor, QWidget* parent)
    : FormWindow(parent), m_spec(withVariant(std::move(descriptor))) {
    QVBoxLayout* layout = setUpGridWindow(this, m_spec.className, m_spec.caption);
    ui::keepMaximised(this);
    // The paged variant leaves here: each page makes its own query, grid, menu and report and
    // loads its own layout, so neither connectHandlers nor FormCreate runs for it.
    if (m_spec.variant == ReportVariant::TwoPageStock) {
        buildPages(layout);
        return;
    }
    ADOQuery1 = new db::Query(this);
    ADOQuery1->setObjectName(QStringLiteral("ADOQuery1"));
    setupToolButtons(layout);
    DBGridEh1 = new grid::DBGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    layout->addWidget(DBGridEh1, 1);
    setupMenus();
    frReport1 = new report::Report(this);
    frReport1->setObjectName(QStringLiteral("frReport1"));
    frReport1->setDataSet(QStringLiteral("master"), ADOQuery1);
    printFiguresAsShown(*frReport1, m_spec.columns);
    configureGrid();
    connectHandlers();
    // Has to follow setupToolButtons, the grid's insertion in the layout and setupMenus, since the
    // chart takes the grid out of that layout and puts entries in PopupMenu2.
    if (m_spec.variant == ReportVariant::MonthChart) buildChart();
    resize(900, 560);
    // Comes after configureGrid, so that the stored layout meets a grid that already has its
    // columns.
    FormCreate();
}

void ReportWindowFrame::setupToolButtons(QVBoxLayout* layout) {
    QHBoxLayout* row = addToolRow(this, layout, Panel1);
    const auto button = [&](const char* name, const char* caption) {
        return toolButton(Panel1, row, name, QString::fromUtf8(caption));
    };
    // Stays null without a statement for all rows; connectHandlers and applyRights test for that.
    if (!m_spec.allSql.isEmpty()) SpeedButton6 = button("SpeedButton6", "全部&A");
    SpeedButton1 = button("SpeedButton1", "查询&F");
    SpeedButton2 = button("SpeedButton2", "打印&P");
    SpeedButton3 = button("SpeedButton3", "导出&C");
    // The number of the exit button depends on the descriptor. With a column chooser, 4 is the
    // chooser and 5 exits; with exitKeepsFifth, 5 exits and there is no 4; otherwise 4 exits and
    // there is no 5.
    if (m_spec.columnChooser) {
        SpeedButton4 = button("SpeedButton4", "网格列&T");
        SpeedButton5 = button("SpeedButton5", "退出&Q");
    } else if (m_spec.exitKeepsFifth) {
        SpeedButton5 = button("SpeedButton5", "退出&Q");
    } else {
        SpeedButton4 = button("SpeedButton4", "退出&Q");
    }
    row->addStretch(1);
    // The two buttons are hidden rather than left out, so connectHandlers and applyRights can use
    // their pointers without a null test.
    if (!m_spec.printAndExport) {
        SpeedButton2->hide();
        SpeedButton3->hide();
    }
    if (!m_spec.exportButton) SpeedButton3->hide();
}

void ReportWindowFrame::setupMenus() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1 = PopupMenu1->addAction(m_spec.printCaption);
    N1->setObjectName(QStringLiteral("N1"));
    N2 = PopupMenu1->addSeparator();
    N2->setObjectName(QStringLiteral("N2"));
    N3 = PopupMenu1->addAction(m_spec.designCaption);
    N3->setObjectName(QStringLiteral("N3"));
    // Whether PopupMenu2 exists decides two things later: SpeedButton3Click opens it instead of
    // exporting at once, and applyRights puts the export right on its entries instead of on the
    // button.
    if (m_spec.exportMenu) {
        PopupMenu2 = new QMenu(this);
        PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    }
}

void ReportWindowFrame::configureGrid() {
    DBGridEh1->setDataSet(ADOQuery1);
    DBGridEh1->setColumns(gridColumns(m_spec.columns));
    styleDocumentGrid(*DBGridEh1);
    DBGridEh1->setFrozenCols(m_spec.frozenCols);
    DBGridEh1->setEmptySumsBlank(m_spec.emptySumsBlank);
    DBGridEh1->setFindDialogEnabled(true);
    DBGridEh1->setRowColorHook(
        [this](const db::DataSet& ds, int row) { return DBGridEh1DrawColumnCell(ds, row); });
    closeOnEscape(DBGridEh1);
}

void ReportWindowFrame::connectHandlers() {
    connect(DBGridEh1, &grid::DBGrid::titleClick, this, &ReportWindowFrame::DBGridEh1TitleClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &ReportWindowFrame::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &ReportWindowFrame::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &ReportWindowFrame::SpeedButton3Click);
    if (m_spec.columnChooser)
        connect(SpeedButton4, &QPushButton::clicked, this, &ReportWindowFrame::SpeedButton4Click);
    // When both buttons exist, 4 belongs to the column chooser, so 5 is taken first; 4 is the exit
    // button only when there is no 5.
    connect(SpeedButton5 ? SpeedButton5 : SpeedButton4, &QPushButton::clicked, this,
            &ReportWindowFrame::SpeedButton5Click);
    if (SpeedButton6) connect(SpeedButton6, &QPushButton::clicked, this, &ReportWindowFrame::SpeedButton6Click);
    connect(N1, &QAction::triggered, this, &ReportWindowFrame::N1Click);
    connect(N3, &QAction::triggered, this, &ReportWindowFrame::N3Click);
}

void ReportWindowFrame::buildChart() {
    const MonthChartSpec& c = m_spec.chart;
    DBChart1 = new chart::BarChart(this);
    DBChart1->setObjectName(QStringLiteral("DBChart1"));
    DBChart1->setTitle(c.chartTitle);
    DBChart1->setTitleColor(Qt::blue);
    placeBesideGrid(DBChart1, QStringLiteral("列表"), c.listWidth, QStringLiteral("图表"));
    // Gives N1Click a title to print before a year has been chosen; showYear later puts the year
    // in front of it.
    YearlyReportTitle = c.printTitle;

    MenuItem1 = PopupMenu2->addAction(c.listExport);
    MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
    MenuItem3 = PopupMenu2->addAction(c.chartExport);
    MenuItem3->setObjectName(QStringLiteral("MenuItem3"));
    connect(MenuItem1, &QAction::triggered, this, &ReportWindowFrame::MenuItem1Click);
    connect(MenuItem3, &QAction::triggered, this, &ReportWindowFrame::MenuItem3Click);
}

// Draws the bars from the rows ADOQuery1 holds at this moment, so it has to be called again after
// a load that should show in the chart. Without a chart it does nothing, which lets callers skip
// the test.
void ReportWindowFrame::bindSeries() {
    if (!DBChart1) return;
    DBChart1->fromDataSet(ADOQuery1, m_spec.chart.category, {m_spec.chart.value}, {m_spec.chart.series});
    DBChart1->setValueFormat(maskText(Mask::Amount));
}

void ReportWindowFrame::showYear(int year) {
    // Pads to four digits: 2024 gives 2024年 and 987 gives 0987年.
    const QString yyyy = QString::number(year).rightJustified(4, QLatin1Char('0')) + QStringLiteral("年");
    if (DBChart1) DBChart1->setTitle(yyyy + m_spec.chart.chartTitle);
    YearlyReportTitle = yyyy + m_spec.chart.printTitle;
    bindSeries();
}

// Loads the rows of one year and then renews the titles and bars. The titles change only after a
// successful load, so a failed one does not announce a year whose rows never came.
void ReportWindowFrame::loadYear(const BoundStatement& rows, int year) {
    try {
        rows.load(*ADOQuery1);
    } catch (...) {
        // The list may already be empty: the bars follow it. The error goes on to the query
        // dialog, which shows it.
        bindSeries();
        throw;
    }
    showYear(year);
}

void ReportWindowFrame::MenuItem1Click() {
    exportGrid(m_spec.exportTitle, SaveDialog1, DBGridEh1, m_spec.rights.exportGrid, this);
}

void ReportWindowFrame::MenuItem3Click() {
    // The right is checked here because exportChartPicture is not handed one, whereas exportGrid
    // receives it as an argument.
    if (!DBChart1 || !RequireRight(m_spec.rights.exportGrid, this)) return;
    exportChartPicture(*DBChart1, m_spec.chart.chartExport, this);
}

ReportWindowFrame::~ReportWindowFrame() = default;

QString ReportWindowFrame::layoutPath() const { return ui::AppPaths::file(m_spec.layoutFile); }
QString ReportWindowFrame::printLayoutPath() const { return ui::AppPaths::file(m_spec.printLayout); }

void ReportWindowFrame::FormCreate() { loadGridLayout(*DBGridEh1, m_spec.layoutFile, m_spec.frozenCols); }

// With pages, only the page in front is loaded here; the others load when their tab is first
// chosen, through the connection made in buildPages. The single grid is closed and reopened with
// the initial condition, so rows from an earlier query are replaced.
void ReportWindowFrame::FormShow() {
    if (!m_pages.isEmpty()) {
        for (StockViewPage* p : m_pages)
            p->applyRights();
        m_pages.value(PageControl1->currentIndex())->showFirst();
        return;
    }
    applyRights();
    ADOQuery1->close();
    ADOQuery1->sql().clear();
    ADOQuery1->sql().add(statement(m_spec.initialCondition));
    openQuery(*ADOQuery1, m_spec.caption, this);
    if (DBChart1) {
        // Drops a year that showYear may have put in front of the print title during an earlier
        // run.
        YearlyReportTitle = m_spec.chart.printTitle;
        bindSeries();
    }
}

void ReportWindowFrame::FormActivate() {
    // The cast gives null when the window does not sit directly in an MDI subwindow, and then its
    // size is left alone.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        if (!sub->isMaximized()) sub->showMaximized();
    }
}

void ReportWindowFrame::FormClose() {
    if (!m_pages.isEmpty()) {
        for (StockViewPage* p : m_pages)
            p->saveLayout();
        return;
    }
    saveGridLayout(*DBGridEh1, m_spec.layoutFile);
}

// Printing and designing have separate rights, so these sit on the menu entries N1 and N3 while
// SpeedButton2 stays enabled to open the menu. The same holds for export when there is a
// PopupMenu2. FormShow calls this, by which time buildChart has added its entries.
void ReportWindowFrame::applyRights() {
    const ReportRights& r = m_spec.rights;
    SpeedButton1->setEnabled(allowed(r.query));
    if (SpeedButton6) SpeedButton6->setEnabled(allowed(r.all));
    N1->setEnabled(allowed(r.print));
    N3->setEnabled(allowed(r.design));
    if (PopupMenu2) {
        for (QAction* a : PopupMenu2->actions())
            if (!a->isSeparator()) a->setEnabled(allowed(r.exportGrid));
    } else {
        SpeedButton3->setEnabled(allowed(r.exportGrid));
    }
}

// Moves the grid from the window's own layout into a titled box of fixed width and puts the side
// widget in a second box that takes the remaining width. The grid must already be in the layout.
// The new area gets the stretch the grid had, so it fills the height below the tool row.
void ReportWindowFrame::placeBesideGrid(QWidget* side, const QString& gridBox, int gridWidth,
                                        const QString& sideBox) {
    auto* outer = static_cast<QVBoxLayout*>(layout());
    auto* area = new QWidget(this);
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    auto* left = new QGroupBox(gridBox, area);
    left->setFixedWidth(gridWidth);
    auto* l = new QVBoxLayout(left);
    l->setContentsMargins(2, 2, 2, 2);
    outer->removeWidget(DBGridEh1);
    l->addWidget(DBGridEh1);
    auto* right = new QGroupBox(sideBox, area);
    auto* r = new QVBoxLayout(right);
    r->setContentsMargins(2, 2, 2, 2);
    r->addWidget(side);
    row->addWidget(left);
    row->addWidget(right, 1);
    outer->addWidget(area, 1);
}

// An invalid QColor stands for no colour of its own, so without statusColours the hook leaves the
// rows as they are.
QColor ReportWindowFrame::DBGridEh1DrawColumnCell(const db::DataSet& ds, int row) const {
    return m_spec.statusColours ? documentStatusColour(ds, row) : QColor();
}

// Joins the pieces as they stand, so they must bring their own spaces: "select * from t " + "where
// a=1" + " order by a". With an outerPrefix that whole text becomes the inner part, and
// outerSuffix, outerCondition and outerTail follow it. Without one, outerCondition is not used.
QString ReportWindowFrame::statement(const QString& condition, const QString& outerCondition) const {
    const QString rows = m_spec.selectPrefix + condition + m_spec.tail;
    if (m_spec.outerPrefix.isEmpty()) return rows;
    return m_spec.outerPrefix + rows + m_spec.outerSuffix + outerCondition + m_spec.outerTail;
}

// Replaces the rows with those of the given condition. Nothing is caught here: a failure passes to
// the caller, such as ReportQueryFrame::runQuery, which tells the user. Since the old rows are
// closed first, a failed run does not leave them looking like the new result.
void ReportWindowFrame::runStatement(const QString& condition, const QVector<QPair<QString, QVariant>>& params,
                                     const QString& outerCondition) {
    ADOQuery1->close();
    ADOQuery1->sql().clear();
    ADOQuery1->sql().add(statement(condition, outerCondition));
    // The parameters are looked up by name, so the statement must be in place before the values
    // are set.
    for (const auto& p : params)
        ADOQuery1->paramByName(p.first).setValue(p.second);
    ADOQuery1->open();
}

void ReportWindowFrame::DBGridEh1TitleClick(int) { SortGridByTitle(*DBGridEh1); }

void ReportWindowFrame::SpeedButton1Click() {
    if (!RequireRight(m_spec.rights.query, this)) return;
    runModalForm(m_spec.queryDialog);
}

void ReportWindowFrame::SpeedButton2Click() {
    if (!PopupMenu1) return; // the two-page view prints from its pages
    PopupMenu1->popup(SpeedButton2->mapToGlobal(QPoint(0, SpeedButton2->height())));
}

void ReportWindowFrame::SpeedButton3Click() {
    if (PopupMenu2) {
        PopupMenu2->popup(SpeedButton3->mapToGlobal(QPoint(0, SpeedButton3->height())));
        return;
    }
    if (!m_spec.exportButton) return;
    exportGrid(m_spec.exportTitle, SaveDialog1, DBGridEh1, m_spec.rights.exportGrid, this);
}

void ReportWindowFrame::SpeedButton4Click() { showColumnChooser(DBGridEh1, m_spec.chooserWidth, this); }

void ReportWindowFrame::SpeedButton5Click() { close(); }

void ReportWindowFrame::SpeedButton6Click() {
    if (m_spec.allSql.isEmpty() || !RequireRight(m_spec.rights.all, this)) return;
    try {
        ADOQuery1->close();
        ADOQuery1->sql().clear();
        // This statement is complete in itself: it does not go through statement(), so neither the
        // prefix nor the tail is added and no values are bound.
        ADOQuery1->sql().add(m_spec.allSql);
        ADOQuery1->open();
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "report rows not listed:" << m_spec.className << e.what();
        ui::info(QStringLiteral("查询过程中出现错误!"), this);
    }
}

void ReportWindowFrame::N1Click() {
    printReport(*frReport1, m_spec.printLayout, m_spec.rights.print, this, [this](report::Report& r) {
        // The order lets later steps win: the general memos first, then the chart title with its
        // year, and last beforePreview, where a subclass can still change what the two before it
        // have set.
        setListMemos(r);
        if (DBChart1) r.setMemoText(m_spec.chart.titleMemo, YearlyReportTitle);
        beforePreview(r);
        return true;
    });
}

void ReportWindowFrame::N3Click() { designReport(*frReport1, m_spec.printLayout, m_spec.rights.design, this); }

void ReportWindowFrame::buildPages(QVBoxLayout* layout) {
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setDocumentMode(true);
    if (m_spec.flatTabs) {
        // Only the chosen page's tab stands out, pressed in; styled on the bar alone, since a style
        // sheet on the page control would restyle the grids on its pages.
        PageControl1->tabBar()->setDrawBase(false);
        PageControl1->tabBar()->setStyleSheet(QStringLiteral(
            "QTabBar::tab { border: 1px solid transparent; background: transparent; padding: 4px 8px; margin: 2px; }"
            "QTabBar::tab:selected { border-color: palette(dark) palette(light) palette(light) palette(dark);"
            " background: palette(midlight); }"));
    }
    layout->addWidget(PageControl1, 1);
    for (int i = 0; i < m_spec.pages.size(); ++i) {
        auto* p = new StockViewPage(m_spec.pages[i], i, m_spec.rights, PageControl1);
        PageControl1->addTab(p, m_spec.pages[i].tab);
        closeOnEscape(p->grid);
        // The view itself: inside the MDI area a page's window() is the main window.
        connect(p->exitButton, &QPushButton::clicked, this, &QWidget::close);
        m_pages << p;
    }
    // These pointers are borrowed: the objects belong to the first page. They let code that works
    // on ADOQuery1 or DBGridEh1 find a query and a grid in the paged variant too.
    if (StockViewPage* first = m_pages.value(0)) {
        ADOQuery1 = first->query;
        DBGridEh1 = first->grid;
        frReport1 = first->report;
    }
    // The code rows are read once and serve the trees of all pages. A failure is only logged, so
    // the window still opens and its pages can list rows without a tree.
    try {
        db::Query rows(this);
        rows.sql().add(m_spec.tree.sql);
        rows.open();
        for (StockViewPage* p : m_pages)
            p->fillTree(rows, m_spec.tree);
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "code tree not built:" << m_spec.className << e.what();
    }
    PageControl1->setCurrentIndex(0);
    // Connected after the tabs are added and the first is chosen, since both can emit
    // currentChanged; the first page is thus loaded by FormShow and not during construction.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (StockViewPage* p = m_pages.value(i)) p->showFirst();
    });
    resize(900, 560);
}

namespace {

// The first entry, two spaces, means no filter, and applyFilter compares with exactly that text.
// The others must match the texts in passes, which lets every row through for a text it does not
// know.
const char* const kQuantityFilters[] = {"  ", ">0", ">=0", "=0", "<=0", "<0"};

// A quantity of -2 passes "<=0" and "<0" but none of the other three tests. The comparison with
// zero is exact, so a tiny remainder such as 0.0001 counts as greater than zero.
bool passes(double v, const QString& test) {
    if (test == QLatin1String(">0")) return v > 0;
    if (test == QLatin1String(">=0")) return v >= 0;
    if (test == QLatin1String("=0")) return v == 0;
    if (test == QLatin1String("<=0")) return v <= 0;
    if (test == QLatin1String("<0")) return v < 0;
    return true;
}

} // namespace

StockViewPage::StockViewPage(StockPageSpec descriptor, int index, const ReportRights& rights, QWidget* parent)
    : QWidget(parent), m_spec(std::move(descriptor)), m_rights(rights) {
    const bool first = index == 0;
    // Keeps the object names of the two pages apart: the query button is SpeedButton2 on the first
    // page and SpeedButton12 on the second.
    const auto name = [first](int n) { return QStringLiteral("SpeedButton%1").arg(first ? n : n + 10); };
    setObjectName(QStringLiteral("TabSheet%1").arg(index + 1));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    QWidget* bar = nullptr;
    QHBoxLayout* row = addToolRow(this, column, bar);
    bar->setObjectName(QStringLiteral("Panel%1").arg(index + 1));
    const auto button = [&](int n, const char* caption) {
        return toolButton(bar, row, name(n).toLatin1().constData(), QString::fromUtf8(caption));
    };
    allButton = button(1, "全部&A");
    findButton = button(2, "查询&F");
    printButton = button(3, "打印&P");
    // Stays null when the page has no export title; the connection below and applyRights test for
    // it.
    if (!m_spec.exportTitle.isEmpty()) exportButton = button(4, "导出&C");
    columnsButton = button(5, "网格列&T");
    exitButton = button(6, "退出&Q");
    if (m_spec.quantityFilter) {
        auto* label = new QLabel(QStringLiteral("库存数量"), bar);
        label->setObjectName(first ? QStringLiteral("Label3") : QStringLiteral("Label1"));
        ui::paintBlue(label);
        filter = new QComboBox(bar);
        filter->setObjectName(QStringLiteral("ComboBox%1").arg(index + 1));
        for (const char* f : kQuantityFilters)
            filter->addItem(QString::fromLatin1(f));
        ui::dropDownBox(filter);
        row->addSpacing(12);
        row->addWidget(label);
        row->addSpacing(4);
        row->addWidget(filter);
        // Connected only after the box is filled: adding the first entry to an empty box selects
        // it and emits this signal, and filterChange would then use query, which is created
        // further down.
        connect(filter, &QComboBox::currentIndexChanged, this, &StockViewPage::filterChange);
    }
    row->addStretch(1);

    auto* area = new QHBoxLayout;
    column->addLayout(area, 1);
    tree = new QTreeWidget(this);
    tree->setObjectName(QStringLiteral("TreeView%1").arg(index + 1));
    tree->setHeaderHidden(true);
    tree->setFixedWidth(180);
    area->addWidget(tree);
    query = new db::Query(this);
    query->setObjectName(QStringLiteral("ADOQuery%1").arg(index + 1));
    grid = new grid::DBGrid(this);
    grid->setObjectName(QStringLiteral("DBGridEh%1").arg(index + 1));
    area->addWidget(grid, 1);
    grid->setDataSet(query);
    grid->setColumns(gridColumns(m_spec.columns));
    styleDocumentGrid(*grid);
    grid->setFrozenCols(2);
    grid->setFindDialogEnabled(true);
    if (m_spec.rowColour) grid->setRowColorHook(m_spec.rowColour);
    // Has to follow setColumns, since a stored layout arranges columns that exist; the 2 repeats
    // the frozen columns set above.
    loadGridLayout(*grid, m_spec.layoutFile, 2);

    menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenu%1").arg(index + 1));
    printItem = menu->addAction(m_spec.printCaption);
    printItem->setObjectName(first ? QStringLiteral("N1") : QStringLiteral("MenuItem1"));
    menu->addSeparator();
    designItem = menu->addAction(m_spec.designCaption);
    designItem->setObjectName(first ? QStringLiteral("N3") : QStringLiteral("MenuItem3"));
    report = new report::Report(this);
    report->setObjectName(QStringLiteral("frReport%1").arg(index + 1));
    report->setDataSet(QStringLiteral("master"), query);
    printFiguresAsShown(*report, m_spec.columns);

    connect(allButton, &QPushButton::clicked, this, &StockViewPage::allClick);
    connect(findButton, &QPushButton::clicked, this, &StockViewPage::findClick);
    connect(printButton, &QPushButton::clicked, this, &StockViewPage::printClick);
    if (exportButton) connect(exportButton, &QPushButton::clicked, this, &StockViewPage::exportClick);
    connect(columnsButton, &QPushButton::clicked, this, &StockViewPage::columnsClick);
    connect(tree, &QTreeWidget::itemDoubleClicked, this, &StockViewPage::treeDoubleClick);
    connect(grid, &grid::DBGrid::titleClick, this, [this](int) { SortGridByTitle(*grid); });
    connect(printItem, &QAction::triggered, this, &StockViewPage::printItemClick);
    connect(designItem, &QAction::triggered, this, &StockViewPage::designItemClick);
}

void StockViewPage::fillTree(db::DataSet& rows, const PageTreeSpec& t) {
    FillCodeTree(tree, rows, t.root, t.codeField, t.nameField);
    // Selecting the top node runs no statement, because rows are loaded on a double click and not
    // on a change of selection.
    if (tree->topLevelItemCount() > 0) tree->setCurrentItem(tree->topLevelItem(0));
    tree->expandAll();
}

void StockViewPage::showFirst() {
    // FormShow and each change of tab come through here, so an open query is left alone and the
    // user keeps the rows of an earlier search. A load that failed leaves the query closed and is
    // tried again on the next visit.
    if (query->active()) return;
    try {
        run(m_spec.firstSql);
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "stock page not listed:" << m_spec.tab << e.what();
    }
}

void StockViewPage::applyRights() {
    // Without a right of its own, listing all rows falls under the query right; allClick applies
    // the same rule when it checks again.
    allButton->setEnabled(allowed(m_rights.all.isEmpty() ? m_rights.query : m_rights.all));
    findButton->setEnabled(allowed(m_rights.query));
    printItem->setEnabled(allowed(m_rights.print));
    designItem->setEnabled(allowed(m_rights.design));
    if (exportButton) exportButton->setEnabled(allowed(m_rights.exportGrid));
}

void StockViewPage::saveLayout() { saveGridLayout(*grid, m_spec.layoutFile); }

void StockViewPage::run(const QString& sql, const QVector<QPair<QString, QVariant>>& params) {
    query->close();
    // The filter holds a column index that belongs to the old statement, so it goes before the new
    // rows arrive, and applyFilter builds a fresh one once the query is open.
    query->clearFilter();
    query->sql().clear();
    query->sql().add(sql);
    for (const auto& p : params)
        query->paramByName(p.first).setValue(p.second);
    query->open();
    // The box still shows its choice, so the new rows are filtered by it too.
    applyFilter();
}

void StockViewPage::applyFilter() {
    if (!filter) return;
    const QString test = filter->currentText();
    if (test == QLatin1String("  ")) {
        query->clearFilter();
        return;
    }
    // The index is looked up on the open query and copied into the lambda, which outlives this
    // call. An empty quantity converts to 0, so such a row passes ">=0", "=0" and "<=0".
    const int field = query->fieldIndex(m_spec.filterField);
    query->setFilter([field, test](const db::DataSet& ds, int storageRow) {
        return passes(ds.storageValue(storageRow, field).toDouble(), test);
    });
    // The row the query stood on may now be filtered out, so it moves to the first one that
    // passes.
    query->first();
}

void StockViewPage::filterChange() {
    // A choice made while the query is closed is not lost: the box keeps it, and run applies it
    // after the next open.
    if (query->active()) applyFilter();
}

void StockViewPage::allClick() {
    if (!RequireRight(m_rights.all.isEmpty() ? m_rights.query : m_rights.all, this)) return;
    QVector<QPair<QString, QVariant>> params;
    // The statement call puts its values into params while the arguments are evaluated. This works
    // in either order because run takes params by reference and reads it only in its body; taken
    // by value, it could receive the list still empty.
    run(m_spec.statement(QString(), params), params);
    // Moves the selection back to the top node, so the tree does not point at a branch while the
    // grid lists everything.
    if (tree->topLevelItemCount() > 0) tree->setCurrentItem(tree->topLevelItem(0));
}

void StockViewPage::treeDoubleClick() {
    const QString code = nodeCode(tree->currentItem());
    if (code.isEmpty()) return;
    QVector<QPair<QString, QVariant>> params;
    // The root's code is turned into an empty one, which gives the same statement as allClick;
    // another node passes its own code to narrow the rows.
    run(m_spec.statement(code == kRootCode ? QString() : code, params), params);
}

void StockViewPage::findClick() {
    if (!RequireRight(m_rights.query, this)) return;
    runModalForm(m_spec.queryDialog);
}

void StockViewPage::printClick() { menu->popup(printButton->mapToGlobal(QPoint(0, printButton->height()))); }

// The right goes along with the call, so it applies here as well as in the enabled state that
// applyRights gave the button.
void StockViewPage::exportClick() { exportGrid(m_spec.exportTitle, saveDialog, grid, m_rights.exportGrid, this); }

void StockViewPage::columnsClick() { showColumnChooser(grid, 0, this); }

void StockViewPage::printItemClick() {
    // Unlike N1Click, this has no chart title to set and calls no beforePreview, so a subclass of
    // the window cannot change a page's memos through that hook.
    printReport(*report, m_spec.printLayout, m_rights.print, this, [](report::Report& r) {
        setListMemos(r);
        return true;
    });
}

void StockViewPage::designItemClick() { designReport(*report, m_spec.printLayout, m_rights.design, this); }

} // namespace frames
