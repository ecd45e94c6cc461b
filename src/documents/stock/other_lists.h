#pragma once

#include "documents/stock/other_type.h"
#include "frames/document_list.h"
#include "frames/list_query.h"

namespace stock {

// The list "其它入库管理" or "其它出库管理": approval takes the lines into or out of stock.
frames::DocumentListSpec otherListSpec(OtherType type);

// Its query dialog "查询", over the header table in number order.
frames::ListQuerySpec otherListQuery(OtherType type);

// What the lists and the editors print beside the lines: memo, header column.
QList<QPair<QString, QString>> otherMemos();

} // namespace stock
