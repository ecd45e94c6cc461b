#include "shell/sp_qxsz.h"

#include "shell/rights_tree.h"
#include "shell/sp_qxsz_nodes.h"

#include "platform/log.h"
#include "platform/db/error.h"
#include "platform/db/query.h"
#include "platform/ui/messages.h"

#include <QGroupBox>
#include <QPushButton>
#include <QtDebug>

using namespace qxsz;

bool Tsp_qxsz_frm::operatorEditing() const { return SpeedButton4->isEnabled(); }

bool Tsp_qxsz_frm::roleEditing() const { return SpeedButton15->isEnabled(); }

void Tsp_qxsz_frm::setOperatorEditing(bool editing) {
    for (QWidget* w : {static_cast<QWidget*>(SpeedButton1), static_cast<QWidget*>(SpeedButton2),
                       static_cast<QWidget*>(SpeedButton3), static_cast<QWidget*>(TreeView1),
                       static_cast<QWidget*>(SpeedButton8)})
        w->setEnabled(!editing);
    for (QPushButton* b : {SpeedButton4, SpeedButton5, SpeedButton22, SpeedButton6, SpeedButton7})
        b->setEnabled(editing);
}

void Tsp_qxsz_frm::setRoleEditing(bool editing) {
    for (QWidget* w : {static_cast<QWidget*>(SpeedButton12), static_cast<QWidget*>(SpeedButton13),
                       static_cast<QWidget*>(SpeedButton14), static_cast<QWidget*>(TreeView5)})
        w->setEnabled(!editing);
    for (QPushButton* b : {SpeedButton15, SpeedButton16, SpeedButton17, SpeedButton18})
        b->setEnabled(editing);
}

void Tsp_qxsz_frm::showRights(RightsTree* tree, bool admin, const QString& sql, const QString& key,
                              const QString& value, const char* field, const char* what) {
    if (admin) {
        tree->setAll(RightsTree::Granted);
        return;
    }
    try {
        ADOQuery4->close();
        ADOQuery4->sql().clear();
        ADOQuery4->sql().add(sql);
        ADOQuery4->paramByName(key).setAsString(value);
        ADOQuery4->open();
        tree->applyText(ADOQuery4->isEmpty() ? QString() : ADOQuery4->fieldByName(field).asString());
    } catch (const db::Error& e) {
        qCWarning(lcApp) << what << "rights could not be read:" << e.text();
        ui::info(QStringLiteral("读取权限数据时出现错误!"), this);
    }
}

void Tsp_qxsz_frm::showOperatorRights(RightsTree* tree) {
    const QString code = selectedOperatorCode();
    showRights(tree, code == kAdminCode, QStringLiteral("select czyqx from sp_czyb where czybh=:czybh"),
               QStringLiteral("czybh"), code, "czyqx", "operator");
}

void Tsp_qxsz_frm::showRoleRights(QTreeWidget* roles, RightsTree* tree) {
    const QString name = currentCaption(roles);
    showRights(tree, name == kAdminRole, QStringLiteral("select jsqx from sp_jsqxb where jsmc=:jsmc"),
               QStringLiteral("jsmc"), name, "jsqx", "role");
}

void Tsp_qxsz_frm::TreeView2StateClick(QTreeWidgetItem* node) {
    if (operatorEditing()) TreeView2->toggle(node);
}

void Tsp_qxsz_frm::TreeView6StateClick(QTreeWidgetItem* node) {
    if (roleEditing()) TreeView6->toggle(node);
}

bool Tsp_qxsz_frm::saveRights(const RightsTree* tree, const QString& sql, const QString& key, const QString& value,
                              const char* field, const char* what) {
    try {
        ADOQuery4->close();
        ADOQuery4->sql().clear();
        ADOQuery4->sql().add(sql);
        ADOQuery4->paramByName(key).setAsString(value);
        ADOQuery4->open();
        if (ADOQuery4->isEmpty()) throw db::Error(QString::fromLatin1(what) + QStringLiteral(" row is missing"));
        ADOQuery4->edit();
        ADOQuery4->fieldByName(field).setValue(tree->rightsText());
        ADOQuery4->post();
    } catch (const db::Error& e) {
        qCWarning(lcApp) << what << "rights could not be saved:" << e.text();
        ui::info(QStringLiteral("保存数据时出现错误!"), this);
        return false;
    }
    return true;
}

void Tsp_qxsz_frm::SpeedButton4Click() {
    if (!operatorEditing()) return;
    if (!ui::ask(QStringLiteral("是否真的要保存?"), this)) return;
    if (!saveRights(TreeView2, QStringLiteral("select * from sp_czyb where czybh=:czybh"), QStringLiteral("czybh"),
                    selectedOperatorCode(), "czyqx", "operator"))
        return;
    setOperatorEditing(false);
}

void Tsp_qxsz_frm::SpeedButton5Click() {
    if (!operatorEditing()) return;
    showOperatorRights(TreeView2);
    setOperatorEditing(false);
}

void Tsp_qxsz_frm::SpeedButton6Click() {
    if (operatorEditing()) TreeView2->setAll(RightsTree::Granted);
}

void Tsp_qxsz_frm::SpeedButton7Click() {
    if (operatorEditing()) TreeView2->setAll(RightsTree::NotGranted);
}

void Tsp_qxsz_frm::SpeedButton9Click() { TreeView2->expandAll(); }

void Tsp_qxsz_frm::SpeedButton10Click() { TreeView2->collapseAll(); }

void Tsp_qxsz_frm::SpeedButton22Click() {
    if (!operatorEditing()) return;
    TreeView3->setFocus();
    showRoleRights(TreeView3, TreeView2);
}

void Tsp_qxsz_frm::SpeedButton15Click() {
    if (!roleEditing()) return;
    if (!ui::ask(QStringLiteral("是否真的要保存?"), this)) return;
    const QString name = currentCaption(TreeView5);
    if (!saveRights(TreeView6, QStringLiteral("select * from sp_jsqxb where jsmc=:jsmc"), QStringLiteral("jsmc"), name,
                    "jsqx", "role"))
        return;
    if (GroupBox4->title().mid(kRoleCaption.size()) == name) TreeView4->copyStatesFrom(*TreeView6);
    setRoleEditing(false);
}

void Tsp_qxsz_frm::SpeedButton16Click() {
    if (!roleEditing()) return;
    showRoleRights(TreeView5, TreeView6);
    setRoleEditing(false);
}

void Tsp_qxsz_frm::SpeedButton17Click() {
    if (roleEditing()) TreeView6->setAll(RightsTree::Granted);
}

void Tsp_qxsz_frm::SpeedButton18Click() {
    if (roleEditing()) TreeView6->setAll(RightsTree::NotGranted);
}

void Tsp_qxsz_frm::SpeedButton19Click() { TreeView6->expandAll(); }

void Tsp_qxsz_frm::SpeedButton20Click() { TreeView6->collapseAll(); }
