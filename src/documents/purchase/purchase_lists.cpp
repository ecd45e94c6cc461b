#include "documents/purchase/purchase_lists.h"

namespace purchase {
namespace {

using frames::Footer;
using frames::Mask;
using frames::ReportColumn;
using frames::reportColumn;

QList<ReportColumn> headerColumns(DocType type, const char* dateTitle, const char* warehouseTitle) {
    QList<ReportColumn> c;
    c << reportColumn("djbh", "单据编号", 110, Mask::Plain, Footer::None, "记录数")
      << reportColumn("kdrq", dateTitle, 90, Mask::Date, Footer::Count, "");
    if (type != DocType::Order) c << reportColumn("ckmc", warehouseTitle, 90);
    c << reportColumn("wldwbh", "供应商编号") << reportColumn("wldwmc", "供应商名称", 140)
      << reportColumn("ze", "总额", 90, Mask::Amount, Footer::Sum, "");
    if (type != DocType::Receipt) {
        c << reportColumn("hsl", "税率(%)", 60) << reportColumn("jzfs", "结帐方式");
        if (type == DocType::Order)
            c << reportColumn("fkqx", "付款期限", 90, Mask::Date);
        else
            c << reportColumn("wldwdh", "供应商单号", 100);
    }
    c << reportColumn("dz", "地址", 140) << reportColumn("dh", "电话", 90) << reportColumn("cz", "传真", 90);
    if (type != DocType::Receipt)
        c << reportColumn("lxr_xm", "联系人") << reportColumn("lxr_bm", "部门")
          << reportColumn("lxr_lxdh", "联系电话", 90);
    c << reportColumn("sfsh", "审核", 40) << reportColumn("shrxm", "审核人") << reportColumn("sfzf", "作废", 40)
      << reportColumn("zfrxm", "作废人") << reportColumn("jbrxm", "经办人") << reportColumn("czyxm", "操作员")
      << reportColumn("czrq", "操作日期", 130) << reportColumn("shrq", "审核日期", 130)
      << reportColumn("zfrq", "作废日期", 130) << reportColumn("bz", "备注", 160);
    return c;
}

QList<ReportColumn> lineColumns(DocType type) {
    QList<ReportColumn> c;
    c << reportColumn("spbh", "商品编号", 90, Mask::Plain, Footer::Count, "记录数")
      << reportColumn("spmc", "商品名称", 140) << reportColumn("spgg", "商品规格")
      << reportColumn("spflmc", "分类名称") << reportColumn("spdwmc", "单位", 50)
      << reportColumn("sl", "数量", 80, Mask::Quantity, Footer::Sum, "总计")
      << reportColumn("dj", "单价", 80, Mask::Price)
      << reportColumn("je", "金额", 90, Mask::Amount, Footer::Sum, "总额");
    if (type != DocType::Receipt)
        c << reportColumn("sptxm", "条形码", 110) << reportColumn("sqdh", "申请单号", 100);
    if (type == DocType::Exchange)
        c << reportColumn("dddh", "订单单号", 100) << reportColumn("zhdh", "进货单号", 100);
    c << reportColumn("bz", "备注", 160);
    return c;
}

QList<QPair<QString, QString>> memos(DocType type) {
    QList<QPair<QString, QString>> m;
    auto add = [&m](const char* memo, const char* field) {
        m << qMakePair(QString::fromLatin1(memo), QString::fromLatin1(field));
    };
    add("Memo18", "czyxm");
    add("Memo22", "djbh");
    add("Memo15", "kdrq");
    add("Memo23", "jbrxm");
    if (type == DocType::Exchange) add("Memo29", "wldwdh");
    add("Memo24", "wldwbh");
    add("Memo25", "wldwmc");
    add("Memo14", "dh");
    add("Memo17", "cz");
    add("Memo43", "dz");
    if (type != DocType::Receipt) {
        add("Memo33", "lxr_xm");
        add("Memo36", "lxr_bm");
        add("Memo42", "lxr_lxdh");
        add("Memo92", "hsl");
        add("Memo93", "jzfs");
    }
    add("Memo26", "bz");
    if (type != DocType::Order) add("Memo450", "ckmc");
    return m;
}

} // namespace

frames::DocumentListSpec documentListSpec(DocType type) {
    const frames::DocumentTypeRow& row = typeRow(type);
    frames::DocumentListSpec s = frames::documentListSpec(row);
    s.headerColumns = headerColumns(type, row.dateCaption.toUtf8().constData(),
                                    row.warehouseCaption().toUtf8().constData());
    s.lineColumns = lineColumns(type);
    s.memos = memos(type);
    return s;
}

} // namespace purchase
