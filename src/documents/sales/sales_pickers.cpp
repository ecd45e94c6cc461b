#include "documents/sales/sales_pickers.h"

#include "documents/sales/sales_lists.h"
#include "frames/line_target.h"

#include "platform/db/condition.h"
#include "platform/db/memtable.h"
#include "platform/db/query.h"
#include "platform/log.h"
#include "platform/ui/messages.h"
#include "shell/sp_public_unit.h"

namespace sales {
namespace {

using frames::Footer;
using frames::HeaderTarget;
using frames::Mask;
using frames::ReportColumn;
constexpr auto col = [](auto... a) { return frames::reportColumn(a...); };

QList<ReportColumn> headerColumns(bool payment) {
    QList<ReportColumn> c;
    if (payment)
        c << col("djbh", "单据编号", 125, Mask::Plain, Footer::Count, "记录数")
          << col("kdrq", "出货日期", 80, Mask::Date);
    else
        c << col("djbh", "单据编号", 125, Mask::Plain, Footer::None, "记录数")
          << col("kdrq", "出货日期", 80, Mask::Date, Footer::Count);
    c << col("ckmc", "出库仓库", 80) << col("wldwbh", "客户编号", 85) << col("wldwmc", "客户名称", 120)
      << col("ze", "总额", 70, Mask::Amount, Footer::Sum, payment ? "总额" : "");
    if (payment)
        c << col("yje", "已收金额", 70, Mask::Amount, Footer::Sum, "总额")
          << col("wje", "未收金额", 70, Mask::Amount, Footer::Sum, "总额");
    c << col("hsl", "税率(%)", 50) << col("jzfs", "结帐方式", 60) << col("fkqx", "收款期限", 80, Mask::Date)
      << col("wldwdh", "客户单号", 88) << col("dz", "地址", 120) << col("dh", "电话", 100)
      << col("cz", "传真", 100) << col("zrxm", "主任", 60) << col("kfyxm", "开发员", 60)
      << col("gdyxm", "跟单员", 60) << col("ywyxm", "业务员", 60) << col("bmmc", "所属部门", 60)
      << col("lxr_xm", "联系人", 60) << col("lxr_bm", "部门", 60) << col("lxr_lxdh", "联系电话", 100)
      << col("sfsh", "审核", 40) << col("shrxm", "审核人", 50) << col("sfzf", "作废", 40)
      << col("zfrxm", "作废人", 50) << col("jbrxm", "经办人", 50) << col("czyxm", "操作员", 50)
      << col("shrq", "审核日期", 130) << col("zfrq", "作废日期", 130) << col("czrq", "操作日期", 130)
      << col("bz", "备注", 150);
    return c;
}

QList<ReportColumn> lineColumns() {
    return {col("spbh", "商品编号", 70, Mask::Plain, Footer::Count, "记录数"),
            col("spmc", "商品名称", 100),
            col("spgg", "商品规格", 60),
            col("spflmc", "分类名称", 60),
            col("spdwmc", "单位", 60),
            col("sl", "数量", 60, Mask::Quantity, Footer::Sum, "总计"),
            col("dj", "单价", 60, Mask::Price),
            col("je", "金额", 70, Mask::Amount, Footer::Sum, "总额"),
            col("sptxm", "条形码", 90),
            col("dddh", "订单单号", 125),
            col("bz", "备注", 150)};
}

// A caller whose customer is still empty takes the delivery's. The tax rate, settlement and
// the customer's number are the delivery's only where it holds one: none of them empty the
// values the customer look-up has just filled.
void transferHeader(db::DataSet& delivery, HeaderTarget& editor) {
    if (!editor.headerText(HeaderTarget::Field::Partner).isEmpty()) return;
    auto text = [&delivery](const char* field) {
        return delivery.fieldByName(QString::fromLatin1(field)).asString();
    };
    editor.setHeaderText(HeaderTarget::Field::Warehouse, text("ckmc"));
    editor.setHeaderText(HeaderTarget::Field::Partner, text("wldwbh"));
    editor.lookUpPartner();
    if (!text("lxr_xm").isEmpty()) {
        editor.setHeaderText(HeaderTarget::Field::Contact,
                             text("lxr_xm") + QStringLiteral("【") + text("lxr_bh") + QStringLiteral("】"));
        editor.setHeaderText(HeaderTarget::Field::ContactDepartment, text("lxr_bm"));
        editor.setHeaderText(HeaderTarget::Field::ContactPhone, text("lxr_lxdh"));
    }
    const std::pair<const char*, HeaderTarget::Field> terms[] = {
        {"hsl", HeaderTarget::Field::TaxRate},
        {"jzfs", HeaderTarget::Field::Settlement},
        {"wldwdh", HeaderTarget::Field::PartnerDocument},
    };
    for (const auto& [field, target] : terms)
        if (!text(field).isEmpty()) editor.setHeaderText(target, text(field));
}

// A chosen line of the current delivery goes into the return or exchange as delivered,
// naming the delivery in chdh, which the editor's save marks as returned or exchanged. The
// duplicate question comes before anything changes.
frames::PickTarget returnTarget(frames::SourcePickerFrame& picker) {
    frames::PickTarget t;
    const frames::HandOver& h = picker.handOver();
    const int code = h.code();
    frames::LineTarget* editor = h.lines();
    if (!editor || !editor->lineDataSet()) return t;
    HeaderTarget* header = h.header();
    if (!header) {
        qCWarning(lcApp) << "delivery picker: the editor of caller code" << code << "takes no header";
        return t;
    }
    db::MemTable* lines = editor->lineDataSet();
    db::Query* head = picker.ADOQuery1;
    db::Query* line = picker.ClientDataSet1;
    const QString question = code <= 2 ? QStringLiteral("销售退货中已经添加了这个商品编号,是否还要添加?")
                                       : QStringLiteral("销售换货中已经添加了这个商品编号,是否还要添加?");
    t.lines = lines;
    t.refusal = [head, line](bool) -> QString {
        const QString refused = frames::documentRefusal(*head, false);
        if (!refused.isEmpty()) return refused;
        if (!line->active() || line->isEmpty()) return QStringLiteral("没有选中数据!");
        return {};
    };
    t.append = [line, head, lines, question, &picker](bool all) {
        const QString spbh = line->fieldByName(QStringLiteral("spbh")).asString();
        if (!all && frames::linesHold(*lines, "spbh", spbh) && !ui::ask(question, &picker)) return false;
        lines->append();
        for (const char* f :
             {"spbh", "spmc", "sptxm", "spgg", "spdwmc", "spflbh", "spflmc", "sl", "dj", "je", "bz", "dddh"}) {
            const QString name = QString::fromLatin1(f);
            if (lines->fieldIndex(name) >= 0 && line->fieldIndex(name) >= 0)
                lines->fieldByName(name).setAsString(line->fieldByName(name).asString());
        }
        if (lines->fieldIndex("chdh") >= 0)
            lines->fieldByName(QStringLiteral("chdh"))
                .setAsString(head->fieldByName(QStringLiteral("djbh")).asString());
        lines->post();
        return true;
    };
    // The header follows the lines: a No or a refused line leaves an empty header empty.
    t.done = [head, header] { transferHeader(*head, *header); };
    return t;
}

frames::PickTarget paymentTarget(frames::SourcePickerFrame& picker) {
    frames::LineTarget* editor = picker.handOver().lines();
    if (!editor || !editor->lineDataSet()) return {};
    return frames::paymentLinesTarget(picker, editor->lineDataSet(),
                                      QStringLiteral("收款单中已经添加了这个出货单号:"));
}

} // namespace

frames::SourcePickerSpec deliveryPickerSpec(bool payment) {
    const frames::DocumentListSpec list = documentListSpec(ListType::Delivery);
    frames::SourcePickerSpec s = frames::documentPickerSpec(list, payment);
    s.headerColumns = headerColumns(payment);
    s.iniSection = QStringLiteral("XSCHGL");
    s.auditRight = QStringLiteral("05a2f1k5z");
    s.auditCaption = QStringLiteral("审核&D");
    if (payment) {
        s.className = QStringLiteral("Tsp_xschglselect02_frm");
        s.caption = QStringLiteral("销售出货列表");
        s.partnerColumn = QStringLiteral("wldwbh");
        s.queryDialog = QStringLiteral("Tsp_xschglselect02find_frm");
        s.target = paymentTarget;
        return s;
    }
    s.className = QStringLiteral("Tsp_xschglselect_frm");
    s.caption = QStringLiteral("销售出货管理");
    s.lineColumns = lineColumns();
    s.headerDoubleClickChooses = false;
    s.lineDoubleClickChooses = true;
    s.chooseAll = frames::ChooseAll::CurrentLines;
    s.queryDialog = QStringLiteral("Tsp_xschglselectfind_frm");
    s.target = returnTarget;
    return s;
}

frames::ListQuerySpec deliveryPickerQuerySpec(bool payment) {
    frames::DocumentBoxes b;
    b.partner = QStringLiteral("客户");
    b.partnerBoxes = !payment;
    b.partnerNumber = true;
    b.warehouse = QStringLiteral("出库仓库");
    b.dateTitle = QStringLiteral("出货日期");
    b.dueTitle = QStringLiteral("收款期限");
    if (payment) b.paidWord = QStringLiteral("收");
    const QString abbr = payment ? QStringLiteral("xschglselect02") : QStringLiteral("xschglselect");
    frames::ListQuerySpec s = frames::documentListQuery(abbr, QStringLiteral("Tsp_%1_frm").arg(abbr),
                                                        QStringLiteral("sp_xschb"), b);
    if (!payment) return s;
    s.select = QStringLiteral("select *,(ze-yje)as wje from sp_xschb ");
    return s;
}

namespace {

void showDeliveryPicker(int callerCode, const frames::HandOver* handOver) {
    const QString flag = callerCode <= 2 ? QStringLiteral("sfone") : QStringLiteral("sftwo");
    frames::showSourcePicker(
        QStringLiteral("Tsp_xschglselect_frm"),
        QStringLiteral(
            "select top 100 * from sp_xschb where  %1='N' and sfzf='N' order by len(djbh) desc,djbh desc ")
            .arg(flag),
        db::Condition(), handOver);
}

} // namespace

void showDeliveryPicker(const frames::HandOver& handOver) { showDeliveryPicker(handOver.code(), &handOver); }

bool showPaymentDeliveryPicker(const frames::HandOver& handOver, QWidget* parent) {
    const QString customer = handOver.headerText(HeaderTarget::Field::Partner);
    if (customer.isEmpty()) {
        ui::info(QStringLiteral("往来单位编号不能为空!"), parent);
        return false;
    }
    db::Condition c(QStringLiteral("s"));
    c.add(QStringLiteral("wldwbh=?"), {customer});
    return frames::showPaymentPicker(QStringLiteral("Tsp_xschglselect02_frm"), QStringLiteral("sp_xschb"), c,
                                     &handOver);
}

} // namespace sales
