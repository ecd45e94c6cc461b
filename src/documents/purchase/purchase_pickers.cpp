/*
 * Lets the user pick a purchase receipt and puts it into the document being edited.
 * receiptPickerSpec describes both pickers; the show functions open them with a hand-over, and the
 * target made from that hand-over decides what a choice does. For an exchange, the receipt's lines
 * are copied into the editor's line table; for a payment, the shared payment target takes over
 * with its own duplicate message.
 */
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
using frames::ReportColumn;

// The payment picker counts in the djbh column and adds the paid and unpaid amounts; the exchange
// picker splits label and count over two columns, as the receipt list does.
QList<ReportColumn> headerColumns(bool payment) {
    QList<ReportColumn> c;
    const frames::Column date = listColumn("kdrq").titled(QStringLiteral("进货日期"));
    if (payment)
        c << listColumn("djbh").counting() << date;
    else
        c << listColumn("djbh").footed(Footer::None, QStringLiteral("记录数")) << date.footed(Footer::Count);
    c << listColumn("ckmc").titled(QStringLiteral("入库仓库")) << listColumns({"wldwbh", "wldwmc"});
    if (payment)
        c << listColumn("ze").footed(Footer::Sum, QStringLiteral("总额")) << listColumns({"yje", "wje"});
    else
        c << listColumn("ze");
    c << listColumns({"hsl", "jzfs", "fkqx", "wldwdh", "dz", "dh", "cz", "lxr_xm", "lxr_bm", "lxr_lxdh"})
      << listColumns({"sfsh", "shrxm", "sfzf", "zfrxm", "jbrxm", "czyxm", "shrq", "zfrq", "czrq", "bz"});
    return c;
}

QList<ReportColumn> lineColumns() {
    return QList<ReportColumn>{listColumn("spbh").counting()} +
           listColumns({"spmc", "spgg", "spflmc", "spdwmc", "sl", "dj", "je", "sptxm", "sqdh", "dddh", "bz"});
}

// Without an editor behind the hand-over the line set is null, and it is passed on as such.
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
    // With no editor to fill, the target goes back empty, without lines or handlers.
    if (!editor || !editor->lineDataSet()) return t;
    db::MemTable* lines = editor->lineDataSet();
    db::Query* q = picker.ADOQuery1;
    const QString lineTable = picker.descriptor().lineTable;
    t.lines = lines;
    // The handlers outlive this function, so they capture plain pointers to the picker's query and
    // the editor's lines; both must still exist when a choice is made. The text returned is the
    // reason for refusing, and an empty one lets the choice go on.
    t.refusal = [q, lines](bool all) -> QString {
        const QString refused = frames::documentRefusal(*q, all);
        if (!refused.isEmpty()) return refused;
        const QString djbh = q->fieldByName(QStringLiteral("djbh")).asString();
        // One receipt can enter an exchange only once: if a line already has its number in zhdh,
        // the choice is refused.
        if (frames::linesHold(*lines, "zhdh", djbh))
            return QStringLiteral("采购换货单中已经添加了这个进货单号:") + djbh + QStringLiteral(",不能重复添加!");
        return {};
    };
    // The flag is ignored, so the whole receipt is always taken, whichever line was chosen.
    t.append = [q, lines, lineTable](bool) {
        const QString djbh = q->fieldByName(QStringLiteral("djbh")).asString();
        db::Query from;
        // Only the table name is put into the text; the number goes in as a parameter. Sorting by
        // id keeps the lines in the receipt's stored order.
        from.sql().add(QStringLiteral("select * from %1 where djbh=:djbh order by id ").arg(lineTable));
        from.paramByName(QStringLiteral("djbh")).setValue(djbh);
        from.open();
        const int zhdh = lines->fieldIndex("zhdh");
        const QStringList names = from.fieldNames();
        for (int r = 0; r < from.recordCount(); ++r) {
            lines->append();
            for (int f = 0; f < names.size(); ++f) {
                const QString& name = names[f];
                // id and djbh identify the line within the receipt and must not be carried into
                // the exchange. Columns the editor's lines do not have are passed over, so the two
                // tables need not match.
                if (name.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0 ||
                    name.compare(QLatin1String("djbh"), Qt::CaseInsensitive) == 0 || lines->fieldIndex(name) < 0)
                    continue;
                const QVariant v = from.value(r, f);
                // A null leaves the field as append() set it up.
                if (!v.isNull()) lines->fieldByName(name).setValue(v);
            }
            // Set after the copying, so it wins over a zhdh that came along. Three lines of
            // CJ2512250001 give three exchange lines that all name CJ2512250001.
            if (zhdh >= 0) lines->fieldByName(QStringLiteral("zhdh")).setAsString(djbh);
            lines->post();
        }
        return true;
    };
    return t;
}

} // namespace

// The class and query dialog names here must match those the show functions and the query specs
// use.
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
    // In the exchange picker a double click on a line chooses, and one on the header does not.
    s.headerDoubleClickChooses = false;
    s.lineDoubleClickChooses = true;
    s.queryDialog = QStringLiteral("Tsp_cgzhglselectfind_frm");
    s.target = exchangeTarget;
    return s;
}

void showExchangeReceiptPicker(const frames::HandOver& handOver) {
    // The filter stands in the statement itself, hence the empty condition. Sorting by length
    // first puts longer, later numbers of a day on top.
    frames::showSourcePicker(
        QStringLiteral("Tsp_cgzhglselect_frm"),
        QStringLiteral(
            "select top 100 * from sp_cgzhb where  sftwo='N' and sfzf='N' order by len(djbh) desc,djbh desc "),
        db::Condition(), &handOver);
}

bool showPaymentReceiptPicker(const frames::HandOver& handOver, QWidget* parent) {
    // The supplier is read from the editor's header at each call, so it must be filled in before
    // the picker is opened.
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
