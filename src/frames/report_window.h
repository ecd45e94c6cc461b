#pragma once

#include "frames/column.h"
#include "frames/formwindow.h"
#include "frames/grid_window.h"

#include "platform/grid/dbgrid.h"
#include "platform/office/excel.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>
#include <QWidget>

#include <functional>

class QAction;
class QComboBox;
class QMenu;
class QTabWidget;
class QTreeWidget;
class QVBoxLayout;
namespace chart {
class BarChart;
}
class QPushButton;
namespace db {
class Query;
}
namespace report {
class Report;
}

namespace frames {

struct BoundStatement;

// The rights codes of a report's guarded controls; an empty code is never disabled.
struct ReportRights {
    QString query, print, design, exportGrid;
    QString all; // "全部&A", with allSql
};

// The shapes a report window takes beside its plain grid.
enum class ReportVariant {
    Grid,            // the grid alone
    MonthChart,      // the twelve months in a narrow list beside their bar chart, export menu for both
    YearMonthMatrix, // a row per item: the year's total and the twelve months under two-line titles
    TwoPageStock,    // two pages, each its own toolbar, code tree beside its grid and query dialog
};

// One page of the two-page view. Its controls are named by page: the first "SpeedButton1" …
// "SpeedButton6", "TreeView1", "DBGridEh1", "ADOQuery1", "ComboBox1", "PopupMenu1" with "N1"
// and "N3"; the second "SpeedButton11" …, "TreeView2", "DBGridEh2", "ADOQuery2", "ComboBox2",
// "PopupMenu2" with "MenuItem1" and "MenuItem3".
struct StockPageSpec {
    QString tab;
    QString firstSql; // the listing of the page's first showing
    // The statement of "全部&A" (an empty code) and of a double-click on a tree node under the
    // root, its values added to params.
    std::function<QString(const QString& code, QVector<QPair<QString, QVariant>>& params)> statement;
    QList<ReportColumn> columns;
    QString layoutFile, printLayout, printCaption, designCaption;
    QString exportTitle; // empty: no "导出&C"
    QString queryDialog;
    bool quantityFilter = false; // "库存数量" with "  ", ">0", ">=0", "=0", "<=0", "<0" on filterField
    QString filterField;
    std::function<QColor(const db::DataSet&, int row)> rowColour;
};

// The code tree both pages show.
struct PageTreeSpec {
    QString sql, root, codeField, nameField;
};

// The twelve-month chart: bars of value per category row, and the titles a chosen year gets.
struct MonthChartSpec {
    QString category = QStringLiteral("yearmonth"), value; // "sumwqsje"
    QString series;                                        // "采购额"
    QString chartTitle; // "采购额图表"; after a query of a year "2023年采购额图表"
    QString printTitle; // "采购额表"; after a query of a year "2023年采购额表"
    QString titleMemo = QStringLiteral("Memo40");
    QString listExport, chartExport; // the export menu's items: the list as a workbook, the chart as a picture
    int listWidth = 161;
};

// The year × month columns: "<title>|全年" and "<title>|01月" … "|12月" (allyear, month01 …
// month12), each summed under footerLabel, a month without figures reading as zero.
struct YearMonthSpec {
    QString title; // "采购额"
    QString footerLabel = QStringLiteral("总额");
    Mask mask = Mask::Amount;
    int at = -1; // where among the columns they stand; -1: after them
};
QList<Column> yearMonthColumns(const YearMonthSpec& matrix);

struct ReportSpec {
    QString className; // the member's class, "Tsp_<abbr>_frm"
    QString caption;   // "采购进货明细表"
    QString exportTitle;
    QString selectPrefix; // the statement up to its condition
    QString initialCondition = QStringLiteral(" where 1=2");
    QString tail; // after the condition: " order by a.djbh,b.id "
    // Totals per product: the statement above groups the lines alone and an outer one
    // joins the product table to the totals, so that the lines are not each joined to
    // their product before grouping. Conditions on outerAlias ("c.") go into the outer one.
    QString outerPrefix; // "select s.spbh,c.spmc,... from ("
    QString outerSuffix; // ") as s left join sp_spb as c on s.spbh=c.spbh "
    QString outerTail;   // " order by s.spbh "
    QString outerAlias;
    QList<ReportColumn> columns;
    int frozenCols = 2;
    QString layoutFile;  // "table/cgzhmx"
    QString printLayout; // "report/sp_cgzhmx.frf"
    QString printCaption, designCaption;
    ReportRights rights;
    QString queryDialog;         // class name of the query dialog
    bool statusColours = false;  // audited rows blue, voided rows red
    bool emptySumsBlank = false; // the sum footers of no rows are empty
    int chooserWidth = 0;        // check column of the column chooser; 0: the chooser's own
    bool columnChooser = true;   // false: no "网格列&T" button, and the exit button is SpeedButton4
    bool exitKeepsFifth = false; // without the chooser the exit button stays SpeedButton5, no SpeedButton4
    bool exportMenu = false;     // "导出&C" pops up PopupMenu2, whose items the member adds; the
                                 // export right guards those items instead of the button
    QString allSql;              // non-empty: "全部&A" (SpeedButton6) first in the bar lists it
    bool printAndExport = true;  // false: no "打印&P" and "导出&C" buttons
    bool exportButton = true;    // false: no "导出&C" button, the print button stays
    ReportVariant variant = ReportVariant::Grid;
    MonthChartSpec chart;       // with MonthChart (which has the export menu and no column chooser)
    YearMonthSpec months;       // with YearMonthMatrix
    QList<StockPageSpec> pages; // with TwoPageStock: its two pages (rights as above, "全部&A" by all)
    PageTreeSpec tree;          // with TwoPageStock
    bool flatTabs = false;      // with TwoPageStock: the page tabs drawn as flat buttons
};

class StockViewPage;

// The report window: a read-only grid with footers and frozen columns over ADOQuery1, a
// toolbar (query, print menu, export, columns, exit), layout file and rights. The query
// dialog fills ADOQuery1 through runStatement().
class ReportWindowFrame : public FormWindow {
    Q_OBJECT
public:
    explicit ReportWindowFrame(ReportSpec descriptor, QWidget* parent = nullptr);
    ~ReportWindowFrame() override;

    const ReportSpec& descriptor() const { return m_spec; }

    db::Query* ADOQuery1 = nullptr;
    grid::DBGrid* DBGridEh1 = nullptr;
    QWidget* Panel1 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    QPushButton* SpeedButton3 = nullptr;
    QPushButton* SpeedButton4 = nullptr;
    QPushButton* SpeedButton5 = nullptr;
    QPushButton* SpeedButton6 = nullptr; // 全部 (with allSql)
    QMenu* PopupMenu1 = nullptr;
    QAction* N1 = nullptr;
    QAction* N2 = nullptr;
    QAction* N3 = nullptr;
    QMenu* PopupMenu2 = nullptr; // with exportMenu
    report::Report* frReport1 = nullptr;
    office::SaveDialog SaveDialog1;
    // With the month chart:
    chart::BarChart* DBChart1 = nullptr;
    QAction* MenuItem1 = nullptr; // the list as a workbook
    QAction* MenuItem3 = nullptr; // the chart as a picture
    QString YearlyReportTitle;    // the title the printed report carries
    // With the two-page view (ADOQuery1 and DBGridEh1 are then those of the first page):
    QTabWidget* PageControl1 = nullptr;
    StockViewPage* page(int index) const { return m_pages.value(index); }

    // After a query of year: titles of the chart and the printed report, bars from the rows.
    void showYear(int year);
    // Bars from the rows of ADOQuery1.
    void bindSeries();
    // Loads the month rows of year and shows the year; when loading fails the bars still
    // follow the (perhaps emptied) list and the titles stay, and the failure goes on.
    void loadYear(const BoundStatement& rows, int year);

    // Text colour of a row by its status (invalid: the default); the grid draws the
    // current row white on dark purple over it.
    QColor DBGridEh1DrawColumnCell(const db::DataSet& ds, int row) const;

    // Closes ADOQuery1, sets prefix + condition + tail, binds the values, opens it.
    // Throws db::Error; the query stays closed after a failure.
    void runStatement(const QString& condition, const QVector<QPair<QString, QVariant>>& params,
                      const QString& outerCondition = {});
    // The whole statement around the two conditions.
    QString statement(const QString& condition, const QString& outerCondition = {}) const;

    // Puts the grid into a group box of the given width on the left and side into a second
    // group box that takes the rest.
    void placeBesideGrid(QWidget* side, const QString& gridBox, int gridWidth, const QString& sideBox);
    // Whether the operator holds the right of the code (an empty code always).
    bool allowed(const QString& code) const { return frames::allowed(code); }

    QString layoutPath() const;
    QString printLayoutPath() const;

public slots:
    void FormCreate();
    void FormShow() override;
    void FormActivate() override;
    void FormClose() override;
    void DBGridEh1TitleClick(int column);
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void N1Click();
    void N3Click();
    void MenuItem1Click();
    void MenuItem3Click();

protected:
    // Runs before the print preview, after the company and operator memos are set.
    virtual void beforePreview(report::Report&) {}

private:
    void setupToolButtons(QVBoxLayout* layout);
    void setupMenus();
    void configureGrid();
    void connectHandlers();
    void applyRights();
    void buildChart();
    void buildPages(QVBoxLayout* layout);

    ReportSpec m_spec;
    QList<StockViewPage*> m_pages;
};

// A page of the two-page view: toolbar, code tree on the left, grid on the right.
class StockViewPage : public QWidget {
    Q_OBJECT
public:
    StockViewPage(StockPageSpec descriptor, int index, const ReportRights& rights, QWidget* parent);

    const StockPageSpec& descriptor() const { return m_spec; }

    db::Query* query = nullptr;
    grid::DBGrid* grid = nullptr;
    QTreeWidget* tree = nullptr;
    QComboBox* filter = nullptr; // with quantityFilter
    QPushButton *allButton = nullptr, *findButton = nullptr, *printButton = nullptr, *exportButton = nullptr,
                *columnsButton = nullptr, *exitButton = nullptr;
    QMenu* menu = nullptr;
    QAction *printItem = nullptr, *designItem = nullptr;
    report::Report* report = nullptr;
    office::SaveDialog saveDialog;

    // Closes the query, sets the statement, binds the values, opens it, then filters the rows
    // again by what the filter box shows. Throws db::Error.
    void run(const QString& sql, const QVector<QPair<QString, QVariant>>& params = {});
    // Fills the tree from an open dataset, selects and expands it.
    void fillTree(db::DataSet& rows, const PageTreeSpec& tree);
    // The first listing, once.
    void showFirst();
    void applyRights();
    void saveLayout();

public slots:
    void allClick();
    void findClick();
    void printClick();
    void exportClick();
    void columnsClick();
    void treeDoubleClick();
    void filterChange();
    void printItemClick();
    void designItemClick();

private:
    void applyFilter();

    StockPageSpec m_spec;
    ReportRights m_rights;
};

} // namespace frames
