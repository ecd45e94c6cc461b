/*
 * Drives the document lists of the three lending types through their button handlers against a
 * test database and checks what each click leaves behind. A typical test writes header and line
 * rows with SQL helpers, opens the list window, scripts the recorder with an answer or a dialog
 * handler, clicks, then compares recorded messages, stock figures and document flags. The recorder
 * and database are shared by the steps of a test, so texts are cleared before a message count
 * matters, and rows are removed where a loop reuses a document number. Other tests check the
 * per-type texts, layouts, printing, rights and main window handlers.
 */
#include "lending_fixture.h"

#include "frames/document_command.h"
#include "frames/document_list.h"
#include "frames/rights.h"
#include "platform/report/report.h"
#include "shell/sp_main.h"
#include "shell/sp_public_unit.h"
#include "support/pdf_text.h"
#include "support/told.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QMdiArea>
#include <QPushButton>

#include <memory>

namespace {

using frames::DocumentListFrame;
using lending::LendingType;

// The types differ in the direction an audit moves stock: kBack and kOut take goods out, kIn
// brings them in. The expected figures and question texts below follow from this.
constexpr LendingType kBack = LendingType::ReturnBorrowed;
constexpr LendingType kOut = LendingType::LendOut;
constexpr LendingType kIn = LendingType::ReturnLent;

// Adds to the shared lending fixture a way to open a type's list and a reset for tests that run
// several rounds on one database.
class LendingListTest : public LendingTest {
protected:
    // The window class comes from the type's own row and the "gl" role, so one helper serves the
    // three lists. The window shows what is stored when it opens, so rows are written before this
    // call.
    DocumentListFrame* list(LendingType t) { return open<DocumentListFrame>(row(t).className(u"gl")); }
    // Empties the header and line tables of every type plus the stock table, so the next round can
    // insert D1 again and start from known stock. Stock counts in sp_sppdb are not touched.
    void clearAll() {
        for (LendingType t : kTypes) {
            run(QStringLiteral("delete from %1").arg(headerTable(t)), {});
            run(QStringLiteral("delete from %1").arg(lineTable(t)), {});
        }
        run(QStringLiteral("delete from sp_spkcb"), {});
    }
};

// Stock 10 of A, one line of 3; "kcsl,cksl,rksl,qcsl" after each step.
TEST_F(LendingListTest, AuditMovesStockAndReverseAuditOrVoidTakesItBack) {
    // Local names for the clicks: Audit is SpeedButton6, Reverse is SpeedButton7 and Void is
    // SpeedButton8.
    enum Step { Audit, Reverse, Void };
    struct Case {
        const char* what;
        LendingType type;
        bool stockRow;
        // Steps run in order on the same window and document, so Reverse and Void start from the
        // audited state the first step left. Lending out 3 gives kcsl 10-3=7 and cksl 0+3=3, and
        // taking it back restores 10 and 0. For returned lent goods, rksl carries the 3 instead
        // and kcsl becomes 13. The opening figure qcsl stays at 10 throughout.
        std::vector<std::pair<Step, const char*>> steps;
    } cases[] = {
        {"lend-out audit, reverse", kOut, true, {{Audit, "7,3,0,10"}, {Reverse, "10,0,0,10"}}},
        {"lend-out audit, void", kOut, true, {{Audit, "7,3,0,10"}, {Void, "10,0,0,10"}}},
        {"return of borrowed goods audit", kBack, true, {{Audit, "7,3,0,10"}, {Reverse, "10,0,0,10"}}},
        {"return of lent goods audit, reverse", kIn, true, {{Audit, "13,0,3,10"}, {Reverse, "10,0,0,10"}}},
        {"return of lent goods audit, void", kIn, true, {{Audit, "13,0,3,10"}, {Void, "10,0,0,10"}}},
        {"lend-out without a stock row", kOut, false, {{Audit, "-3,3,0,0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearAll();
        // Without this row the audit has to create one itself: starting from nothing, lending out
        // 3 is expected to store -3,3,0,0, so missing stock does not block the audit.
        if (c.stockRow)
            run(QStringLiteral(
                    "insert into sp_spkcb (spbh,ckbh,kcsl,cksl,rksl,qcsl) values ('A','CK1',10,0,0,10)"),
                {});
        header(c.type, QStringLiteral("D1"));
        line(c.type, QStringLiteral("D1"), QStringLiteral("A"), 3);
        DocumentListFrame* w = list(c.type);
        ASSERT_NE(w, nullptr);
        // Each step starts with an empty message record and a fresh yes. A count of one text
        // therefore proves that the command asked its question and reported nothing else, neither
        // an error nor a success notice.
        for (const auto& [step, after] : c.steps) {
            rec->clear();
            rec->answerYes();
            if (step == Audit) w->SpeedButton6Click();
            if (step == Reverse) w->SpeedButton7Click();
            if (step == Void) w->SpeedButton8Click();
            EXPECT_EQ(rec->texts().size(), 1) << "only the question";
            // Goods come in only on the return of lent goods.
            const QString more = c.type == kIn ? QStringLiteral("增加") : QStringLiteral("减少");
            // Reverse audit and void undo the audit, so their questions use the opposite word. For
            // a lend-out the audit question says 减少, and the other two say 增加.
            const QString less = c.type == kIn ? QStringLiteral("减少") : QStringLiteral("增加");
            EXPECT_EQ(
                rec->texts().value(0),
                step == Audit
                    ? QStringLiteral("审核过后,商品的库存数量将会相应的%1,单据将不能修改与删除,真的要审核吗?")
                          .arg(more)
                : step == Reverse
                    ? QStringLiteral("反审过后,商品的库存数量将会相应的%1,单据将可以修改与删除,真的要反审吗?")
                          .arg(less)
                    : QStringLiteral("作废过后,商品的库存数量将会相应的%1,单据将不能反审,真的要作废吗?")
                          .arg(less));
            EXPECT_EQ(stockOf(QStringLiteral("A")), QString::fromLatin1(after));
            // The text reads sfsh, sfzf, a slash and the auditor. Reversing returns both flags to
            // N and blanks the auditor, while voiding keeps sfsh at Y, sets sfzf to Y and keeps
            // the auditor.
            const QString f = flags(c.type, QStringLiteral("D1"));
            EXPECT_EQ(f, step == Audit     ? QStringLiteral("YN/管理员")
                         : step == Reverse ? QStringLiteral("NN/")
                                           : QStringLiteral("YY/管理员"));
        }
        // The next case may use the same type, so this window is removed and the list is opened
        // anew on the new rows.
        delete w;
    }
}

// Asks the type rows for their questions directly, without a window or data, so a wrong text shows
// up here apart from any fault in the click handlers.
TEST_F(LendingListTest, TheQuestionsSayWhichWayStockMoves) {
    EXPECT_EQ(row(kOut).question(frames::DocumentCommand::Audit),
              QStringLiteral("审核过后,商品的库存数量将会相应的减少,单据将不能修改与删除,真的要审核吗?"));
    EXPECT_EQ(row(kBack).question(frames::DocumentCommand::Void),
              QStringLiteral("作废过后,商品的库存数量将会相应的增加,单据将不能反审,真的要作废吗?"));
    EXPECT_EQ(row(kIn).question(frames::DocumentCommand::Audit),
              QStringLiteral("审核过后,商品的库存数量将会相应的增加,单据将不能修改与删除,真的要审核吗?"));
    EXPECT_EQ(row(kIn).question(frames::DocumentCommand::ReverseAudit),
              QStringLiteral("反审过后,商品的库存数量将会相应的减少,单据将可以修改与删除,真的要反审吗?"));
    EXPECT_EQ(row(kIn).question(frames::DocumentCommand::Void),
              QStringLiteral("作废过后,商品的库存数量将会相应的减少,单据将不能反审,真的要作废吗?"));
}

// Puts a document in a state that rules a command out, clicks, and expects the refusal as the only
// text. The recorder would have said yes, so a question asked before the state check would show up
// as an extra text.
TEST_F(LendingListTest, CommandsTheStoredStateForbidsChangeNothing) {
    struct Case {
        const char *sfsh, *sfzf;
        // A pointer to the click handler lets each row of the table name its own command; it is
        // called on the opened window further down.
        void (DocumentListFrame::*command)();
        const char* message;
    } cases[] = {
        {"Y", "N", &DocumentListFrame::SpeedButton3Click, "审核过的单据不能修改!"},
        {"Y", "N", &DocumentListFrame::SpeedButton4Click, "审核过的单据不能删除!"},
        {"Y", "N", &DocumentListFrame::SpeedButton6Click, "此单据已经审核!"},
        {"N", "N", &DocumentListFrame::SpeedButton8Click, "此单据还没有审核,不能作废,如不需要请直接删除!"},
        {"Y", "Y", &DocumentListFrame::SpeedButton7Click, "此单据已经作废,不能进行反审操作!"},
    };
    for (LendingType t : kTypes) {
        SCOPED_TRACE(name(t));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.message);
            clearAll();
            run(QStringLiteral(
                    "insert into sp_spkcb (spbh,ckbh,kcsl,cksl,rksl,qcsl) values ('A','CK1',10,0,0,10)"),
                {});
            header(t, QStringLiteral("D1"), QString::fromLatin1(c.sfsh), QString::fromLatin1(c.sfzf));
            line(t, QStringLiteral("D1"), QStringLiteral("A"), 3);
            DocumentListFrame* w = list(t);
            const QString before = flags(t, QStringLiteral("D1"));
            // Counts dialogs, because a modify command that wrongly got through would open the
            // editor. Returning Rejected closes such a dialog at once, so the test would fail on
            // the count rather than wait for input.
            int opened = 0;
            rec->onModal([&opened](QDialog*) {
                ++opened;
                return int(QDialog::Rejected);
            });
            rec->clear();
            rec->answerYes();
            (w->*c.command)();
            // The handler refers to the local counter by reference, so it is taken out before that
            // variable goes out of scope.
            rec->onModal({});
            EXPECT_EQ(rec->texts(), QStringList{QString::fromUtf8(c.message)});
            EXPECT_EQ(opened, 0);
            EXPECT_EQ(flags(t, QStringLiteral("D1")), before);
            EXPECT_EQ(stockOf(QStringLiteral("A")), QStringLiteral("10,0,0,10"));
            // The single line must survive as well; checking the header flags alone would miss a
            // delete that removed lines before it was refused.
            EXPECT_EQ(scalar(QStringLiteral("select count(*) from %1").arg(lineTable(t))), QStringLiteral("1"));
            delete w;
        }
    }
}

// The window is opened while the document is still unaudited, then the header is changed behind
// its back. The commands must look at the stored row and not trust what the window loaded.
TEST_F(LendingListTest, AuditedMeanwhileIsRefusedOnTheStoredState) {
    for (LendingType t : kTypes) {
        SCOPED_TRACE(name(t));
        clearAll();
        header(t, QStringLiteral("D1"));
        line(t, QStringLiteral("D1"), QStringLiteral("A"), 3);
        DocumentListFrame* w = list(t);
        run(QStringLiteral("update %1 set sfsh='Y'").arg(headerTable(t)), {});
        for (auto [command, message] :
             {std::pair{&DocumentListFrame::SpeedButton6Click, "此单据已经审核!"},
              std::pair{&DocumentListFrame::SpeedButton3Click, "审核过的单据不能修改!"},
              std::pair{&DocumentListFrame::SpeedButton4Click, "审核过的单据不能删除!"}}) {
            rec->clear();
            rec->answerYes();
            (w->*command)();
            EXPECT_EQ(rec->texts(), QStringList{QString::fromUtf8(message)});
        }
        // No stock row was inserted, and an audit creates a missing one, so "none" shows that no
        // stock was posted.
        EXPECT_EQ(stockOf(QStringLiteral("A")), QStringLiteral("none"));
        // The update sets sfsh alone, so the auditor stays empty; a name after the slash would
        // mean the audit ran after all.
        EXPECT_EQ(flags(t, QStringLiteral("D1")), QStringLiteral("YN/"));
    }
}

// While a stock count of warehouse CK1 is unaudited, audit, reverse audit and void are refused,
// since they would move stock under the count. Modify and delete leave stock alone and must still
// work.
TEST_F(LendingListTest, AnOpenCountOfTheWarehouseStopsTheStockCommandsOnly) {
    run(QStringLiteral("insert into sp_sppdb (djbh,ckbh,sfsh) values ('PD1','CK1','N')"), {});
    for (LendingType t : kTypes) {
        SCOPED_TRACE(name(t));
        header(t, QStringLiteral("D1"));
        // D2 is already audited, because reverse audit and void would otherwise be refused for the
        // document's state and never show the count message. D1 stays unaudited for audit, modify
        // and delete.
        header(t, QStringLiteral("D2"), QStringLiteral("Y"));
        line(t, QStringLiteral("D1"), QStringLiteral("A"), 2);
        line(t, QStringLiteral("D2"), QStringLiteral("A"), 2);
        DocumentListFrame* w = list(t);
        // The commands act on the current row of the list, so the wanted document is selected
        // first. The assertion stops the test if it is not found, as the clicks would then hit
        // another document.
        ASSERT_TRUE(w->ADOQuery1->locate(QStringLiteral("djbh"), QStringLiteral("D2")));
        for (auto click : {&DocumentListFrame::SpeedButton7Click, &DocumentListFrame::SpeedButton8Click}) {
            rec->clear();
            (w->*click)();
            // The refusal is the only text, so the pending count is checked before the user is
            // asked to confirm.
            EXPECT_EQ(rec->texts(), QStringList{told::kCountPending});
        }
        ASSERT_TRUE(w->ADOQuery1->locate(QStringLiteral("djbh"), QStringLiteral("D1")));
        rec->clear();
        w->SpeedButton6Click();
        EXPECT_EQ(rec->texts(), QStringList{told::kCountPending});
        EXPECT_EQ(stockOf(QStringLiteral("A")), QStringLiteral("none"));
        EXPECT_EQ(flags(t, QStringLiteral("D1")), QStringLiteral("NN/"));

        QString opened;
        rec->onModal([&opened](QDialog* d) {
            opened = d->metaObject()->className();
            return int(QDialog::Rejected);
        });
        w->SpeedButton3Click();
        rec->onModal({});
        EXPECT_EQ(opened, classOf(t, "glupdate"));
        rec->answerYes();
        w->SpeedButton4Click();
        EXPECT_EQ(flags(t, QStringLiteral("D1")), QStringLiteral("gone"));
        // The count is limited to D1 because the line of D2 is meant to remain.
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from %1 where djbh='D1'").arg(lineTable(t))),
                  QStringLiteral("0"));
    }
}

// Makes the audit fail halfway and expects nothing of it to stay. A has a stock row and is
// updated, but B has none, so its insert hits the trigger. In SQLite, raise(abort) undoes only the
// failing statement, so the change already made for the first line has to be rolled back by the
// audit itself.
TEST_F(LendingListTest, AFailureAtTheSecondOfThreeLinesLeavesStockFlagsAndRow) {
    run(QStringLiteral("create trigger no_b before insert on sp_spkcb when new.spbh='B' "
                       "begin select raise(abort,'refused'); end"),
        {});
    for (LendingType t : kTypes) {
        SCOPED_TRACE(name(t));
        clearAll();
        run(QStringLiteral("insert into sp_spkcb (spbh,ckbh,kcsl,cksl,rksl,qcsl) values ('A','CK1',10,0,0,10)"),
            {});
        header(t, QStringLiteral("D1"));
        line(t, QStringLiteral("D1"), QStringLiteral("A"), 2);
        line(t, QStringLiteral("D1"), QStringLiteral("B"), 3);
        // A second line of A after the failing one shows that the audit does not carry on past the
        // error: the stock of A must be exactly 10, with neither the 2 nor the 1 applied.
        line(t, QStringLiteral("D1"), QStringLiteral("A"), 1);
        DocumentListFrame* w = list(t);
        rec->clear();
        rec->answerYes();
        w->SpeedButton6Click();
        // Only the last text is compared, since the confirmation question comes before the error.
        // The message names the article whose line failed.
        EXPECT_EQ(rec->lastText(), QStringLiteral("保存商品编号B时出现错误!"));
        EXPECT_EQ(stockOf(QStringLiteral("A")), QStringLiteral("10,0,0,10"));
        EXPECT_EQ(stockOf(QStringLiteral("B")), QStringLiteral("none"));
        EXPECT_EQ(flags(t, QStringLiteral("D1")), QStringLiteral("NN/"));
        // The open window must agree with the table: its current row may not show the document as
        // audited after the failed attempt.
        EXPECT_EQ(w->ADOQuery1->fieldByName("sfsh").asString(), QStringLiteral("N"));
        delete w;
    }
}

// Deleting must remove both lines along with the header, and the window's own record count must
// drop to 0, so the list may not go on showing the deleted document.
TEST_F(LendingListTest, DeleteTakesLinesAndHeaderOfAnUnauditedDocument) {
    for (LendingType t : kTypes) {
        SCOPED_TRACE(name(t));
        header(t, QStringLiteral("D1"));
        line(t, QStringLiteral("D1"), QStringLiteral("A"), 2);
        line(t, QStringLiteral("D1"), QStringLiteral("B"), 2);
        DocumentListFrame* w = list(t);
        rec->answerYes();
        w->SpeedButton4Click();
        EXPECT_EQ(flags(t, QStringLiteral("D1")), QStringLiteral("gone"));
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from %1").arg(lineTable(t))), QStringLiteral("0"));
        EXPECT_EQ(w->ADOQuery1->recordCount(), 0);
    }
}

// Compares each list with its expected texts, layout name, report file and dialog classes. The
// lists share one window class, so a mixed-up descriptor would still open and work, only with
// another type's wording or files.
TEST_F(LendingListTest, ListsShowTheirTypesNamesColumnsAndFiles) {
    struct Case {
        LendingType type;
        const char *caption, *date, *warehouse, *layout, *report, *loadError, *print, *exportLines;
    } cases[] = {
        {kBack, "借入归还单管理", "归还日期", "出库仓库", "table/jrghdgl1", "report/sp_jrghdgl.frf",
         "加载借入归还单记录时出现错误!", "借入归还单打印", "借入归还单商品信息"},
        {kOut, "借出单管理", "借出日期", "出库仓库", "table/jcdgl1", "report/sp_jcdgl.frf",
         "加载借出单记录时出现错误!", "借出单打印", "借出单商品信息"},
        {kIn, "借出归还单管理", "归还日期", "入库仓库", "table/jcghdgl1", "report/sp_jcghdgl.frf",
         "加载借出归还单记录时出现错误!", "借出归还单打印", "借出归还单商品信息"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        header(c.type, QStringLiteral("D1"));
        line(c.type, QStringLiteral("D1"), QStringLiteral("A"), 2, 3);
        DocumentListFrame* w = list(c.type);
        const frames::DocumentListSpec& s = w->descriptor();
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
        // The column counts are asserted, not just expected, because the checks below index into
        // these lists and would read past the end if they were shorter.
        ASSERT_EQ(s.headerColumns.size(), 23);
        ASSERT_EQ(s.lineColumns.size(), 10);
        EXPECT_EQ(s.headerColumns[1].title, QString::fromUtf8(c.date));
        EXPECT_EQ(s.headerColumns[2].title, QString::fromUtf8(c.warehouse));
        EXPECT_EQ(s.headerColumns[6].field, QStringLiteral("hsl"));
        EXPECT_EQ(s.lineColumns[8].field, QStringLiteral("sptxm"));
        EXPECT_EQ(s.headerLayout, QString::fromUtf8(c.layout));
        EXPECT_EQ(s.reportFile, QString::fromUtf8(c.report));
        EXPECT_EQ(s.loadLinesError, QString::fromUtf8(c.loadError));
        EXPECT_EQ(w->N1->text(), QString::fromUtf8(c.print));
        ASSERT_NE(w->SpeedButton10, nullptr);
        EXPECT_EQ(w->N6->text(), QString::fromUtf8(c.exportLines));
        EXPECT_EQ(w->ADOQuery1->recordCount(), 1);
        // The lines of the current document must be loaded by opening the list alone, without a
        // click on the row.
        EXPECT_EQ(w->ClientDataSet1->recordCount(), 1);
        EXPECT_EQ(s.newEditor, classOf(c.type, "gladd"));
        EXPECT_EQ(s.queryDialog, classOf(c.type, "glfind"));
        EXPECT_EQ(s.settingsDialog, classOf(c.type, "glsz"));
        // The descriptor names dialogs by class name as text, so a misspelt name compiles. Looking
        // each one up here finds it before a click would need it.
        for (const QString& cls : {s.newEditor, s.modifyEditor, s.queryDialog, s.settingsDialog})
            EXPECT_NE(shell::findForm(cls), nullptr) << cls.toStdString();
    }
}

// Rights are a list of code_state entries, each closed by a slash. Here the view key has state 2,
// which grants it, and the modify key has state 1, which does not, so merely being listed is not
// enough.
TEST_F(LendingListTest, TheViewRightAloneEnablesShowAllAndQuery) {
    login(QStringLiteral("00001"), QStringLiteral("李四"), QStringLiteral("06a5f1k4z_2/06a5f1k2z_1/"));
    header(kOut, QStringLiteral("D1"));
    DocumentListFrame* w = list(kOut);
    EXPECT_TRUE(w->SpeedButton1->isEnabled());
    EXPECT_TRUE(w->SpeedButton5->isEnabled());
    for (QPushButton* b : {w->SpeedButton2, w->SpeedButton3, w->SpeedButton4, w->SpeedButton6, w->SpeedButton7,
                           w->SpeedButton8, w->SpeedButton12})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    int opened = 0;
    rec->onModal([&opened](QDialog*) {
        ++opened;
        return int(QDialog::Rejected);
    });
    rec->clear();
    // The handler is called directly, so a disabled modify button does not protect it. It has to
    // check the modify right itself and open nothing.
    w->DBGridEh1DblClick();
    rec->onModal({});
    EXPECT_EQ(opened, 0);
}

// Renders the prepared report to PDF and searches its text, so the check covers what reaches the
// page and not just the data sets behind it.
TEST_F(LendingListTest, ThePrintedDocumentHoldsNumberLinesContactAndTotalInCapitals) {
    for (LendingType t : kTypes) {
        SCOPED_TRACE(name(t));
        header(t, QStringLiteral("KD2603010001"));
        line(t, QStringLiteral("KD2603010001"), QStringLiteral("P1"), 2, 3);
        line(t, QStringLiteral("KD2603010001"), QStringLiteral("P2"), 1, 5.5);
        DocumentListFrame* w = list(t);
        ASSERT_TRUE(w->preparePrint());
        const QString text = support::pdfText(*w->frReport1);
        for (const char* part : {"KD2603010001", "主仓", "P1名", "P2名", "甲单位", "李联", "张三"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
        // The total comes from the two lines: 2 at 3 plus 1 at 5.5 makes 11.5, expected on the
        // page in Chinese capitals.
        EXPECT_TRUE(text.contains(AmountToCapitals(11.5))) << text.toStdString();
        EXPECT_TRUE(text.contains(typeName(t))) << text.toStdString();
        run(QStringLiteral("delete from %1").arg(headerTable(t)), {});
    }
}

// No menu item calls them: the main window's handlers open each list once.
TEST_F(LendingListTest, TheMainWindowsHandlersOpenEachListOnce) {
    struct Case {
        const char *handler, *className, *caption;
    } cases[] = {{"N609Click", "Tsp_jrghdgl_frm", "借入归还单管理"},
                 {"N612Click", "Tsp_jcdgl_frm", "借出单管理"},
                 {"N615Click", "Tsp_jcghdgl_frm", "借出归还单管理"}};
    auto main = std::make_unique<Tsp_main_frm>();
    main->show();
    for (const Case& c : cases) {
        // The handler is called by name, which works only for methods known to Qt's meta-object
        // system. The call returns false for an unknown name, so a renamed handler fails here.
        ASSERT_TRUE(QMetaObject::invokeMethod(main.get(), c.handler)) << c.handler;
        const shell::FormFactory* f = shell::findForm(QString::fromLatin1(c.className));
        ASSERT_NE(f, nullptr);
        QWidget* w = f->current();
        ASSERT_NE(w, nullptr) << c.className;
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
        // The second call must bring back the window that is already open. The pointer comparison
        // checks this per type, and the subwindow count of 3 after six calls confirms it for the
        // whole area.
        QMetaObject::invokeMethod(main.get(), c.handler);
        EXPECT_EQ(f->current(), w);
    }
    EXPECT_EQ(main->MDIClient->subWindowList().size(), 3);
    main.reset();
    // Objects released with deleteLater go only when their deferred delete events are delivered.
    // Several passes are made because destroying one object can queue the deletion of others.
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

namespace {

// The buttons open their type's dialogs, the double click the modify editor.
TEST_F(LendingListTest, TheButtonsOpenTheirTypesDialogs) {
    for (LendingType t : kTypes) {
        SCOPED_TRACE(name(t));
        clearAll();
        header(t, QStringLiteral("D1"));
        DocumentListFrame* w = list(t);
        QStringList opened;
        // Class and title are noted in the order the dialogs appear, so the comparison below also
        // fixes which click opened which dialog. Each dialog is rejected, leaving D1 as it was for
        // the next click.
        rec->onModal([&opened](QDialog* d) {
            opened << QString::fromLatin1(d->metaObject()->className()) + QLatin1Char(' ') + d->windowTitle();
            return int(QDialog::Rejected);
        });
        w->SpeedButton2Click();
        w->SpeedButton3Click();
        w->DBGridEh1DblClick();
        w->SpeedButton5Click();
        w->SpeedButton12Click();
        rec->onModal({});
        const auto is = [&](const char* role, const QString& caption) {
            return classOf(t, role) + QLatin1Char(' ') + caption;
        };
        // The extra parentheses keep the preprocessor from splitting the braced list at its commas
        // into several macro arguments.
        EXPECT_EQ(opened, (QStringList{is("gladd", QStringLiteral("添加") + typeName(t)),
                                       is("glupdate", QStringLiteral("修改") + typeName(t)),
                                       is("glupdate", QStringLiteral("修改") + typeName(t)),
                                       is("glfind", QStringLiteral("查询")), is("glsz", QStringLiteral("设置"))}));
        delete w;
    }
}

// Checks the audit columns themselves: an audit must set shrq, and reversing it must empty shrbh,
// shrxm and shrq together. The queries have no where clause and rely on clearAll having left a
// single document.
TEST_F(LendingListTest, ReverseAuditLeavesNoAuditTime) {
    for (LendingType t : kTypes) {
        SCOPED_TRACE(name(t));
        clearAll();
        header(t, QStringLiteral("D1"));
        DocumentListFrame* w = list(t);
        rec->answerYes();
        w->SpeedButton6Click();
        EXPECT_EQ(scalar(QStringLiteral("select shrq is not null from %1").arg(headerTable(t))),
                  QStringLiteral("1"));
        rec->answerYes();
        w->SpeedButton7Click();
        // In SQL, joining text with null gives null, so coalesce turns empty columns into ''. With
        // both blank and the time null, the result is '' + '' + '/' + 1, that is "/1".
        EXPECT_EQ(
            scalar(QStringLiteral("select coalesce(shrbh,'')||coalesce(shrxm,'')||'/'||(shrq is null) from %1")
                       .arg(headerTable(t))),
            QStringLiteral("/1"));
        delete w;
    }
}

} // namespace

namespace {

// Each key alone, with a granting state digit, enables just its commands; state "1" enables none.
TEST_F(LendingListTest, EachRightKeyEnablesItsOwnCommands) {
    // A right code is the type's prefix plus the key: "06a5f1" and "k5z" with state 2 give
    // "06a5f1k5z_2/", which must enable audit on the lend-out list and no other guarded command.
    const std::pair<LendingType, const char*> prefixes[] = {{kBack, "06a4f1"}, {kOut, "06a5f1"}, {kIn, "06a6f1"}};
    const std::pair<const char*, QStringList> keys[] = {
        {"k1z", {"SpeedButton2"}},
        {"k2z", {"SpeedButton3"}},
        {"k3z", {"SpeedButton4"}},
        {"k4z", {"SpeedButton1", "SpeedButton5"}},
        {"k5z", {"SpeedButton6"}},
        {"k6z", {"SpeedButton7"}},
        {"k7z", {"SpeedButton8"}},
        {"k8z", {"N1"}},
        {"k9z", {"N3"}},
        {"l1z", {"N4", "N6"}},
        {"l2z", {"SpeedButton12"}},
    };
    // The order matters: the enabled names are collected in this order and compared as a list, so
    // keys with two commands, such as k4z, must name them in the same order.
    const QStringList guarded{"SpeedButton1",
                              "SpeedButton2",
                              "SpeedButton3",
                              "SpeedButton4",
                              "SpeedButton5",
                              "SpeedButton6",
                              "SpeedButton7",
                              "SpeedButton8",
                              "SpeedButton12",
                              "N1",
                              "N3",
                              "N4",
                              "N6"};
    // Only the kBack list has a document. The other two open empty and must enable the same
    // commands, so enabling depends on the right and not on having a row.
    header(kBack, QStringLiteral("D1"));
    for (const auto& [t, prefix] : prefixes) {
        for (const auto& [key, commands] : keys) {
            for (const char* state : {"2", "1"}) {
                const QString code = QString::fromLatin1(prefix) + QString::fromLatin1(key);
                SCOPED_TRACE(code.toStdString() + "_" + state);
                login(QStringLiteral("00001"), QStringLiteral("李四"),
                      code + QLatin1Char('_') + QString::fromLatin1(state) + QLatin1Char('/'));
                DocumentListFrame* w = list(t);
                QStringList enabled;
                for (const QString& n : guarded) {
                    // Buttons and the N entries are looked up as plain QObject and read through
                    // their "enabled" property, so one loop covers different classes.
                    QObject* o = w->findChild<QObject*>(n);
                    ASSERT_NE(o, nullptr) << n.toStdString();
                    if (o->property("enabled").toBool()) enabled << n;
                }
                EXPECT_EQ(enabled, QLatin1String(state) == QLatin1String("2") ? commands : QStringList{});
                // These four commands have no key in the table and must stay usable whichever
                // single right the user holds, even with state 1.
                EXPECT_TRUE(w->SpeedButton9->isEnabled() && w->SpeedButton10->isEnabled() &&
                            w->SpeedButton11->isEnabled() && w->SpeedButton13->isEnabled());
                // The window is removed before the next login, so the following round opens one
                // built under the new rights.
                delete w;
            }
        }
    }
}

} // namespace
