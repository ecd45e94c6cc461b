#pragma once

#include "frames/line_target.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QToolButton;
class QTreeWidget;

namespace db {
class Condition;
class Query;
}
namespace grid {
class DBGrid;
}

// The stock picker: stock on hand per product and warehouse, filtered by the calling editor's
// warehouse (lszfc.ckmc) and the category tree; 选中 puts the current row into the lines of
// the editor that sp_spbs.spkcbs names. Closing hides it; the editor frees it.
class Tsp_spkcselect_frm : public QDialog, public frames::PresetFollower {
    Q_OBJECT
public:
    explicit Tsp_spkcselect_frm(QWidget* parent = nullptr);
    ~Tsp_spkcselect_frm() override;

    QWidget* Panel1 = nullptr;
    QToolButton* SpeedButton1 = nullptr; // 全部
    QToolButton* SpeedButton6 = nullptr; // 选中
    QToolButton* SpeedButton5 = nullptr; // 查询
    QToolButton* SpeedButton7 = nullptr; // 退出
    QCheckBox* CheckBox1 = nullptr;      // 连续选择
    QWidget* Panel4 = nullptr;
    QTreeWidget* TreeView2 = nullptr;
    grid::DBGrid* DBGridEh2 = nullptr;
    db::Query* ADOQuery2 = nullptr; // the stock list
    db::Query* ADOQuery3 = nullptr; // the categories of the tree

    // Replaces the list's statement by the stock select with these conditions (the warehouse
    // preset is not added here) and opens it; at most 100 rows when limited. Throws on failure.
    void loadList(const db::Condition& condition, bool first100);
    // The preset warehouse as a condition on c.ckmc (none when empty).
    static void addWarehouse(db::Condition& condition);

    void presetChanged() override;

public slots:
    void FormShow();
    void SpeedButton1Click();
    void SpeedButton6Click();
    void SpeedButton5Click();
    void SpeedButton7Click();
    void TreeView2DblClick();
    void DBGridEh2TitleClick(int column);
    void FormCloseQuery();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void loadFirst100();
};

extern Tsp_spkcselect_frm* sp_spkcselect_frm;
