#pragma once

#include <QWidget>

class QGroupBox;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class RightsTree;
namespace db {
class Query;
}

// "权限设置": the rights of operators and of roles, edited as trees over the catalogue
// sp_xtqxb and saved as rights texts in sp_czyb and sp_jsqxb.
class Tsp_qxsz_frm : public QWidget {
    Q_OBJECT
public:
    explicit Tsp_qxsz_frm(QWidget* parent = nullptr);
    ~Tsp_qxsz_frm() override;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr; // operators
    QWidget* TabSheet2 = nullptr; // roles

    // Operator tab: 添加 修改 删除 保存 取消 全选 全空 修改密码 展开 收缩 退出, and 分配.
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    QPushButton* SpeedButton3 = nullptr;
    QPushButton* SpeedButton4 = nullptr;
    QPushButton* SpeedButton5 = nullptr;
    QPushButton* SpeedButton6 = nullptr;
    QPushButton* SpeedButton7 = nullptr;
    QPushButton* SpeedButton8 = nullptr;
    QPushButton* SpeedButton9 = nullptr;
    QPushButton* SpeedButton10 = nullptr;
    QPushButton* SpeedButton11 = nullptr;
    QPushButton* SpeedButton22 = nullptr;
    // Role tab: 添加 修改 删除 保存 取消 全选 全空 展开 收缩 退出.
    QPushButton* SpeedButton12 = nullptr;
    QPushButton* SpeedButton13 = nullptr;
    QPushButton* SpeedButton14 = nullptr;
    QPushButton* SpeedButton15 = nullptr;
    QPushButton* SpeedButton16 = nullptr;
    QPushButton* SpeedButton17 = nullptr;
    QPushButton* SpeedButton18 = nullptr;
    QPushButton* SpeedButton19 = nullptr;
    QPushButton* SpeedButton20 = nullptr;
    QPushButton* SpeedButton21 = nullptr;

    QGroupBox* GroupBox1 = nullptr; // 操作员:
    QGroupBox* GroupBox4 = nullptr; // 角色: (operator tab)
    QGroupBox* GroupBox6 = nullptr; // 角色: (role tab)

    QTreeWidget* TreeView1 = nullptr; // operators
    RightsTree* TreeView2 = nullptr;  // the operator's rights
    QTreeWidget* TreeView3 = nullptr; // roles (operator tab)
    RightsTree* TreeView4 = nullptr;  // that role's rights, display only
    QTreeWidget* TreeView5 = nullptr; // roles (role tab)
    RightsTree* TreeView6 = nullptr;  // the role's rights

    db::Query* ADOQuery1 = nullptr; // operators
    db::Query* ADOQuery2 = nullptr; // roles
    db::Query* ADOQuery3 = nullptr; // catalogue
    db::Query* ADOQuery4 = nullptr; // one row by its code or name

    // An operator made from a staff member: its row is written through the operator query,
    // its node added and selected, and the operator tab enters edit mode. The password
    // arrives hashed.
    void appendOperator(const QString& code, const QString& name, const QString& passwordHash);
    // A role added by the role dialog: row, nodes on both tabs, role tab in edit mode.
    void appendRole(const QString& name);

    bool operatorEditing() const;
    bool roleEditing() const;

public slots:
    void FormCreate();
    // Operator tab.
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton10Click();
    void SpeedButton11Click();
    void SpeedButton22Click();
    // Role tab.
    void SpeedButton12Click();
    void SpeedButton13Click();
    void SpeedButton14Click();
    void SpeedButton15Click();
    void SpeedButton16Click();
    void SpeedButton17Click();
    void SpeedButton18Click();
    void SpeedButton19Click();
    void SpeedButton20Click();
    void SpeedButton21Click();
    // A click on a state picture of an editable rights tree.
    void TreeView2StateClick(QTreeWidgetItem* node);
    void TreeView6StateClick(QTreeWidgetItem* node);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TreeView1Change();
    void TreeView3Change();
    void TreeView5Change();
    void showOperatorRights(RightsTree* tree);
    void showRoleRights(QTreeWidget* roles, RightsTree* tree);
    // Every rights tree but the administrator's shows the rights text the query finds by its key.
    void showRights(RightsTree* tree, bool admin, const QString& sql, const QString& key, const QString& value,
                    const char* field, const char* what);
    // Writes the tree's rights text into the row the query finds by its key; false, having told
    // the user, when it could not.
    bool saveRights(const RightsTree* tree, const QString& sql, const QString& key, const QString& value,
                    const char* field, const char* what);
    QString selectedOperatorCode() const;
    void setOperatorEditing(bool editing);
    void setRoleEditing(bool editing);
    void fillCatalogue();

    bool m_shownOnce = false;
};

extern Tsp_qxsz_frm* sp_qxsz_frm;
