#pragma once

#include "frames/document_types.h"
#include "frames/entry_settings.h"
#include "frames/list_query.h"

// The dialogs of the documents exchanged with any partner through one warehouse (borrowing,
// lending, gifts), beside their list (partnerStockListSpec) and editors (partnerEditorDescriptor).
namespace lending {

// The query dialog "查询": any partner, no settlement, the type's warehouse and date.
frames::ListQuerySpec partnerListQuery(const frames::DocumentTypeRow& row);

// The settings dialog "设置": handler, partner, contact and tax rate, the warehouse and seven
// prices; defaultPriceKind is shown for a missing or unknown price and stored when none is chosen.
frames::EntrySettingsDescriptor partnerEntrySettings(const frames::DocumentTypeRow& row,
                                                     frames::PriceKind defaultPriceKind);

} // namespace lending
