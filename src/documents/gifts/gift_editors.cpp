/*
 * Builds the editors that add or modify gifts received and gifts given. Each constructor passes
 * its document type and editor mode to giftEditorDescriptor, which works out the numeric codes and
 * leaves the rest of the descriptor to the lending partner editors. The windows themselves add no
 * behaviour, so a change to the shared descriptor reaches them all.
 */
#include "documents/gifts/gift_editors.h"

#include "documents/lending/partner_editors.h"
#include "shell/form_registry.h"

Tsp_hzdgladd_frm* sp_hzdgladd_frm = nullptr;
Tsp_hzdglupdate_frm* sp_hzdglupdate_frm = nullptr;
Tsp_zsdgladd_frm* sp_zsdgladd_frm = nullptr;
Tsp_zsdglupdate_frm* sp_zsdglupdate_frm = nullptr;

namespace gifts {
namespace {

using frames::DocumentType;
using frames::EditorMode;

} // namespace

frames::DocumentEditorDescriptor giftEditorDescriptor(DocumentType type, EditorMode mode) {
    const bool isNew = mode == EditorMode::New;
    // Every type other than Zsd gets the codes of gifts received, so the function expects Hzd or
    // Zsd.
    const bool given = type == DocumentType::Zsd;
    // Received: product 67/68, stock 29, links 39; given: 71/72, 35, 41; the modify editors' follow.
    lending::PartnerEditorCodes codes;
    // The modify step is 2 here and 1 for the others because the barcode code takes the number
    // right after the product code. Modifying a gift given yields product 73, barcode 74, stock 36
    // and link 42.
    codes.product = (given ? 71 : 67) + (isNew ? 0 : 2);
    codes.barcode = codes.product + 1;
    codes.stock = (given ? 35 : 29) + (isNew ? 0 : 1);
    codes.link = (given ? 41 : 39) + (isNew ? 0 : 1);
    codes.retail = given;
    return lending::partnerEditorDescriptor(type, mode, codes);
}

} // namespace gifts

Tsp_hzdgladd_frm::Tsp_hzdgladd_frm(QWidget* parent)
    : DocumentEditorFrame(gifts::giftEditorDescriptor(frames::DocumentType::Hzd, frames::EditorMode::New),
                          parent) {}

Tsp_hzdglupdate_frm::Tsp_hzdglupdate_frm(QWidget* parent)
    : DocumentEditorFrame(gifts::giftEditorDescriptor(frames::DocumentType::Hzd, frames::EditorMode::Modify),
                          parent) {}

Tsp_zsdgladd_frm::Tsp_zsdgladd_frm(QWidget* parent)
    : DocumentEditorFrame(gifts::giftEditorDescriptor(frames::DocumentType::Zsd, frames::EditorMode::New),
                          parent) {}

Tsp_zsdglupdate_frm::Tsp_zsdglupdate_frm(QWidget* parent)
    : DocumentEditorFrame(gifts::giftEditorDescriptor(frames::DocumentType::Zsd, frames::EditorMode::Modify),
                          parent) {}

INVFREE_REGISTER_FORM(Tsp_hzdgladd_frm, sp_hzdgladd_frm)
INVFREE_REGISTER_FORM(Tsp_hzdglupdate_frm, sp_hzdglupdate_frm)
INVFREE_REGISTER_FORM(Tsp_zsdgladd_frm, sp_zsdgladd_frm)
INVFREE_REGISTER_FORM(Tsp_zsdglupdate_frm, sp_zsdglupdate_frm)
