/*
 * Maps each kind of picker to the class name of its window, so that callers need not know window
 * names.
 */
#include "shell/picker_windows.h"

namespace shell {

QString pickerWindow(Picker kind) {
    // There is no default label, so a compiler that warns about unhandled enumerators points out a
    // Picker added without a window.
    switch (kind) {
    case Picker::Product:
        return QStringLiteral("Tsp_spselect_frm");
    case Picker::Partner:
        return QStringLiteral("Tsp_wldwselect_frm");
    case Picker::Staff:
        return QStringLiteral("Tsp_ryselect_frm");
    case Picker::Category:
        return QStringLiteral("Tsp_flselect_frm");
    case Picker::Warehouses:
        return QStringLiteral("Tsp_find_ck_select_frm");
    case Picker::Region:
        return QStringLiteral("Tsp_dqselect_frm");
    case Picker::Industry:
        return QStringLiteral("Tsp_hyselect_frm");
    case Picker::Department:
        return QStringLiteral("Tsp_bmselect_frm");
    case Picker::PartnerCategory:
        return QStringLiteral("Tsp_wldwflselect_frm");
    case Picker::Stock:
        return QStringLiteral("Tsp_spkcselect_frm");
    case Picker::StockBatch:
        return QStringLiteral("Tsp_kcbjselect_frm");
    case Picker::SupplierLink:
        return QStringLiteral("Tsp_gys_spglselect_frm");
    case Picker::None:
        break;
    }
    // Reached for None and for a number outside the enumeration cast to Picker; callers can test
    // the result with isEmpty().
    return {};
}

} // namespace shell
