#include "documents/stock/other_lists.h"

namespace stock {
namespace {

using frames::Footer;
using frames::Mask;
using frames::ReportColumn;
using frames::reportColumn;

QList<ReportColumn> headerColumns(OtherType type) {
    const frames::DocumentTypeRow& row = otherRow(type);
    const QByteArray date = row.dateCaption.toUtf8();
    const QByteArray warehouse = row.warehouseCaption().toUtf8();
    QList<ReportColumn> c;
    c << reportColumn("djbh", "单据编号", 88, Mask::Plain, Footer::None, "记录数")
      << reportColumn("kdrq", date.constData(), 70, Mask::Date, Footer::Count, "")
      << reportColumn("ckmc", warehouse.constData(), 80) << reportColumn("wldwbh", "往来单位编号", 85)
      << reportColumn("wldwmc", "往来单位名称", 120)
      << reportColumn("ze", "总额", 70, Mask::Amount, Footer::Sum, "") << reportColumn("dz", "地址", 120)
      << reportColumn("dh", "电话", 100) << reportColumn("cz", "传真", 100) << reportColumn("sfsh", "审核", 40)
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
      << reportColumn("je", "金额", 60, Mask::Amount, Footer::Sum, "总额") << reportColumn("bz", "备注", 150);
    return c;
}

} // namespace

QList<QPair<QString, QString>> otherMemos() {
    QList<QPair<QString, QString>> m;
    for (const auto& [memo, field] :
         {std::pair{"Memo18", "czyxm"}, std::pair{"Memo22", "djbh"}, std::pair{"Memo15", "kdrq"},
          std::pair{"Memo23", "jbrxm"}, std::pair{"Memo24", "wldwbh"}, std::pair{"Memo25", "wldwmc"},
          std::pair{"Memo14", "dh"}, std::pair{"Memo17", "cz"}, std::pair{"Memo43", "dz"},
          std::pair{"Memo26", "bz"}, std::pair{"Memo450", "ckmc"}})
        m << qMakePair(QString::fromLatin1(memo), QString::fromLatin1(field));
    return m;
}

frames::DocumentListSpec otherListSpec(OtherType type) {
    frames::DocumentListSpec s = frames::documentListSpec(otherRow(type));
    s.headerColumns = headerColumns(type);
    s.lineColumns = lineColumns();
    s.memos = otherMemos();
    return s;
}

frames::ListQuerySpec otherListQuery(OtherType type) {
    frames::DocumentBoxes b;
    b.partner = QStringLiteral("往来单位");
    b.settlement = false;
    return frames::documentListQuery(otherRow(type), b);
}

} // namespace stock
