/*
 * Builds the settings dialogs of document types Jrd, Hzd and Zsd through one local helper, which
 * takes the row of the type and adds the price kind that goes with it.
 */
#include "documents/gifts/gift_settings.h"

#include "documents/lending/partner_dialogs.h"
#include "shell/form_registry.h"

namespace {

using frames::DocumentType;

// Goods given away are priced at the retail price, goods coming in at the purchase price.
frames::EntrySettingsDescriptor settings(DocumentType type) {
    const frames::DocumentTypeRow& row = frames::documentType(type);
    // The stock effect of the row decides, not the type, so changing that effect in the type table
    // also changes the price kind here. Anything but Out gets the purchase price.
    return lending::partnerEntrySettings(row, row.stock == frames::StockEffect::Out ? frames::PriceKind::Retail
                                                                                    : frames::PriceKind::Purchase);
}

} // namespace

Tsp_jrdglsz_frm* sp_jrdglsz_frm = nullptr;
Tsp_hzdglsz_frm* sp_hzdglsz_frm = nullptr;
Tsp_zsdglsz_frm* sp_zsdglsz_frm = nullptr;

Tsp_jrdglsz_frm::Tsp_jrdglsz_frm(QWidget* parent) : EntrySettingsFrame(settings(DocumentType::Jrd), parent) {}
Tsp_hzdglsz_frm::Tsp_hzdglsz_frm(QWidget* parent) : EntrySettingsFrame(settings(DocumentType::Hzd), parent) {}
Tsp_zsdglsz_frm::Tsp_zsdglsz_frm(QWidget* parent) : EntrySettingsFrame(settings(DocumentType::Zsd), parent) {}

INVFREE_REGISTER_FORM(Tsp_jrdglsz_frm, sp_jrdglsz_frm)
INVFREE_REGISTER_FORM(Tsp_hzdglsz_frm, sp_hzdglsz_frm)
INVFREE_REGISTER_FORM(Tsp_zsdglsz_frm, sp_zsdglsz_frm)
