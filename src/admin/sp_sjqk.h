#pragma once

#include "frames/formwindow.h"

#include <QList>

class QGroupBox;
class QPlainTextEdit;
class QToolButton;
class QTreeWidgetItem;
class RightsTree;
namespace db {
class Query;
}

// "数据清空设置": the items of the clearing catalogue sp_sjqkb as a tree with tick boxes;
// "清空&A" empties the tables of the ticked items.
class Tsp_sjqk_frm : public frames::FormWindow {
    Q_OBJECT
public:
    explicit Tsp_sjqk_frm(QWidget* parent = nullptr);
    ~Tsp_sjqk_frm() override;

    QWidget* Panel1 = nullptr;
    QToolButton* SpeedButton1 = nullptr; // 全选&T
    QToolButton* SpeedButton2 = nullptr; // 全空&W
    QToolButton* SpeedButton3 = nullptr; // 展开&R
    QToolButton* SpeedButton4 = nullptr; // 收缩&M
    QToolButton* SpeedButton5 = nullptr; // 清空&A
    QToolButton* SpeedButton6 = nullptr; // 退出&Q
    QGroupBox* GroupBox1 = nullptr;      // 注意事项:
    QPlainTextEdit* Memo1 = nullptr;
    QGroupBox* GroupBox2 = nullptr; // 清空列表:
    RightsTree* TreeView1 = nullptr;
    db::Query* ADOQuery1 = nullptr; // the catalogue

    void FormShow() override;
    void FormActivate() override;
    void FormClose() override;

public slots:
    void FormCreate();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    // A left click on a node's state picture.
    void TreeView1StateClick(QTreeWidgetItem* node);

private:
    void FillClearingTree();
};

extern Tsp_sjqk_frm* sp_sjqk_frm;
