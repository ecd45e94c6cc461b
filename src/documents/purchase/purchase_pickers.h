#pragma once

#include "frames/source_picker.h"

namespace purchase {

// The receipt pickers: the exchange editors' ("Tsp_cgzhglselect_frm") and the payment
// documents' ("Tsp_cgzhglselect02_frm", the supplier's receipts with their paid amounts).
frames::SourcePickerSpec receiptPickerSpec(bool payment);

// The payment documents' half of opening the payment picker: the supplier and the caller code
// in gl_bs, the first 100 unpaid receipts of the supplier, lines going to `lines`. The picker is
// made on first use and kept in its form variable. False (told) without a supplier.
bool showPaymentReceiptPicker(const QString& supplier, int callerCode, db::DataSet* lines,
                              QWidget* parent = nullptr);

// The exchange editors' half: the receipts no exchange names yet, not voided.
void showExchangeReceiptPicker(int callerCode);
// The same with the exchange editor's hand-over: its lines take the chosen receipt's.
void showExchangeReceiptPicker(const frames::HandOver& handOver);

// The payment documents' half with the editor's hand-over: the supplier is its header's
// partner, the chosen receipts go into its lines.
bool showPaymentReceiptPicker(const frames::HandOver& handOver, QWidget* parent = nullptr);

} // namespace purchase
