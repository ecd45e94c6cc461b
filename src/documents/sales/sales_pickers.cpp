/*
 * Describes and opens two choosers over the deliveries in sp_xschb: one hands lines to a return or
 * exchange, the other hands deliveries to a payment. The show functions take their filter from the
 * caller's hand-over and name a window class; deliveryPickerSpec gives that class its columns,
 * texts and target function. The target function turns the hand-over into the callbacks that
 * refuse, append and finish a choice. Those callbacks keep pointers to the picker's queries and
 * the editor's lines, so both must outlive the target. The class names have to agree between the
 * specs and the show functions.
 */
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
using frames::ReportColumn;

QList<ReportColumn> headerColumns(bool payment) {
    QList<ReportColumn> c;
    // Both kinds share the title and width of these two columns and differ in the footer: payments
    // count under the number itself, the other picker puts the words there and the count under the
    // date.
    const frames::Column number = listColumn("djbh").sized(125);
    const frames::Column date = listColumn("kdrq").titled(QStringLiteral("出货日期")).sized(80);
    if (payment)
        c << number.counting() << date;
    else
        c << number.footed(Footer::None, QStringLiteral("记录数")) << date.footed(Footer::Count);
    c << listColumn("ckmc").titled(QStringLiteral("出库仓库")) << listColumns({"wldwbh", "wldwmc"});
    // The payment grid sums the totals and shows yje and wje. wje has to come from the query as a
    // computed field; see the select in deliveryPickerQuerySpec.
    if (payment)
        c << listColumn("ze").footed(Footer::Sum, QStringLiteral("总额")) << listColumns({"yje", "wje"});
    else
        c << listColumn("ze");
    c << listColumns({"hsl", "jzfs", "fkqx", "wldwdh", "dz", "dh", "cz"})
      << listColumns({"zrxm", "kfyxm", "gdyxm", "ywyxm", "bmmc", "lxr_xm", "lxr_bm", "lxr_lxdh"})
      << listColumns({"sfsh", "shrxm", "sfzf", "zfrxm", "jbrxm", "czyxm", "shrq", "zfrq", "czrq", "bz"});
    return c;
}

QList<ReportColumn> lineColumns() {
    return QList<ReportColumn>{listColumn("spbh").sized(70).counting()} +
           listColumns({"spmc", "spgg", "spflmc", "spdwmc", "sl", "dj"}) +
           QList<ReportColumn>{listColumn("je").sized(70), listColumn("sptxm"), listColumn("dddh").sized(125),
                               listColumn("bz")};
}

// A caller whose customer is still empty takes the delivery's. The tax rate, settlement and
// the customer's number are the delivery's only where it holds one: none of them empty the
// values the customer look-up has just filled.
void transferHeader(db::DataSet& delivery, HeaderTarget& editor) {
    // The customer alone decides: an editor that already names one keeps its whole header,
    // warehouse included.
    if (!editor.headerText(HeaderTarget::Field::Partner).isEmpty()) return;
    auto text = [&delivery](const char* field) {
        return delivery.fieldByName(QString::fromLatin1(field)).asString();
    };
    editor.setHeaderText(HeaderTarget::Field::Warehouse, text("ckmc"));
    editor.setHeaderText(HeaderTarget::Field::Partner, text("wldwbh"));
    // The look-up needs the customer number set just above, and has to run before the contact and
    // the terms below, so that the delivery's own values replace what it filled in.
    editor.lookUpPartner();
    // The three contact fields go together and depend on the name: a delivery without one leaves
    // all three as the look-up filled them. The contact is written as name and number, so lxr_xm
    // "A" with lxr_bh "12" becomes "A【12】".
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
    // A caller without a line buffer gets an empty target, with neither lines nor callbacks.
    if (!editor || !editor->lineDataSet()) return t;
    HeaderTarget* header = h.header();
    if (!header) {
        qCWarning(lcApp) << "delivery picker: the editor of caller code" << code << "takes no header";
        return t;
    }
    db::MemTable* lines = editor->lineDataSet();
    db::Query* head = picker.ADOQuery1;
    db::Query* line = picker.ClientDataSet1;
    // Caller codes 1 and 2 are returns, 3 and 4 exchanges; showDeliveryPicker splits them at the
    // same place.
    const QString question = code <= 2 ? QStringLiteral("销售退货中已经添加了这个商品编号,是否还要添加?")
                                       : QStringLiteral("销售换货中已经添加了这个商品编号,是否还要添加?");
    t.lines = lines;
    // The delivery is tested before its lines, so its own reason is told first. The argument is
    // ignored: one line and the whole delivery pass the same tests.
    t.refusal = [head, line](bool) -> QString {
        const QString refused = frames::documentRefusal(*head, false);
        if (!refused.isEmpty()) return refused;
        if (!line->active() || line->isEmpty()) return QStringLiteral("没有选中数据!");
        return {};
    };
    t.append = [line, head, lines, question, &picker](bool all) {
        const QString spbh = line->fieldByName(QStringLiteral("spbh")).asString();
        // The question is asked for a single line only. When all lines are taken a repeated spbh
        // is added without asking.
        if (!all && frames::linesHold(*lines, "spbh", spbh) && !ui::ask(question, &picker)) return false;
        lines->append();
        // A field is copied only if both data sets have it, so editors with different line buffers
        // can share this list. Values pass as text.
        for (const char* f :
             {"spbh", "spmc", "sptxm", "spgg", "spdwmc", "spflbh", "spflmc", "sl", "dj", "je", "bz", "dddh"}) {
            const QString name = QString::fromLatin1(f);
            if (lines->fieldIndex(name) >= 0 && line->fieldIndex(name) >= 0)
                lines->fieldByName(name).setAsString(line->fieldByName(name).asString());
        }
        // The delivery number comes from the header query, as djbh, and not from the line.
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
    // Starts from the delivery list's own spec; what is not set below stays as the frame derived
    // it, and the payment branch returns before the line settings.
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
    // Lines are chosen one by one here, so a double click chooses in the line grid and not in the
    // header grid.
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
    // Gives "Tsp_xschglselect02_frm" or "Tsp_xschglselect_frm", the same class names that
    // deliveryPickerSpec sets.
    const QString abbr = payment ? QStringLiteral("xschglselect02") : QStringLiteral("xschglselect");
    frames::ListQuerySpec s = frames::documentListQuery(abbr, QStringLiteral("Tsp_%1_frm").arg(abbr),
                                                        QStringLiteral("sp_xschb"), b);
    if (!payment) return s;
    // Adds the open amount that the payment grid shows: with ze 500 and yje 200, wje is 300. A
    // null in either makes wje null. The closing space keeps the text apart from whatever is
    // joined to it.
    s.select = QStringLiteral("select *,(ze-yje)as wje from sp_xschb ");
    return s;
}

namespace {

void showDeliveryPicker(int callerCode, const frames::HandOver* handOver) {
    // Returns and exchanges are marked in separate flags, so code 1 filters on sfone='N' and code
    // 3 on sftwo='N'.
    const QString flag = callerCode <= 2 ? QStringLiteral("sfone") : QStringLiteral("sftwo");
    // Sorting by length before text puts longer numbers first, so "XC1000" comes ahead of "XC999",
    // which text order alone would reverse. The filter is in the statement itself, hence the empty
    // condition.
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
    // Tested before the condition is built, since an empty number would otherwise become the
    // filter.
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
