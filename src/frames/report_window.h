#pragma once

#include "frames/formwindow.h"

#include "platform/grid/dbgrid.h"
#include "platform/office/excel.h"

#include <QList>
#include <QString>
#include <QWidget>

class QAction;
class QMenu;
class QPushButton;
namespace db {
class Query;
}
namespace report {
class Report;
}

namespace frames {

// How a report column shows its numbers.
enum class Mask { Plain, Quantity, Price, Amount, Date };
// What a column's two footer rows show: nothing, or a label over the row count or the sum.
enum class Footer { None, Count, Sum };

struct ReportColumn {
    QString field, title;
    int width = 80;
    Mask mask = Mask::Plain;
    Footer footer = Footer::None;
    QString footerLabel;       // "记录数", "总计", "总额"
    bool zeroWhenNull = false; // an amount with nothing to sum shows the mask's zero
};

// A column from literals: an ASCII field, UTF-8 title and footer label.
ReportColumn reportColumn(const char* field, const char* title, int width = 80, Mask mask = Mask::Plain,
                          Footer footer = Footer::None, const char* footerLabel = "");

// The rights codes of a report's guarded controls; an empty code is never disabled.
struct ReportRights {
    QString query, print, design, exportGrid;
    QString all; // "全部&A", with allSql
};

struct ReportSpec {
    QString className; // "Tsp_cgzhmx_frm"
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
    QString queryDialog;        // class name of the query dialog
    bool statusColours = false; // audited rows blue, voided rows red
    int chooserWidth = 0;       // check column of the column chooser; 0: the chooser's own
    bool columnChooser = true;  // false: no "网格列&T" button, and the exit button is SpeedButton4
    bool exportMenu = false;    // "导出&C" pops up PopupMenu2, whose items the member adds; the
                                // export right guards those items instead of the button
    QString allSql;             // non-empty: "全部&A" (SpeedButton6) first in the bar lists it
    bool printAndExport = true; // false: no "打印&P" and "导出&C" buttons
    bool exportButton = true;   // false: no "导出&C" button, the print button stays
};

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
    bool allowed(const QString& code) const;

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

protected:
    // Runs before the print preview, after the company and operator memos are set.
    virtual void beforePreview(report::Report&) {}

private:
    void applyRights();

    ReportSpec m_spec;
};

} // namespace frames
