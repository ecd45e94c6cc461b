/*
 * Drives purchase report windows and their query dialogs through the real widgets and checks the
 * rows that come back. Most tests run once per ReportMember, so a detail report and its summary
 * share one body and branch on the summary flag where columns or counts differ. A test opens the
 * window first, then its dialog, sets boxes, and runs SpeedButton1Click, after which the result is
 * read from the window's ADOQuery1. Modal pickers are answered by handlers given to rec->onModal,
 * which pass the choice through globals such as PickedProduct. Further tests cover opening from
 * the main menu and optional screenshots.
 */
#include "reportfixture.h"

#include "documents/purchase/sp_cgddhz.h"
#include "documents/purchase/sp_cgzhhz.h"
#include "documents/purchase/sp_cgzhhzfind.h"
#include "documents/purchase/sp_cgzhmx.h"
#include "documents/purchase/sp_cgzhmxfind.h"
#include "frames/picker.h"
#include "shell/sp_xslsz.h"
#include "platform/report/report.h"
#include "shell/sp_main.h"
#include "shell/sp_public_unit.h"
#include "support/hand_over.h"

#include <QCoreApplication>
#include <QEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class FakeProducts : public QDialog, public frames::HandOverTaker {};
class FakeCategories : public QDialog {};
class FakeWarehouses : public QDialog {};
// These pointers are given to registerFormClass along with the class names. The product test
// relies on fakeProducts naming the live picker while it is shown and being null once the query
// dialog has closed.
FakeProducts* fakeProducts = nullptr;
FakeCategories* fakeCategories = nullptr;
FakeWarehouses* fakeWarehouses = nullptr;

// Fields are positional, so their order must match ReportMember. The two receipt members share
// their tables; the first flag is the one read as summary, false here and true in kReceiptSummary.
const ReportMember kReceiptDetail{"Tsp_cgzhmx_frm",  "Tsp_cgzhmxfind_frm", "sp_cgzhb", "sp_cgzhjlb", false, true,
                                  "入库仓库不规范!", "04a3f2k1z",          ""};
const ReportMember kReceiptSummary{"Tsp_cgzhhz_frm",  "Tsp_cgzhhzfind_frm", "sp_cgzhb", "sp_cgzhjlb", true, true,
                                   "入库仓库不规范!", "04a3f3k1z",          ""};

class ReportDialog : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        shell::registerFormClass<FakeProducts>(QStringLiteral("Tsp_spselect_frm"), fakeProducts);
        shell::registerFormClass<FakeCategories>(QStringLiteral("Tsp_flselect_frm"), fakeCategories);
        shell::registerFormClass<FakeWarehouses>(QStringLiteral("Tsp_find_ck_select_frm"), fakeWarehouses);
    }
    void TearDown() override {
        // Pickers are freed while their names are still registered. The choice globals are then
        // emptied, or a product such as P2 picked in one test would still be there for the next.
        for (const char* c : {"Tsp_spselect_frm", "Tsp_flselect_frm", "Tsp_find_ck_select_frm"}) {
            frames::freePickers({QString::fromLatin1(c)});
            shell::unregisterForm(QString::fromLatin1(c));
        }
        PickedProduct = {};
        fl_select = {};
        ck_select = {};
        ReportTest::TearDown();
    }
};

TEST_P(ReportDialog, ProductPickerFillsTheNumber) {
    open();
    auto d = dialog();
    // Starts at -1 so that the later check for 5 also fails if the handler never ran.
    int callerCode = -1;
    // The handler plays the user: it runs when the picker is shown modally, writes the choice into
    // the global and returns the dialog result. It has to be set before the click.
    rec->onModal([&callerCode](QDialog* dlg) {
        EXPECT_EQ(dlg, fakeProducts);
        callerCode = handedCode(dlg);
        PickedProduct = {QStringLiteral("P2"), QStringLiteral("螺母"), 2};
        return int(QDialog::Accepted);
    });
    button(d.get(), "SpeedButton6")->click();
    EXPECT_EQ(callerCode, 5);
    EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("Edit50"))->text(), QStringLiteral("P2"));
    // Closing without a choice leaves the box alone.
    rec->onModal([](QDialog*) {
        PickedProduct.counter = 1;
        return int(QDialog::Rejected);
    });
    button(d.get(), "SpeedButton6")->click();
    EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("Edit50"))->text(), QStringLiteral("P2"));
    // The dialog frees its pickers when it closes.
    d->reject();
    EXPECT_EQ(fakeProducts, nullptr);
}

TEST_P(ReportDialog, CategoryMatchesItsSubcategories) {
    auto* w = open();
    auto d = dialog();
    rec->onModal([](QDialog*) {
        fl_select = {QStringLiteral("0001"), QStringLiteral("五金"), 2};
        return int(QDialog::Accepted);
    });
    button(d.get(), "SpeedButton8")->click();
    EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("Edit54"))->text(), QStringLiteral("五金"));
    // The box shows the category name while the dialog keeps the code 0001 beside it, so text and
    // code have to be checked separately.
    EXPECT_EQ(d->code(QStringLiteral("Edit54")), QStringLiteral("0001"));
    d->SpeedButton1Click();
    const QString field = QString::fromLatin1(GetParam().summary ? "spbh" : "djbh");
    // The same three matching lines appear in both shapes: the detail lists D001 twice and D002
    // once, while the summary folds them into one row for each of P1 and P2.
    if (GetParam().summary)
        EXPECT_EQ(column(w, "spbh"), (QStringList{"P1", "P2"}));
    else
        EXPECT_EQ(column(w, "djbh"), (QStringList{"D001", "D001", "D002"}));
    // The root stores an empty code, which drops the condition.
    rec->onModal([](QDialog*) {
        fl_select = {QString(), QString(), 2};
        return int(QDialog::Accepted);
    });
    button(d.get(), "SpeedButton8")->click();
    d->SpeedButton1Click();
    // With no category condition, the detail returns to 5 lines and the summary to 4 groups,
    // against 3 and 2 under code 0001.
    EXPECT_EQ(w->ADOQuery1->recordCount(), GetParam().summary ? 4 : 5);
}

TEST_P(ReportDialog, WarehousePickerWritesTheText) {
    auto* w = open();
    auto d = dialog();
    rec->onModal([](QDialog*) {
        ck_select = {QStringLiteral("\\A库\\"), 2};
        return int(QDialog::Accepted);
    });
    button(d.get(), "SpeedButton81")->click();
    EXPECT_EQ(d->findChild<QComboBox*>(QStringLiteral("ComboBox120"))->currentText(), QStringLiteral("\\A库\\"));
    d->SpeedButton1Click();
    // Grouping must not change the total, so both kinds expect 3; just the column differs, sumsl
    // in the summary and sl in the detail.
    EXPECT_DOUBLE_EQ(w->ADOQuery1->sum(GetParam().summary ? "sumsl" : "sl"), 3);
}

// A picker button whose form name has no registered class must neither open a modal dialog nor
// show a message.
TEST_P(ReportDialog, MissingPickerDoesNothing) {
    open();
    auto d = dialog();
    button(d.get(), "SpeedButton3")->click(); // no partner picker is registered
    button(d.get(), "SpeedButton4")->click();
    EXPECT_EQ(rec->modalCount(), 0);
    EXPECT_TRUE(rec->messages().isEmpty());
}

TEST_P(ReportDialog, CombosAreFilled) {
    // The units are inserted before the window and dialog exist, so the lists can include them
    // when filled. 箱 goes in first, yet 个 is expected at index 0, so the list does not follow
    // insertion order.
    run(QStringLiteral("insert into sp_dwb (dwmc) values ('箱'),('个')"), {});
    open();
    auto d = dialog();
    auto* unit = d->findChild<QComboBox*>(QStringLiteral("ComboBox50"));
    ASSERT_NE(unit, nullptr);
    ASSERT_EQ(unit->count(), 2);
    EXPECT_EQ(unit->itemText(0), QStringLiteral("个"));
    // Filling the list must not select an entry, since a preselected unit would narrow the first
    // query without the user asking.
    EXPECT_TRUE(unit->currentText().isEmpty());
    auto* wh = d->findChild<QComboBox*>(QStringLiteral("ComboBox120"));
    ASSERT_EQ(wh->count(), 2);
    EXPECT_EQ(d->findChild<QComboBox*>(QStringLiteral("ComboBox52"))->currentText(), QStringLiteral("N"));
    EXPECT_TRUE(d->findChild<QComboBox*>(QStringLiteral("ComboBox51"))->currentText().isEmpty());
    EXPECT_EQ(d->findChild<QComboBox*>(QStringLiteral("ComboBox92")), nullptr); // receipts have no settlement box
}

TEST_P(ReportDialog, EnterInATextBoxRunsTheQuery) {
    auto* w = open();
    auto d = dialog();
    auto* e = d->findChild<QLineEdit*>(QStringLiteral("Edit61"));
    // Typed in lower case on purpose: it must still find the lines stored under D002, whose
    // quantities add up to 3.
    e->setText(QStringLiteral("d002"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(e, &enter);
    EXPECT_DOUBLE_EQ(w->ADOQuery1->sum(GetParam().summary ? "sumsl" : "sl"), 3);
    // Enter runs the query without closing the dialog, so conditions can be changed and run again.
    EXPECT_TRUE(d->isVisible());
}

TEST_P(ReportDialog, EnterInAClosedComboRunsTheQuery) {
    auto* w = open();
    auto d = dialog();
    auto* c = d->findChild<QComboBox*>(QStringLiteral("ComboBox120"));
    c->setEditText(QStringLiteral("B库"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // The key goes to the inner line edit, which a QComboBox has only while it is editable. The
    // popup is not open, so Enter must query and not pick a list entry.
    QCoreApplication::sendEvent(c->lineEdit(), &enter);
    EXPECT_DOUBLE_EQ(w->ADOQuery1->sum(GetParam().summary ? "sumsl" : "sl"), 3);
}

TEST_P(ReportDialog, ColumnChooserWorksOnTheGrid) {
    auto* w = open();
    grid::DBGrid* seen = nullptr;
    rec->onModal([&seen](QDialog*) {
        // The global is read inside the handler because it matters while the chooser is open;
        // afterwards the test expects the chooser form to be gone.
        seen = ColumnChooserGrid;
        return int(QDialog::Accepted);
    });
    w->SpeedButton4Click();
    EXPECT_EQ(seen, w->DBGridEh1);
    EXPECT_EQ(sp_xslsz_frm, nullptr);
}

TEST_P(ReportDialog, RunningTwiceGivesTheSameRows) {
    auto* w = open();
    auto d = dialog();
    d->SpeedButton1Click();
    const QStringList first = column(w, "spbh");
    d->SpeedButton1Click();
    // Conditions must be built afresh on each run; anything left over from the first would change
    // the rows of the second.
    EXPECT_EQ(column(w, "spbh"), first);
}

// The "%" boxes take a pattern: a typed % or _ matches anything, a quote stays literal.
TEST_P(ReportDialog, PercentBoxesTakeAPattern) {
    auto* w = open();
    auto d = dialog();
    // Reduces the current result to its distinct product numbers, so detail and summary can share
    // expectations: rows P1, P1, P2 and one without a number become P1, P2. It reads the window at
    // call time, so call it after each query.
    const auto products = [&] {
        QStringList out = column(w, "spbh");
        out.removeAll(QString());
        out.removeDuplicates();
        out.sort();
        return out;
    };
    setText(d.get(), "Edit53", QStringLiteral("M_"));
    d->SpeedButton1Click();
    EXPECT_EQ(products(), (QStringList{"P1", "P2"}));
    setText(d.get(), "Edit53", QStringLiteral("_寸"));
    d->SpeedButton1Click();
    EXPECT_EQ(products(), QStringList{"P3"});
    setText(d.get(), "Edit53", QStringLiteral("%"));
    d->SpeedButton1Click();
    EXPECT_EQ(products(), (QStringList{"P1", "P2", "P3"}));
    // If the quotes ended the SQL string, the or clause would be true for all rows. An empty
    // result with no message shows the text was matched literally and the statement stayed valid.
    setText(d.get(), "Edit53", QStringLiteral("' or '1'='1"));
    d->SpeedButton1Click();
    EXPECT_EQ(products(), QStringList{});
    EXPECT_TRUE(rec->texts().isEmpty()) << rec->texts().join('|').toStdString();
}

// Each test is named after its report class. gtest needs these names to be unique and made of
// letters, digits or underscores, so two members with the same report cannot share a list.
INSTANTIATE_TEST_SUITE_P(Receipts, ReportDialog, ::testing::Values(kReceiptDetail, kReceiptSummary),
                         [](const ::testing::TestParamInfo<ReportMember>& i) {
                             return std::string(i.param.report);
                         });

// Holds checks that apply just to the grouped report, so it is instantiated with kReceiptSummary
// alone.
class SummaryReport : public ReportTest {};

TEST_P(SummaryReport, NamesComeFromTheProductTable) {
    auto* w = open();
    auto d = dialog();
    setText(d.get(), "Edit51", QStringLiteral("旧名"));
    d->SpeedButton1Click();
    EXPECT_EQ(w->ADOQuery1->recordCount(), 0); // the lines' old name is not the product's
    run(QStringLiteral("delete from sp_spb where spbh='P3'"), {});
    setText(d.get(), "Edit51", QString());
    d->SpeedButton1Click();
    // Deleting P3 from sp_spb must not lose its receipts: the P3 row stays, and only its name, at
    // index 3 in this order, becomes empty.
    EXPECT_EQ(column(w, "spbh"), (QStringList{"", "P1", "P2", "P3"}));
    EXPECT_EQ(column(w, "spmc")[3], QString());
    setText(d.get(), "Edit53", QStringLiteral("M"));
    d->SpeedButton1Click();
    EXPECT_EQ(column(w, "spbh"), (QStringList{"P1", "P2"}));
}

INSTANTIATE_TEST_SUITE_P(Receipts, SummaryReport, ::testing::Values(kReceiptSummary),
                         [](const ::testing::TestParamInfo<ReportMember>& i) {
                             return std::string(i.param.report);
                         });

class ReportMenu : public LoggedInTest {};

TEST_F(ReportMenu, MenuItemOpensTheReportOnce) {
    auto main = std::make_unique<Tsp_main_frm>();
    main->show();
    ASSERT_TRUE(main->invokeHandler(QStringLiteral("N407Click")));
    ASSERT_NE(sp_cgzhmx_frm, nullptr);
    Tsp_cgzhmx_frm* first = sp_cgzhmx_frm;
    EXPECT_EQ(first->windowTitle(), QStringLiteral("采购进货明细表"));
    auto* sub = qobject_cast<QMdiSubWindow*>(first->parentWidget());
    ASSERT_NE(sub, nullptr);
    // The maximized state is checked after pending events have been handled, as window state
    // changes may still be queued.
    QCoreApplication::processEvents();
    EXPECT_TRUE(sub->isMaximized());
    main->invokeHandler(QStringLiteral("N407Click"));
    // A second click must bring back the same window and not create another, hence the pointer
    // comparison.
    EXPECT_EQ(sp_cgzhmx_frm, first);
    main->invokeHandler(QStringLiteral("N405Click"));
    EXPECT_NE(sp_cgddhz_frm, nullptr);
    main.reset();
    // processEvents does not by itself carry out deleteLater requests here, so they are flushed
    // explicitly. Several passes cover deletions that are requested while earlier ones run. The
    // pointer first may dangle from here on, so the global is checked.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(sp_cgzhmx_frm, nullptr);
}

} // namespace

namespace {

class ReportShots : public ReportTest {};

// Pictures of a report with rows and of its dialog, written where INVFREE_SHOTS points.
TEST_P(ReportShots, Screenshot) {
    // Unset or empty means skip, so normal runs write nothing. The directory must already exist,
    // because saving an image does not create it and the expectations would fail.
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    if (dir.isEmpty()) GTEST_SKIP();
    auto* w = open();
    auto d = dialog();
    auto* voided = d->findChild<QComboBox*>(QStringLiteral("ComboBox52"));
    // Clears the N that the dialog starts with, so that condition does not hide rows from the
    // picture.
    voided->setEditText(QString());
    d->SpeedButton1Click();
    w->resize(1000, 420);
    w->DBGridEh1->setFocus();
    // Lets the resize, focus change and repaint take effect before the window is grabbed.
    QCoreApplication::processEvents();
    const QString name = QString::fromLatin1(GetParam().report);
    EXPECT_TRUE(w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
    EXPECT_TRUE(
        d->grab().save(dir + QLatin1Char('/') + QString::fromLatin1(GetParam().dialog) + QStringLiteral(".png")));
    // Runs the window's print action before page 0 is rendered from frReport1. For kReceiptDetail
    // the three files are Tsp_cgzhmx_frm.png, Tsp_cgzhmxfind_frm.png and Tsp_cgzhmx_frm_print.png.
    w->N1Click();
    EXPECT_TRUE(
        w->frReport1->renderPage(0, 60).save(dir + QLatin1Char('/') + name + QStringLiteral("_print.png")));
}

// This member and kExchangeSummary are used for pictures only; the row expectations above are
// written for the receipt data.
const ReportMember kOrderDetail{"Tsp_cgddmx_frm", "Tsp_cgddmxfind_frm", "sp_cgddb", "sp_cgddjlb", false, false, "",
                                "04a2f2k1z",      "04a2f2k4z"};
const ReportMember kExchangeSummary{"Tsp_cghhhz_frm",  "Tsp_cghhhzfind_frm", "sp_cghhb", "sp_cghhjlb", true, true,
                                    "出库仓库不规范!", "04a5f3k1z",          "04a5f3k4z"};

INSTANTIATE_TEST_SUITE_P(Shots, ReportShots,
                         ::testing::Values(kReceiptDetail, kReceiptSummary, kOrderDetail, kExchangeSummary),
                         [](const ::testing::TestParamInfo<ReportMember>& i) {
                             return std::string(i.param.report);
                         });

} // namespace
