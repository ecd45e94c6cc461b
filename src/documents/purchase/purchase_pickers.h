#pragma once

#include "frames/source_picker.h"

namespace purchase {

// The receipt pickers: the exchange editors' ("Tsp_cgzhglselect_frm") and the payment
// documents' ("Tsp_cgzhglselect02_frm", the supplier's receipts with their paid amounts).
frames::SourcePickerSpec receiptPickerSpec(bool payment);

// The exchange editors' half with their hand-over: the receipts no exchange names yet, not
// voided; the editor's lines take the chosen receipt's.
void showExchangeReceiptPicker(const frames::HandOver& handOver);

// The payment documents' half with the editor's hand-over: the first 100 unpaid receipts of
// its header's supplier, going into its lines. The picker is made on first use and kept in
// its form variable. False (told) without a supplier.
bool showPaymentReceiptPicker(const frames::HandOver& handOver, QWidget* parent = nullptr);

} // namespace purchase
