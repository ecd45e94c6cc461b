#include "documents/gifts/requisition_list.h"

#include "shell/form_registry.h"

namespace gifts {
namespace {

using frames::Footer;
using frames::Mask;
using frames::ReportColumn;
using frames::reportColumn;

QList<ReportColumn> headerColumns(const frames::DocumentTypeRow& row) {
    const QByteArray date = row.dateCaption.toUtf8();
    const QByteArray warehouse = row.warehouseCaption().toUtf8();
    const QByteArray department = departmentCaption(row).toUtf8();
    QList<ReportColumn> c;
    c << reportColumn("djbh", "单据编号", 88, Mask::Plain, Footer::None, "记录数")
      << reportColumn("kdrq", date.constData(), 70, Mask::Date, Footer::Count, "")
      << reportColumn("ckmc", warehouse.constData(), 80) << reportColumn("bmmc", department.constData(), 100)
      << reportColumn("sfsh", "审核", 40) << reportColumn("shrxm", "审核人", 50)
      << reportColumn("sfzf", "作废", 40) << reportColumn("zfrxm", "作废人", 50)
      << reportColumn("jbrxm", "经办人", 50) << reportColumn("czyxm", "操作员", 50)
      << reportColumn("czrq", "操作日期", 110) << reportColumn("shrq", "审核日期", 110)
      << reportColumn("zfrq", "作废日期", 110) << reportColumn("bz", "备注", 150);
    return c;
}

QList<ReportColumn> lineColumns() {
    QList<ReportColumn> c;
    c << reportColumn("spbh", "商品编号", 60, Mask::Plain, Footer::Count, "记录数")
      << reportColumn("spmc", "商品名称", 100) << reportColumn("spgg", "商品规格", 60)
      << reportColumn("spflmc", "分类名称", 60)
      << reportColumn("sl", "数量", 60, Mask::Quantity, Footer::Sum, "总计") << reportColumn("spdwmc", "单位", 60)
      << reportColumn("sptxm", "条形码", 90) << reportColumn("bz", "备注", 150);
    return c;
}

QList<QPair<QString, QString>> memos() {
    QList<QPair<QString, QString>> m;
    for (const auto& [memo, field] :
         {std::pair{"Memo18", "czyxm"}, std::pair{"Memo22", "djbh"}, std::pair{"Memo15", "kdrq"},
          std::pair{"Memo23", "jbrxm"}, std::pair{"Memo29", "bmmc"}, std::pair{"Memo26", "bz"},
          std::pair{"Memo450", "ckmc"}})
        m << qMakePair(QString::fromLatin1(memo), QString::fromLatin1(field));
    return m;
}

} // namespace

QString departmentCaption(const frames::DocumentTypeRow& row) { return row.departmentCaption(); }

frames::DocumentListSpec requisitionListSpec(const frames::DocumentTypeRow& row) {
    frames::DocumentListSpec s = frames::documentListSpec(row);
    s.headerColumns = headerColumns(row);
    s.lineColumns = lineColumns();
    s.memos = memos();
    s.amountMemo.clear(); // quantities only: no amount to spell
    return s;
}

} // namespace gifts

Tsp_lydgl_frm* sp_lydgl_frm = nullptr;

Tsp_lydgl_frm::Tsp_lydgl_frm(QWidget* parent)
    : DocumentListFrame(gifts::requisitionListSpec(frames::documentType(frames::DocumentType::Lyd)), parent) {}

INVFREE_REGISTER_FORM(Tsp_lydgl_frm, sp_lydgl_frm)
