#pragma once

#include "documents/sales/sales_editors.h"

namespace sales {

// The line buffer of an exchange or a return: the order's lines, then the numbers of the
// order and the delivery a line was taken from ("订单单号" dddh, "出货单号" chdh), which only
// the delivery picker fills.
QList<frames::LineField> exchangeLines();

// The descriptors of "添加销售换货", "修改销售换货" and, with the return's items, "添加销售退货" and
// "修改销售退货". Lines taken from a delivery mark it as exchanged (sftwo) or returned (sfone) when saved.
frames::DocumentEditorDescriptor exchangeEditorDescriptor(frames::EditorMode mode);
frames::DocumentEditorDescriptor returnEditorDescriptor(frames::EditorMode mode);

} // namespace sales
