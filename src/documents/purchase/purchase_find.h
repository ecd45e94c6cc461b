#pragma once

#include "documents/purchase/purchase_reports.h"
#include "frames/list_query.h"

namespace purchase {

// The query dialog of a purchase document list ("Tsp_cgzhglfind_frm" over "Tsp_cgzhgl_frm").
frames::ListQuerySpec listQuerySpec(DocType type);

// The query dialogs of the two receipt pickers: the exchange side's, and the payment side's
// that always keeps to the payment's supplier and can choose by paid state.
frames::ListQuerySpec receiptPickerQuerySpec(bool payment);

} // namespace purchase
