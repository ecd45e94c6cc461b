/*
 * Describes the stock count as a document type and implements its editor. The descriptor functions
 * supply the list, the editors and the settings, while countLoadStatement builds the query that
 * turns the stock rows of a warehouse into count lines. Its column names match the line fields of
 * the editor, so the two must change together. CountEditor adds a button that deletes all lines
 * and keeps the line buttons in step with the dataset. It also asks before an empty count is
 * saved.
 */
#include "documents/inventory/count_documents.h"

#include "frames/column_catalogue.h"

#include "platform/db/memtable.h"
#include "platform/grid/dbgrid.h"
#include "platform/ui/messages.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace inventory {

using frames::catalogued;
using frames::Footer;
using frames::Mask;

const frames::DocumentTypeRow& countType() { return frames::documentType(frames::DocumentType::Sppd); }

frames::DocumentListSpec countListSpec() {
    frames::DocumentListSpec s = frames::documentListSpec(countType());
    // The label under the document number belongs to the count under the warehouse beside it, so
    // keep the two columns adjacent.
    s.headerColumns = {catalogued("djbh").sized(100).footed(Footer::None, QStringLiteral("记录数")),
                       catalogued("ckmc").titled(QStringLiteral("盘点仓库")).footed(Footer::Count),
                       catalogued("kdrq").titled(QStringLiteral("盘点日期")),
                       catalogued("ze").titled(QStringLiteral("盘点总额")).sized(60),
                       catalogued("sfsh"),
                       catalogued("shrxm").sized(60),
                       catalogued("sfzf"),
                       catalogued("zfrxm").sized(60),
                       catalogued("jbrxm").sized(60),
                       catalogued("czyxm").sized(60)};
    s.headerColumns << catalogued({"czrq", "shrq", "zfrq"}) << catalogued("bz").sized(200);
    s.lineColumns = QList<frames::Column>{catalogued("spbh").counting()} +
                    catalogued({"spmc", "spgg", "spflmc", "spdwmc", "qcsl", "kcsl", "pdsl", "sysl", "dj", "qcje",
                                "kcje", "pdje", "syje", "bz"});
    // The editor descriptor below holds the same six pairs; change both, or list and editor print
    // differently.
    for (const auto& [memo, field] :
         {std::pair{"Memo18", "czyxm"}, std::pair{"Memo22", "djbh"}, std::pair{"Memo15", "kdrq"},
          std::pair{"Memo23", "jbrxm"}, std::pair{"Memo26", "bz"}, std::pair{"Memo14", "ckmc"}})
        s.memos << qMakePair(QString::fromLatin1(memo), QString::fromLatin1(field));
    // The amount of the document is that of the counted quantity, not of the book quantity or the
    // difference.
    s.amountField = QStringLiteral("pdje");
    s.auditCaption = QStringLiteral("审核&S");
    return s;
}

frames::DocumentEditorDescriptor countEditorDescriptor(frames::EditorMode mode) {
    using frames::LineField;
    const frames::DocumentTypeRow& t = countType();
    const bool isNew = mode == frames::EditorMode::New;
    // Unlike the requisition editors, this starts from an empty descriptor, so table names, number
    // code and captions all have to be filled in here.
    frames::DocumentEditorDescriptor d;
    d.className = t.className(isNew ? u"gladd" : u"glupdate");
    d.caption = isNew ? QStringLiteral("添加商品盘点") : QStringLiteral("修改商品盘点");
    d.mode = mode;
    d.listClass = t.className(u"gl");
    d.headerTable = t.headerTable;
    d.lineTable = t.lineTable;
    d.numberCode = t.numberCode;
    d.numberName = t.name;
    d.settingsPrefix = t.settingsPrefix();
    d.dateLabel = t.dateCaption;
    d.header = {frames::HeaderPart::Staff, frames::HeaderPart::Warehouse, frames::HeaderPart::Remarks};
    d.warehouse = {QStringLiteral("盘点仓库"), QStringLiteral("盘点仓库不能为空!"),
                   QStringLiteral("盘点仓库不存在!")};
    // Set after the braces above, which replace the whole struct and would reset the flag.
    d.warehouse.chosen = true;
    d.barcode = false;
    d.importButton = false;
    d.shape = frames::LineShape::Count;
    // The field is taken by value, so the changes touch this editor's copy and not the one passed
    // in.
    const auto shown = [](LineField f, const char* footer = "", Footer sum = Footer::None) {
        f.editable = false;
        f.footerLabel = QString::fromUtf8(footer);
        f.footer = sum;
        return f;
    };
    // The figures that follow from the count show, the counted quantity and the price are typed.
    const auto figure = [](const char* name) {
        LineField f = frames::catalogueFigure(name);
        f.editable = false;
        return f;
    };
    // A copy of the remarks field is widened before it goes into the list below.
    LineField bz = frames::catalogueLine("bz");
    bz.width = 100;
    d.lines = {shown(frames::catalogueLine("spbh"), "记录数", Footer::Count),
               frames::catalogueLine("spmc"),
               frames::catalogueLine("spgg"),
               frames::catalogueLine("spflmc"),
               frames::catalogueLine("spdwmc"),
               figure("kcsl"),
               frames::catalogueFigure("pdsl"),
               frames::catalogueFigure("dj"),
               bz,
               figure("qcsl"),
               figure("sysl"),
               figure("qcje"),
               figure("kcje"),
               figure("pdje"),
               figure("syje"),
               frames::catalogueLine("djbh", false),
               frames::catalogueLine("sptxm", false),
               frames::lineField("spflbh", "商品分类编号")};
    // Index 8 is bz, counting spbh as 0 and dj as 7. A line inserted or removed before it shifts
    // the index and would open another field for typing.
    d.lines[8].editable = true;
    d.pickerCaller = isNew ? 95 : 97;
    d.productLines = frames::LineKind::StockCount;
    d.priceFallback = QStringLiteral("spcbj");
    d.numberPriceColumn = QStringLiteral("spjj");
    d.applyLinesError = QStringLiteral("保存商品盘点记录时出现错误!");
    d.reportFile = t.printLayout();
    for (const auto& [memo, field] :
         {std::pair{"Memo18", "czyxm"}, std::pair{"Memo22", "djbh"}, std::pair{"Memo15", "kdrq"},
          std::pair{"Memo23", "jbrxm"}, std::pair{"Memo26", "bz"}, std::pair{"Memo14", "ckmc"}})
        d.memos << qMakePair(QString::fromLatin1(memo), QString::fromLatin1(field));
    d.newCaption = QStringLiteral("盘仓库&N");
    d.startOnShow = false;
    // Lets a count without lines through to the question in saveEmpty, instead of requiring at
    // least one line.
    d.saveWithoutLines = true;
    return d;
}

frames::EntrySettingsDescriptor countSettingsDescriptor() {
    frames::EntrySettingsDescriptor d;
    d.className = countType().className(u"glsz");
    d.prefix = countType().settingsPrefix();
    d.partner = false;
    d.contact = d.taxRate = d.settlement = false;
    d.priceSources = {frames::PriceKind::Purchase, frames::PriceKind::Retail, frames::PriceKind::Zero};
    // The default has to be one of the price sources offered above.
    d.defaultPrice = frames::PriceKind::Purchase;
    return d;
}

QString countLoadStatement(frames::PriceKind priceKind) {
    // Zero is a plain literal without the table prefix; the other kinds name a column of the
    // product table b, with spjj handed over as the fallback.
    const QString column = priceKind == frames::PriceKind::Zero
                               ? QStringLiteral("0")
                               : QStringLiteral("b.") + frames::priceColumnOf(priceKind, QStringLiteral("spjj"));
    // The product is left joined, so a stock row without a product has a null price; coalesce
    // turns it into 0 and keeps the amounts from becoming null.
    const QString p = QStringLiteral("coalesce(") + column + QStringLiteral(",0)");
    // Used for the proposed count and for every figure derived from it. With a.kcsl = -3 and a
    // price of 10, pdsl is 0, sysl is 0 - (-3) = 3, kcje is -30, pdje is 0 and syje is 30. With
    // a.kcsl = 5, pdsl is 5, and sysl and syje are 0.
    const QString counted = QStringLiteral("(case when a.kcsl<0 then 0 else a.kcsl end)");
    // The warehouse is matched by name, and whoever runs the statement must bind :ckmc. Only fixed
    // text and column names are joined into the string.
    return QStringLiteral("select a.spbh,a.kcsl,a.qcsl,") + counted + QStringLiteral(" as pdsl,") + counted +
           QStringLiteral("-a.kcsl as sysl,'' as bz,'' as djbh,") + p + QStringLiteral(" as dj,a.kcsl*") + p +
           QStringLiteral(" as kcje,") + counted + QStringLiteral("*") + p + QStringLiteral(" as pdje,(") +
           counted + QStringLiteral("-a.kcsl)*") + p + QStringLiteral(" as syje,a.qcsl*") + p +
           QStringLiteral(" as qcje,b.spmc,b.spgg,b.spdwmc,b.sptxm,b.spflbh,b.spflmc "
                          "from ((sp_spkcb as a left join sp_spb as b on a.spbh=b.spbh) "
                          "left join sp_ckb as c on a.ckbh=c.ckbh) where c.ckmc=:ckmc order by a.spbh");
}

CountEditor::CountEditor(frames::EditorMode mode, QWidget* parent)
    : DocumentEditorFrame(countEditorDescriptor(mode), parent) {
    SpeedButton111->hide();
    QWidget* bar = SpeedButton10->parentWidget();
    // The new button goes right behind SpeedButton10, which relies on the bar being laid out by a
    // QHBoxLayout.
    auto* row = qobject_cast<QHBoxLayout*>(bar->layout());
    SpeedButton6 = new QPushButton(QStringLiteral("删除全部&C"), bar);
    SpeedButton6->setObjectName(QStringLiteral("SpeedButton6"));
    SpeedButton6->setFlat(true);
    // Clicking the button leaves the keyboard focus where it was.
    SpeedButton6->setFocusPolicy(Qt::NoFocus);
    SpeedButton6->setAutoDefault(false);
    row->insertWidget(row->indexOf(SpeedButton10) + 1, SpeedButton6);
    // Stays disabled until one of the dataset signals below reports lines.
    SpeedButton6->setEnabled(false);
    connect(SpeedButton6, &QPushButton::clicked, this, &CountEditor::SpeedButton6Click);
    // Posting, deleting and opening can each change whether there are lines, so all three refresh
    // the buttons.
    for (auto signal : {&db::DataSet::afterPost, &db::DataSet::afterDelete, &db::DataSet::afterOpen})
        connect(ClientDataSet1, signal, this, &CountEditor::setLineButtons);
    // Before the save's notice, which would otherwise sit over a live "删除全部&C".
    connect(this, &DocumentEditorFrame::documentSaved, this, &CountEditor::setLineButtons);
}

void CountEditor::setLineButtons() {
    // The buttons need an editable grid as well as lines: a read-only grid keeps them disabled
    // even when it shows rows.
    const bool any = !DBGridEh1->isReadOnly() && ClientDataSet1->active() && !ClientDataSet1->isEmpty();
    SpeedButton6->setEnabled(any);
    SpeedButton10->setEnabled(any);
}

void CountEditor::SpeedButton6Click() {
    // The slot is public and can run without the button, so it tests for lines itself.
    if (!ClientDataSet1->active() || ClientDataSet1->isEmpty()) {
        ui::info(QStringLiteral("没有要删除的数据!"), this);
        return;
    }
    if (!ui::ask(QStringLiteral("真的要删除全部数据吗?"), this)) return;
    // Drops a row still being edited or inserted, so that the deletion starts from the browse
    // state.
    if (ClientDataSet1->state() != db::DataSet::State::Browse) ClientDataSet1->cancel();
    // One by one, so that the modify save deletes each stored line.
    ClientDataSet1->last();
    while (!ClientDataSet1->isEmpty())
        ClientDataSet1->remove();
    // Needed even though afterDelete refreshes the buttons too: if the cancel above dropped the
    // only row, nothing is left to remove and that signal does not come.
    setLineButtons();
}

// True only if the user agrees to save; the warehouse name in the question comes from the header
// as it stands now.
bool CountEditor::saveEmpty() {
    return ui::ask(QStringLiteral("仓库") + headerText(frames::HeaderTarget::Field::Warehouse) +
                       QStringLiteral("中没有任何数据,是否真的要保存?"),
                   this);
}

} // namespace inventory
