#pragma once

#include "frames/document_editor.h"


namespace lending {

// The caller codes of one editor of goods borrowed, lent or given with a business partner.
struct PartnerEditorCodes {
    int product = 0, barcode = 0; // the product picker: 商品信息, several bar-code matches
    int stock = 0;                // the stock picker
    int link = 0;                 // the customer-link and the supplier-link picker alike
    bool retail = false;          // priced by spsj without a price setting ("6"), else by spjj ("2")
    bool stockBarcode = true;     // the stock picker's lines bring their bar code
};

// The editors of those goods, one configuration for all: date, handler, the one warehouse, the
// partner with address, telephone and fax, its contact, tax rate and remarks; priced lines by
// number, bar-code fragment and the pickers of 其它信息 (customer and supplier links, stock).
frames::DocumentEditorDescriptor partnerEditorDescriptor(frames::DocumentType type, frames::EditorMode mode,
                                                         const PartnerEditorCodes& codes);

} // namespace lending
