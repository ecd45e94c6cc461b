#include "documents/sales/sales_lists.h"

namespace sales {
namespace {

using frames::Footer;
using frames::Mask;
using frames::ReportColumn;
using frames::reportColumn;

QList<ReportColumn> headerColumns(ListType type) {
    const char* dateTitle = type == ListType::Quotation  ? "报价日期"
                            : type == ListType::Exchange ? "换货日期"
                                                         : "出货日期";
    // Deliveries and exchanges move stock out of their warehouse; orders and quotations have none.
    const bool stocked = type == ListType::Delivery || type == ListType::Exchange;
    QList<ReportColumn> c;
    c << reportColumn("djbh", "单据编号", 88, Mask::Plain, Footer::None, "记录数")
      << reportColumn("kdrq", dateTitle, 90, Mask::Date, Footer::Count, "");
    if (stocked) c << reportColumn("ckmc", "出库仓库", 80);
    c << reportColumn("wldwbh", "客户编号", 85) << reportColumn("wldwmc", "客户名称", 120)
      << reportColumn("ze", "总额", 70, Mask::Amount, Footer::Sum, "");
    if (type != ListType::Delivery) {
        c << reportColumn("hsl", "税率(%)", 50) << reportColumn("jzfs", "结帐方式", 60);
        if (type == ListType::Order) c << reportColumn("fkqx", "收款期限", 90, Mask::Date);
        if (type == ListType::Order || type == ListType::Exchange) c << reportColumn("wldwdh", "客户单号", 88);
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
    if (type == ListType::Exchange)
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
    if (type == ListType::Order || type == ListType::Exchange) add("Memo29", "wldwdh");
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
    if (type == ListType::Delivery || type == ListType::Exchange) add("Memo450", "ckmc");
    return m;
}

} // namespace

frames::DocumentListSpec documentListSpec(ListType type) {
    frames::DocumentListSpec s;
    switch (type) {
    case ListType::Delivery:
        s.className = QStringLiteral("Tsp_xschgl_frm");
        s.caption = QStringLiteral("销售出货管理");
        s.headerTable = QStringLiteral("sp_xschb");
        s.lineTable = QStringLiteral("sp_xschjlb");
        s.headerLayout = QStringLiteral("table/xschgl1");
        s.lineLayout = QStringLiteral("table/xschgl2");
        s.reportFile = QStringLiteral("report/sp_xschgl.frf");
        s.printCaption = QStringLiteral("销售出货打印");
        s.designCaption = QStringLiteral("销售出货设计");
        s.loadLinesError = QStringLiteral("加载销售出货记录时出现错误!");
        s.rights = {QStringLiteral("04a3f1k1z"), QStringLiteral("04a3f1k2z"),
                    QStringLiteral("04a3f1k3z"), QStringLiteral("04a3f1k4z"),
                    QStringLiteral("04a3f1k5z"), QStringLiteral("04a3f1k6z"),
                    QStringLiteral("04a3f1k7z"), QStringLiteral("04a3f1k8z"),
                    QStringLiteral("04a3f1k9z"), QString(),
                    QStringLiteral("04a3f1l2z")};
        s.newEditor = QStringLiteral("Tsp_xschgladd_frm");
        s.modifyEditor = QStringLiteral("Tsp_xschglupdate_frm");
        s.queryDialog = QStringLiteral("Tsp_xschglfind_frm");
        s.settingsDialog = QStringLiteral("Tsp_xschglsz_frm");
        break;
    case ListType::Order:
        s.className = QStringLiteral("Tsp_xsddgl_frm");
        s.caption = QStringLiteral("销售订单管理");
        s.headerTable = QStringLiteral("sp_xsddb");
        s.lineTable = QStringLiteral("sp_xsddjlb");
        s.headerLayout = QStringLiteral("table/xsddgl1");
        s.lineLayout = QStringLiteral("table/xsddgl2");
        s.reportFile = QStringLiteral("report/sp_xsddgl.frf");
        s.printCaption = QStringLiteral("销售订单打印");
        s.designCaption = QStringLiteral("销售订单设计");
        s.exportHeaderTitle = QStringLiteral("销售订单列表");
        s.exportLineTitle = QStringLiteral("销售订单商品信息");
        s.loadLinesError = QStringLiteral("加载销售订单记录时出现错误!");
        s.rights = {QStringLiteral("05a1f1k1z"), QStringLiteral("05a1f1k2z"), QStringLiteral("05a1f1k3z"),
                    QStringLiteral("05a1f1k4z"), QStringLiteral("05a1f1k5z"), QStringLiteral("05a1f1k6z"),
                    QStringLiteral("05a1f1k7z"), QStringLiteral("05a1f1k8z"), QStringLiteral("05a1f1k9z"),
                    QStringLiteral("05a1f1l1z"), QStringLiteral("05a1f1l2z")};
        s.newEditor = QStringLiteral("Tsp_xsddgladd_frm");
        s.modifyEditor = QStringLiteral("Tsp_xsddglupdate_frm");
        s.queryDialog = QStringLiteral("Tsp_xsddglfind_frm");
        s.settingsDialog = QStringLiteral("Tsp_xsddglsz_frm");
        break;
    case ListType::Quotation:
        s.className = QStringLiteral("Tsp_xsbjgl_frm");
        s.caption = QStringLiteral("销售报价管理");
        s.headerTable = QStringLiteral("sp_xsbjb");
        s.lineTable = QStringLiteral("sp_xsbjjlb");
        s.headerLayout = QStringLiteral("table/xsbjgl1");
        s.lineLayout = QStringLiteral("table/xsbjgl2");
        s.reportFile = QStringLiteral("report/sp_xsbjgl.frf");
        s.printCaption = QStringLiteral("销售报价打印");
        s.designCaption = QStringLiteral("销售报价设计");
        s.exportHeaderTitle = QStringLiteral("销售报价列表");
        s.exportLineTitle = QStringLiteral("销售报价商品信息");
        s.loadLinesError = QStringLiteral("加载销售报价记录时出现错误!");
        s.rights = {QStringLiteral("05a9f1k1z"), QStringLiteral("05a9f1k2z"), QStringLiteral("05a9f1k3z"),
                    QStringLiteral("05a9f1k4z"), QStringLiteral("05a9f1k5z"), QStringLiteral("05a9f1k6z"),
                    QStringLiteral("05a9f1k7z"), QStringLiteral("05a9f1k8z"), QStringLiteral("05a9f1k9z"),
                    QStringLiteral("05a9f1l1z"), QStringLiteral("05a9f1l2z")};
        s.companyMemos = {{QStringLiteral("Memo38"), &Tsp_gsxx::lxdh},
                          {QStringLiteral("Memo62"), &Tsp_gsxx::gscz}};
        s.newEditor = QStringLiteral("Tsp_xsbjgladd_frm");
        s.modifyEditor = QStringLiteral("Tsp_xsbjglupdate_frm");
        s.queryDialog = QStringLiteral("Tsp_xsbjglfind_frm");
        s.settingsDialog = QStringLiteral("Tsp_xsbjglsz_frm");
        break;
    case ListType::Exchange:
        s.className = QStringLiteral("Tsp_xshhgl_frm");
        s.caption = QStringLiteral("销售换货管理");
        s.headerTable = QStringLiteral("sp_xshhb");
        s.lineTable = QStringLiteral("sp_xshhjlb");
        s.headerLayout = QStringLiteral("table/xshhgl1");
        s.lineLayout = QStringLiteral("table/xshhgl2");
        s.reportFile = QStringLiteral("report/sp_xshhgl.frf");
        s.printCaption = QStringLiteral("销售换货打印");
        s.designCaption = QStringLiteral("销售换货设计");
        s.exportHeaderTitle = QStringLiteral("销售换货列表");
        s.exportLineTitle = QStringLiteral("销售换货商品信息");
        s.loadLinesError = QStringLiteral("加载销售换货记录时出现错误!");
        s.rights = {QStringLiteral("05a4f1k1z"), QStringLiteral("05a4f1k2z"), QStringLiteral("05a4f1k3z"),
                    QStringLiteral("05a4f1k4z"), QStringLiteral("05a4f1k5z"), QStringLiteral("05a4f1k6z"),
                    QStringLiteral("05a4f1k7z"), QStringLiteral("05a4f1k8z"), QStringLiteral("05a4f1k9z"),
                    QStringLiteral("05a4f1l1z"), QStringLiteral("05a4f1l2z")};
        s.newEditor = QStringLiteral("Tsp_xshhgladd_frm");
        s.modifyEditor = QStringLiteral("Tsp_xshhglupdate_frm");
        s.queryDialog = QStringLiteral("Tsp_xshhglfind_frm");
        s.settingsDialog = QStringLiteral("Tsp_xshhglsz_frm");
        break;
    case ListType::Return: // the return list is built with the returns
        break;
    }
    if (type == ListType::Delivery || type == ListType::Exchange) {
        // An exchange hands goods to the customer: its stock effect is the delivery's.
        s.posting.stock = frames::StockEffect::Out;
        s.posting.askAudit = QStringLiteral(
            "审核过后,商品的库存数量将会相应的减少,单据将不能修改与删除,真的要审核吗?");
        s.posting.askVoid = QStringLiteral("作废过后,商品的库存数量将会相应的增加,单据将不能反审,真的要作废吗?");
        s.posting.askReverse = QStringLiteral(
            "反审过后,商品的库存数量将会相应的增加,单据将可以修改与删除,真的要反审吗?");
    } else {
        s.posting.stock = frames::StockEffect::None;
        s.posting.askAudit = QStringLiteral("审核过后,单据将不能修改与删除,真的要审核吗?");
        s.posting.askVoid = QStringLiteral("作废过后,单据将不能反审,真的要作废吗?");
        s.posting.askReverse = QStringLiteral("反审过后,单据将可以修改与删除,真的要反审吗?");
    }
    s.posting.headerTable = s.headerTable;
    s.posting.lineTable = s.lineTable;
    s.headerColumns = headerColumns(type);
    s.lineColumns = lineColumns(type);
    s.memos = memos(type);
    return s;
}

} // namespace sales
