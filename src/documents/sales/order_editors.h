#pragma once

#include "documents/sales/sales_editors.h"

namespace sales {

// The customer's header of the order, quotation, exchange and return editors: contact
// "name【id】" with its department and phone, tax rate, settlement method and the customer's
// staff, the bar-code entry and "导入&R".
void setCustomerHeader(frames::DocumentEditorDescriptor& d);

// The "其它信息&B" item "客户--商品关联": the customer's linked products at the agreed price,
// under the editor's caller code of the link picker.
frames::OtherSource customerLinkSource(int callerCode);

// The line buffer of an order or a quotation in its field order; the grid shows spbh spmc
// spgg spflmc spdwmc sl dj bz je sptxm.
QList<frames::LineField> orderLines();

// The descriptors of "添加销售订单", "修改销售订单", "添加销售报价" and "修改销售报价".
frames::DocumentEditorDescriptor orderEditorDescriptor(SalesType type, frames::EditorMode mode);

} // namespace sales
