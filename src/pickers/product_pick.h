#pragma once

#include "frames/column.h"
#include "frames/line_target.h"
#include "platform/grid/dbgrid.h"

#include <QDialog>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <utility>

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

namespace pickers {

// The names a member gives the shared parts, so that each keeps its components' own names.
struct ProductPickParts {
    const char* bar = "ToolBar1";
    const char* side = ""; // the left panel; "" leaves it unnamed
    const char* tree = "TreeView1";
    const char* grid = "DBGridEh1";
    const char* list = "ADOQuery1";
    const char* categories = "ADOQuery2";
};

struct ProductPickSpec {
    ProductPickSpec(QString caption, QString iniSection)
        : caption(std::move(caption)), iniSection(std::move(iniSection)) {}

    QString caption;
    QString iniSection; // where 连续选择 is kept in VezAR.ini ("" keeps it only while the picker lives)
    QString treeRoot = QStringLiteral("商品分类信息");
    ProductPickParts parts;
    // The row is checked before the caller's target is looked at, so a refused row is
    // told even under a caller code without a target.
    bool checkRowFirst = false;
};

// The shape of the pickers that put products into a document editor's lines from a list of
// their own (the stock, link and alarm pickers): a tool bar with 连续选择, a category tree on
// the left, the list grid with its row count, and the rules they share (sizing to the screen,
// stopped rows in red, sorting by title, the 连续选择 setting, the hand-over of a row).
class ProductPickDialog : public QDialog, public frames::HandOverTaker {
    Q_OBJECT
public:
    QWidget* toolBar = nullptr;
    QWidget* sidePanel = nullptr;
    QCheckBox* CheckBox1 = nullptr; // 连续选择
    QTreeWidget* categoryTree = nullptr;
    db::Query* listQuery = nullptr;
    db::Query* categoryQuery = nullptr;
    grid::DBGrid* listGrid = nullptr;

    // Replaces the list's statement and opens it; a failure tells "查询过程中出现错误!" and
    // leaves the list closed.
    bool requery(const QString& sql, const QList<const db::Condition*>& conditions);
    // Opens the list again with its current statement and values.
    void reopenList();

    // The values of the current row, by field name (empty when the list is empty).
    QVariantMap currentRow() const;

protected:
    explicit ProductPickDialog(ProductPickSpec descriptor, QWidget* parent = nullptr);

    QToolButton* addToolButton(const char* name, const QString& caption);
    // Puts the check box after the buttons added so far.
    void addContinuousBox();
    QHBoxLayout* barLayout() const { return m_bar; }
    // Puts the bar, the panel and the grid on the one page of a page control.
    QTabWidget* putInPage(const QString& tabCaption);
    // The left panel (185 wide): the members put the tree and their own parts in it.
    QVBoxLayout* sideLayout() const { return m_side; }
    // The grid's columns; the first counts the rows under "记录数".
    void setListColumns(QList<frames::Column> columns);
    // "select * from sp_flb order by flbh" into the tree under the root "0000", expanded.
    void buildTree();
    // Esc in the grid closes the picker.
    void closeOnEscape();
    // The selected node's code, "0000" for the root or no node.
    QString treeCode() const;

    // Adds the current row to the lines of the editor's hand-over (the duplicate question
    // included) and closes unless 连续选择 is checked. "没有选中数据!" on an empty list, then the
    // member's own refusal; a hand-over without an editor (or whose editor is gone) adds nothing.
    void addCurrentToCaller();
    // Tells why a row cannot go into the lines and refuses it; by default a stopped product
    // ("此商品信息已停用!").
    virtual bool refusesRow(const QVariantMap& row);

    void restoreContinuous();
    void storeContinuous();
    void sizeToScreen();

    void showEvent(QShowEvent* e) override;
    // Every close is a close query: 连续选择 is stored then.
    void done(int r) override;
    virtual void FormShowOwn() {}

private:
    ProductPickSpec m_spec;
    QHBoxLayout* m_bar = nullptr;
    QVBoxLayout* m_side = nullptr;
    QVBoxLayout* m_main = nullptr;
    QWidget* m_content = nullptr;
};

} // namespace pickers
