#pragma once

#include "platform/grid/dbgrid.h"

#include <QDialog>
#include <QString>
#include <QVariantMap>
#include <QVector>

class QCheckBox;
class QHBoxLayout;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QVBoxLayout;

namespace db {
class Condition;
class Query;
}
namespace frames {
struct LineRoute;
}

namespace pickers {

// The shape of the pickers that put products into a document editor's lines from a list of
// their own (the link and alarm pickers): a tool bar with 连续选择, a category tree on the
// left, the list grid with its row count, and the rules they share (sizing to the screen,
// stopped rows in red, sorting by title, the 连续选择 setting, the hand-over of a row).
class ProductPickDialog : public QDialog {
    Q_OBJECT
public:
    QWidget* ToolBar1 = nullptr;
    QCheckBox* CheckBox1 = nullptr; // 连续选择
    QTreeWidget* TreeView1 = nullptr;
    db::Query* ADOQuery1 = nullptr; // the list
    db::Query* ADOQuery2 = nullptr; // the categories of the tree
    grid::DBGrid* DBGridEh1 = nullptr;

    // Replaces the list's statement and opens it; a failure tells "查询过程中出现错误!" and
    // leaves the list closed.
    bool requery(const QString& sql, const QList<const db::Condition*>& conditions);
    // Opens the list again with its current statement and values.
    void reopenList();

    // The values of the current row, by field name (empty when the list is empty).
    QVariantMap currentRow() const;

protected:
    // iniSection: where 连续选择 is kept in VezAR.ini ("" keeps it only while the picker lives).
    ProductPickDialog(const QString& caption, const QString& iniSection, QWidget* parent = nullptr);

    QToolButton* addToolButton(const char* name, const QString& caption, QStyle::StandardPixmap icon);
    // Puts the check box after the buttons added so far.
    void addContinuousBox();
    QHBoxLayout* barLayout() const { return m_bar; }
    // Puts the bar, the panel and the grid on the one page of a page control.
    QTabWidget* putInPage(const QString& tabCaption);
    // The left panel (185 wide): the members put the tree and their own parts in it.
    QVBoxLayout* sideLayout() const { return m_side; }
    // The grid's columns; the first counts the rows under "记录数".
    void setListColumns(const QVector<grid::DBGrid::Column>& columns);
    // "select * from sp_flb order by flbh" into the tree under the root "0000", expanded.
    void buildTree();
    // The selected node's code, "0000" for the root or no node.
    QString treeCode() const;

    // Adds the current row to the route's editor (the duplicate question included) and
    // closes unless 连续选择 is checked. "没有选中数据!" on an empty list, "此商品信息已停用!"
    // for a stopped product; a route without an open editor adds nothing.
    void addCurrentToCaller(const frames::LineRoute* route);

    void restoreContinuous();
    void storeContinuous();
    void sizeToScreen();

    void showEvent(QShowEvent* e) override;
    // Every close is a close query: 连续选择 is stored then.
    void done(int r) override;
    virtual void FormShowOwn() {}

private:
    QString m_iniSection;
    QHBoxLayout* m_bar = nullptr;
    QVBoxLayout* m_side = nullptr;
    QVBoxLayout* m_main = nullptr;
    QWidget* m_content = nullptr;
};

// A grid column with a display mask.
grid::DBGrid::Column listColumn(const QString& field, const QString& title, int width, const QString& mask = {});

} // namespace pickers
