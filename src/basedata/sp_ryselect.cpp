/*
 * Shows the staff list in picker mode as a window of its own and hands a chosen row's four staff
 * fields back through the global ry_select.
 */
#include "basedata/sp_ryselect.h"

#include "shell/form_registry.h"
#include "shell/sp_public_unit.h"

#include <QGuiApplication>
#include <QScreen>

Tsp_ryselect_frm* sp_ryselect_frm = nullptr;

INVFREE_REGISTER_FORM(Tsp_ryselect_frm, sp_ryselect_frm)

Tsp_ryselect_frm::Tsp_ryselect_frm(QWidget* parent)
    : BaseDataPicker(new Tsp_ry_frm(frames::BaseDataListFrame::Mode::Picker), parent) {
    setObjectName(QStringLiteral("sp_ryselect_frm"));
    setResult(&ry_select.close_count, [](const QVariantMap& row) {
        ry_select.rybh = row.value(QStringLiteral("rybh")).toString();
        ry_select.ryxm = row.value(QStringLiteral("ryxm")).toString();
        ry_select.rybm = row.value(QStringLiteral("rybm")).toString();
        ry_select.ryzw = row.value(QStringLiteral("ryzw")).toString();
    });
    // Without a primary screen the size is left alone; 1920 by 1040 available gives 1820 by 940.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize s = screen->availableSize();
        resize(s.width() - 100, s.height() - 100);
    }
}
