#include "documents/purchase/purchase_pickers.h"

#include "documents/purchase/purchase_lists.h"
#include "frames/line_target.h"

#include "platform/db/condition.h"
#include "platform/db/memtable.h"
#include "platform/db/query.h"
#include "platform/log.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/messages.h"
#include "shell/form_registry.h"

namespace purchase {
namespace {

using frames::Footer;
using frames::Mask;
using frames::ReportColumn;
constexpr auto col = [](auto... a) { return frames::reportColumn(a...); };

QList<ReportColumn> headerColumns(bool payment) {
    QList<ReportColumn> c;
    if (payment)
        c << col("djbh", "单据编号", 110, Mask::Plain, Footer::Count, "记录数")
          << col("kdrq", "进货日期", 90, Mask::Date);
    else
        c << col("djbh", "单据编号", 110, Mask::Plain, Footer::None, "记录数")
          << col("kdrq", "进货日期", 90, Mask::Date, Footer::Count);
    c << col("ckmc", "入库仓库", 90) << col("wldwbh", "供应商编号") << col("wldwmc", "供应商名称", 140)
      << col("ze", "总额", 90, Mask::Amount, Footer::Sum, payment ? "总额" : "");
    if (payment)
        c << col("yje", "已付金额", 90, Mask::Amount, Footer::Sum, "总额")
          << col("wje", "未付金额", 90, Mask::Amount, Footer::Sum, "总额");
    c << col("hsl", "税率(%)", 60) << col("jzfs", "结帐方式") << col("fkqx", "付款期限", 90, Mask::Date)
      << col("wldwdh", "供应商单号", 100) << col("dz", "地址", 140) << col("dh", "电话", 90)
      << col("cz", "传真", 90) << col("lxr_xm", "联系人") << col("lxr_bm", "部门")
      << col("lxr_lxdh", "联系电话", 90) << col("sfsh", "审核", 40) << col("shrxm", "审核人")
      << col("sfzf", "作废", 40) << col("zfrxm", "作废人") << col("jbrxm", "经办人") << col("czyxm", "操作员")
      << col("shrq", "审核日期", 130) << col("zfrq", "作废日期", 130) << col("czrq", "操作日期", 130)
      << col("bz", "备注", 160);
    return c;
}

QList<ReportColumn> lineColumns() {
    return {col("spbh", "商品编号", 90, Mask::Plain, Footer::Count, "记录数"),
            col("spmc", "商品名称", 140),
            col("spgg", "商品规格"),
            col("spflmc", "分类名称"),
            col("spdwmc", "单位", 50),
            col("sl", "数量", 80, Mask::Quantity, Footer::Sum, "总计"),
            col("dj", "单价", 80, Mask::Price),
            col("je", "金额", 90, Mask::Amount, Footer::Sum, "总额"),
            col("sptxm", "条形码", 110),
            col("sqdh", "申请单号", 100),
            col("dddh", "订单单号", 100),
            col("bz", "备注", 160)};
}

frames::PickTarget paymentTarget(frames::SourcePickerFrame& picker) {
    frames::LineTarget* editor = picker.handOver().lines();
    db::DataSet* lines = editor ? editor->lineDataSet() : nullptr;
    return frames::paymentLinesTarget(picker, lines, QStringLiteral("付款单中已经添加了这个进货单号:"));
}

// A chosen receipt puts its lines into the exchange, each naming the receipt in zhdh, which
// the exchange's save marks as taken.
frames::PickTarget exchangeTarget(frames::SourcePickerFrame& picker) {
    frames::PickTarget t;
    frames::LineTarget* editor = picker.handOver().lines();
    if (!editor || !editor->lineDataSet()) return t;
    db::MemTable* lines = editor->lineDataSet();
    db::Query* q = picker.ADOQuery1;
    const QString lineTable = picker.descriptor().lineTable;
    t.lines = lines;
    t.refusal = [q, lines](bool all) -> QString {
        const QString refused = frames::documentRefusal(*q, all);
        if (!refused.isEmpty()) return refused;
        const QString djbh = q->fieldByName(QStringLiteral("djbh")).asString();
        if (frames::linesHold(*lines, "zhdh", djbh))
            return QStringLiteral("采购换货单中已经添加了这个进货单号:") + djbh + QStringLiteral(",不能重复添加!");
        return {};
    };
    t.append = [q, lines, lineTable](bool) {
        const QString djbh = q->fieldByName(QStringLiteral("djbh")).asString();
        db::Query from;
        from.sql().add(QStringLiteral("select * from %1 where djbh=:djbh order by id ").arg(lineTable));
        from.paramByName(QStringLiteral("djbh")).setValue(djbh);
        from.open();
        const int zhdh = lines->fieldIndex("zhdh");
        const QStringList names = from.fieldNames();
        for (int r = 0; r < from.recordCount(); ++r) {
            lines->append();
            for (int f = 0; f < names.size(); ++f) {
                const QString& name = names[f];
                if (name.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0 ||
                    name.compare(QLatin1String("djbh"), Qt::CaseInsensitive) == 0 || lines->fieldIndex(name) < 0)
                    continue;
                const QVariant v = from.value(r, f);
                if (!v.isNull()) lines->fieldByName(name).setValue(v);
            }
            if (zhdh >= 0) lines->fieldByName(QStringLiteral("zhdh")).setAsString(djbh);
            lines->post();
        }
        return true;
    };
    return t;
}

} // namespace

frames::SourcePickerSpec receiptPickerSpec(bool payment) {
    const frames::DocumentListSpec list = documentListSpec(DocType::Receipt);
    frames::SourcePickerSpec s = frames::documentPickerSpec(list, payment);
    s.headerColumns = headerColumns(payment);
    s.iniSection = QStringLiteral("CGZHGL");
    s.auditRight = list.rights.audit;
    if (payment) {
        s.className = QStringLiteral("Tsp_cgzhglselect02_frm");
        s.caption = QStringLiteral("采购进货列表");
        s.partnerColumn = QStringLiteral("wldwbh");
        s.queryDialog = QStringLiteral("Tsp_cgzhglselect02find_frm");
        s.target = paymentTarget;
        return s;
    }
    s.className = QStringLiteral("Tsp_cgzhglselect_frm");
    s.caption = QStringLiteral("采购进货管理");
    s.lineColumns = lineColumns();
    s.headerDoubleClickChooses = false;
    s.lineDoubleClickChooses = true;
    s.queryDialog = QStringLiteral("Tsp_cgzhglselectfind_frm");
    s.target = exchangeTarget;
    return s;
}

void showExchangeReceiptPicker(const frames::HandOver& handOver) {
    frames::showSourcePicker(
        QStringLiteral("Tsp_cgzhglselect_frm"),
        QStringLiteral(
            "select top 100 * from sp_cgzhb where  sftwo='N' and sfzf='N' order by len(djbh) desc,djbh desc "),
        db::Condition(), &handOver);
}

bool showPaymentReceiptPicker(const frames::HandOver& handOver, QWidget* parent) {
    const QString supplier = handOver.headerText(frames::HeaderTarget::Field::Partner);
    if (supplier.isEmpty()) {
        ui::info(QStringLiteral("往来单位编号不能为空!"), parent);
        return false;
    }
    db::Condition c(QStringLiteral("s"));
    c.add(QStringLiteral("wldwbh=?"), {supplier});
    return frames::showPaymentPicker(QStringLiteral("Tsp_cgzhglselect02_frm"), QStringLiteral("sp_cgzhb"), c,
                                     &handOver);
}

} // namespace purchase
