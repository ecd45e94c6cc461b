/*
 * Fills the query and entry-settings descriptions for partner documents from a document-type row,
 * so that two such dialogs differ only by that row and the default price kind.
 */
#include "documents/lending/partner_dialogs.h"

#include "frames/document_editor.h"

namespace lending {

frames::ListQuerySpec partnerListQuery(const frames::DocumentTypeRow& row) {
    frames::DocumentBoxes b;
    b.partner = QStringLiteral("往来单位");
    b.settlement = false;
    return frames::documentListQuery(row, b);
}

frames::EntrySettingsDescriptor partnerEntrySettings(const frames::DocumentTypeRow& row,
                                                     frames::PriceKind defaultPriceKind) {
    const frames::PartnerTexts partner = frames::anyPartnerTexts();
    frames::EntrySettingsDescriptor d;
    d.className = row.className(u"glsz");
    d.prefix = row.settingsPrefix();
    d.warehouseLabel = row.warehouseCaption();
    // The label set just above fills %1, so it has to be assigned first: a caption of 仓库 gives
    // 没有这个仓库,请从下拉框中选择!
    d.warehouseError = QStringLiteral("没有这个%1,请从下拉框中选择!").arg(d.warehouseLabel);
    d.partnerLabel = QStringLiteral("往来单位");
    d.partnerNotFound = partner.notFound;
    d.partnerDisabled = partner.disabled;
    d.settlement = false;
    d.defaultPrice = defaultPriceKind;
    return d;
}

} // namespace lending
