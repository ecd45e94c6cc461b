/*
 * Builds the customer's and the supplier's link picker out of one shared frame. A LinkSide row of
 * literals per partner kind goes through descriptorOf into a LinkPickerSpec, and each class passes
 * its spec to the LinkPickerFrame constructor. The spec also carries a factory for the matching
 * query dialog. Rows and specs are function-local statics, built on first use and kept until the
 * program exits.
 */
#include "pickers/link_pickers.h"

#include "shell/form_registry.h"

Tsp_kh_spglselect_frm* sp_kh_spglselect_frm = nullptr;
Tsp_gys_spglselect_frm* sp_gys_spglselect_frm = nullptr;

namespace {

using pickers::LinkPickerFrame;
using pickers::LinkPickerSpec;

// What tells a link picker from the other.
struct LinkSide {
    // Raw literals, decoded as UTF-8 in descriptorOf; the Chinese captions come out right only
    // while the compiler also emits them as UTF-8.
    const char* className;
    const char* caption;
    const char* table;
    const char* partnerColumn;
    const char* partColumn;
    const char* partLabel;
    const char* iniSection;
    frames::PickerChannel channel;
    // The new dialog gets the picker as its Qt parent, so it is deleted with the picker at the
    // latest.
    std::function<QDialog*(LinkPickerFrame*)> findDialog;
};

const LinkSide& customerSide() {
    // Filled by position in the order of LinkSide's fields. The first seven are all strings, so
    // two swapped entries would still compile.
    static const LinkSide side{"Tsp_kh_spglselect_frm",
                               "客户--商品关联",
                               "sp_sp_khb",
                               "khbh",
                               "khlh",
                               "客户料号",
                               "",
                               frames::PickerChannel::CustomerLink,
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
        frames::PickerChannel::SupplierLink,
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
    s.channel = side.channel;
    s.findDialog = side.findDialog;
    return s;
}

// "Tsp_kh_spglselect_frm" -> "sp_kh_spglselect_frm"
QString objectNameOf(const QString& className) { return className.mid(1); }

} // namespace

// Static, because the constructor needs the spec for its base class, before the object itself
// exists. The reference stays valid for later callers.
const LinkPickerSpec& Tsp_kh_spglselect_frm::linkDescriptor() {
    static const LinkPickerSpec descriptor = descriptorOf(customerSide());
    return descriptor;
}
const LinkPickerSpec& Tsp_gys_spglselect_frm::linkDescriptor() {
    static const LinkPickerSpec descriptor = descriptorOf(supplierSide());
    return descriptor;
}

Tsp_kh_spglselect_frm::Tsp_kh_spglselect_frm(QWidget* parent) : LinkPickerFrame(linkDescriptor(), parent) {
    // The object name is the class name without its first letter, so a renamed class changes it
    // too.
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
