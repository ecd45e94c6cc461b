#pragma once

#include "frames/document_editor.h"
#include "frames/document_list.h"
#include "frames/document_types.h"
#include "frames/entry_settings.h"
#include "frames/list_query.h"

// What the documents exchanged with a partner through one warehouse share besides their list
// (partnerStockListSpec): borrowing, lending and gifts. Each takes its names from its type row;
// the callers give their codes.
namespace lending {

// Its query dialog "查询": any partner, no settlement, the type's warehouse and date.
frames::ListQuerySpec partnerListQuery(const frames::DocumentTypeRow& row);

// The caller codes an editor opens its pickers with; link serves both link pickers.
struct PartnerCallers {
    int product = 0, barcode = 0, stock = 0, link = 0;
};

// The header sections: date, handler, the warehouse (always required), any partner with its
// address, contact, tax rate and remarks.
void setPartnerHeader(frames::DocumentEditorDescriptor& d, const frames::DocumentTypeRow& row);

// The editors "添加…"/"修改…": the header above, priced lines with their bar code shown, the
// menu of customer links, supplier links and stock. defaultPriceKind prices lines without a
// price row; its column serves any code outside "1"–"7".
frames::DocumentEditorDescriptor partnerEditorDescriptor(const frames::DocumentTypeRow& row,
                                                         frames::EditorMode mode, const PartnerCallers& callers,
                                                         const QString& defaultPriceKind);

// The settings dialog "设置": handler, partner, contact and tax rate, the warehouse and seven prices.
frames::EntrySettingsDescriptor partnerEntrySettings(const frames::DocumentTypeRow& row,
                                                     const QString& defaultPriceKind);

} // namespace lending
