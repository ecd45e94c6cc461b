#pragma once

#include "frames/column.h"
#include "pickers/product_pick.h"
#include "pickers/sp_kcbjselect_find.h"

class QTabWidget;
class QToolButton;
class QTreeWidget;

namespace db {
class Condition;
}

namespace pickers {

// The alarm list's statement: products whose stock over all warehouses is below their lower
// limit, and products never stocked whose lower limit is above 0. first100 keeps the first
// 100 alarms by product code.
QString alarmStatement(const AlarmFilter& filter, bool first100, db::Condition& stocked, db::Condition& unstocked);
// The alarm list's columns: the product, its stock over all warehouses and its limits.
QList<frames::Column> alarmColumns();

// The purchase order editor's half of the opening: the alarm picker (created when none exists)
// takes the editor's hand-over and shows modally. Failures are logged.
void openAlarmPicker(const frames::HandOver& handOver);

} // namespace pickers

// The stock alarm picker of the purchase order editors: the products below their stock limit,
// which 选中 puts into the order's lines.
class Tsp_kcbjselect_frm : public pickers::ProductPickDialog, public pickers::AlarmQueryTarget {
    Q_OBJECT
public:
    explicit Tsp_kcbjselect_frm(QWidget* parent = nullptr);
    ~Tsp_kcbjselect_frm() override;

    // The shared parts under this window's own names.
    QWidget* const ToolBar1 = toolBar;
    QTreeWidget* const TreeView1 = categoryTree;
    grid::DBGrid* const DBGridEh1 = listGrid;
    db::Query* const ADOQuery1 = listQuery;     // the list
    db::Query* const ADOQuery2 = categoryQuery; // the categories of the tree
    QTabWidget* PageControl1 = nullptr;
    QToolButton* SpeedButton1 = nullptr; // 全部&A
    QToolButton* SpeedButton3 = nullptr; // 选中&S
    QToolButton* SpeedButton2 = nullptr; // 查询&F
    QToolButton* SpeedButton6 = nullptr; // 退出&Q

    bool requeryAlarms(const pickers::AlarmFilter& filter, bool first100 = false) override;

public slots:
    void FormCreate();
    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton2Click();
    void SpeedButton7Click();
    void TreeView1DblClick();
};

extern Tsp_kcbjselect_frm* sp_kcbjselect_frm;
