/*
 * Drives the new and modify editors of transfers, losses and surpluses from typed input to saved
 * rows, together with the entry settings that prefill them. A test fills in warehouses and lines,
 * calls the handlers of the editor's buttons, and then checks the messages recorded in `rec` and
 * the rows in the database. Pickers open as modal dialogs and are answered by a callback set on
 * `rec` beforehand and removed afterwards. Several tests loop over `kStockTypes` within one
 * database, so settings, documents and logins left by one turn are still there in the next.
 */
#include "transfer_fixture.h"

#include "basedata/sp_sp.h"
#include "frames/entry_settings.h"
#include "frames/line_target.h"
#include "pickers/sp_spkcselect.h"
#include "platform/report/report.h"
#include "support/editor_hand_over.h"
#include "support/hand_over.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

using frames::DocumentEditorFrame;
using frames::EditorMode;

// Adds to the document fixture the ways these tests enter a document and read back its outcome,
// and clears away the pickers they open.
class TransferEditorsTest : public StockDocumentsTest {
protected:
    void TearDown() override {
        // The callbacks capture locals of a test by reference, and those no longer exist here, so
        // the callback goes before anything else.
        rec->onModal({});
        // Both pickers are held in global pointers rather than by a test; deleting a null one does
        // nothing.
        delete sp_spkcselect_frm;
        delete sp_spselect_frm;
        StockDocumentsTest::TearDown();
    }
    // A document of one line of P1 × 2 from 甲仓 (into 乙仓), saved; its number.
    QString enter(DocumentEditorFrame& e, const QString& spbh = QStringLiteral("P1")) {
        setWarehouses(e, QStringLiteral("甲仓"), QStringLiteral("乙仓"));
        addLine(e, spbh);
        // The added line is the last one, so its row is the count less one.
        type(e, e.ClientDataSet1->recordCount() - 1, "sl", QStringLiteral("2"));
        rec->clear();
        // Messages from entering the line were cleared above, so a refused save reports its own
        // reasons.
        EXPECT_TRUE(e.SpeedButton2Click()) << rec->texts().join(QLatin1Char('|')).toStdString();
        // A successful save of a new document puts its number into Edit6; a refused first save
        // leaves the box empty.
        return e.Edit6->text();
    }
    // Reads the row of one number series: the last serial, the name, and the last number given. An
    // empty list means that the series does not exist yet.
    QStringList counter(const QString& dh) {
        db::Query q;
        q.sql().add(QStringLiteral("select lsh,mc,zhdh from sp_lsh where dh=:d"));
        q.paramByName(QStringLiteral("d")).setValue(dh);
        q.open();
        if (q.isEmpty()) return {};
        return {q.fieldByName("lsh").asString(), q.fieldByName("mc").asString(), q.fieldByName("zhdh").asString()};
    }
    // Leaves the cursor at the end of the query; a test that wants a certain row afterwards moves
    // to it first.
    static QStringList column(db::Query* q, const char* field) {
        QStringList out;
        for (q->first(); !q->eof(); q->next())
            out << q->fieldByName(field).asString();
        return out;
    }
};

// ---- numbers --------------------------------------------------------------------------

TEST_F(TransferEditorsTest, NumbersRunThroughTheMonthAndRestartWithTheNext) {
    // The series stands at 17 with a number from February 2025. The first document of March gets
    // 0001, so the old serial counts no further.
    run(QStringLiteral("insert into sp_lsh (dh,lsh,mc,zhdh) values ('KB','17','商品调拨','KB2502280017')"), {});
    DocumentEditorFrame* e = editor(DocumentType::Spdb, EditorMode::New);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(enter(*e), QStringLiteral("KB2503010001"));
    e->SpeedButton1Click();
    EXPECT_EQ(enter(*e), QStringLiteral("KB2503010002"));
    // Moves to the next day within the same month. The date part changes, but the serial goes on
    // to 0003.
    e->setNumberDate(QDate(2025, 3, 2));
    e->SpeedButton1Click();
    EXPECT_EQ(enter(*e), QStringLiteral("KB2503020003"));
    // The stored serial is replaced, from 17 to 3, and the name stays.
    EXPECT_EQ(counter(QStringLiteral("KB")), (QStringList{"3", "商品调拨", "KB2503020003"}));
    EXPECT_EQ(
        scalar(QStringLiteral("select ckckbh||rkckbh||ckckmc||rkckmc from sp_spdbb where djbh='KB2503020003'")),
        QStringLiteral("AB甲仓乙仓"));

    // The first loss makes its own series.
    DocumentEditorFrame* loss = editor(DocumentType::Spbs, EditorMode::New);
    // No row for KS exists before this save, which creates it with serial 1.
    EXPECT_EQ(enter(*loss), QStringLiteral("KS2503010001"));
    EXPECT_EQ(counter(QStringLiteral("KS")), (QStringList{"1", "商品报损", "KS2503010001"}));
    // The amount is 2 at 2.5. The format %g writes it as 5 without decimals, which keeps the
    // joined text predictable.
    EXPECT_EQ(scalar(QStringLiteral("select ckbh||ckmc||sfsh||sfzf||printf('%g',ze) from sp_spbsb")),
              QStringLiteral("A甲仓NN5"));
    // Saving moves no stock; the saved document prints from the editor with the list's memos.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from sp_spkcb")), QStringLiteral("0"));
    // The transfer editor still holds its third document, although a loss was saved in another
    // editor since.
    ASSERT_TRUE(e->preparePrint());
    EXPECT_EQ(e->frReport1->findObject(QStringLiteral("Memo22"))->text, QStringLiteral("KB2503020003"));
    EXPECT_EQ(e->frReport1->findObject(QStringLiteral("Memo14"))->text, QStringLiteral("甲仓"));
    EXPECT_EQ(e->frReport1->findObject(QStringLiteral("Memo24"))->text, QStringLiteral("乙仓"));
    EXPECT_EQ(e->frReport1->findObject(QStringLiteral("Memo88"))->text, AmountToCapitals(5));
    ASSERT_TRUE(loss->preparePrint());
    // A loss prints its warehouse in a memo of its own; the transfer uses Memo14 and Memo24 for
    // its two.
    EXPECT_EQ(loss->frReport1->findObject(QStringLiteral("Memo450"))->text, QStringLiteral("甲仓"));
}

TEST_F(TransferEditorsTest, ATakenNumberIsSkippedAndAFailedSaveTakesNone) {
    // Puts a document into the table under the number that a new series would give first. There is
    // no series row for it, so the save has to notice the number among the documents.
    header(DocumentType::Spby, QStringLiteral("KY2503010001"));
    DocumentEditorFrame* e = editor(DocumentType::Spby, EditorMode::New);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(enter(*e), QStringLiteral("KY2503010002"));
    // From here on each insert of a surplus line fails, so a save breaks off in the middle.
    run(QStringLiteral(
            "create trigger no_line before insert on sp_spbyjlb begin select raise(abort,'refused'); end"),
        {});
    e->SpeedButton1Click();
    setWarehouses(*e, QStringLiteral("甲仓"));
    addLine(*e, QStringLiteral("P2"));
    type(*e, 0, "sl", QStringLiteral("1"));
    rec->clear();
    EXPECT_FALSE(e->SpeedButton2Click());
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("保存商品编号P2时出现错误!")});
    // The serial is still 2, that of the document saved before. The two headers counted next are
    // the one inserted by hand and that one, so the failed save left neither a number nor a
    // header.
    EXPECT_EQ(counter(QStringLiteral("KY")), (QStringList{"2", "商品报溢", "KY2503010002"}));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from sp_spbyb")), QStringLiteral("2"));
    // The save can be tried again after the failure.
    EXPECT_TRUE(e->SpeedButton2->isEnabled());
}

// ---- refused saves ---------------------------------------------------------------------

TEST_F(TransferEditorsTest, RefusedSavesShowTheirMessageAndWriteNothing) {
    // Each case breaks a single rule, which is why exactly one message is expected.
    struct Case {
        DocumentType type;
        // `in` concerns transfers and is empty for the others. An empty `handler` is accepted
        // because no setting requires one here; R9 is a stopped person and R7 an unknown one.
        const char *out, *in, *handler, *sl, *message;
    } cases[] = {
        {DocumentType::Spdb, "", "乙仓", "", "1", "出库仓库不能为空!"},
        {DocumentType::Spdb, "丁仓", "乙仓", "", "1", "出库仓库不存在!"},
        {DocumentType::Spdb, "甲仓", "", "", "1", "入库仓库不能为空!"},
        {DocumentType::Spdb, "甲仓", "丁仓", "", "1", "入库仓库不存在!"},
        {DocumentType::Spdb, "甲仓", "甲仓", "", "1", "入库仓库与出库仓库不能为相同的仓库!"},
        {DocumentType::Spdb, "甲仓", "乙仓", "", "0", "商品编号P1的数量要大于0!"},
        {DocumentType::Spdb, "甲仓", "乙仓", "R9", "1", "这个人员信息已经被停用,不能再用!"},
        {DocumentType::Spbs, "", "", "", "1", "出库仓库不能为空!"},
        {DocumentType::Spbs, "丁仓", "", "", "1", "出库仓库不存在!"},
        {DocumentType::Spbs, "甲仓", "", "", "0", "商品编号P1的数量要大于0!"},
        {DocumentType::Spbs, "甲仓", "", "R7", "1", "人员信息中没有这个人员编号!"},
        {DocumentType::Spby, "", "", "", "1", "入库仓库不能为空!"},
        {DocumentType::Spby, "丁仓", "", "", "1", "入库仓库不存在!"},
        {DocumentType::Spby, "甲仓", "", "", "0", "商品编号P1的数量要大于0!"},
        {DocumentType::Spby, "甲仓", "", "R9", "1", "这个人员信息已经被停用,不能再用!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        DocumentEditorFrame* e = editor(c.type, EditorMode::New);
        ASSERT_NE(e, nullptr);
        setWarehouses(*e, QString::fromUtf8(c.out), QString::fromUtf8(c.in));
        e->Edit1->setText(QString::fromLatin1(c.handler));
        addLine(*e, QStringLiteral("P1"));
        type(*e, 0, "sl", QString::fromLatin1(c.sl));
        // Drops what entering the line may have reported, so the list compared below belongs to
        // the save.
        rec->clear();
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->texts(), QStringList{QString::fromUtf8(c.message)});
        // A refused save must take no number, write no header and show no number. The cases share
        // one database, so a row written by one would fail the later ones too.
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from sp_lsh")), QStringLiteral("0"));
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from %1").arg(rowOf(c.type).headerTable)),
                  QStringLiteral("0"));
        EXPECT_TRUE(e->Edit6->text().isEmpty());
    }
}

TEST_F(TransferEditorsTest, ARequiredHandlerIsAskedForBeforeTheLines) {
    for (DocumentType t : kStockTypes) {
        // bt 'Y' makes the handler required and the empty sz gives no default, so the box stays
        // blank.
        run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values (:a,'经办人','Y','')"),
            {rowOf(t).settingsPrefix() + QStringLiteral("jbr")});
        DocumentEditorFrame* e = editor(t, EditorMode::New);
        EXPECT_TRUE(e->isRequired(e->Label6));
        setWarehouses(*e, QStringLiteral("甲仓"), QStringLiteral("乙仓"));
        // No quantity is typed for this line, yet the missing handler is the one thing the save
        // reports.
        addLine(*e, QStringLiteral("P1"));
        rec->clear();
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("经办人编号不能为空!")});
    }
}

// ---- lines -----------------------------------------------------------------------------

TEST_F(TransferEditorsTest, AChangedQuantityOrPriceSetsTheAmountAndATypedAmountStays) {
    for (DocumentType t : kStockTypes) {
        SCOPED_TRACE(rowOf(t).code.toStdString());
        DocumentEditorFrame* e = editor(t, EditorMode::New);
        addLine(*e, QStringLiteral("P1"));
        ASSERT_EQ(e->ClientDataSet1->recordCount(), 1);
        EXPECT_DOUBLE_EQ(cell(*e, 0, "dj"), 2.5); // the purchase price without a settings row
        EXPECT_EQ(e->ClientDataSet1->value(0, e->ClientDataSet1->fieldIndex("sptxm")).toString(),
                  QStringLiteral("690001"));
        // The price is set first and the quantity then changed twice: 1.5 × 3 = 4.5 shows that the
        // amount follows the latest quantity.
        type(*e, 0, "dj", QStringLiteral("1.5"));
        type(*e, 0, "sl", QStringLiteral("2"));
        type(*e, 0, "sl", QStringLiteral("3"));
        EXPECT_DOUBLE_EQ(cell(*e, 0, "je"), 4.5);
        type(*e, 0, "je", QStringLiteral("5"));
        // The typed amount stands, although price times quantity is still 4.5.
        EXPECT_DOUBLE_EQ(cell(*e, 0, "je"), 5);
        rec->clear();
        type(*e, 0, "sl", QStringLiteral("-1"));
        EXPECT_EQ(rec->lastText(), QStringLiteral("必须为不能小于零的小数类型的数量!"));
        // Gives up the pending edit of the refused value, and the cell returns to 3.
        e->ClientDataSet1->cancel();
        EXPECT_DOUBLE_EQ(cell(*e, 0, "sl"), 3);
    }
}

TEST_F(TransferEditorsTest, ThePriceKindOfTheSettingsPricesNewLines) {
    struct Case {
        const char* kind;
        // Price expected for P1. Kind 9 gives the same 2.5 as kind 2, which is also the price
        // without any setting; kind 7 starts the line at 0.
        double dj;
    } cases[] = {{"1", 1}, {"2", 2.5}, {"6", 6}, {"7", 0}, {"9", 2.5}};
    for (DocumentType t : kStockTypes) {
        for (const Case& c : cases) {
            SCOPED_TRACE(rowOf(t).code.toStdString() + c.kind);
            // Removes the row of the turn before, so a single price kind is in force.
            run(QStringLiteral("delete from sp_kdszb"), {});
            run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values (:a,'单价','N',:b)"),
                {rowOf(t).settingsPrefix() + QStringLiteral("dj"), QString::fromLatin1(c.kind)});
            DocumentEditorFrame* e = editor(t, EditorMode::New);
            addLine(*e, QStringLiteral("P1"));
            EXPECT_DOUBLE_EQ(cell(*e, 0, "dj"), c.dj);
        }
    }
}

// The modify editors read only whether a handler is required and the price kind: the document
// keeps its own handler and warehouses.
TEST_F(TransferEditorsTest, ModifyEditorsTakeTheRequiredHandlerAndThePriceKindOnly) {
    for (DocumentType t : kStockTypes) {
        SCOPED_TRACE(rowOf(t).code.toStdString());
        const QString p = rowOf(t).settingsPrefix();
        run(QStringLiteral("delete from sp_kdszb"), {});
        // Fills in all three warehouse keys, although no type uses them all, so the same insert
        // serves each type. 丙仓 differs from the warehouses of the document, so a setting wrongly
        // taken over would be visible.
        run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values (:a,'经办人','Y','R1'),(:b,'单价','N','7'),"
                           "(:c,'仓库','N','丙仓'),(:d,'仓库','N','丙仓'),(:e,'仓库','N','丙仓')"),
            {p + QStringLiteral("jbr"), p + QStringLiteral("dj"), p + QStringLiteral("ckmc"),
             p + QStringLiteral("ckck"), p + QStringLiteral("rkck")});
        const QString djbh = rowOf(t).numberCode + QStringLiteral("4");
        header(t, djbh);
        DocumentEditorFrame* e = editor(t, EditorMode::Modify, djbh);
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->isRequired(e->Label6));
        // The default handler R1 is not put into a document that was saved without one.
        EXPECT_TRUE(e->Edit1->text().isEmpty());
        // A transfer has ComboBox1 and ComboBox2, a loss or surplus ComboBox120; the boxes an
        // editor lacks are null pointers.
        EXPECT_EQ((e->ComboBox1 ? e->ComboBox1 : e->ComboBox120)->currentText(), QStringLiteral("甲仓"));
        if (e->ComboBox2) {
            EXPECT_EQ(e->ComboBox2->currentText(), QStringLiteral("乙仓"));
        }
        addLine(*e, QStringLiteral("P1"));
        // Kind 7 prices the added line at 0. Without the setting P1 would come at 2.5, so this one
        // setting is read.
        EXPECT_DOUBLE_EQ(cell(*e, 0, "dj"), 0);
    }
}

TEST_F(TransferEditorsTest, ProductsComeByNumberOrBarCodeAndAskBeforeADuplicate) {
    // The name the duplicate question gives, and the bar-code caller code of the new editor.
    const QMap<DocumentType, std::pair<const char*, int>> told = {{DocumentType::Spdb, {"商品调拨", 76}},
                                                                  {DocumentType::Spbs, {"商品报损", 80}},
                                                                  {DocumentType::Spby, {"商品报溢", 84}}};
    for (DocumentType t : kStockTypes) {
        SCOPED_TRACE(rowOf(t).code.toStdString());
        DocumentEditorFrame* e = editor(t, EditorMode::New);
        // P9 is refused and leaves no line; the count of 1 further down includes P1 alone.
        addLine(*e, QStringLiteral("P9"));
        EXPECT_EQ(rec->lastText(), QStringLiteral("此商品信息已停用!"));
        addLine(*e, QStringLiteral("P1"));
        rec->answerNo();
        // Typed in lower case, the number still counts as the P1 already entered. The prepared No
        // keeps the line out.
        addLine(*e, QStringLiteral("p1"));
        EXPECT_EQ(rec->lastText(),
                  QString::fromUtf8(told[t].first) + QStringLiteral("中已经添加了这个商品编号,是否还要添加?"));
        EXPECT_EQ(e->ClientDataSet1->recordCount(), 1);
        // The number box is emptied, so the bar-code fragment alone decides. "8000" fits one
        // product, P2, which is added without a picker.
        e->Edit5->clear();
        e->Edit7->setText(QStringLiteral("8000"));
        e->SpeedButton7Click();
        ASSERT_EQ(e->ClientDataSet1->recordCount(), 2);
        EXPECT_EQ(e->ClientDataSet1->value(1, e->ClientDataSet1->fieldIndex("spbh")).toString(),
                  QStringLiteral("P2"));
        // Several matches open the product picker on just those, under the bar-code code.
        QStringList listed;
        int code = 0;
        // Answers the picker the editor opens: notes its caller code and rows, then chooses one. A
        // dialog of another class is turned down.
        rec->onModal([&](QDialog* d) {
            auto* p = qobject_cast<Tsp_spselect_frm*>(d);
            EXPECT_NE(p, nullptr);
            if (!p) return int(QDialog::Rejected);
            code = handedCode(d);
            listed = column(p->browser->ADOQuery1, "spbh");
            // Reading the column moved the cursor; the last row is P3, which is not in the
            // document yet and so raises no question.
            p->browser->ADOQuery1->last();
            p->browser->SpeedButton10->click();
            return int(QDialog::Accepted);
        });
        e->Edit7->setText(QStringLiteral("6900"));
        e->SpeedButton7Click();
        rec->onModal({});
        EXPECT_EQ(listed, (QStringList{"P1", "P3"}));
        // The code tells the picker which editor its line belongs to; the bar-code search has
        // another code in each type.
        EXPECT_EQ(code, told[t].second);
        ASSERT_EQ(e->ClientDataSet1->recordCount(), 3);
        EXPECT_EQ(e->ClientDataSet1->value(2, e->ClientDataSet1->fieldIndex("spbh")).toString(),
                  QStringLiteral("P3"));
        // "导入&R" is there and does nothing.
        ASSERT_NE(e->SpeedButton34, nullptr);
        rec->clear();
        e->SpeedButton34->click();
        EXPECT_TRUE(rec->texts().isEmpty());
        EXPECT_EQ(e->ClientDataSet1->recordCount(), 3);
    }
}

// Each caller code of the pickers puts its line into its own editor.
TEST_F(TransferEditorsTest, EachCallerCodeAppendsIntoItsOwnEditor) {
    // The codes are fixed pairings of a picker call with one editor class. Product and bar-code
    // codes share the Product channel, stock codes have a channel of their own.
    struct Case {
        DocumentType type;
        EditorMode mode;
        int product, barcode, stock;
        const char* editor;
    } cases[] = {
        {DocumentType::Spdb, EditorMode::New, 75, 76, 3, "Tsp_spdbgladd_frm"},
        {DocumentType::Spdb, EditorMode::Modify, 77, 78, 4, "Tsp_spdbglupdate_frm"},
        {DocumentType::Spbs, EditorMode::New, 79, 80, 5, "Tsp_spbsgladd_frm"},
        {DocumentType::Spbs, EditorMode::Modify, 81, 82, 6, "Tsp_spbsglupdate_frm"},
        {DocumentType::Spby, EditorMode::New, 83, 84, 7, "Tsp_spbygladd_frm"},
        {DocumentType::Spby, EditorMode::Modify, 85, 86, 8, "Tsp_spbyglupdate_frm"},
    };
    for (DocumentType t : kStockTypes)
        header(t, rowOf(t).numberCode + QStringLiteral("1"));
    // A row as a picker hands it over. With no price setting the purchase price `spjj` becomes the
    // price of the line.
    const QVariantMap row{{"spbh", "P2"}, {"spmc", "螺母"}, {"sptxm", "780002"}, {"spdwmc", "个"}, {"spjj", 4.0}};
    for (const Case& c : cases) {
        DocumentEditorFrame* e = editor(c.type, c.mode, rowOf(c.type).numberCode + QStringLiteral("1"));
        ASSERT_NE(e, nullptr);
        for (const auto& [channel, code] : {std::pair{frames::PickerChannel::Product, c.product},
                                            std::pair{frames::PickerChannel::Product, c.barcode},
                                            std::pair{frames::PickerChannel::Stock, c.stock}}) {
            SCOPED_TRACE(code);
            const frames::HandOver handOver = statedHandOver(e, channel, code);
            // Fatal, because route() is read from the hand-over on the next line.
            ASSERT_TRUE(handOver.isSet());
            const frames::LineRoute* route = &handOver.route();
            EXPECT_EQ(route->editorClass, QString::fromLatin1(c.editor));
            // The hand-over has to point at this very editor, not merely name its class.
            EXPECT_EQ(handOver.lines(), static_cast<frames::LineTarget*>(e));
            // All three codes add P2. An emptied table makes the count of 1 belong to the present
            // code and avoids the question about a duplicate.
            e->ClientDataSet1->emptyDataSet();
            EXPECT_EQ(frames::addProductLine(*route, *e, row, e), frames::LineOutcome::Added);
            ASSERT_EQ(e->ClientDataSet1->recordCount(), 1);
            EXPECT_DOUBLE_EQ(cell(*e, 0, "dj"), 4);
            EXPECT_EQ(e->ClientDataSet1->value(0, e->ClientDataSet1->fieldIndex("sptxm")).toString(),
                      QStringLiteral("780002"));
        }
        delete e;
    }
}

// "商品库存信息" lists the stock the goods leave: the transfer's out-warehouse.
TEST_F(TransferEditorsTest, TheStockPickerListsTheOutWarehouse) {
    // P1 lies in 甲仓 and P2 in 乙仓, the receiving warehouse. A picker that took the wrong box, or
    // neither, would list P2.
    run(QStringLiteral("insert into sp_spkcb (spbh,ckbh,kcsl,qcsl,rksl,cksl) values ('P1','A',5,0,5,0),"
                       "('P2','B',7,0,7,0)"),
        {});
    DocumentEditorFrame* e = editor(DocumentType::Spdb, EditorMode::New);
    setWarehouses(*e, QStringLiteral("甲仓"), QStringLiteral("乙仓"));
    QStringList listed;
    int code = 0;
    rec->onModal([&](QDialog* d) {
        auto* p = qobject_cast<Tsp_spkcselect_frm*>(d);
        EXPECT_NE(p, nullptr);
        if (!p) return int(QDialog::Rejected);
        code = handedCode(d);
        p->show();
        listed = column(p->ADOQuery2, "spbh");
        // Hands the line over at once. It stays in the document although the dialog then ends as
        // rejected.
        p->SpeedButton6->click();
        return int(QDialog::Rejected);
    });
    e->findChild<QAction*>(QStringLiteral("N1"))->trigger();
    rec->onModal({});
    EXPECT_EQ(code, 3);
    EXPECT_EQ(listed, QStringList{QStringLiteral("P1")});
    ASSERT_EQ(e->ClientDataSet1->recordCount(), 1);
    EXPECT_EQ(e->ClientDataSet1->value(0, e->ClientDataSet1->fieldIndex("spbh")).toString(), QStringLiteral("P1"));
}

// ---- modify ----------------------------------------------------------------------------

TEST_F(TransferEditorsTest, ModifyKeepsTheIdsOfUntouchedLinesAndTakesTheModifier) {
    for (DocumentType t : kStockTypes) {
        SCOPED_TRACE(rowOf(t).code.toStdString());
        const QString djbh = rowOf(t).numberCode + QStringLiteral("2503010005");
        header(t, djbh);
        for (const char* spbh : {"P1", "P2", "P3"})
            line(t, djbh, QString::fromLatin1(spbh), 1);
        // Gives one text of product and id pairs in the order of the ids, such as "P1=1 P2=2
        // P3=3", so the lines before and after the save can be compared one by one.
        const QString ids = QStringLiteral("select group_concat(spbh||'='||id,' ') from (select * from %1 "
                                           "where djbh=:a order by id)")
                                .arg(rowOf(t).lineTable);
        const QString before = scalar(ids, {djbh});
        // A second user makes the change, so the header must show who modified it and not who
        // entered it.
        login(QStringLiteral("00002"), QStringLiteral("赵六"), QString());
        list(t, djbh);
        // No number is passed; the editor takes the document that is current in the list.
        DocumentEditorFrame* e = editor(t, EditorMode::Modify);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Edit6->text(), djbh);
        EXPECT_EQ(e->ClientDataSet1->recordCount(), 3);
        EXPECT_TRUE(e->SpeedButton2->isEnabled());
        // Selects P2, the middle line. SpeedButton10Click deletes it after the Yes, and P2 is then
        // entered again as the last line.
        e->ClientDataSet1->moveTo(1);
        rec->answerYes();
        e->SpeedButton10Click();
        addLine(*e, QStringLiteral("P2"));
        type(*e, 2, "sl", QStringLiteral("4"));
        rec->clear();
        ASSERT_TRUE(e->SpeedButton2Click()) << rec->texts().join(QLatin1Char('|')).toStdString();
        const QStringList was = before.split(QLatin1Char(' '));
        const QStringList now = scalar(ids, {djbh}).split(QLatin1Char(' '));
        ASSERT_EQ(now.size(), 3);
        EXPECT_EQ(now[0], was[0]);
        // P3 moves up to second place with its old id. The P2 entered again gets a new id, even
        // though the product was in the document before.
        EXPECT_EQ(now[1], was[2]);
        EXPECT_NE(now[2], was[1]);
        EXPECT_TRUE(now[2].startsWith(QStringLiteral("P2=")));
        EXPECT_EQ(scalar(QStringLiteral("select czybh||czyxm||sfsh||sfzf||printf('%g',ze) from %1 where djbh=:a")
                             .arg(rowOf(t).headerTable),
                         {djbh}),
                  QStringLiteral("00002赵六NN20"));
        // Saving a modified document draws no number; the table of series is still empty.
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from sp_lsh")), QStringLiteral("0"));
        // Restores the first login, because the next type enters its document at the top of the
        // loop.
        login(QStringLiteral("00000"), QStringLiteral("管理员"), QString());
    }
}

TEST_F(TransferEditorsTest, ADocumentApprovedMeanwhileIsNotModified) {
    for (DocumentType t : kStockTypes) {
        SCOPED_TRACE(rowOf(t).code.toStdString());
        const QString djbh = rowOf(t).numberCode + QStringLiteral("7");
        header(t, djbh);
        line(t, djbh, QStringLiteral("P1"), 1);
        DocumentEditorFrame* e = editor(t, EditorMode::Modify, djbh);
        addLine(*e, QStringLiteral("P2"));
        type(*e, 1, "sl", QStringLiteral("2"));
        // Approves the document in the table while the editor is open. The flag the editor loaded
        // is out of date now, so the save has to look at the database again.
        run(QStringLiteral("update %1 set sfsh='Y' where djbh=:a").arg(rowOf(t).headerTable), {djbh});
        rec->clear();
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("审核过的单据不能修改!")});
        // P2 was not written, the line from before is still there, and the approval is untouched.
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from %1").arg(rowOf(t).lineTable)), QStringLiteral("1"));
        EXPECT_EQ(flags(t, djbh), QStringLiteral("YN"));
    }
}

// The loss list opens its modify editor, which has no partner and finds products by bar-code fragments.
TEST_F(TransferEditorsTest, TheLossModifyEditorFindsBarCodeFragmentsAnywhere) {
    header(DocumentType::Spbs, QStringLiteral("KS1"));
    line(DocumentType::Spbs, QStringLiteral("KS1"), QStringLiteral("P2"), 1);
    frames::DocumentListFrame* l = list(DocumentType::Spbs, QStringLiteral("KS1"));
    ASSERT_NE(l, nullptr);
    QString opened;
    // Starts as true, so the check below fails if the dialog never opens.
    bool partnerBox = true;
    rec->onModal([&](QDialog* d) {
        opened = d->windowTitle();
        partnerBox = d->findChild<QLineEdit*>(QStringLiteral("Edit3")) != nullptr;
        return int(QDialog::Rejected);
    });
    // The callback reads the title and looks for the partner box, then rejects the dialog, so the
    // document stays as it was.
    l->SpeedButton3Click();
    rec->onModal({});
    EXPECT_EQ(opened, QStringLiteral("修改商品报损"));
    EXPECT_FALSE(partnerBox);

    DocumentEditorFrame* e = editor(DocumentType::Spbs, EditorMode::Modify, QStringLiteral("KS1"));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->ComboBox120->currentText(), QStringLiteral("甲仓"));
    EXPECT_EQ(e->Label120->text(), QStringLiteral("出库仓库"));
    // The start, the end and the middle of a bar code.
    for (const char* fragment : {"9990", "0003", "8000"}) {
        SCOPED_TRACE(fragment);
        e->Edit7->setText(QString::fromLatin1(fragment));
        // Yes is prepared for the duplicate question: the saved document already contains P2,
        // which the last fragment finds again.
        rec->answerYes();
        e->SpeedButton7Click();
    }
    QStringList added;
    for (int r = 0; r < e->ClientDataSet1->recordCount(); ++r)
        added << e->ClientDataSet1->value(r, e->ClientDataSet1->fieldIndex("spbh")).toString();
    EXPECT_EQ(added, (QStringList{"P2", "P3", "P2"})); // P9 is stopped; P2 asked and taken again
    rec->clear();
    e->Edit7->setText(QStringLiteral("nothing"));
    e->SpeedButton7Click();
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("没有这个条形码的商品信息!")});
    int code = 0;
    QStringList listed;
    rec->onModal([&](QDialog* d) {
        auto* p = qobject_cast<Tsp_spselect_frm*>(d);
        if (!p) return int(QDialog::Rejected);
        code = handedCode(d);
        listed = column(p->browser->ADOQuery1, "spbh");
        // Chooses P1, the first of the two matches and not yet in the document.
        p->browser->ADOQuery1->first();
        p->browser->SpeedButton10->click();
        return int(QDialog::Accepted);
    });
    e->Edit7->setText(QStringLiteral("6900"));
    e->SpeedButton7Click();
    rec->onModal({});
    EXPECT_EQ(code, 82);
    EXPECT_EQ(listed, (QStringList{"P1", "P3"}));
    // A line typed by number keeps its bar code in the table.
    for (int r = 0; r < e->ClientDataSet1->recordCount(); ++r)
        type(*e, r, "sl", QStringLiteral("1"));
    rec->clear();
    ASSERT_TRUE(e->SpeedButton2Click()) << rec->texts().join(QLatin1Char('|')).toStdString();
    // In order of the ids: the saved P2, then P3, P2 and P1 as added. The first P2 keeps the bar
    // code 69P2 stored on its line, while the second takes 780002 from the product.
    EXPECT_EQ(
        scalar(QStringLiteral("select group_concat(sptxm,' ') from (select sptxm from sp_spbsjlb order by id)")),
        QStringLiteral("69P2 690003 780002 690001"));
}

// ---- entry settings --------------------------------------------------------------------

TEST_F(TransferEditorsTest, SettingsKeepTheirRowsAndTheEditorsStartWithThem) {
    // One stock row of 5, compared again at the very end to show that settings move no stock.
    run(QStringLiteral("insert into sp_spkcb (spbh,ckbh,kcsl,qcsl,rksl,cksl) values ('P1','A',5,0,5,0)"), {});
    struct Case {
        DocumentType type;
        // Expected rows as key, name, bt and sz, sorted by key and joined by "|"; a missing bt
        // reads as "-".
        const char* rows;
        const char* unknown; // the refusal of a warehouse name not in the list
    } cases[] = {
        {DocumentType::Spdb,
         "spdbgl_ckck 出库仓库 - 甲仓|spdbgl_dj 单价 N 7|spdbgl_jbr 经办人 Y R1|"
         "spdbgl_rkck 入库仓库 - 乙仓",
         "没有这个出库仓库,请从下拉框中选择!"},
        {DocumentType::Spbs, "spbsgl_ckmc 出库仓库 - 甲仓|spbsgl_dj 单价 N 7|spbsgl_jbr 经办人 Y R1",
         "没有这个出库仓库,请从下拉框中选择!"},
        {DocumentType::Spby, "spbygl_ckmc 入库仓库 - 甲仓|spbygl_dj 单价 N 7|spbygl_jbr 经办人 Y R1",
         "没有这个入库仓库,请从下拉框中选择!"},
    };
    // The warehouse rows get no bt ("-"): the dialogs leave it as it is.
    const QString rowsSql = QStringLiteral(
        "select group_concat(gjz||' '||mc||' '||coalesce(bt,'-')||' '||sz,'|') from "
        "(select * from sp_kdszb where gjz like :a order by gjz)");
    for (const Case& c : cases) {
        const frames::DocumentTypeRow& row = rowOf(c.type);
        SCOPED_TRACE(row.code.toStdString());
        auto* d = open<frames::EntrySettingsFrame>(row.className(u"glsz"));
        ASSERT_NE(d, nullptr);
        d->show();
        EXPECT_EQ(d->Edit3, nullptr); // no partner
        // Without settings the second button is on, which is price kind 2. Button positions count
        // from 0, so a kind is stored as the position plus one.
        EXPECT_TRUE(d->priceButtons.at(1)->isChecked());
        d->CheckBox1->setChecked(true);
        d->Edit1->setText(QStringLiteral("R1"));
        QComboBox* out = c.type == DocumentType::Spdb ? d->ComboBox1 : d->ComboBox120;
        ASSERT_NE(out, nullptr);
        // An unknown name, also one a trailing blank away from a listed one.
        for (const QString& typed : {QStringLiteral("丁仓"), QStringLiteral("甲仓 ")}) {
            out->setEditText(typed);
            rec->clear();
            d->SpeedButton1Click();
            EXPECT_EQ(rec->texts(), QStringList{QString::fromUtf8(c.unknown)});
        }
        out->setEditText(QStringLiteral("甲仓"));
        // Just a transfer has a second warehouse box, and the same warehouse in both is refused
        // even though each name is valid.
        if (c.type == DocumentType::Spdb) {
            d->InWarehouseBox->setEditText(QStringLiteral("甲仓"));
            rec->clear();
            d->SpeedButton1Click();
            EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("入库仓库与出库仓库不能为相同的仓库!")});
            d->InWarehouseBox->setEditText(QStringLiteral("乙仓"));
        }
        // The refusals above stored nothing. Joining no rows gives null, which is read as an empty
        // text.
        EXPECT_EQ(scalar(rowsSql, {row.settingsPrefix() + QStringLiteral("%")}), QString());
        // Position 6 is kind 7, the 7 in the expected rows, under which a new line starts at price
        // 0.
        d->priceButtons.at(6)->setChecked(true);
        rec->clear();
        d->SpeedButton1Click();
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("数据保存成功!")});
        EXPECT_EQ(scalar(rowsSql, {row.settingsPrefix() + QStringLiteral("%")}), QString::fromUtf8(c.rows));

        // A new document starts from them.
        DocumentEditorFrame* e = editor(c.type, EditorMode::New);
        EXPECT_EQ(e->Edit1->text(), QStringLiteral("R1"));
        // The settings hold the number R1 alone; the editor fills in the name that goes with it.
        EXPECT_EQ(e->Edit2->text(), QStringLiteral("张三"));
        EXPECT_TRUE(e->isRequired(e->Label6));
        if (e->ComboBox1) {
            EXPECT_EQ(e->ComboBox1->currentText(), QStringLiteral("甲仓"));
            EXPECT_EQ(e->ComboBox2->currentText(), QStringLiteral("乙仓"));
        } else {
            EXPECT_EQ(e->ComboBox120->currentText(), QStringLiteral("甲仓"));
        }
        addLine(*e, QStringLiteral("P1"));
        EXPECT_DOUBLE_EQ(cell(*e, 0, "dj"), 0);

        // A second save edits the same rows.
        auto* again = open<frames::EntrySettingsFrame>(row.className(u"glsz"));
        again->show();
        // The dialog opens with what was stored, so changing one box and saving keeps the rest.
        EXPECT_TRUE(again->CheckBox1->isChecked());
        EXPECT_TRUE(again->priceButtons.at(6)->isChecked());
        again->CheckBox1->setChecked(false);
        rec->clear();
        again->SpeedButton1Click();
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("数据保存成功!")});
        // Unticking turns bt from Y to N and leaves R1 and the other rows alone. The same number
        // of rows shows that the save updated them and added none.
        EXPECT_EQ(scalar(rowsSql, {row.settingsPrefix() + QStringLiteral("%")}),
                  QString::fromUtf8(c.rows).replace(QStringLiteral("Y R1"), QStringLiteral("N R1")));
    }
    // Four rows for transfers and three each for losses and surpluses, even after two saves of
    // each.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from sp_kdszb")), QStringLiteral("10"));
    // A warehouse typed in another letter case is taken, and stored as typed.
    run(QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('D','Main')"), {});
    for (DocumentType t : kStockTypes) {
        auto* d = open<frames::EntrySettingsFrame>(rowOf(t).className(u"glsz"));
        d->show();
        (t == DocumentType::Spdb ? d->ComboBox1 : d->ComboBox120)->setEditText(QStringLiteral("MAIN"));
        rec->clear();
        d->SpeedButton1Click();
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("数据保存成功!")});
        EXPECT_EQ(scalar(QStringLiteral("select sz from sp_kdszb where gjz=:a"),
                         {rowOf(t).settingsPrefix() +
                          (t == DocumentType::Spdb ? QStringLiteral("ckck") : QStringLiteral("ckmc"))}),
                  QStringLiteral("MAIN"));
    }
    // Row count and quantity joined: 1 row and 5 pieces give "15", the same as at the start.
    EXPECT_EQ(scalar(QStringLiteral("select count(*)||printf('%g',kcsl) from sp_spkcb")), QStringLiteral("15"));
}

} // namespace
