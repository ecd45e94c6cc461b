/*
 * Shows the rights of a selected role and adds, starts changing or deletes roles. TreeView3 and
 * TreeView5 both list the roles, each with its own rights tree, so adding or deleting a role must
 * change both trees as well as the database. The database goes first, and an error there leaves
 * the trees as they were.
 */
#include "shell/sp_qxsz.h"

#include "shell/rights_tree.h"
#include "shell/sp_jsadd.h"
#include "shell/sp_qxsz_nodes.h"

#include "platform/log.h"
#include "platform/db/error.h"
#include "platform/db/query.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/messages.h"

#include <QDialog>
#include <QGroupBox>
#include <QtDebug>

using namespace qxsz;

void Tsp_qxsz_frm::TreeView3Change() {
    GroupBox4->setTitle(kRoleCaption + currentCaption(TreeView3));
    // The title above is set even with nothing selected; the rights are shown only for a real
    // item.
    if (TreeView3->currentItem()) showRoleRights(TreeView3, TreeView4);
}

void Tsp_qxsz_frm::TreeView5Change() {
    GroupBox6->setTitle(kRoleCaption + currentCaption(TreeView5));
    if (TreeView5->currentItem()) showRoleRights(TreeView5, TreeView6);
}

void Tsp_qxsz_frm::SpeedButton12Click() {
    if (roleEditing()) return;
    auto* dialog = new Tsp_jsadd_frm(this);
    const bool accepted = ui::execModal(dialog) == QDialog::Accepted;
    // The name must be read before the dialog is deleted, since the dialog holds it.
    const QString name = dialog->roleName();
    delete dialog;
    if (!accepted) return;
    try {
        appendRole(name);
    } catch (const db::Error& e) {
        qCWarning(lcApp) << "role could not be added:" << e.text();
        ui::info(QStringLiteral("保存数据时出现错误!"), this);
    }
}

void Tsp_qxsz_frm::appendRole(const QString& name) {
    ADOQuery2->append();
    ADOQuery2->fieldByName("jsmc").setValue(name);
    ADOQuery2->post();
    // Reached only after post() succeeds. TreeView5 gets the selection because SpeedButton13Click
    // works on its current item.
    TreeView5->setCurrentItem(addNode(TreeView5, name));
    TreeView3->setCurrentItem(addNode(TreeView3, name));
    SpeedButton13Click();
}

void Tsp_qxsz_frm::SpeedButton13Click() {
    if (GroupBox6->title() == kRoleCaption || !TreeView5->currentItem()) {
        ui::info(QStringLiteral("没有选中要修改的角色!"), this);
        return;
    }
    if (currentCaption(TreeView5) == kAdminRole) {
        ui::info(QStringLiteral("管理员不能被修改!"), this);
        return;
    }
    setRoleEditing(true);
}

void Tsp_qxsz_frm::SpeedButton14Click() {
    if (GroupBox6->title() == kRoleCaption || !TreeView5->currentItem()) {
        ui::info(QStringLiteral("没有选中要删除的角色!"), this);
        return;
    }
    const QString name = currentCaption(TreeView5);
    if (name == kAdminRole) {
        ui::info(QStringLiteral("管理员不能被删除!"), this);
        return;
    }
    if (!ui::ask(QStringLiteral("是否真的要删除这个角色?"), this)) return;
    try {
        ADOQuery4->close();
        ADOQuery4->sql().clear();
        ADOQuery4->sql().add(QStringLiteral("delete from sp_jsqxb where jsmc=:jsmc"));
        ADOQuery4->paramByName(QStringLiteral("jsmc")).setAsString(name);
        ADOQuery4->execSql();
        // Rereads ADOQuery2, the set appendRole adds to, because the delete went through
        // ADOQuery4.
        ADOQuery2->requery();
    } catch (const db::Error& e) {
        qCWarning(lcApp) << "role could not be deleted:" << e.text();
        ui::info(QStringLiteral("删除数据时出现错误!"), this);
        return;
    }
    // The loop ends at the first match: deleting an item takes it out of the tree, which shifts
    // the indexes after it.
    for (int i = 0; i < TreeView3->topLevelItemCount(); ++i)
        if (TreeView3->topLevelItem(i)->text(0) == name) {
            delete TreeView3->topLevelItem(i);
            break;
        }
    delete TreeView5->currentItem();
}

void Tsp_qxsz_frm::SpeedButton21Click() { close(); }
