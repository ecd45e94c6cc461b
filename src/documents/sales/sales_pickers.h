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

// The return and exchange editors' half of opening the picker with their hand-over (caller
// codes 1 and 2 returns, 3 and 4 exchanges): the first 100 deliveries that no return (exchange)
// names yet, not voided; the editor's lines and header take the choice.
void showDeliveryPicker(const frames::HandOver& handOver);

// The payment editors' half with their hand-over (caller 1 new, 2 modify): the first 100
// deliveries of its header's customer not fully received, not voided, going into its lines.
// False (told) without a customer.
bool showPaymentDeliveryPicker(const frames::HandOver& handOver, QWidget* parent = nullptr);

} // namespace sales
