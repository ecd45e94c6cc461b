#include "documents/lending/borrow_in_list.h"

#include "shell/form_registry.h"

#include <initializer_list>

namespace lending {
namespace {

using frames::Footer;
using frames::Mask;
using frames::ReportColumn;
using frames::reportColumn;

// The figures read 0 in their mask when the row holds none.
void zeroWhenEmpty(QList<ReportColumn>& columns, std::initializer_list<const char*> fields) {
    for (ReportColumn& c : columns)
        for (const char* f : fields)
            if (c.field == QLatin1String(f)) c.zeroWhenNull = true;
}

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
    zeroWhenEmpty(c, {"ze"});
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
    zeroWhenEmpty(c, {"sl", "dj", "je"});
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

} // namespace

frames::DocumentListSpec partnerStockListSpec(const frames::DocumentTypeRow& row) {
    frames::DocumentListSpec s = frames::documentListSpec(row);
    s.headerColumns = headerColumns(row);
    s.lineColumns = lineColumns();
    s.memos = memos();
    return s;
}

} // namespace lending

Tsp_jrdgl_frm* sp_jrdgl_frm = nullptr;

Tsp_jrdgl_frm::Tsp_jrdgl_frm(QWidget* parent)
    : DocumentListFrame(lending::partnerStockListSpec(frames::documentType(frames::DocumentType::Jrd)), parent) {}

INVFREE_REGISTER_FORM(Tsp_jrdgl_frm, sp_jrdgl_frm)
