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
    frames::DocumentListSpec s;
    frames::DocumentListRights& r = s.rights;
    switch (type) {
    case DocType::Order:
        s.className = QStringLiteral("Tsp_cgddgl_frm");
        s.caption = QStringLiteral("采购订单管理");
        s.headerTable = QStringLiteral("sp_cgddb");
        s.lineTable = QStringLiteral("sp_cgddjlb");
        s.headerColumns = headerColumns(type, "订单日期", "");
        s.headerLayout = QStringLiteral("table/cgddgl1");
        s.lineLayout = QStringLiteral("table/cgddgl2");
        s.reportFile = QStringLiteral("report/sp_cgddgl.frf");
        s.printCaption = QStringLiteral("采购订单打印");
        s.designCaption = QStringLiteral("采购订单设计");
        s.exportHeaderTitle = QStringLiteral("采购订单列表");
        s.exportLineTitle = QStringLiteral("采购订单商品信息");
        s.loadLinesError = QStringLiteral("加载采购订单记录时出现错误!");
        r = {QStringLiteral("04a2f1k1z"), QStringLiteral("04a2f1k2z"), QStringLiteral("04a2f1k3z"),
             QStringLiteral("04a2f1k4z"), QStringLiteral("04a2f1k5z"), QStringLiteral("04a2f1k6z"),
             QStringLiteral("04a2f1k7z"), QStringLiteral("04a2f1k8z"), QStringLiteral("04a2f1k9z"),
             QStringLiteral("04a2f1l1z"), QStringLiteral("04a2f1l2z")};
        s.posting.stock = frames::StockEffect::None;
        s.posting.askAudit = QStringLiteral("审核过后,单据将不能修改与删除,真的要审核吗?");
        s.posting.askVoid = QStringLiteral("作废过后,单据将不能反审,真的要作废吗?");
        s.posting.askReverse = QStringLiteral("反审过后,单据将可以修改与删除,真的要反审吗?");
        s.newEditor = QStringLiteral("Tsp_cgddgladd_frm");
        s.modifyEditor = QStringLiteral("Tsp_cgddglupdate_frm");
        s.queryDialog = QStringLiteral("Tsp_cgddglfind_frm");
        s.settingsDialog = QStringLiteral("Tsp_cgddglsz_frm");
        break;
    case DocType::Receipt:
        s.className = QStringLiteral("Tsp_cgzhgl_frm");
        s.caption = QStringLiteral("采购进货管理");
        s.headerTable = QStringLiteral("sp_cgzhb");
        s.lineTable = QStringLiteral("sp_cgzhjlb");
        s.headerColumns = headerColumns(type, "进货日期", "入库仓库");
        s.headerLayout = QStringLiteral("table/cgzhgl1");
        s.lineLayout = QStringLiteral("table/cgzhgl2");
        s.reportFile = QStringLiteral("report/sp_cgzhgl.frf");
        s.printCaption = QStringLiteral("采购进货打印");
        s.designCaption = QStringLiteral("采购进货设计");
        s.loadLinesError = QStringLiteral("加载采购进货记录时出现错误!");
        r = {QStringLiteral("04a3f1k1z"), QStringLiteral("04a3f1k2z"),
             QStringLiteral("04a3f1k3z"), QStringLiteral("04a3f1k4z"),
             QStringLiteral("04a3f1k5z"), QStringLiteral("04a3f1k6z"),
             QStringLiteral("04a3f1k7z"), QStringLiteral("04a3f1k8z"),
             QStringLiteral("04a3f1k9z"), QString(),
             QStringLiteral("04a3f1l2z")};
        s.posting.stock = frames::StockEffect::In;
        s.posting.askAudit = QStringLiteral(
            "审核过后,商品的库存数量将会相应的增加,单据将不能修改与删除,真的要审核吗?");
        s.posting.askVoid = QStringLiteral("作废过后,商品的库存数量将会相应的减少,单据将不能反审,真的要作废吗?");
        s.posting.askReverse = QStringLiteral(
            "反审过后,商品的库存数量将会相应的减少,单据将可以修改与删除,真的要反审吗?");
        s.newEditor = QStringLiteral("Tsp_cgzhgladd_frm");
        s.modifyEditor = QStringLiteral("Tsp_cgzhglupdate_frm");
        s.queryDialog = QStringLiteral("Tsp_cgzhglfind_frm");
        s.settingsDialog = QStringLiteral("Tsp_cgzhglsz_frm");
        break;
    case DocType::Exchange:
        s.className = QStringLiteral("Tsp_cghhgl_frm");
        s.caption = QStringLiteral("采购换货管理");
        s.headerTable = QStringLiteral("sp_cghhb");
        s.lineTable = QStringLiteral("sp_cghhjlb");
        s.headerColumns = headerColumns(type, "换货日期", "出库仓库");
        s.headerLayout = QStringLiteral("table/cghhgl1");
        s.lineLayout = QStringLiteral("table/cghhgl2");
        s.reportFile = QStringLiteral("report/sp_cghhgl.frf");
        s.printCaption = QStringLiteral("采购换货打印");
        s.designCaption = QStringLiteral("采购换货设计");
        s.exportHeaderTitle = QStringLiteral("采购换货列表");
        s.exportLineTitle = QStringLiteral("采购换货商品信息");
        s.loadLinesError = QStringLiteral("加载采购换货记录时出现错误!");
        r = {QStringLiteral("04a5f1k1z"), QStringLiteral("04a5f1k2z"), QStringLiteral("04a5f1k3z"),
             QStringLiteral("04a5f1k4z"), QStringLiteral("04a5f1k5z"), QStringLiteral("04a5f1k6z"),
             QStringLiteral("04a5f1k7z"), QStringLiteral("04a5f1k8z"), QStringLiteral("04a5f1k9z"),
             QStringLiteral("04a5f1l1z"), QStringLiteral("04a5f1l2z")};
        s.posting.stock = frames::StockEffect::Out;
        s.posting.askAudit = QStringLiteral(
            "审核过后,商品的库存数量将会相应的减少,单据将不能修改与删除,真的要审核吗?");
        s.posting.askVoid = QStringLiteral("作废过后,商品的库存数量将会相应的增加,单据将不能反审,真的要作废吗?");
        s.posting.askReverse = QStringLiteral(
            "反审过后,商品的库存数量将会相应的增加,单据将可以修改与删除,真的要反审吗?");
        s.newEditor = QStringLiteral("Tsp_cghhgladd_frm");
        s.modifyEditor = QStringLiteral("Tsp_cghhglupdate_frm");
        s.queryDialog = QStringLiteral("Tsp_cghhglfind_frm");
        s.settingsDialog = QStringLiteral("Tsp_cghhglsz_frm");
        break;
    }
    s.posting.headerTable = s.headerTable;
    s.posting.lineTable = s.lineTable;
    s.lineColumns = lineColumns(type);
    s.memos = memos(type);
    return s;
}

} // namespace purchase
