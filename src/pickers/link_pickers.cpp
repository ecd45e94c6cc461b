#include "pickers/link_pickers.h"

#include "shell/form_registry.h"
#include "shell/sp_public_unit.h"

Tsp_kh_spglselect_frm* sp_kh_spglselect_frm = nullptr;
Tsp_gys_spglselect_frm* sp_gys_spglselect_frm = nullptr;

namespace {

using pickers::LinkPickerFrame;
using pickers::LinkPickerSpec;

// What tells a link picker from the other; the editors take it by their caller code in the
// partner's record (gl_bs.khbs, gl_bs.gysbs).
struct LinkSide {
    const char* className;
    const char* caption;
    const char* table;
    const char* partnerColumn;
    const char* partColumn;
    const char* partLabel;
    const char* iniSection;
    QString* partner;
    int* callerCode;
    frames::PickerChannel channel;
    QList<pickers::LinkEditors> editors;
    std::function<QDialog*(LinkPickerFrame*)> findDialog;
};

const LinkSide& customerSide() {
    static const LinkSide side{"Tsp_kh_spglselect_frm",
                               "客户--商品关联",
                               "sp_sp_khb",
                               "khbh",
                               "khlh",
                               "客户料号",
                               "",
                               &gl_bs.khbh,
                               &gl_bs.khbs,
                               frames::PickerChannel::CustomerLink,
                               {
                                   {"xsbj", "销售报价", 18, 19},
                                   {"xsdd", "销售订单", 10, 11},
                                   {"xsth", "销售退货", 14, 15},
                                   {"xshh", "销售换货", 16, 17},
                               },
                               [](LinkPickerFrame* p) -> QDialog* { return new Tsp_kh_spglselectfind_frm(p, p); }};
    return side;
}

const LinkSide& supplierSide() {
    static const LinkSide side{
        "Tsp_gys_spglselect_frm",
        "供应商--商品关联",
        "sp_sp_gysb",
        "gysbh",
        "gyslh",
        "供应商料号",
        "GYS_SPGL",
        &gl_bs.gysbh,
        &gl_bs.gysbs,
        frames::PickerChannel::SupplierLink,
        {
            {"cgdd", "采购订单", 12, 13},
            {"cghh", "采购换货", 18, 19},
            {"jrd", "借入单", 31, 32},
            {"jrghd", "借入归还单", 33, 34},
            {"jcd", "借出单", 35, 36},
            {"jcghd", "借出归还单", 37, 38},
            {"hzd", "获赠单", 39, 40},
            {"zsd", "赠送单", 41, 42},
        },
        [](LinkPickerFrame* p) -> QDialog* { return new Tsp_gys_spglselectfind_frm(p, p); }};
    return side;
}

LinkPickerSpec descriptorOf(const LinkSide& side) {
    LinkPickerSpec s;
    s.className = QString::fromUtf8(side.className);
    s.caption = QString::fromUtf8(side.caption);
    s.table = QString::fromUtf8(side.table);
    s.partnerColumn = QString::fromUtf8(side.partnerColumn);
    s.partColumn = QString::fromUtf8(side.partColumn);
    s.partLabel = QString::fromUtf8(side.partLabel);
    s.iniSection = QString::fromUtf8(side.iniSection);
    s.partner = side.partner;
    s.callerCode = side.callerCode;
    s.channel = side.channel;
    s.findDialog = side.findDialog;
    return s;
}

// "Tsp_kh_spglselect_frm" -> "sp_kh_spglselect_frm"
QString objectNameOf(const QString& className) { return className.mid(1); }

const bool routesRegistered = [] {
    for (const LinkSide* side : {&customerSide(), &supplierSide()})
        frames::registerLineRoutes(pickers::linkRoutes(side->channel, side->editors));
    return true;
}();

} // namespace

const LinkPickerSpec& Tsp_kh_spglselect_frm::linkDescriptor() {
    static const LinkPickerSpec descriptor = descriptorOf(customerSide());
    return descriptor;
}
const LinkPickerSpec& Tsp_gys_spglselect_frm::linkDescriptor() {
    static const LinkPickerSpec descriptor = descriptorOf(supplierSide());
    return descriptor;
}

Tsp_kh_spglselect_frm::Tsp_kh_spglselect_frm(QWidget* parent) : LinkPickerFrame(linkDescriptor(), parent) {
    setObjectName(objectNameOf(linkDescriptor().className));
}
Tsp_gys_spglselect_frm::Tsp_gys_spglselect_frm(QWidget* parent) : LinkPickerFrame(linkDescriptor(), parent) {
    setObjectName(objectNameOf(linkDescriptor().className));
}

Tsp_kh_spglselectfind_frm::Tsp_kh_spglselectfind_frm(LinkPickerFrame* picker, QWidget* parent)
    : LinkPickerFindFrame(picker, parent) {
    setObjectName(QStringLiteral("sp_kh_spglselectfind_frm"));
}
Tsp_gys_spglselectfind_frm::Tsp_gys_spglselectfind_frm(LinkPickerFrame* picker, QWidget* parent)
    : LinkPickerFindFrame(picker, parent) {
    setObjectName(QStringLiteral("sp_gys_spglselectfind_frm"));
}

INVFREE_REGISTER_FORM(Tsp_kh_spglselect_frm, sp_kh_spglselect_frm)
INVFREE_REGISTER_FORM(Tsp_gys_spglselect_frm, sp_gys_spglselect_frm)
