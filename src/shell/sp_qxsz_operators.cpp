#include "shell/sp_qxsz.h"

#include "shell/form_registry.h"
#include "shell/rights_tree.h"
#include "shell/sp_mmxg03.h"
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

QString Tsp_qxsz_frm::selectedOperatorCode() const {
    const QTreeWidgetItem* n = TreeView1->currentItem();
    return n ? n->data(0, kCodeRole).toString() : QString();
}

void Tsp_qxsz_frm::TreeView1Change() {
    GroupBox1->setTitle(kOperatorCaption + currentCaption(TreeView1));
    if (TreeView1->currentItem()) showOperatorRights(TreeView2);
}

void Tsp_qxsz_frm::SpeedButton1Click() {
    const shell::FormFactory* f = shell::findForm(QStringLiteral("Tsp_ryselect02_frm"));
    if (!f) {
        qCWarning(lcApp) << "staff window for new operators is not available";
        return;
    }
    QWidget* w = f->current() ? f->current() : f->create();
    if (auto* dialog = qobject_cast<QDialog*>(w)) ui::execModal(dialog);
}

void Tsp_qxsz_frm::SpeedButton2Click() {
    if (GroupBox1->title() == kOperatorCaption || !TreeView1->currentItem()) {
        ui::info(QStringLiteral("没有选中要修改的操作员!"), this);
        return;
    }
    if (currentCaption(TreeView1) == kAdminNode) {
        ui::info(QStringLiteral("管理员不能被修改!"), this);
        return;
    }
    setOperatorEditing(true);
}

void Tsp_qxsz_frm::SpeedButton3Click() {
    if (GroupBox1->title() == kOperatorCaption || !TreeView1->currentItem()) {
        ui::info(QStringLiteral("没有选中要删除的操作员!"), this);
        return;
    }
    const QString code = selectedOperatorCode();
    if (code == kAdminCode) {
        ui::info(QStringLiteral("管理员不能被删除!"), this);
        return;
    }
    if (!ui::ask(QStringLiteral("是否真的要删除这个操作员?"), this)) return;
    try {
        ADOQuery4->close();
        ADOQuery4->sql().clear();
        ADOQuery4->sql().add(QStringLiteral("delete from sp_czyb where czybh=:czybh"));
        ADOQuery4->paramByName(QStringLiteral("czybh")).setAsString(code);
        ADOQuery4->execSql();
        ADOQuery1->requery();
    } catch (const db::Error& e) {
        qCWarning(lcApp) << "operator could not be deleted:" << e.text();
        ui::info(QStringLiteral("删除数据时出现错误!"), this);
        return;
    }
    delete TreeView1->currentItem();
}

void Tsp_qxsz_frm::SpeedButton8Click() {
    const QTreeWidgetItem* node = TreeView1->currentItem();
    if (!node || operatorEditing()) return;
    const QString code = selectedOperatorCode();
    QString name = node->text(0);
    name.remove(0, code.size() + 2);
    auto* dialog = new Tsp_mmxg03_frm(this);
    dialog->setOperator(code, name);
    ui::execModal(dialog);
    delete dialog;
}

void Tsp_qxsz_frm::SpeedButton11Click() { close(); }

void Tsp_qxsz_frm::appendOperator(const QString& code, const QString& name, const QString& passwordHash) {
    ADOQuery1->append();
    ADOQuery1->fieldByName("czybh").setValue(code);
    ADOQuery1->fieldByName("czyxm").setValue(name);
    ADOQuery1->fieldByName("czymm").setValue(passwordHash);
    try {
        ADOQuery1->post();
    } catch (...) {
        // The operator list must not stay half appended after a refused insert.
        ADOQuery1->cancel();
        throw;
    }
    QTreeWidgetItem* node = addNode(TreeView1, QLatin1Char('[') + code + QLatin1Char(']') + name, code);
    TreeView1->setCurrentItem(node);
    SpeedButton2Click();
}
