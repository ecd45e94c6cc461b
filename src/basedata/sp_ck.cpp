/*
 * Builds the warehouse list on the shared code list spec and adds rules of its own through the
 * hooks it overrides. The add dialog forms a code for the new row from the greatest one in sp_ckb,
 * and both editing dialogs put the name through one common check. Before a delete the list looks
 * for the warehouse in the stock table. Each of these checks returns false to refuse, after
 * telling the user why.
 */
#include "basedata/sp_ck.h"

#include "basedata/codelists.h"
#include "platform/log.h"
#include "platform/db/condition.h"
#include "platform/db/query.h"
#include "platform/ui/messages.h"
#include "shell/form_registry.h"

#include <stdexcept>

Tsp_ck_frm* sp_ck_frm = nullptr;

INVFREE_REGISTER_FORM(Tsp_ck_frm, sp_ck_frm)

namespace {

// Shared by the add and modify dialogs, so that a name refused in one cannot enter through the
// other. An empty name passes here.
bool warehouseNameAllowed(const QString& name, QWidget* parent) {
    if (!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))) return true;
    ui::info(QStringLiteral("仓库名称中不能存在特殊符号/与\\!"), parent);
    return false;
}

} // namespace

frames::BaseDataSpec Tsp_ck_frm::descriptor() {
    frames::BaseDataSpec s = basedata::codeListSpec(
        QStringLiteral("仓库信息"), QStringLiteral("sp_ckb"), QStringLiteral("ckmc"), QStringLiteral("仓库名称"),
        118, 103,
        frames::BaseDataRights::of(QStringLiteral("03a3f1z"), QStringLiteral("03a3f2z"), QStringLiteral("03a3f3z"),
                                   QStringLiteral("03a3f4z")),
        QStringLiteral("select top 100  * from sp_ckb order by ckmc"));
    s.modifySuggestWidth = 100;
    s.modifyWritesUnchanged = true;
    s.queryDialogSize = QSize(322, 172);
    return s;
}

Tsp_ck_frm::Tsp_ck_frm(QWidget* parent) : BaseDataListFrame(descriptor(), Mode::List, parent) {
    setObjectName(QStringLiteral("sp_ck_frm"));
    ADOQuery_temp = new db::Query(this);
    ADOQuery_temp->setObjectName(QStringLiteral("ADOQuery_temp"));
}

frames::BaseDataDialog* Tsp_ck_frm::createDialog(DialogKind kind) {
    return frames::dialogOf<Tsp_ckadd_frm, Tsp_ckupdate_frm, Tsp_ckfind_frm>(this, kind);
}

bool Tsp_ck_frm::canDelete() {
    db::Condition c;
    c.add(QStringLiteral("ckbh=?"), {ADOQuery1->fieldByName("ckbh").value()});
    ADOQuery_temp->close();
    ADOQuery_temp->sql().clear();
    // One row is enough: the test is whether the stock table mentions the warehouse at all, and
    // the quantity in that row is not looked at. The text with its ? must be complete before bind
    // supplies the code.
    ADOQuery_temp->sql().add(QStringLiteral("select top 1 * from sp_spkcb") + c.where());
    c.bind(*ADOQuery_temp);
    ADOQuery_temp->open();
    const bool stocked = !ADOQuery_temp->isEmpty();
    ADOQuery_temp->close();
    if (stocked) ui::info(QStringLiteral("这个仓库已经有商品库存信息了,不能删除!"), this);
    return !stocked;
}

Tsp_ckadd_frm::Tsp_ckadd_frm(frames::BaseDataListFrame* list) : BaseDataDialog(list, Kind::Add) {
    ADOQuery_temp = new db::Query(this);
    ADOQuery_temp->setObjectName(QStringLiteral("ADOQuery_temp"));
}

bool Tsp_ckadd_frm::checkName(const QString& name) { return warehouseNameAllowed(name, this); }

QString Tsp_ckadd_frm::nextCode(db::Query& query) {
    // The longest code first, so that "CK10000" counts as greater than "CK9999".
    query.close();
    query.sql().clear();
    query.sql().add(QStringLiteral("select top 1 * from sp_ckb order by len(ckbh) desc, ckbh desc "));
    query.open();
    if (query.isEmpty()) return QStringLiteral("CK0001");
    const QString greatest = query.fieldByName("ckbh").asString();
    query.close();
    bool ok = false;
    // Drops the first two characters and reads the rest as a number: "CK0041" gives 41 and so
    // "CK0042". A code of two characters or fewer leaves an empty string, which fails the
    // conversion and throws.
    const qlonglong number = greatest.mid(2).toLongLong(&ok);
    if (!ok || number < 0) throw std::runtime_error("the greatest warehouse code has no number");
    // Four is the least width, not a limit: 9999 is followed by "CK10000".
    return QStringLiteral("CK") + QStringLiteral("%1").arg(number + 1, 4, 10, QLatin1Char('0'));
}

bool Tsp_ckadd_frm::newRowValues(QVariantMap& values) {
    try {
        // nextCode runs before the insert, so when it throws, values stays without a ckbh and the
        // false below reports the failure.
        values.insert(QStringLiteral("ckbh"), nextCode(*ADOQuery_temp));
    } catch (const std::exception& e) {
        qCWarning(lcApp, "warehouse code not formed: %s", e.what());
        ui::info(QStringLiteral("自动生成仓库编号时出现错误!"), this);
        return false;
    }
    return true;
}

bool Tsp_ckupdate_frm::checkName(const QString& name) { return warehouseNameAllowed(name, this); }
