/*
 * Holds what the sales editors have in common and builds the delivery editor. salesSeries() and
 * listWord() turn a document type into its number code, names and tables, and salesEditorBase()
 * fills a descriptor from them. The order, quotation, return and exchange editors start from that
 * base and override parts of it. deliveryEditorDescriptor() does the same for deliveries.
 */
#include "documents/sales/sales_editors.h"

#include "documents/sales/exchange_editors.h"
#include "documents/sales/order_editors.h"
#include "documents/sales/sales_lists.h"
#include "shell/serial_number.h"

namespace sales {
namespace {

using frames::LineField;

// The word from which table, class and settings names are built; a value outside the enumerators
// gives an empty string.
QString listWord(SalesType type) {
    switch (type) {
    case SalesType::Quotation:
        return QStringLiteral("xsbj");
    case SalesType::Order:
        return QStringLiteral("xsdd");
    case SalesType::Delivery:
        return QStringLiteral("xsch");
    case SalesType::Return:
        return QStringLiteral("xsth");
    case SalesType::Exchange:
        return QStringLiteral("xshh");
    }
    return {};
}

} // namespace

// The series are function statics, so the returned reference stays valid after the call. A value
// outside the enumerators falls back to the delivery series.
const SalesSeries& salesSeries(SalesType type) {
    static const SalesSeries quotation{QStringLiteral("XB"), QStringLiteral("销售报价"),
                                       QStringLiteral("sp_xsbjb")};
    static const SalesSeries order{QStringLiteral("XD"), QStringLiteral("销售订单"), QStringLiteral("sp_xsddb")};
    static const SalesSeries delivery{QStringLiteral("XC"), QStringLiteral("销售出货"),
                                      QStringLiteral("sp_xschb")};
    static const SalesSeries ret{QStringLiteral("XT"), QStringLiteral("销售退货"), QStringLiteral("sp_xsthb")};
    static const SalesSeries exchange{QStringLiteral("XH"), QStringLiteral("销售换货"),
                                      QStringLiteral("sp_xshhb")};
    switch (type) {
    case SalesType::Quotation:
        return quotation;
    case SalesType::Order:
        return order;
    case SalesType::Delivery:
        return delivery;
    case SalesType::Return:
        return ret;
    case SalesType::Exchange:
        return exchange;
    }
    return delivery;
}

// Code, name and header table come from one series entry, so a number is drawn for the same table
// the editor descriptor names.
QString nextSalesNumber(SalesType type, const QDate& today) {
    const SalesSeries& s = salesSeries(type);
    return NextDocumentNumber(s.code, s.name, s.headerTable, today);
}

frames::DocumentEditorDescriptor salesEditorBase(SalesType type, frames::EditorMode mode) {
    frames::DocumentEditorDescriptor d;
    const SalesSeries& s = salesSeries(type);
    const QString word = listWord(type);
    d.mode = mode;
    d.numberCode = s.code;
    d.numberName = s.name;
    d.headerTable = s.headerTable;
    // For a delivery the word xsch gives the line table sp_xschjlb, the list class Tsp_xschgl_frm
    // and the settings prefix xschgl_.
    d.lineTable = QStringLiteral("sp_") + word + QStringLiteral("jlb");
    d.listClass = QStringLiteral("Tsp_") + word + QStringLiteral("gl_frm");
    d.settingsPrefix = word + QStringLiteral("gl_");
    d.priceFallback = type == SalesType::Quotation ? QStringLiteral("spbj") : QStringLiteral("spsj");
    d.partner.number = QStringLiteral("客户编号");
    d.partner.name = QStringLiteral("客户名称");
    d.partner.empty = QStringLiteral("客户编号不能为空!");
    d.partner.notFound = QStringLiteral("客户信息中没有这个客户编号!");
    d.partner.disabled = QStringLiteral("这个客户编号已经被停用,不能再用!");
    d.defaultPriceKind = type == SalesType::Quotation ? frames::PriceKind::Quote : frames::PriceKind::Retail;
    d.dueLabel = QStringLiteral("收款期限");
    d.applyLinesError = QStringLiteral("保存") + s.name + QStringLiteral("记录时出现错误!");
    // Off by default; setCustomerHeader() turns it on for the other documents, so it has to run
    // after this function.
    d.importButton = false;
    if (type == SalesType::Delivery) {
        // Payments received raise yje; a return or an exchange turns its flag to "Y".
        d.newHeaderValues = {{QStringLiteral("yje"), 0.0},
                             {QStringLiteral("sfone"), QStringLiteral("N")},
                             {QStringLiteral("sftwo"), QStringLiteral("N")}};
    }
    return d;
}

// The priced lines with their siblings' widths; the document number comes before the bar code.
QList<LineField> deliveryLines() {
    QList<LineField> lines = frames::pricedLineFields();
    // Both fields have to be in the list: an index that is not found stays 0, and the move would
    // then shift the wrong field.
    int number = 0, barcode = 0;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].field == QLatin1String("djbh")) number = i;
        if (lines[i].field == QLatin1String("sptxm")) barcode = i;
    }
    // move() takes the field out and puts it at the given index. With djbh at 10 and sptxm at 8,
    // djbh lands at 8 and sptxm slides to 9.
    lines.move(number, barcode);
    return lines;
}

frames::DocumentEditorDescriptor deliveryEditorDescriptor(frames::EditorMode mode) {
    frames::DocumentEditorDescriptor d = salesEditorBase(SalesType::Delivery, mode);
    const bool isNew = mode == frames::EditorMode::New;
    const frames::DocumentListSpec list = documentListSpec(ListType::Delivery);
    d.reportFile = list.reportFile;
    d.memos = list.memos;
    d.className = isNew ? QStringLiteral("Tsp_xschgladd_frm") : QStringLiteral("Tsp_xschglupdate_frm");
    d.caption = isNew ? QStringLiteral("添加销售出货") : QStringLiteral("修改销售出货");
    d.dateLabel = QStringLiteral("出货日期");
    // The delivery editor doesn't call setCustomerHeader(), so the warehouse is the one header
    // part added here and the import button stays off.
    d.header << frames::HeaderPart::Warehouse;
    d.warehouse = {QStringLiteral("出库仓库"), QStringLiteral("出库仓库不能为空!"),
                   QStringLiteral("出库仓库不存在!"), true};
    d.lines = deliveryLines();
    d.barcode = false;
    d.pickerCaller = isNew ? 31 : 33;
    // 增行 takes the purchase price for a price kind outside "1"–"7"; the pickers the retail price.
    d.numberPriceColumn = QStringLiteral("spjj");
    d.otherCaption = QStringLiteral("商品库存信息&B");
    // The stock picker is the single other source here, so the button carries that picker's
    // caption.
    d.otherDirect = true;
    frames::OtherSource stock;
    stock.caption = QStringLiteral("商品库存信息&B");
    stock.objectName = QStringLiteral("N1");
    stock.dialogClass = QStringLiteral("Tsp_spkcselect_frm");
    // Stock caller codes are a series apart from the product picker's: a new delivery uses 17 here
    // and 31 above, a modified one 18 and 33.
    stock.stockCaller = isNew ? 17 : 18;
    d.otherSources = {stock};
    return d;
}

} // namespace sales
