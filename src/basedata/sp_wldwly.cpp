#include "basedata/sp_wldwly.h"

#include "basedata/codelists.h"
#include "shell/form_registry.h"

Tsp_wldwly_frm* sp_wldwly_frm = nullptr;

INVFREE_REGISTER_FORM(Tsp_wldwly_frm, sp_wldwly_frm)

frames::BaseDataSpec Tsp_wldwly_frm::descriptor() {
    return basedata::codeListSpec(QStringLiteral("往来单位来源"), QStringLiteral("sp_wldwlyb"),
                                  QStringLiteral("wldwly"), QStringLiteral("往来单位来源"), 175, 115,
                                  frames::BaseDataRights::of(QStringLiteral("03b8f1z"), QStringLiteral("03b8f2z"),
                                                             QStringLiteral("03b8f3z"), QStringLiteral("03b8f4z")),
                                  QStringLiteral("select top 100 * from sp_wldwlyb order by wldwly"));
}

Tsp_wldwly_frm::Tsp_wldwly_frm(QWidget* parent) : BaseDataListFrame(descriptor(), Mode::List, parent) {
    setObjectName(QStringLiteral("sp_wldwly_frm"));
}

frames::BaseDataDialog* Tsp_wldwly_frm::createDialog(DialogKind kind) {
    return frames::dialogOf<Tsp_wldwlyadd_frm, Tsp_wldwlyupdate_frm, Tsp_wldwlyfind_frm>(this, kind);
}
