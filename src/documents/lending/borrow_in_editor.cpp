/*
 * Supplies the two borrow-in editors, one for a new document and one for changing an existing one.
 * Both get their descriptor from borrowInEditorDescriptor(), which picks a set of codes by mode
 * and leaves the rest to the shared partner editor.
 */
#include "documents/lending/borrow_in_editor.h"

#include "documents/lending/partner_editors.h"
#include "shell/form_registry.h"

Tsp_jrdgladd_frm* sp_jrdgladd_frm = nullptr;
Tsp_jrdglupdate_frm* sp_jrdglupdate_frm = nullptr;

namespace lending {

frames::DocumentEditorDescriptor borrowInEditorDescriptor(frames::EditorMode mode) {
    // Any mode other than New falls to the Modify codes.
    const bool isNew = mode == frames::EditorMode::New;
    PartnerEditorCodes codes;
    // The modes share no code: New uses 51, 52, 25 and 31, Modify 53, 54, 26 and 32.
    codes.product = isNew ? 51 : 53;
    codes.barcode = isNew ? 52 : 54;
    codes.stock = isNew ? 25 : 26;
    codes.link = isNew ? 31 : 32;
    codes.stockBarcode = false;
    return partnerEditorDescriptor(frames::DocumentType::Jrd, mode, codes);
}

} // namespace lending

Tsp_jrdgladd_frm::Tsp_jrdgladd_frm(QWidget* parent)
    : DocumentEditorFrame(lending::borrowInEditorDescriptor(frames::EditorMode::New), parent) {}

Tsp_jrdglupdate_frm::Tsp_jrdglupdate_frm(QWidget* parent)
    : DocumentEditorFrame(lending::borrowInEditorDescriptor(frames::EditorMode::Modify), parent) {}

INVFREE_REGISTER_FORM(Tsp_jrdgladd_frm, sp_jrdgladd_frm)
INVFREE_REGISTER_FORM(Tsp_jrdglupdate_frm, sp_jrdglupdate_frm)
