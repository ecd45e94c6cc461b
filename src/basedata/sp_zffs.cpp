#include "basedata/sp_zffs.h"

#include "basedata/codelists.h"
#include "shell/form_registry.h"

Tsp_zffs_frm* sp_zffs_frm = nullptr;

INVFREE_REGISTER_FORM(Tsp_zffs_frm, sp_zffs_frm)

frames::BaseDataSpec Tsp_zffs_frm::descriptor() {
    return basedata::codeListSpec(QStringLiteral("支付方式"), QStringLiteral("sp_zffsb"), QStringLiteral("zffs"),
                                  QStringLiteral("支付方式"), 175, 115,
                                  frames::BaseDataRights::of(QStringLiteral("03a6f1z"), QStringLiteral("03a6f2z"),
                                                             QStringLiteral("03a6f3z"), QStringLiteral("03a6f4z")),
                                  QStringLiteral("select top 100 * from sp_zffsb order by zffs"));
}

Tsp_zffs_frm::Tsp_zffs_frm(QWidget* parent) : BaseDataListFrame(descriptor(), Mode::List, parent) {
    setObjectName(QStringLiteral("sp_zffs_frm"));
}

frames::BaseDataDialog* Tsp_zffs_frm::createDialog(DialogKind kind) {
    return frames::dialogOf<Tsp_zffsadd_frm, Tsp_zffsupdate_frm, Tsp_zffsfind_frm>(this, kind);
}
