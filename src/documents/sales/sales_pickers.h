#pragma once

#include "frames/list_query.h"
#include "frames/source_picker.h"

class QWidget;

namespace sales {

// The delivery pickers: the return and exchange editors' ("Tsp_xschglselect_frm", a
// delivery's customer and lines) and the payments received's ("Tsp_xschglselect02_frm", the
// customer's deliveries with their received amounts).
frames::SourcePickerSpec deliveryPickerSpec(bool payment);

// Their query dialogs; the payment side's always keeps to the payment's customer and can
// choose by received state.
frames::ListQuerySpec deliveryPickerQuerySpec(bool payment);

// The return and exchange editors' half of opening the picker (caller codes 1 and 2 returns,
// 3 and 4 exchanges): the first 100 deliveries that no return (exchange) names yet, not voided.
void showDeliveryPicker(int callerCode);
// The same with the editor's hand-over: its lines and header take the choice.
void showDeliveryPicker(const frames::HandOver& handOver);

// The payment editors' half (caller 1 new, 2 modify): the customer and caller in gl_bs, the
// first 100 deliveries of the customer not fully received, not voided. False (told) without
// a customer.
bool showPaymentDeliveryPicker(const QString& customer, int callerCode, QWidget* parent = nullptr);
// The same with the payment editor's hand-over: the customer is its header's partner, the
// chosen deliveries go into its lines.
bool showPaymentDeliveryPicker(const frames::HandOver& handOver, QWidget* parent = nullptr);

} // namespace sales
