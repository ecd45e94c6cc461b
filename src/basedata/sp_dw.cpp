/*
 * Sets up the list of units on the shared code list spec, with dwmc as its name column. The form
 * itself only supplies this spec and the dialogs that belong to it.
 */
#include "basedata/sp_dw.h"

#include "basedata/codelists.h"
#include "shell/form_registry.h"

Tsp_dw_frm* sp_dw_frm = nullptr;

INVFREE_REGISTER_FORM(Tsp_dw_frm, sp_dw_frm)

frames::BaseDataSpec Tsp_dw_frm::descriptor() {
    return basedata::codeListSpec(QStringLiteral("商品单位信息"), QStringLiteral("sp_dwb"), QStringLiteral("dwmc"),
                                  QStringLiteral("单位名称"), 150, 120,
                                  frames::BaseDataRights::of(QStringLiteral("03b5f1z"), QStringLiteral("03b5f2z"),
                                                             QStringLiteral("03b5f3z"), QStringLiteral("03b5f4z")),
                                  QStringLiteral("select top 100 * from sp_dwb order by dwmc"));
}

Tsp_dw_frm::Tsp_dw_frm(QWidget* parent) : BaseDataListFrame(descriptor(), Mode::List, parent) {
    setObjectName(QStringLiteral("sp_dw_frm"));
}

frames::BaseDataDialog* Tsp_dw_frm::createDialog(DialogKind kind) {
    // The types stand in the order add, modify, query; swapping two would open the wrong dialog
    // for a kind.
    return frames::dialogOf<Tsp_dwadd_frm, Tsp_dwupdate_frm, Tsp_dwfind_frm>(this, kind);
}
