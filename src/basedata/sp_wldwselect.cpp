#include "basedata/sp_wldwselect.h"

#include "shell/form_registry.h"
#include "shell/sp_public_unit.h"

#include <QGuiApplication>
#include <QScreen>

Tsp_wldwselect_frm* sp_wldwselect_frm = nullptr;

INVFREE_REGISTER_FORM(Tsp_wldwselect_frm, sp_wldwselect_frm)

Tsp_wldwselect_frm::Tsp_wldwselect_frm(QWidget* parent)
    : BaseDataPicker(new Tsp_wldw_frm(frames::BaseDataListFrame::Mode::Picker), parent) {
    setObjectName(QStringLiteral("sp_wldwselect_frm"));
    setResult(&wldw_select.close_count, [](const QVariantMap& row) {
        const auto text = [&row](const char* field) { return row.value(QLatin1String(field)).toString(); };
        // The seventeen texts a document takes over from its partner.
        wldw_select.wldwbh = text("wldwbh");
        wldw_select.wldwmc = text("wldwmc");
        wldw_select.dz = text("dz");
        wldw_select.dh = text("dh");
        wldw_select.cz = text("cz");
        const QVariant rate = row.value(QStringLiteral("hsl"));
        wldw_select.hsl = rate.isNull() ? QString() : rate.toString();
        wldw_select.jzfs = text("jzfs");
        wldw_select.zrbh = text("zrbh");
        wldw_select.zrxm = text("zrxm");
        wldw_select.kfybh = text("kfybh");
        wldw_select.kfyxm = text("kfyxm");
        wldw_select.gdybh = text("gdybh");
        wldw_select.gdyxm = text("gdyxm");
        wldw_select.ywybh = text("ywybh");
        wldw_select.ywyxm = text("ywyxm");
        wldw_select.bmbh = text("bmbh");
        wldw_select.bmmc = text("bmmc");
    });
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize s = screen->availableSize();
        resize(s.width() - 100, s.height() - 100);
    }
}
