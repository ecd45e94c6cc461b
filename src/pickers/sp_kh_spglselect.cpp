/*
 * Sets up the customer version of the link picker. The shared LinkPickerFrame does the work from
 * the descriptor built here, which names the link table, its columns and the globals that hold the
 * current customer and caller. The editors' line routes are registered separately, while the
 * program loads.
 */
#include "pickers/sp_kh_spglselect.h"

#include "pickers/sp_kh_spglselectfind.h"
#include "shell/form_registry.h"
#include "shell/sp_public_unit.h"

Tsp_kh_spglselect_frm* sp_kh_spglselect_frm = nullptr;

namespace {

// The editors that take a customer's linked products, by their caller code in gl_bs.khbs.
const bool routesRegistered = [] {
    // The bool exists only so that its initialiser runs the registration at load time, before any
    // picker can be opened. An editor missing from this table has no customer link route from
    // here.
    frames::registerLineRoutes(
        pickers::linkRoutes(frames::PickerChannel::CustomerLink, {
                                                                     {"xsbj", "销售报价", 18, 19},
                                                                     {"xsdd", "销售订单", 10, 11},
                                                                     {"xsth", "销售退货", 14, 15},
                                                                     {"xshh", "销售换货", 16, 17},
                                                                     {"jrd", "借入单", 31, 32},
                                                                     {"jrghd", "借入归还单", 33, 34},
                                                                     {"jcd", "借出单", 35, 36},
                                                                     {"jcghd", "借出归还单", 37, 38},
                                                                     {"hzd", "获赠单", 39, 40},
                                                                     {"zsd", "赠送单", 41, 42},
                                                                 }));
    return true;
}();

} // namespace

// Built on the first call and kept for the rest of the program, so the reference stays valid. The
// function is static, which lets the constructor call it before the base exists.
const pickers::LinkPickerSpec& Tsp_kh_spglselect_frm::linkDescriptor() {
    static const pickers::LinkPickerSpec descriptor = [] {
        pickers::LinkPickerSpec s;
        s.className = QStringLiteral("Tsp_kh_spglselect_frm");
        s.caption = QStringLiteral("客户--商品关联");
        s.table = QStringLiteral("sp_sp_khb");
        s.partnerColumn = QStringLiteral("khbh");
        s.partColumn = QStringLiteral("khlh");
        s.partLabel = QStringLiteral("客户料号");
        // The addresses are stored, not the values, so a later change of customer or caller is
        // seen through the same descriptor.
        s.partner = &gl_bs.khbh;
        s.callerCode = &gl_bs.khbs;
        s.channel = frames::PickerChannel::CustomerLink;
        // The picker is both the target and the Qt parent, so the dialog cannot outlive it.
        s.findDialog = [](pickers::LinkPickerFrame* picker) -> QDialog* {
            return new Tsp_kh_spglselectfind_frm(picker, picker);
        };
        return s;
    }();
    return descriptor;
}

Tsp_kh_spglselect_frm::Tsp_kh_spglselect_frm(QWidget* parent) : LinkPickerFrame(linkDescriptor(), parent) {
    setObjectName(QStringLiteral("sp_kh_spglselect_frm"));
}

Tsp_kh_spglselect_frm::~Tsp_kh_spglselect_frm() {
    // Another instance may be the current one; its pointer is kept.
    if (sp_kh_spglselect_frm == this) sp_kh_spglselect_frm = nullptr;
}

INVFREE_REGISTER_FORM(Tsp_kh_spglselect_frm, sp_kh_spglselect_frm)
