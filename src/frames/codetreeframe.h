#pragma once

#include "shell/sp_public_unit.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace db {
class Connection;
class Query;
}
namespace grid {
class DBGrid;
}

namespace frames {

// One coded hierarchy as its editor and picker show it.
struct CodeTreeSpec {
    QString caption;                     // dialog caption and root caption: "商品分类信息"
    QString table, codeField, nameField; // "sp_flb", "flbh", "flmc"
    QString nameLabel;                   // "分类名称"
    // Rows that refer to a node: the rename rewrites their copy of the name, the delete
    // refuses while any row refers to the node or a node below it.
    QString usedTable, usedCodeField, usedNameField; // "sp_spb", "spflbh", "spflmc"
    // The rights of the add buttons, the rename and the delete.
    QString addRight, renameRight, deleteRight;
    // Messages that name the member.
    QString emptyName; // "分类名称不能为空!"
    QString tooDeep;   // "商品分类的级别太多,不符合实际,本次操作失败!"
    QString tooMany;   // "商品分类数太多,不符合实际,本次操作失败!"
    QString gone;      // "您选中的商品分类信息可能被删除掉了,请重新打开此界面!"
    QString inUse;     // "商品表中已经存在这类商品了,不能删除!"
    // Picker only: expand the whole tree again each time it is shown.
    bool expandOnShow = false;
};

// A table holds at most this many rows; an add beyond it is refused.
inline constexpr int kMaxCodeRows = 10000;

// The next free code below the prefix: the highest sibling + 1, four digits; once "9999"
// is in use, the first free number from "0001" upwards. Empty when all 9,999 are taken.
QString NextChildCode(db::Connection* connection, const CodeTreeSpec& descriptor, const QString& prefix);

// The editor (tree, add beside, add below, rename, delete) and, with a result record,
// the picker, which adds "选中&S" and hands the chosen code and name back through it.
// Callers open a picker with frames::runPicker on its class name and the record's
// close_count, and free it with frames::freePickers when they close.
class CodeTreeFrame : public QDialog {
    Q_OBJECT
public:
    CodeTreeFrame(CodeTreeSpec descriptor, Tsp_fl* pickerResult = nullptr, QWidget* parent = nullptr);
    ~CodeTreeFrame() override;

    const CodeTreeSpec& descriptor() const { return m_spec; }
    bool isPicker() const { return m_result != nullptr; }

    QTreeWidget* TreeView1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    grid::DBGrid* DBGridEh1 = nullptr;
    QPushButton* SpeedButton1 = nullptr; // 添加同极
    QPushButton* SpeedButton2 = nullptr; // 添加子极
    QPushButton* SpeedButton3 = nullptr; // 修改
    QPushButton* SpeedButton4 = nullptr; // 删除
    QPushButton* SpeedButton5 = nullptr; // 退出
    QPushButton* SpeedButton6 = nullptr; // 选中 (picker only)
    db::Query* ADOQuery1 = nullptr;      // the rows of the tree
    db::Query* ADOQuery2 = nullptr;      // the look-up list
    db::Query* ADOQuery_temp = nullptr;  // every other statement

    // Reads the table into the tree (the editor on each show, the picker once).
    void FillTree();

public slots:
    void FormShow();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void Edit1KeyDown(int key);
    void DBGridEh1DblClick();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void setupQueries();
    void setupTreeAndButtons();
    void setupLookupList();
    void connectHandlers();
    void addNode(bool below);
    void openRows();
    void applyRights();
    void hideList();
    void fillList();
    int rowCount();
    bool rowExists(const QString& code);
    db::Connection* connection() const;

    CodeTreeSpec m_spec;
    Tsp_fl* m_result = nullptr;
};

} // namespace frames
