#include "documents/lending/lending_parts.h"

#include "pickers/link_pickers.h"

namespace lending {
namespace {

using frames::Footer;
using frames::Mask;
using frames::ReportColumn;
using frames::reportColumn;

const QString kPartner = QStringLiteral("往来单位");

QList<ReportColumn> headerColumns(const frames::DocumentTypeRow& row) {
    const QByteArray date = row.dateCaption.toUtf8();
    const QByteArray warehouse = row.warehouseCaption().toUtf8();
    QList<ReportColumn> c;
    c << reportColumn("djbh", "单据编号", 88, Mask::Plain, Footer::None, "记录数")
      << reportColumn("kdrq", date.constData(), 70, Mask::Date, Footer::Count, "")
      << reportColumn("ckmc", warehouse.constData(), 80) << reportColumn("wldwbh", "往来单位编号", 85)
      << reportColumn("wldwmc", "往来单位名称", 120)
      << reportColumn("ze", "总额", 70, Mask::Amount, Footer::Sum, "") << reportColumn("hsl", "税率(%)", 50)
      << reportColumn("dz", "地址", 120) << reportColumn("dh", "电话", 100) << reportColumn("cz", "传真", 100)
      << reportColumn("lxr_xm", "联系人", 60) << reportColumn("lxr_bm", "部门", 60)
      << reportColumn("lxr_lxdh", "联系电话", 100) << reportColumn("sfsh", "审核", 40)
      << reportColumn("shrxm", "审核人", 50) << reportColumn("sfzf", "作废", 40)
      << reportColumn("zfrxm", "作废人", 50) << reportColumn("jbrxm", "经办人", 50)
      << reportColumn("czyxm", "操作员", 50) << reportColumn("czrq", "操作日期", 110)
      << reportColumn("shrq", "审核日期", 110) << reportColumn("zfrq", "作废日期", 110)
      << reportColumn("bz", "备注", 150);
    return c;
}

QList<ReportColumn> lineColumns() {
    QList<ReportColumn> c;
    c << reportColumn("spbh", "商品编号", 60, Mask::Plain, Footer::Count, "记录数")
      << reportColumn("spmc", "商品名称", 100) << reportColumn("spgg", "商品规格", 60)
      << reportColumn("spflmc", "分类名称", 60) << reportColumn("spdwmc", "单位", 60)
      << reportColumn("sl", "数量", 60, Mask::Quantity, Footer::Sum, "总计")
      << reportColumn("dj", "单价", 60, Mask::Price)
      << reportColumn("je", "金额", 60, Mask::Amount, Footer::Sum, "总额") << reportColumn("sptxm", "条形码", 90)
      << reportColumn("bz", "备注", 150);
    return c;
}

QList<QPair<QString, QString>> memos() {
    QList<QPair<QString, QString>> m;
    for (const auto& [memo, field] :
         {std::pair{"Memo18", "czyxm"}, std::pair{"Memo22", "djbh"}, std::pair{"Memo15", "kdrq"},
          std::pair{"Memo23", "jbrxm"}, std::pair{"Memo24", "wldwbh"}, std::pair{"Memo25", "wldwmc"},
          std::pair{"Memo14", "dh"}, std::pair{"Memo17", "cz"}, std::pair{"Memo43", "dz"},
          std::pair{"Memo33", "lxr_xm"}, std::pair{"Memo36", "lxr_bm"}, std::pair{"Memo42", "lxr_lxdh"},
          std::pair{"Memo92", "hsl"}, std::pair{"Memo26", "bz"}, std::pair{"Memo450", "ckmc"}})
        m << qMakePair(QString::fromLatin1(memo), QString::fromLatin1(field));
    return m;
}

// The priced lines with the bar code shown last.
QList<frames::LineField> lines() {
    QList<frames::LineField> l = frames::pricedLineFields();
    for (frames::LineField& f : l)
        if (f.name == QLatin1String("sptxm")) f.width = 100;
    return l;
}

frames::OtherSource linkSource(bool customer, int code) {
    frames::OtherSource s;
    s.caption = customer ? QStringLiteral("客户--商品关联") : QStringLiteral("供应商--商品关联");
    s.objectName = customer ? QStringLiteral("MenuItem3") : QStringLiteral("MenuItem2");
    // Named so that the editor frees the picker when it closes.
    s.dialogClass = customer ? QStringLiteral("Tsp_kh_spglselect_frm") : QStringLiteral("Tsp_gys_spglselect_frm");
    s.needsPartner = true;
    if (customer)
        s.open = [](const frames::HandOver& h) {
            pickers::openLinkPicker(Tsp_kh_spglselect_frm::linkDescriptor(), h);
        };
    else
        s.open = [](const frames::HandOver& h) {
            pickers::openLinkPicker(Tsp_gys_spglselect_frm::linkDescriptor(), h);
        };
    s.channel = customer ? frames::PickerChannel::CustomerLink : frames::PickerChannel::SupplierLink;
    s.code = code;
    return s;
}

} // namespace

frames::DocumentListSpec partnerListSpec(const frames::DocumentTypeRow& row) {
    frames::DocumentListSpec s = frames::documentListSpec(row);
    s.headerColumns = headerColumns(row);
    s.lineColumns = lineColumns();
    s.memos = memos();
    return s;
}

frames::ListQuerySpec partnerListQuery(const frames::DocumentTypeRow& row) {
    frames::DocumentBoxes b;
    b.partner = kPartner;
    b.settlement = false;
    return frames::documentListQuery(row, b);
}

void setPartnerHeader(frames::DocumentEditorDescriptor& d, const frames::DocumentTypeRow& row) {
    d.header = {frames::HeaderPart::Staff,   frames::HeaderPart::Warehouse, frames::HeaderPart::Partner,
                frames::HeaderPart::Contact, frames::HeaderPart::TaxRate,   frames::HeaderPart::Remarks};
    d.partner.number = kPartner + QStringLiteral("编号");
    d.partner.name = kPartner + QStringLiteral("名称");
    d.partner.empty = kPartner + QStringLiteral("编号不能为空!");
    d.partner.notFound = QStringLiteral("往来单位信息中没有这个往来单位编号!");
    d.partner.disabled = QStringLiteral("这个往来单位编号已经被停用,不能再用!");
    const QString warehouse = row.warehouseCaption();
    d.warehouse = {warehouse, warehouse + QStringLiteral("不能为空!"), warehouse + QStringLiteral("不存在!"),
                   true};
}

frames::DocumentEditorDescriptor partnerEditorDescriptor(const frames::DocumentTypeRow& row,
                                                         frames::EditorMode mode, const PartnerCallers& callers,
                                                         const QString& defaultPriceKind) {
    const frames::DocumentListSpec list = partnerListSpec(row);
    frames::DocumentEditorDescriptor d = frames::documentEditorDescriptor(row, mode);
    setPartnerHeader(d, row);
    d.defaultPriceKind = defaultPriceKind;
    const QString column = frames::priceColumnOf(defaultPriceKind, QString());
    d.priceFallback = column;
    d.numberPriceColumn = column;
    d.lines = lines();
    d.pickerCaller = callers.product;
    d.barcodeCaller = callers.barcode;
    d.productLines = frames::LineKind::Standard;
    d.stockLines = frames::LineKind::Standard;
    d.applyLinesError = QStringLiteral("保存") + row.name + QStringLiteral("记录时出现错误!");
    frames::OtherSource stock;
    stock.caption = QStringLiteral("商品库存信息");
    stock.objectName = QStringLiteral("N1");
    stock.dialogClass = QStringLiteral("Tsp_spkcselect_frm");
    stock.stockCaller = callers.stock;
    d.otherSources = {linkSource(true, callers.link), linkSource(false, callers.link), stock};
    d.reportFile = list.reportFile;
    d.memos = list.memos;
    return d;
}

frames::EntrySettingsDescriptor partnerEntrySettings(const frames::DocumentTypeRow& row,
                                                     const QString& defaultPriceKind) {
    frames::EntrySettingsDescriptor d;
    d.className = row.className(u"glsz");
    d.prefix = row.settingsPrefix();
    d.warehouseLabel = row.warehouseCaption();
    d.warehouseError = QStringLiteral("没有这个%1,请从下拉框中选择!").arg(d.warehouseLabel);
    d.partnerLabel = kPartner;
    d.partnerNotFound = QStringLiteral("往来单位信息中没有这个往来单位编号!");
    d.partnerDisabled = QStringLiteral("这个往来单位编号已经被停用,不能再用!");
    d.settlement = false;
    d.defaultPrice = defaultPriceKind;
    return d;
}

} // namespace lending
