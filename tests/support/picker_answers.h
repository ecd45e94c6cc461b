#pragma once

#include "shell/picker_windows.h"
#include "shell/sp_public_unit.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

namespace support {

// The rows a test's pickers hand back, as a user choosing them would; a picker whose choice is
// left empty here goes to the handler's `other`.
struct PickerChoices {
    QString rybh, ryxm;     // the staff picker
    QString wldwbh, wldwmc; // the partner picker
    QString bmbh, bmmc;     // the department tree
    QString flbh, flmc;     // the product category tree
    QString warehouses;     // the warehouse picker's list text
    QString spbh;           // the product picker
};

// A modal handler that answers the pickers with `choices` and appends each dialog's class to
// `shown`; any other dialog goes to `other`, or is rejected when there is none.
inline std::function<int(QDialog*)> answerPickers(QStringList& shown, const PickerChoices& choices,
                                                  std::function<int(QDialog*)> other = {}) {
    return [&shown, choices, other](QDialog* d) {
        const QString c = QString::fromLatin1(d->metaObject()->className());
        shown << c;
        const auto is = [&c](shell::Picker p) { return c == shell::pickerWindow(p); };
        if (is(shell::Picker::Staff) && !choices.rybh.isEmpty()) {
            ry_select.rybh = choices.rybh;
            ry_select.ryxm = choices.ryxm;
            ry_select.close_count = 2;
        } else if (is(shell::Picker::Partner) && !choices.wldwbh.isEmpty()) {
            wldw_select = {};
            wldw_select.wldwbh = choices.wldwbh;
            wldw_select.wldwmc = choices.wldwmc;
            wldw_select.close_count = 2;
        } else if (is(shell::Picker::Department) && !choices.bmmc.isEmpty()) {
            bm_select = {choices.bmbh, choices.bmmc, 2};
        } else if (is(shell::Picker::Category) && !choices.flmc.isEmpty()) {
            fl_select = {choices.flbh, choices.flmc, 2};
        } else if (is(shell::Picker::Warehouses) && !choices.warehouses.isEmpty()) {
            ck_select.name = choices.warehouses;
            ck_select.close_count = 2;
        } else if (is(shell::Picker::Product) && !choices.spbh.isEmpty()) {
            PickedProduct.code = choices.spbh;
            PickedProduct.counter = 2;
        } else {
            return other ? other(d) : int(QDialog::Rejected);
        }
        return int(QDialog::Accepted);
    };
}

// Empties what the pickers handed back, so that no later test finds it.
inline void clearPickerChoices() {
    ry_select = {};
    wldw_select = {};
    bm_select = {};
    fl_select = {};
    ck_select = {};
    PickedProduct = {};
}

} // namespace support
