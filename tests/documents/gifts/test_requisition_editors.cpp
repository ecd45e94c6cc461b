/*
 * Runs the add and modify editors of requisitions and their returns against the database, with one
 * set of checks fed from kMembers. The editor() helper opens a new document when given no number
 * and an existing one otherwise; lines arrive through addLine() or pick(), type() edits their
 * cells, and SpeedButton2Click() saves. The tests then read the tables back with rows() and the
 * messages from rec. Both types share one database within a test, so passes that save documents or
 * settings clean up before the next type starts.
 */
#include "gift_editor_fixture.h"
#include "support/editor_hand_over.h"

#include "frames/document_editor.h"
#include "frames/line_target.h"
#include "platform/db/memtable.h"
#include "platform/report/report.h"
#include "shell/sp_public_unit.h"
#include "support/hand_over.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

using frames::DocumentEditorFrame;
using frames::DocumentType;
using frames::PickerChannel;

// A requisition and its return differ only by these data.
struct Member {
    // Selects the editor and, through row(), the table names, settings prefix and number code used
    // in the SQL.
    DocumentType type;
    const char* name;       // "领用单"
    const char* date;       // its date label
    const char* department; // its department label
    const char* warehouse;  // its warehouse label
    int product, stock;     // the new editor's caller codes; the modify editor's follow
    const char* layout;     // its printed form
};

// The labels and codes are written out here instead of being read from the type table, so a wrong
// entry there shows up as a mismatch.
const Member kMembers[] = {
    {DocumentType::Lyd, "领用单", "领用日期", "领用部门", "出库仓库", 43, 37, "report/sp_lydgl.frf"},
    {DocumentType::Lyghd, "领用归还单", "归还日期", "归还部门", "入库仓库", 47, 39, "report/sp_lyghdgl.frf"},
};

// The source literals are UTF-8, and reading them as Latin-1 would garble the Chinese text.
QString s(const char* text) { return QString::fromUtf8(text); }

// Adds shortcuts that take a Member. Its own enter() hides the fixture's, which is why the call
// inside has to name GiftEditorFixture.
class RequisitionEditorTest : public GiftEditorFixture {
protected:
    static const frames::DocumentTypeRow& row(const Member& m) { return frames::documentType(m.type); }

    // A saved document of 仓管部 in 总仓: P1 × 3 typed, P2 × 2 from the product picker.
    QString enter(const Member& m) { return GiftEditorFixture::enter(m.type, m.product); }
};

TEST_F(RequisitionEditorTest, QuantityLinesAndADepartmentInPlaceOfThePartner) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        for (bool modify : {false, true}) {
            // For the modify pass enter() first saves a document, and its number opens the editor
            // on it.
            DocumentEditorFrame* e = editor(m.type, modify ? enter(m) : QString());
            EXPECT_EQ(e->windowTitle(), (modify ? s("修改") : s("添加")) + s(m.name));
            QStringList labels;
            for (QLabel* l : e->findChild<QWidget*>(QStringLiteral("Panel2"))->findChildren<QLabel*>())
                labels << l->text();
            // Both lists are sorted because the order in which findChildren() returns the labels
            // does not matter here.
            labels.sort();
            QStringList expected{s(m.date),     s("经办人编号"), s("经办人姓名"), s(m.warehouse),
                                 s("单据编号"), s(m.department), s("备注")};
            expected.sort();
            EXPECT_EQ(labels, expected);
            // The warehouse is required without any setting. The department becomes required only
            // through its sqbm row, and none has been inserted yet.
            EXPECT_TRUE(e->isRequired(e->Label120));
            EXPECT_FALSE(e->isRequired(e->Label13));
            EXPECT_EQ(e->Edit3, nullptr);
            EXPECT_EQ(e->ComboBox51, nullptr);
            EXPECT_EQ(e->Edit91, nullptr);
            ASSERT_NE(e->Edit25, nullptr);
            EXPECT_TRUE(e->Edit25->isReadOnly());
            auto* number = e->findChild<QLabel*>(QStringLiteral("Label5"));
            ASSERT_NE(number, nullptr);
            EXPECT_TRUE(number->font().bold()) << "the number's label stands out";
            EXPECT_FALSE(e->Edit25->focusPolicy() & Qt::TabFocus) << "read-only: no tab stop";
            // Tab runs over the boxes a clerk types in, in the order of the header.
            EXPECT_EQ(headerTabStops(*e), (QStringList{"DateTimePicker1", "Edit1", "ComboBox120", "Edit10"}));
            EXPECT_EQ(e->departmentButton->objectName(), QStringLiteral("SpeedButton11"));
            EXPECT_EQ(gridTitles(*e), (QStringList{"商品编号", "商品名称", "商品规格", "分类名称", "单位", "数量",
                                                   "备注", "条形码"}));
            // The price and amount fields are missing from the data set itself, not merely hidden
            // from the grid.
            EXPECT_EQ(e->ClientDataSet1->fieldIndex("dj"), -1);
            EXPECT_EQ(e->ClientDataSet1->fieldIndex("je"), -1);
            ASSERT_NE(e->Edit7, nullptr);
            ASSERT_NE(e->SpeedButton34, nullptr);
            EXPECT_EQ(e->SpeedButton111->text(), QStringLiteral("其它信息&B"));
            QStringList items;
            for (QAction* a : e->PopupMenu4->actions())
                items << a->objectName() + QLatin1Char(' ') + a->text();
            EXPECT_EQ(items, QStringList{s("N1 商品库存信息")});
            // Removes the document saved for the modify pass, so the next pass starts from empty
            // tables.
            clearTables(m.type);
        }
    }
}

// The product picker, its bar-code code and the stock picker: each editor's own codes; lines
// arrive with quantity 0 and no price.
TEST_F(RequisitionEditorTest, PickersAreHandedTheEditorsCallerCodes) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        for (bool modify : {false, true}) {
            DocumentEditorFrame* e = editor(m.type, modify ? enter(m) : QString());
            // A modify editor's codes follow those of the new one. For Lyd the product picker gets
            // 43 and its bar-code route 44 in a new editor, 45 and 46 in a modify editor; the
            // stock picker gets 37 and then 38.
            const int step = modify ? 2 : 0, one = modify ? 1 : 0;
            // A new editor starts without lines and a modify editor with the two saved ones, so
            // the picked lines are counted from here.
            const int lines = e->ClientDataSet1->recordCount();
            // Set before the stock picker opens, because the header's current warehouse is what
            // must be handed to it.
            e->ComboBox120->setEditText(s("分仓"));
            int code = 0;
            QString warehouse;
            // The handler notes what the picker was given and rejects it, so that no line is added
            // by these two calls.
            rec->onModal([&](QDialog* d) {
                code = handedCode(d);
                warehouse = handOverOf(d)->headerText(frames::HeaderTarget::Field::Warehouse);
                return int(QDialog::Rejected);
            });
            e->SpeedButton8Click();
            EXPECT_EQ(code, m.product + step);
            e->PopupMenu4->findChild<QAction*>(QStringLiteral("N1"))->trigger();
            EXPECT_EQ(code, m.stock + one);
            EXPECT_EQ(warehouse, s("分仓"));
            // The picks below go through pick(), and the capturing handler must not answer
            // anything more.
            rec->onModal({});
            // P1 is picked three times and a repeated product has to be confirmed. The saved
            // document of a modify editor already holds P1, so even its first pick is a repeat.
            rec->answerYes(3);
            EXPECT_EQ(pick(*e, PickerChannel::Product, m.product + step, QStringLiteral("P1")),
                      frames::LineOutcome::Added);
            EXPECT_EQ(pick(*e, PickerChannel::Product, m.product + step + 1, QStringLiteral("P1")),
                      frames::LineOutcome::Added);
            EXPECT_EQ(pick(*e, PickerChannel::Stock, m.stock + one, QStringLiteral("P1")),
                      frames::LineOutcome::Added);
            ASSERT_EQ(e->ClientDataSet1->recordCount(), lines + 3);
            // Covers the three new lines alone; in a modify editor the saved lines before them
            // have real quantities.
            for (int r = lines; r < lines + 3; ++r) {
                EXPECT_EQ(cell(*e, r, "sptxm").toString(), QStringLiteral("6901")) << r;
                EXPECT_DOUBLE_EQ(cell(*e, r, "sl").toDouble(), 0) << r;
            }
            const frames::HandOver handOver = statedHandOver(e, PickerChannel::Product, m.product + step + 1);
            // The route may be read only from a hand-over that is set, so this has to stop the
            // test if it is not.
            ASSERT_TRUE(handOver.isSet());
            const frames::LineRoute* route = &handOver.route();
            EXPECT_EQ(route->duplicateMessage(), s(m.name) + s("中已经添加了这个商品编号,是否还要添加?"));
            // The bar-code route closes its picker after a single line.
            EXPECT_TRUE(route->closeAfterOne);
            clearTables(m.type);
        }
    }
}

// Numbers run through a month, restart with the next, and the two types count apart.
TEST_F(RequisitionEditorTest, NumbersOfRequisitionsAndReturnsCountApart) {
    // Puts the counter for KL at 6 within January 2025, so the first case must continue with 7. KT
    // has no counter yet and has to start one.
    run(QStringLiteral("insert into sp_lsh (dh,lsh,mc,zhdh) values ('KL','6','领用单','KL2501290006')"), {});
    const struct {
        DocumentType type;
        QDate day;
        const char* number;
    } cases[] = {
        {DocumentType::Lyd, {2025, 1, 30}, "KL2501300007"},
        {DocumentType::Lyd, {2025, 1, 31}, "KL2501310008"},
        {DocumentType::Lyd, {2025, 2, 1}, "KL2502010001"},
        {DocumentType::Lyghd, {2025, 2, 1}, "KT2502010001"},
    };
    // The cases depend on their order, since each save moves the counter on. 30 January gives KL,
    // 250130 and 0007; the next day gives 0008; 1 February starts again at 0001.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        DocumentEditorFrame* e = editor(c.type);
        // Fixes the day the number is built from, so the result does not depend on the date of the
        // run.
        e->setNumberDate(c.day);
        e->ComboBox120->setEditText(s("总仓"));
        addLine(*e, QStringLiteral("P1"));
        // A picked line has quantity 0, which the save refuses, so it needs a value before a
        // number can be drawn.
        ASSERT_TRUE(type(*e, 0, "sl", QStringLiteral("1")));
        ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
        EXPECT_EQ(e->Edit6->text(), QString::fromLatin1(c.number));
    }
    // KL ends at 1 after the new month, and KT stands at 1 on its own.
    EXPECT_EQ(rows(QStringLiteral("select dh,mc,lsh from sp_lsh where dh in ('KL','KT') order by dh")),
              (QStringList{s("KL 领用单 1"), s("KT 领用归还单 1")}));
}

// The department: its default, required by the settings, chosen in its picker, saved.
TEST_F(RequisitionEditorTest, TheDepartmentIsChosenDefaultedRequiredAndSaved) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        const QString key = row(m).settingsPrefix() + QStringLiteral("sqbm");
        // One row does two jobs: bt 'Y' makes the department required and sz '0001' supplies its
        // default.
        run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values (:a,'','Y','0001')"), {key});
        DocumentEditorFrame* e = editor(m.type);
        EXPECT_TRUE(e->isRequired(e->Label13));
        EXPECT_EQ(e->Edit25->text(), s("仓管部"));
        e->ComboBox120->setEditText(s("总仓"));
        addLine(*e, QStringLiteral("P1"));
        ASSERT_TRUE(type(*e, 0, "sl", QStringLiteral("1")));
        chooseDepartment(*e, QString(), QString()); // the root clears it
        EXPECT_TRUE(e->Edit25->text().isEmpty());
        // Leaves the refusal as the only recorded text, so the comparison also proves that no
        // second message follows it.
        rec->clear();
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->texts(), QStringList{s(m.department) + s("不能为空!")});
        chooseDepartment(*e, QStringLiteral("0002"), s("销售部"));
        ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
        EXPECT_EQ(rows(QStringLiteral("select bmbh,bmmc from %1").arg(row(m).headerTable)),
                  QStringList{s("0002 销售部")});
        // Once the document is saved, its department can no longer be changed from this window.
        EXPECT_FALSE(e->departmentButton->isEnabled());

        // A default whose department is gone leaves the box empty.
        run(QStringLiteral("delete from sp_bmb where bmbh='0001'"), {});
        // Starts the next document in the same window. The default is looked up again at this
        // point, so the department had to be deleted before the click.
        e->SpeedButton1Click();
        EXPECT_TRUE(e->Edit25->text().isEmpty());
        EXPECT_TRUE(e->departmentButton->isEnabled());
        // The second type expects the same default to resolve to 仓管部, so the department is put
        // back.
        run(QStringLiteral("insert into sp_bmb (bmbh,bmmc) values ('0001','仓管部')"), {});
        run(QStringLiteral("delete from sp_kdszb"), {});
        clearTables(m.type);
    }
}

// Quantities round by the mask and cannot fall below zero; the save checks in the Part's order.
TEST_F(RequisitionEditorTest, LinesAndTheSaveChecks) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        // Both fields are made required but get no default, so the save has something to refuse
        // for each of them.
        run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values (:a,'','Y',''),(:b,'','Y','')"),
            {row(m).settingsPrefix() + QStringLiteral("jbr"), row(m).settingsPrefix() + QStringLiteral("sqbm")});
        DocumentEditorFrame* e = editor(m.type);
        addLine(*e, QStringLiteral("P1"));
        rec->clear();
        EXPECT_FALSE(type(*e, 0, "sl", QStringLiteral("-1")));
        EXPECT_EQ(rec->lastText(), s("必须为不能小于零的小数类型的数量!"));
        // Drops the refused edit, so that the pending cell does not interfere with the saves that
        // follow.
        e->ClientDataSet1->cancel();
        // Each step names the message a save must give and the repair that lets the next save get
        // one check further. The order of the entries is therefore the order of the checks under
        // test.
        const struct {
            QString message;
            std::function<void()> mend;
        } steps[] = {
            {s("经办人编号不能为空!"),
             [&] {
                 // A stopped member of staff the picker can list.
                 rec->onModal([](QDialog*) {
                     ry_select = {QStringLiteral("R2"), s("李四"), {}, {}, 2};
                     return int(QDialog::Accepted);
                 });
                 // Picking R2 satisfies the check for an empty handler, and the stopped state is
                 // reported only after the department and quantity checks.
                 e->SpeedButton5Click();
                 rec->onModal({});
             }},
            {s(m.department) + s("不能为空!"), [&] { chooseDepartment(*e, QStringLiteral("0001"), s("仓管部")); }},
            {s("商品编号P1的数量要大于0!"), [&] { type(*e, 0, "sl", QStringLiteral("1.234")); }},
            {s("这个人员信息已经被停用,不能再用!"), [&] { e->Edit1->setText(QStringLiteral("R1")); }},
            {s(m.warehouse) + s("不能为空!"), [&] { e->ComboBox120->setEditText(s("后仓")); }},
            {s(m.warehouse) + s("不存在!"), [&] { e->ComboBox120->setEditText(s("分仓")); }},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE(step.message.toStdString());
            rec->clear();
            EXPECT_FALSE(e->SpeedButton2Click());
            // Exactly one message per attempt: the save stops at its first failed check although
            // later ones would fail as well.
            EXPECT_EQ(rec->texts(), QStringList{step.message});
            step.mend();
        }
        rec->clear();
        ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
        // The typed quantity 1.234 is stored as 1.23, rounded to two decimals.
        EXPECT_EQ(rows(QStringLiteral("select spbh,spmc,sptxm,spgg,spdwmc,spflbh,spflmc,sl from %1")
                           .arg(row(m).lineTable)),
                  QStringList{s("P1 螺丝 6901 M6 个 0001 五金 1.23")});
        // Only the name 分仓 was entered; its number C2 is found and stored beside it.
        EXPECT_EQ(rows(QStringLiteral("select jbrbh,jbrxm,bmbh,bmmc,ckbh,ckmc,sfsh,sfzf,czyxm from %1")
                           .arg(row(m).headerTable)),
                  QStringList{s("R1 张三 0001 仓管部 C2 分仓 N N 管理员")});
        run(QStringLiteral("delete from sp_kdszb"), {});
        clearTables(m.type);
    }
}

// The modify editors: changes by id, the document audited meanwhile refused, a failed line
// change named, and every pending change sent again after a failure.
TEST_F(RequisitionEditorTest, ModifyAppliesLineChangesById) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        const QString djbh = enter(m);
        const QString lines = row(m).lineTable, header = row(m).headerTable;
        // Ordering by id keeps the lines in the order they were inserted and makes the lists
        // before and after comparable by position.
        const QString idsSql = QStringLiteral("select id,spbh,sl from %1 order by id").arg(lines);
        const QStringList before = rows(idsSql);
        ASSERT_EQ(before.size(), 2);
        // Inserted after the document was saved with 0001, so a modify editor that wrongly applied
        // the default would show another department.
        run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values (:a,'','Y','0002')"),
            {row(m).settingsPrefix() + QStringLiteral("sqbm")});

        DocumentEditorFrame* e = editor(m.type, djbh);
        EXPECT_EQ(e->Edit25->text(), s("仓管部")) << "no default applied";
        EXPECT_TRUE(e->isRequired(e->Label13));
        ASSERT_EQ(e->ClientDataSet1->recordCount(), 2);
        // Changes P2, the second line, from 2 to 7. With the removal of P1 and the adding of P3
        // below, one save carries an update, a delete and an insert.
        ASSERT_TRUE(type(*e, 1, "sl", QStringLiteral("7")));
        // The delete command acts on the current line, which must be P1; its confirmation has to
        // be answered in advance.
        e->ClientDataSet1->moveTo(0);
        rec->answerYes();
        e->SpeedButton10Click();
        addLine(*e, QStringLiteral("P3"));
        // With P1 gone P2 has moved up to row 0, so the added P3 is row 1.
        ASSERT_TRUE(type(*e, 1, "sl", QStringLiteral("5")));

        // Makes the line update fail inside the database, which must give the message that names
        // the document type.
        run(QStringLiteral(
                "create trigger refuse_up before update on %1 begin select raise(abort, 'refused'); end")
                .arg(lines),
            {});
        rec->clear();
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->texts(), QStringList{s("保存") + s(m.name) + s("记录时出现错误!")});
        run(QStringLiteral("drop trigger refuse_up"), {});
        // This time the line changes can go through and the header update fails, which gives the
        // general message.
        run(QStringLiteral(
                "create trigger refuse_header before update on %1 begin select raise(abort, 'refused'); end")
                .arg(header),
            {});
        rec->clear();
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->texts(), QStringList{s("保存数据时出现错误!")});
        run(QStringLiteral("drop trigger refuse_header"), {});
        // After both failures the stored lines are unchanged, including any line change that had
        // succeeded before the header was refused.
        EXPECT_EQ(rows(idsSql), before);

        // Marks the document audited directly in the table while the editor is still open, so the
        // save has to check the stored state rather than what it loaded.
        run(QStringLiteral("update %1 set sfsh='Y'").arg(header), {});
        rec->clear();
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->texts(), QStringList{s("审核过的单据不能修改!")});
        EXPECT_EQ(rows(idsSql), before);
        run(QStringLiteral("update %1 set sfsh='N'").arg(header), {});

        // No edit was repeated after the three refusals, so success here proves that the pending
        // changes were kept.
        ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
        const QStringList after = rows(idsSql);
        ASSERT_EQ(after.size(), 2);
        // The line reads as id, product and quantity separated by spaces, so the first section is
        // the id of P2.
        const QString keptId = before[1].section(QLatin1Char(' '), 0, 0);
        // The same id shows that the line was updated in place and not deleted and inserted again.
        EXPECT_EQ(after[0], keptId + QStringLiteral(" P2 7"));
        EXPECT_TRUE(after[1].endsWith(QStringLiteral(" P3 5"))) << after[1].toStdString();
        EXPECT_GT(after[1].section(QLatin1Char(' '), 0, 0).toInt(), keptId.toInt()) << "new lines after old";
        EXPECT_EQ(rows(QStringLiteral("select djbh,bmbh,bmmc,sfsh from %1").arg(header)),
                  QStringList{djbh + s(" 0001 仓管部 N")});
        // Modifying must not add another counter row for this type.
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from sp_lsh where dh='%1'").arg(row(m).numberCode)),
                  QStringLiteral("1"));
        run(QStringLiteral("delete from sp_kdszb"), {});
        clearTables(m.type);
    }
}

// The printed document: the list's layout and memos, the department, no amount in capitals.
TEST_F(RequisitionEditorTest, PrintShowsTheDepartmentAndNoAmount) {
    sp_gsxx.gsmc = s("好运商行");
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        const QString djbh = enter(m);
        // The editor that enter() has just saved from is still open and is used for printing.
        DocumentEditorFrame* e = m_editor;
        EXPECT_EQ(e->descriptor().reportFile, s(m.layout));
        ASSERT_TRUE(e->preparePrint());
        auto memo = [e](const char* name) {
            const report::ReportObject* o = e->frReport1->findObject(QString::fromLatin1(name));
            return o ? o->text : QStringLiteral("<none>");
        };
        EXPECT_EQ(memo("Memo100"), s("好运商行"));
        EXPECT_EQ(memo("Memo18"), s("管理员"));
        EXPECT_EQ(memo("Memo22"), djbh);
        EXPECT_EQ(memo("Memo15"), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
        EXPECT_EQ(memo("Memo23"), s("张三"));
        EXPECT_EQ(memo("Memo29"), s("仓管部"));
        EXPECT_EQ(memo("Memo450"), s("总仓"));
        // Without price columns there is no total, so the descriptor must name no memo for an
        // amount.
        EXPECT_TRUE(e->descriptor().amountMemo.isEmpty());
        clearTables(m.type);
    }
}

// 添加领用单 with two lines, pictured when INVFREE_SHOTS names a folder.
TEST_F(RequisitionEditorTest, ANewRequisitionWithTwoLines) {
    DocumentEditorFrame* e = editor(DocumentType::Lyd);
    e->resize(1000, 560);
    e->Edit1->setText(QStringLiteral("R1"));
    // Setting the text in code does not move the focus, so the exit handler is called by hand.
    e->Edit1Exit();
    e->ComboBox120->setEditText(s("总仓"));
    chooseDepartment(*e, QStringLiteral("0001"), s("仓管部"));
    addLine(*e, QStringLiteral("P1"));
    addLine(*e, QStringLiteral("P2"));
    ASSERT_TRUE(type(*e, 0, "sl", QStringLiteral("3")));
    ASSERT_TRUE(type(*e, 1, "sl", QStringLiteral("1.5")));
    EXPECT_TRUE(e->SpeedButton2->isEnabled());
    // Without the variable no picture is written, and the remaining checks still run.
    const QString shots = qEnvironmentVariable("INVFREE_SHOTS");
    if (!shots.isEmpty()) {
        EXPECT_TRUE(e->grab().save(shots + QStringLiteral("/Tsp_lydgladd_frm_two_lines.png")));
    }
    // Leaving with unsaved lines asks first.
    rec->answerNo();
    e->SpeedButton4Click();
    EXPECT_EQ(rec->lastText(), s("数据没有保存,真的要退出吗?"));
    EXPECT_TRUE(e->isVisible());
}

} // namespace
