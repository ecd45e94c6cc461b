#pragma once

#include "frames/line_target.h"
#include "pickers/product_pick.h"
#include "pickers/sp_spkcselect_find.h"

#include <QString>

class QToolButton;
class QTreeWidget;

namespace db {
class Condition;
}

// The stock picker: stock on hand per product and warehouse, filtered by the header warehouse
// of the editor that opened it and the category tree; 选中 puts the current row into that
// editor's lines. Closing hides it; the editor frees it.
class Tsp_spkcselect_frm : public pickers::ProductPickDialog,
                           public frames::PresetFollower,
                           public pickers::StockQueryTarget {
    Q_OBJECT
public:
    explicit Tsp_spkcselect_frm(QWidget* parent = nullptr);
    ~Tsp_spkcselect_frm() override;

    QWidget* const Panel1 = toolBar;
    QToolButton* SpeedButton1 = nullptr; // 全部
    QToolButton* SpeedButton6 = nullptr; // 选中
    QToolButton* SpeedButton5 = nullptr; // 查询
    QToolButton* SpeedButton7 = nullptr; // 退出
    QWidget* const Panel4 = sidePanel;
    QTreeWidget* const TreeView2 = categoryTree;
    grid::DBGrid* const DBGridEh2 = listGrid;
    db::Query* const ADOQuery2 = listQuery;     // the stock list
    db::Query* const ADOQuery3 = categoryQuery; // the categories of the tree

    // Replaces the list's statement by the stock select with these conditions (the warehouse
    // preset is not added here) and opens it; at most 100 rows when limited. Throws on failure.
    void loadList(const db::Condition& condition, bool first100) override;
    // The preset warehouse as a condition on c.ckmc (none when empty).
    void addWarehouse(db::Condition& condition) const;
    // The editor's warehouse the list keeps to ("" = all).
    QString warehouse() const override;

    void presetChanged() override;
    // A warehouse other than the listed one reloads the first 100 rows.
    void takeHandOver(const frames::HandOver& handOver) override;

public slots:
    void SpeedButton1Click();
    void SpeedButton6Click();
    void SpeedButton5Click();
    void SpeedButton7Click();
    void TreeView2DblClick();

protected:
    // A row without a unit is a stock row whose product is gone; stopped products are taken.
    bool refusesRow(const QVariantMap& row) override;

private:
    void loadFirst100();

    QString m_warehouse; // what the list was loaded for
};

extern Tsp_spkcselect_frm* sp_spkcselect_frm;
