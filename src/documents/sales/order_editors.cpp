/*
 * Assembles the editor descriptors for sales orders and quotations, and supplies the customer
 * header, link source and line fields that the return and exchange editors reuse.
 * orderEditorDescriptor() starts from salesEditorBase(), adds the list's report file and memos,
 * and then branches by type.
 */
#include "documents/sales/order_editors.h"

#include "documents/sales/sales_lists.h"
#include "pickers/link_pickers.h"

namespace sales {

using frames::LineField;

// Appends to the header rather than replacing it, so parts added later by a caller come after
// these four.
void setCustomerHeader(frames::DocumentEditorDescriptor& d) {
    d.header << frames::HeaderPart::PartnerStaff << frames::HeaderPart::Contact << frames::HeaderPart::TaxRate
             << frames::HeaderPart::Settlement;
    d.barcode = d.importButton = true;
}

frames::OtherSource customerLinkSource(int callerCode) {
    return pickers::linkPickerSource(Tsp_kh_spglselect_frm::linkDescriptor(), "MenuItem2", callerCode);
}

QList<LineField> orderLines() {
    QList<LineField> lines = frames::pricedLineFields();
    for (LineField& f : lines)
        if (f.field == QLatin1String("sptxm")) f.width = 100;
    return lines;
}

// Meant for Order and Quotation: another type would get its own tables from salesEditorBase() but
// the quotation's list spec, class name and texts.
frames::DocumentEditorDescriptor orderEditorDescriptor(SalesType type, frames::EditorMode mode) {
    frames::DocumentEditorDescriptor d = salesEditorBase(type, mode);
    const bool isNew = mode == frames::EditorMode::New;
    const bool order = type == SalesType::Order;
    const frames::DocumentListSpec list = documentListSpec(order ? ListType::Order : ListType::Quotation);
    d.reportFile = list.reportFile;
    d.memos = list.memos;
    d.companyMemos = list.companyMemos;
    setCustomerHeader(d);
    d.lines = orderLines();
    if (order) {
        d.className = isNew ? QStringLiteral("Tsp_xsddgladd_frm") : QStringLiteral("Tsp_xsddglupdate_frm");
        d.caption = isNew ? QStringLiteral("添加销售订单") : QStringLiteral("修改销售订单");
        d.dateLabel = QStringLiteral("出货日期");
        d.header << frames::HeaderPart::DueDate << frames::HeaderPart::PartnerDocument;
        d.dueLabel = QStringLiteral("收款期限");
        d.partnerDocumentLabel = QStringLiteral("客户单号");
        // Caller codes differ by document and mode: a new order uses 27, 28 and 10, a modified one
        // 29, 30 and 11.
        d.pickerCaller = isNew ? 27 : 29;
        d.barcodeCaller = isNew ? 28 : 30;
        d.otherSources = {customerLinkSource(isNew ? 10 : 11)};
    } else {
        d.className = isNew ? QStringLiteral("Tsp_xsbjgladd_frm") : QStringLiteral("Tsp_xsbjglupdate_frm");
        d.caption = isNew ? QStringLiteral("添加销售报价") : QStringLiteral("修改销售报价");
        d.dateLabel = QStringLiteral("报价日期");
        d.pickerCaller = isNew ? 151 : 153;
        d.barcodeCaller = isNew ? 152 : 154;
        d.otherSources = {customerLinkSource(isNew ? 18 : 19)};
    }
    return d;
}

} // namespace sales
