#pragma once

#include "documents/payments/payment_type.h"
#include "frames/document_list.h"
#include "frames/list_query.h"

namespace payments {

// The list window of one side: headers, the documents each one settles, print and export.
frames::DocumentListSpec documentListSpec(Side side);

// A payment without lines prints its total alone: "Band500" 20 lower, "Memo500"–"Memo508" hidden.
frames::NoLinesPrint noLinesPrint();

// The boxes of the payment query dialogs: the document boxes with payment method, account and
// source number, partners named "往来单位", no settlement method.
frames::DocumentBoxes queryBoxes(Side side);

// Its query dialog over those boxes.
frames::ListQuerySpec listQuerySpec(Side side);

} // namespace payments
