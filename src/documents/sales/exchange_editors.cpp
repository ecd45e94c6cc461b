/*
 * Assembles the editor descriptors for sales returns and exchanges. Both descriptor functions hand
 * a set of caller codes to returnOrExchange(), which adds the common part on top of
 * salesEditorBase(). They then set what differs: class name, texts, warehouse and the flag to mark
 * on the delivery. Lines can be taken from a delivery, from the customer's linked products or from
 * stock.
 */
#include "documents/sales/exchange_editors.h"

#include "documents/sales/order_editors.h"
#include "documents/sales/sales_lists.h"
#include "documents/sales/sales_pickers.h"

namespace sales {
namespace {

frames::LineField numberColumn(const char* name, const char* label) { return frames::lineField(name, label, 88); }

frames::OtherSource deliverySource(int callerCode) {
    frames::OtherSource s;
    s.caption = QStringLiteral("销售出货");
    s.objectName = QStringLiteral("N1");
    // Named so that the editor frees the picker when it closes.
    s.dialogClass = QStringLiteral("Tsp_xschglselect_frm");
    s.open = [](const frames::HandOver& h) { showDeliveryPicker(h); };
    s.code = callerCode;
    return s;
}

frames::OtherSource stockSource(int callerCode) {
    frames::OtherSource s;
    s.caption = QStringLiteral("商品库存信息");
    s.objectName = QStringLiteral("MenuItem3");
    s.dialogClass = QStringLiteral("Tsp_spkcselect_frm");
    s.stockCaller = callerCode;
    return s;
}

// Caller codes of one editor in one mode, filled by position at the call sites: Codes{39, 40, 16,
// 23, 3} means product 39, barcode 40, link 16, stock 23 and delivery 3. Reordering the members
// would silently swap the codes.
struct Codes {
    int product, barcode, link, stock, delivery;
};

// What the exchange and the return editors share: the customer's header, the warehouse, the
// customer's own number, the two number columns and the three sources of lines.
frames::DocumentEditorDescriptor returnOrExchange(SalesType type, frames::EditorMode mode, const Codes& c) {
    frames::DocumentEditorDescriptor d = salesEditorBase(type, mode);
    const frames::DocumentListSpec list = documentListSpec(type);
    d.memos = list.memos;
    d.reportFile = list.reportFile;
    // Has to follow salesEditorBase(), which switches importButton off; this call switches it and
    // the bar code entry on.
    setCustomerHeader(d);
    d.header << frames::HeaderPart::Warehouse << frames::HeaderPart::PartnerDocument;
    d.partnerDocumentLabel = QStringLiteral("客户单号");
    d.lines = exchangeLines();
    d.pickerCaller = c.product;
    d.barcodeCaller = c.barcode;
    d.otherSources = {deliverySource(c.delivery), customerLinkSource(c.link), stockSource(c.stock)};
    // The prefix and table are the ones salesSeries() holds for deliveries. The flag column is
    // missing here, so each caller has to set mark.flag itself.
    d.mark.lineField = QStringLiteral("chdh");
    d.mark.prefix = QStringLiteral("XC");
    d.mark.table = QStringLiteral("sp_xschb");
    return d;
}

} // namespace

QList<frames::LineField> exchangeLines() {
    QList<frames::LineField> lines = orderLines();
    int at = 0;
    while (at < lines.size() && lines[at].field != QLatin1String("sptxm"))
        ++at;
    // With sptxm at index 9, dddh goes to 10 and chdh to 11, so both numbers stand right behind
    // the bar code in this order.
    lines.insert(at + 1, numberColumn("dddh", "订单单号"));
    lines.insert(at + 2, numberColumn("chdh", "出货单号"));
    return lines;
}

frames::DocumentEditorDescriptor exchangeEditorDescriptor(frames::EditorMode mode) {
    const bool isNew = mode == frames::EditorMode::New;
    frames::DocumentEditorDescriptor d = returnOrExchange(
        SalesType::Exchange, mode, isNew ? Codes{39, 40, 16, 23, 3} : Codes{41, 42, 17, 24, 4});
    d.className = isNew ? QStringLiteral("Tsp_xshhgladd_frm") : QStringLiteral("Tsp_xshhglupdate_frm");
    d.caption = isNew ? QStringLiteral("添加销售换货") : QStringLiteral("修改销售换货");
    d.dateLabel = QStringLiteral("换货日期");
    d.warehouse = {QStringLiteral("出库仓库"), QStringLiteral("出库仓库不能为空!"),
                   QStringLiteral("出库仓库不存在!"), true};
    d.mark.flag = QStringLiteral("sftwo");
    return d;
}

frames::DocumentEditorDescriptor returnEditorDescriptor(frames::EditorMode mode) {
    const bool isNew = mode == frames::EditorMode::New;
    frames::DocumentEditorDescriptor d = returnOrExchange(
        SalesType::Return, mode, isNew ? Codes{35, 36, 14, 15, 1} : Codes{37, 38, 15, 16, 2});
    d.className = isNew ? QStringLiteral("Tsp_xsthgladd_frm") : QStringLiteral("Tsp_xsthglupdate_frm");
    d.caption = isNew ? QStringLiteral("添加销售退货") : QStringLiteral("修改销售退货");
    d.dateLabel = QStringLiteral("退货日期");
    // The goods come back: the warehouse that receives them, required whatever the settings say.
    d.warehouse = {QStringLiteral("入库仓库"), QStringLiteral("入库仓库不能为空!"),
                   QStringLiteral("入库仓库不存在!"), true};
    d.mark.flag = QStringLiteral("sfone");
    // The modify editor's line bar has an import button without action; the new one has none.
    d.importButton = !isNew;
    return d;
}

} // namespace sales
