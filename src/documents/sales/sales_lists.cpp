#include "documents/sales/sales_lists.h"

namespace sales {
namespace {

using frames::Footer;
using frames::Mask;
using frames::ReportColumn;
using frames::reportColumn;

QList<ReportColumn> headerColumns(ListType type) {
    const QByteArray date = typeRow(type).dateCaption.toUtf8();
    const char* dateTitle = date.constData();
    // Deliveries, exchanges and returns move stock of their warehouse; orders and quotations have none.
    const bool stocked = typeRow(type).movesStock();
    const QByteArray warehouse = typeRow(type).warehouseCaption().toUtf8();
    QList<ReportColumn> c;
    c << reportColumn("djbh", "单据编号", 88, Mask::Plain, Footer::None, "记录数")
      << reportColumn("kdrq", dateTitle, 90, Mask::Date, Footer::Count, "");
    if (stocked) c << reportColumn("ckmc", warehouse.constData(), 80);
    c << reportColumn("wldwbh", "客户编号", 85) << reportColumn("wldwmc", "客户名称", 120)
      << reportColumn("ze", "总额", 70, Mask::Amount, Footer::Sum, "");
    if (type != ListType::Delivery) {
        c << reportColumn("hsl", "税率(%)", 50) << reportColumn("jzfs", "结帐方式", 60);
        if (type == ListType::Order) c << reportColumn("fkqx", "收款期限", 90, Mask::Date);
        if (type != ListType::Quotation) c << reportColumn("wldwdh", "客户单号", 88);
    }
    c << reportColumn("dz", "地址", 120) << reportColumn("dh", "电话", 100) << reportColumn("cz", "传真", 100);
    if (type != ListType::Delivery) {
        c << reportColumn("zrxm", "主任", 60) << reportColumn("kfyxm", "开发员", 60)
          << reportColumn("gdyxm", "跟单员", 60) << reportColumn("ywyxm", "业务员", 60)
          << reportColumn("bmmc", "所属部门", 60) << reportColumn("lxr_xm", "联系人", 60)
          << reportColumn("lxr_bm", "部门", 60) << reportColumn("lxr_lxdh", "联系电话", 100);
    }
    c << reportColumn("sfsh", "审核", 40) << reportColumn("shrxm", "审核人", 50)
      << reportColumn("sfzf", "作废", 40) << reportColumn("zfrxm", "作废人", 50)
      << reportColumn("jbrxm", "经办人", 50) << reportColumn("czyxm", "操作员", 50)
      << reportColumn("czrq", "操作日期", 130) << reportColumn("shrq", "审核日期", 130)
      << reportColumn("zfrq", "作废日期", 130) << reportColumn("bz", "备注", 150);
    return c;
}

QList<ReportColumn> lineColumns(ListType type) {
    QList<ReportColumn> c;
    c << reportColumn("spbh", "商品编号", 60, Mask::Plain, Footer::Count, "记录数")
      << reportColumn("spmc", "商品名称", 100) << reportColumn("spgg", "商品规格", 60)
      << reportColumn("spflmc", "分类名称", 60) << reportColumn("spdwmc", "单位", 60)
      << reportColumn("sl", "数量", 60, Mask::Quantity, Footer::Sum, "总计")
      << reportColumn("dj", "单价", 60, Mask::Price)
      << reportColumn("je", "金额", 60, Mask::Amount, Footer::Sum, "总额");
    if (type != ListType::Delivery) c << reportColumn("sptxm", "条形码", 90);
    if (type == ListType::Exchange || type == ListType::Return)
        c << reportColumn("dddh", "订单单号", 88) << reportColumn("chdh", "出货单号", 88);
    c << reportColumn("bz", "备注", 150);
    return c;
}

QList<QPair<QString, QString>> memos(ListType type) {
    QList<QPair<QString, QString>> m;
    auto add = [&m](const char* memo, const char* field) {
        m << qMakePair(QString::fromLatin1(memo), QString::fromLatin1(field));
    };
    add("Memo18", "czyxm");
    add("Memo22", "djbh");
    add("Memo15", "kdrq");
    add("Memo23", "jbrxm");
    if (type != ListType::Delivery && type != ListType::Quotation) add("Memo29", "wldwdh");
    add("Memo24", "wldwbh");
    add("Memo25", "wldwmc");
    add("Memo14", "dh");
    add("Memo17", "cz");
    add("Memo43", "dz");
    if (type != ListType::Delivery) {
        add("Memo33", "lxr_xm");
        add("Memo36", "lxr_bm");
        add("Memo42", "lxr_lxdh");
        add("Memo92", "hsl");
        add("Memo93", "jzfs");
    }
    add("Memo26", "bz");
    if (typeRow(type).movesStock()) add("Memo450", "ckmc");
    return m;
}

} // namespace

frames::DocumentListSpec documentListSpec(ListType type) {
    frames::DocumentListSpec s = frames::documentListSpec(typeRow(type));
    if (type == ListType::Quotation)
        s.companyMemos = {{QStringLiteral("Memo38"), &Tsp_gsxx::lxdh},
                          {QStringLiteral("Memo62"), &Tsp_gsxx::gscz}};
    s.headerColumns = headerColumns(type);
    s.lineColumns = lineColumns(type);
    s.memos = memos(type);
    return s;
}

} // namespace sales
