#pragma once

#include "frames/document_editor.h"
#include "documents/sales/sales_type.h"

#include <QDate>
#include <QString>

namespace sales {

// A number series: the code in sp_lsh.dh and at the head of each number, the name its counter
// row is made with, and the header table whose djbh the numbers must not repeat.
struct SalesSeries {
    QString code, name, headerTable;
};

// "XB" 销售报价, "XD" 销售订单, "XC" 销售出货, "XT" 销售退货, "XH" 销售换货.
const SalesSeries& salesSeries(SalesType type);

// The next number of the type for a save on `today`: code, yymmdd and a serial that restarts
// with each month. Runs in the caller's transaction; throws SerialNumberError as
// NextDocumentNumber does.
QString nextSalesNumber(SalesType type, const QDate& today = QDate::currentDate());

// What every sales editor shares whatever its window: its number series, the customer's
// words and its due date's "收款期限", the settings prefix ("xschgl_"), the price kind that a
// missing settings row gives ("3" for quotations, "6" otherwise), the modify editor's line
// message and a new header's unsettled amount and return and exchange flags. The line rules
// (rounding by the masks, no negative figure, the amount recomputed only when an existing
// line's quantity or price changes) and the order of the save's checks are the document
// editor frame's own.
frames::DocumentEditorDescriptor salesEditorBase(SalesType type, frames::EditorMode mode);

// The line buffer of a delivery in its field order; the grid shows spbh spmc spgg spflmc
// spdwmc sl dj bz je.
QList<frames::LineField> deliveryLines();

// The descriptor of the delivery editors "添加销售出货" and "修改销售出货".
frames::DocumentEditorDescriptor deliveryEditorDescriptor(frames::EditorMode mode);

} // namespace sales
