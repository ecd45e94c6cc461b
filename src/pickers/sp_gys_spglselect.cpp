/*
 * Sets up the supplier's link picker: it registers the editors that can receive its rows and
 * describes the supplier's table, columns and settings for LinkPickerFrame. The routes are
 * registered during static initialization, the descriptor is built on its first use, and both name
 * the SupplierLink channel, which therefore has to stay the same in the two places.
 */
#include "pickers/sp_gys_spglselect.h"

#include "pickers/sp_gys_spglselectfind.h"
#include "shell/form_registry.h"
#include "shell/sp_public_unit.h"

Tsp_gys_spglselect_frm* sp_gys_spglselect_frm = nullptr;

namespace {

// The editors that take a supplier's linked products, by their caller code in gl_bs.gysbs.
const bool routesRegistered = [] {
    // Runs before main; the constant exists only to trigger the call. Each entry pairs a caller
    // code with the editor's caption and two numbers, and the code has to match what the editor
    // puts into gl_bs.gysbs.
    frames::registerLineRoutes(
        pickers::linkRoutes(frames::PickerChannel::SupplierLink, {
                                                                     {"cgdd", "采购订单", 12, 13},
                                                                     {"cghh", "采购换货", 18, 19},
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

const pickers::LinkPickerSpec& Tsp_gys_spglselect_frm::linkDescriptor() {
    static const pickers::LinkPickerSpec descriptor = [] {
        pickers::LinkPickerSpec s;
        s.className = QStringLiteral("Tsp_gys_spglselect_frm");
        s.caption = QStringLiteral("供应商--商品关联");
        s.table = QStringLiteral("sp_sp_gysb");
        s.partnerColumn = QStringLiteral("gysbh");
        s.partColumn = QStringLiteral("gyslh");
        s.partLabel = QStringLiteral("供应商料号");
        s.iniSection = QStringLiteral("GYS_SPGL");
        // Addresses, not copies: the descriptor is built once, while the supplier and the caller
        // code change between uses and are read through these pointers.
        s.partner = &gl_bs.gysbh;
        s.callerCode = &gl_bs.gysbs;
        s.channel = frames::PickerChannel::SupplierLink;
        s.findDialog = [](pickers::LinkPickerFrame* picker) -> QDialog* {
            // The picker is passed twice, as the frame to query and as the Qt parent that owns the
            // dialog.
            return new Tsp_gys_spglselectfind_frm(picker, picker);
        };
        return s;
    }();
    return descriptor;
}

Tsp_gys_spglselect_frm::Tsp_gys_spglselect_frm(QWidget* parent) : LinkPickerFrame(linkDescriptor(), parent) {
    setObjectName(QStringLiteral("sp_gys_spglselect_frm"));
}

Tsp_gys_spglselect_frm::~Tsp_gys_spglselect_frm() {
    // Resets the global only when it refers to this instance, so no dangling pointer to it remains
    // there.
    if (sp_gys_spglselect_frm == this) sp_gys_spglselect_frm = nullptr;
}

INVFREE_REGISTER_FORM(Tsp_gys_spglselect_frm, sp_gys_spglselect_frm)
