/*
 * Describes the editor and the settings dialog for payments of either side, where a line names a
 * delivery or receipt being settled. The editor description combines the side's wording, the line
 * fields, one document picker and a callback for typed numbers; that callback checks the document
 * in the database and appends it to the editor's line buffer. Report file, memos and the layout
 * for payments without lines are taken from the payment list, so both print alike.
 */
#include "documents/payments/payment_editors.h"

#include "documents/payments/payment_lists.h"
#include "documents/purchase/purchase_pickers.h"
#include "documents/sales/sales_pickers.h"
#include "frames/source_picker.h"
#include "platform/db/memtable.h"
#include "platform/db/query.h"
#include "platform/log.h"
#include "platform/ui/messages.h"

#include <QLineEdit>

namespace payments {
namespace {

using frames::LineField;
using frames::lineField;
using frames::Mask;

// Gives a summed amount field, read-only unless editable is passed; of the line amounts only
// bckje, the sum paid this time, passes it. The title is set afterwards because it is put together
// from the side's words at run time.
LineField amount(const char* name, const QString& label, bool editable = false) {
    LineField f = frames::lineFigure(name, Mask::Amount, "", "总额", frames::Footer::Sum, 80);
    f.title = label;
    f.editable = editable;
    return f;
}

// The line buffer in the grid's order; djbh is kept but not shown.
QList<LineField> lines(const SideWords& w) {
    LineField dh = lineField("dh", "", 88);
    dh.title = w.settled + QStringLiteral("单号");
    dh.footerLabel = QStringLiteral("记录数");
    dh.footer = frames::Footer::Count;
    dh.generatedAs = QStringLiteral("djbh"); // the settled document's number, not a telephone
    LineField rq = lineField("rq", "", 80);
    rq.title = w.settled + QStringLiteral("日期");
    rq.type = db::FieldType::DateTime;
    rq.mask = Mask::Date;
    LineField bz = lineField("bz", "备注", 150);
    bz.editable = true;
    return {dh,
            rq,
            amount("ze", w.settled + QStringLiteral("总额")),
            amount("yje", QStringLiteral("已%1金额").arg(w.money)),
            amount("wje", QStringLiteral("未%1金额").arg(w.money)),
            amount("bckje", QStringLiteral("本次%1款金额").arg(w.money), true),
            bz,
            amount("hsje", QStringLiteral("还剩金额")),
            lineField("djbh", "单据编号")};
}

// 增行: the typed number of a delivery or receipt, checked as the pickers check theirs.
void addByNumber(frames::DocumentEditorFrame& e, Side side, const QString& number) {
    const SideWords w = words(side);
    const frames::DocumentTypeRow& row = typeRow(side);
    QLineEdit* box = e.Edit5;
    // The rejected number stays in the box and is selected, so the user can type straight over it.
    auto refuse = [&e, box](const QString& text) {
        ui::info(text, &e);
        box->setFocus();
        box->selectAll();
    };
    if (number.isEmpty()) {
        ui::info(w.settled + QStringLiteral("单号不能为空!"), &e);
        box->setFocus();
        return;
    }
    db::MemTable& lines = *e.ClientDataSet1;
    // A line still being edited is posted first, so the duplicate check and the append below start
    // from a buffer with no pending change.
    if (lines.state() != db::DataSet::State::Browse) lines.post();
    // Refuses a document that this payment already settles, before the database is asked; dh is
    // the line field that holds the settled number.
    if (frames::linesHold(lines, "dh", number)) {
        refuse(row.name + QStringLiteral("中已经添加了这个") + w.settled + QStringLiteral("单号,不能重复添加!"));
        return;
    }
    db::Query q;
    // The header table belongs to the first source type of the row. A table name cannot be a query
    // parameter, so it is put into the text, while the typed number is bound as one.
    q.sql().add(QStringLiteral("select top 1 * from %1 where djbh=:djbh")
                    .arg(frames::documentType(row.sources.first()).headerTable));
    q.paramByName(QStringLiteral("djbh")).setValue(number);
    q.open();
    // An unknown number brings no message: the box is emptied and keeps the focus.
    if (q.isEmpty()) {
        box->clear();
        box->setFocus();
        return;
    }
    // Not audited is tested before voided, so a document that is both gets the message about
    // auditing.
    if (q.fieldByName("sfsh").asString() == QLatin1String("N")) {
        refuse(QStringLiteral("此%1单号没有审核,不能使用!").arg(w.settled));
        return;
    }
    if (q.fieldByName("sfzf").asString() == QLatin1String("Y")) {
        refuse(QStringLiteral("此%1单号已经作废,不能使用!").arg(w.settled));
        return;
    }
    frames::appendPaymentLine(lines, q);
    box->clear();
    box->setFocus();
}

// The side decides the caption, the dialog class and the function that opens the dialog; these
// three have to name the same picker, sales deliveries for Received and purchase receipts
// otherwise.
frames::OtherSource picker(Side side, int code) {
    frames::OtherSource s;
    s.caption = side == Side::Received ? QStringLiteral("销售出货&E") : QStringLiteral("采购进货&E");
    s.objectName = QStringLiteral("SpeedButton89");
    s.needsPartner = true;
    s.code = code;
    s.dialogClass = side == Side::Received ? QStringLiteral("Tsp_xschglselect02_frm")
                                           : QStringLiteral("Tsp_cgzhglselect02_frm");
    if (side == Side::Received)
        s.open = [](const frames::HandOver& h) { sales::showPaymentDeliveryPicker(h); };
    else
        s.open = [](const frames::HandOver& h) { purchase::showPaymentReceiptPicker(h); };
    return s;
}

// Both sides share this wording, which speaks of a partner rather than a customer or a supplier.
frames::PartnerTexts partnerTexts() {
    frames::PartnerTexts t;
    t.number = QStringLiteral("往来单位编号");
    t.name = QStringLiteral("往来单位名称");
    t.empty = QStringLiteral("往来单位编号不能为空!");
    t.notFound = QStringLiteral("往来单位信息中没有这个往来单位编号!");
    t.disabled = QStringLiteral("这个往来单位编号已经被停用,不能再用!");
    return t;
}

} // namespace

frames::DocumentEditorDescriptor editorDescriptor(Side side, frames::EditorMode mode) {
    const frames::DocumentTypeRow& row = typeRow(side);
    const frames::DocumentListSpec list = documentListSpec(side);
    const SideWords w = words(side);
    const bool isNew = mode == frames::EditorMode::New;
    // The general description has to come first, since the assignments below replace parts of it.
    frames::DocumentEditorDescriptor d = frames::documentEditorDescriptor(row, mode);
    d.header = {frames::HeaderPart::Staff, frames::HeaderPart::Payment, frames::HeaderPart::Partner,
                frames::HeaderPart::Contact, frames::HeaderPart::Remarks};
    d.partner = partnerTexts();
    d.barcode = false;
    d.shape = frames::LineShape::Settlement;
    d.lines = lines(w);
    d.applyLinesError = QStringLiteral("保存%1记录时出现错误!").arg(row.name);
    d.otherSources = {picker(side, isNew ? 1 : 2)};
    // Reads the entry stored on the line above, so the order matters: first() needs a list that is
    // not empty.
    d.otherCaption = d.otherSources.first().caption;
    d.otherDirect = true;
    d.reportFile = list.reportFile;
    d.memos = list.memos;
    d.lineNumberLabel = w.settled + QStringLiteral("单号");
    d.productButton = false;
    // The side is captured by value because the callback runs after this function has returned.
    d.addLineByNumber = [side](frames::DocumentEditorFrame& e, const QString& n) { addByNumber(e, side, n); };
    // The same field that addByNumber searches for duplicates.
    d.lineKey = QStringLiteral("dh");
    d.lineFailure = QStringLiteral("保存%1单号:").arg(w.settled);
    // A payment may be saved with no lines at all; noLines below supplies the print layout for
    // that case.
    d.saveWithoutLines = true;
    d.askWithoutLines = true;
    d.noLines = noLinesPrint();
    return d;
}

frames::EntrySettingsDescriptor settingsDescriptor(Side side) {
    const frames::DocumentTypeRow& row = typeRow(side);
    frames::EntrySettingsDescriptor d;
    d.className = row.className(u"glsz");
    d.prefix = row.settingsPrefix();
    d.partnerLabel = QStringLiteral("往来单位");
    // These two messages repeat those of partnerTexts, so a change of wording belongs in both
    // places.
    d.partnerNotFound = QStringLiteral("往来单位信息中没有这个往来单位编号!");
    d.partnerDisabled = QStringLiteral("这个往来单位编号已经被停用,不能再用!");
    d.taxRate = false;
    d.settlement = false;
    d.payment = true;
    d.priceSources.clear(); // lines name documents: no price to choose
    return d;
}

} // namespace payments
