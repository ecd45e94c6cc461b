/*
 * Sets up the list of settlement methods on the shared code list spec. The column jzfs is the
 * name, and it shares its title with the window.
 */
#include "basedata/sp_jzfs.h"

#include "basedata/codelists.h"
#include "shell/form_registry.h"

Tsp_jzfs_frm* sp_jzfs_frm = nullptr;

INVFREE_REGISTER_FORM(Tsp_jzfs_frm, sp_jzfs_frm)

frames::BaseDataSpec Tsp_jzfs_frm::descriptor() {
    return basedata::codeListSpec(QStringLiteral("结帐方式"), QStringLiteral("sp_jzfsb"), QStringLiteral("jzfs"),
                                  QStringLiteral("结帐方式"), 175, 115,
                                  frames::BaseDataRights::of(QStringLiteral("03a8f1z"), QStringLiteral("03a8f2z"),
                                                             QStringLiteral("03a8f3z"), QStringLiteral("03a8f4z")),
                                  QStringLiteral("select top 100 * from sp_jzfsb order by jzfs"));
}

Tsp_jzfs_frm::Tsp_jzfs_frm(QWidget* parent) : BaseDataListFrame(descriptor(), Mode::List, parent) {
    setObjectName(QStringLiteral("sp_jzfs_frm"));
}

// The kind picks one of three dialog types, and the new dialog gets this list, whose spec and rows
// it works on.
frames::BaseDataDialog* Tsp_jzfs_frm::createDialog(DialogKind kind) {
    return frames::dialogOf<Tsp_jzfsadd_frm, Tsp_jzfsupdate_frm, Tsp_jzfsfind_frm>(this, kind);
}
