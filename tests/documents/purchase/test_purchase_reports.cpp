/*
 * Runs one set of tests over six purchase reports: a detail and a summary window each for orders,
 * receipts and exchanges. The kMembers table gives each report's window, dialog, tables, rights
 * and caption, and the tests branch on it where the reports differ. Most tests open the window,
 * fill in its query dialog, run the query and then read the grid or ADOQuery1. Narrower suites
 * take the members that are summaries, details, or with or without a warehouse. Later parts
 * compare the summary with a plain joined statement, print the rows, and check each rights code by
 * itself.
 */
#include "reportfixture.h"
#include "support/click.h"
#include "support/members.h"
#include "support/told.h"

#include "documents/purchase/sp_cgzhmx.h"
#include "frames/report_query.h"
#include "frames/rights.h"
#include "platform/office/workbook.h"
#include "platform/report/report.h"
#include "platform/ui/apppaths.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// In order: window class, dialog class, header table, line table, whether it is a summary, whether
// it filters by warehouse, the message for a bad warehouse text, the query right, the export right
// and the caption. An empty export right means that export is not guarded, and a new report needs
// an entry in kWholeCodes too.
const ReportMember kMembers[] = {
    {"Tsp_cgddmx_frm", "Tsp_cgddmxfind_frm", "sp_cgddb", "sp_cgddjlb", false, false, "", "04a2f2k1z", "04a2f2k4z",
     "采购订单明细表"},
    {"Tsp_cgddhz_frm", "Tsp_cgddhzfind_frm", "sp_cgddb", "sp_cgddjlb", true, false, "", "04a2f3k1z", "04a2f3k4z",
     "采购订单汇总表"},
    {"Tsp_cgzhmx_frm", "Tsp_cgzhmxfind_frm", "sp_cgzhb", "sp_cgzhjlb", false, true, "入库仓库不规范!", "04a3f2k1z",
     "", "采购进货明细表"},
    {"Tsp_cgzhhz_frm", "Tsp_cgzhhzfind_frm", "sp_cgzhb", "sp_cgzhjlb", true, true, "入库仓库不规范!", "04a3f3k1z",
     "", "采购进货汇总表"},
    {"Tsp_cghhmx_frm", "Tsp_cghhmxfind_frm", "sp_cghhb", "sp_cghhjlb", false, true, "出库仓库不规范!", "04a5f2k1z",
     "04a5f2k4z", "采购换货明细表"},
    {"Tsp_cghhhz_frm", "Tsp_cghhhzfind_frm", "sp_cghhb", "sp_cghhjlb", true, true, "出库仓库不规范!", "04a5f3k1z",
     "04a5f3k4z", "采购换货汇总表"},
};

using PurchaseReport = ReportTest;

TEST_P(PurchaseReport, OpensEmpty) {
    auto* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->ADOQuery1->active());
    EXPECT_EQ(w->ADOQuery1->recordCount(), 0);
    const int first = 0;
    // Footer row 0 holds the label and row 1 the figure; the first column counts the records.
    EXPECT_EQ(w->DBGridEh1->footerValue(first, 0), QStringLiteral("记录数"));
    EXPECT_EQ(w->DBGridEh1->footerValue(first, 1), QStringLiteral("0"));
}

// Every tool button by the mouse: each is shown, enabled and does its own command.
TEST_P(PurchaseReport, EveryToolButtonDoesItsCommandWhenClicked) {
    auto* w = open();
    ASSERT_NE(w, nullptr);
    using support::click;
    // Modal dialogs are counted as a running total, so each check shows that this click, and not
    // an earlier one, opened a dialog.
    int modals = rec->modalCount();
    ASSERT_TRUE(click(w, "SpeedButton1"));
    EXPECT_EQ(rec->modalCount(), ++modals);
    ASSERT_TRUE(click(w, "SpeedButton2"));
    EXPECT_TRUE(w->PopupMenu1->isVisible());
    // The menu is closed again so that it does not stay open over the buttons clicked next.
    w->PopupMenu1->hide();
    ASSERT_TRUE(click(w, "SpeedButton3"));
    EXPECT_EQ(rec->fileRequests().size(), 1);
    ASSERT_TRUE(click(w, "SpeedButton4"));
    EXPECT_EQ(rec->modalCount(), ++modals);
    // Closing may delete the window, so it is looked at through a QPointer, which turns null
    // instead of dangling.
    const QPointer<frames::ReportWindowFrame> alive(w);
    ASSERT_TRUE(click(w, "SpeedButton5"));
    EXPECT_TRUE(!alive || !alive->isVisible());
}

TEST_P(PurchaseReport, DefaultsCoverTheMonthWithoutVoided) {
    auto* w = open();
    auto d = dialog();
    runQuery(d.get());
    EXPECT_TRUE(rec->messages().isEmpty()) << rec->lastText().toStdString();
    EXPECT_TRUE(w->ADOQuery1->active()) << w->ADOQuery1->sql().text().toStdString();
    if (GetParam().summary) {
        // The empty product number comes from D004, which has no lines: the join keeps the
        // document and leaves its product columns null. D003 is voided and missing from both forms
        // of the report.
        EXPECT_EQ(column(w, "spbh"), (QStringList{"", "P1", "P2", "P3"}));
        EXPECT_EQ(column(w, "sumsl"), (QStringList{"", "5", "1", "0"}));
        EXPECT_EQ(column(w, "sumwqsje"), (QStringList{"", "15", "5", "0"}));
        // Named after the product table, not the lines.
        EXPECT_EQ(column(w, "spmc")[1], QStringLiteral("螺丝"));
    } else {
        EXPECT_EQ(column(w, "djbh"), (QStringList{"D001", "D001", "D002", "D002", "D004"}));
        EXPECT_EQ(column(w, "spbh"), (QStringList{"P1", "P2", "P1", "P3", ""}));
        // The document without lines shows empty product columns, numbers included.
        grid::DBGrid* g = w->DBGridEh1;
        // Row 4 is D004 and row 3 the P3 line of D002. A missing quantity has to show as blank,
        // while a quantity of 0 is a real figure and shows as "0".
        EXPECT_EQ(g->displayText(4, g->columnIndex(QStringLiteral("sl"))), QString());
        EXPECT_EQ(g->displayText(4, g->columnIndex(QStringLiteral("je"))), QString());
        EXPECT_EQ(g->displayText(3, g->columnIndex(QStringLiteral("sl"))), QStringLiteral("0"));
    }
}

TEST_P(PurchaseReport, FootersAreTheSumsOfTheRows) {
    auto* w = open();
    auto d = dialog();
    runQuery(d.get());
    grid::DBGrid* g = w->DBGridEh1;
    const char* qty = GetParam().summary ? "sumsl" : "sl";
    const char* amount = GetParam().summary ? "sumwqsje" : "je";
    EXPECT_EQ(g->footerValue(g->columnIndex(QString::fromLatin1(qty)), 0), QStringLiteral("总计"));
    // Quantities 5 + 1 + 0 and amounts 15 + 5 + 0; the document without lines adds nothing to
    // either.
    EXPECT_EQ(g->footerValue(g->columnIndex(QString::fromLatin1(qty)), 1), QStringLiteral("6"));
    EXPECT_EQ(g->footerValue(g->columnIndex(QString::fromLatin1(amount)), 0), QStringLiteral("总额"));
    EXPECT_EQ(g->footerValue(g->columnIndex(QString::fromLatin1(amount)), 1), QStringLiteral("20"));
    EXPECT_DOUBLE_EQ(w->ADOQuery1->sum(QString::fromLatin1(amount)), 20);
    EXPECT_EQ(g->footerValue(0, 1), QString::number(w->ADOQuery1->recordCount()));
}

TEST_P(PurchaseReport, VoidedAndAuditedBoxes) {
    auto* w = open();
    auto d = dialog();
    // ComboBox52 filters on the voided mark and ComboBox51 on the audited one; an empty box sets
    // no condition. The dialog keeps its values between runs, so each run states the boxes it
    // depends on.
    runQuery(d.get(), {{"ComboBox52", ""}});
    const char* key = GetParam().summary ? "sumsl" : "djbh";
    const QStringList all = column(w, key);
    // A small "y" has to work like "Y". D003, with its quantity of 100, is the one voided
    // document.
    runQuery(d.get(), {{"ComboBox52", "y"}});
    if (GetParam().summary)
        EXPECT_EQ(column(w, "sumsl"), QStringList{"100"});
    else
        EXPECT_EQ(column(w, "djbh"), QStringList{"D003"});
    runQuery(d.get(), {{"ComboBox52", "N"}, {"ComboBox51", "N"}});
    if (!GetParam().summary) {
        // D001 is audited and drops out.
        EXPECT_EQ(column(w, "djbh"), (QStringList{"D002", "D002", "D004"}));
    }
    EXPECT_NE(all, column(w, key));
}

TEST_P(PurchaseReport, DateBoxes) {
    auto* w = open();
    auto d = dialog();
    auto* from = d->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker1"));
    auto* to = d->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker2"));
    ASSERT_TRUE(from && to);
    EXPECT_TRUE(from->checked());
    EXPECT_EQ(from->date().day(), 1);
    // The last day is reached through the next month, so it holds for every month length.
    EXPECT_EQ(to->date(), from->date().addMonths(1).addDays(-1));
    from->setChecked(false);
    to->setChecked(false);
    runQuery(d.get());
    const double withLastMonth = w->ADOQuery1->sum(GetParam().summary ? "sumsl" : "sl");
    // The 6 of the current month and 50 from outside it.
    EXPECT_DOUBLE_EQ(withLastMonth, 56);
    // Both end days count whole; a to-date before the from-date finds nothing, quietly.
    from->setChecked(true);
    to->setChecked(true);
    // The same day in both boxes still finds that day's documents, so the end counts as the whole
    // day and not as its first instant.
    from->setDate(monthDay(15));
    to->setDate(monthDay(15));
    runQuery(d.get());
    EXPECT_DOUBLE_EQ(w->ADOQuery1->sum(GetParam().summary ? "sumsl" : "sl"), 3);
    to->setDate(monthDay(14));
    runQuery(d.get());
    EXPECT_EQ(w->ADOQuery1->recordCount(), 0);
    EXPECT_TRUE(rec->messages().isEmpty());
}

TEST_P(PurchaseReport, ProductConditionsDropDocumentsWithoutLines) {
    auto* w = open();
    auto d = dialog();
    // A document without lines has null product columns, and null meets no product condition, so
    // D004 goes. Of D002 the P1 line stays and the P3 line does not match.
    runQuery(d.get(), {{"Edit53", "M6"}});
    if (GetParam().summary)
        EXPECT_EQ(column(w, "spbh"), (QStringList{"P1", "P2"}));
    else
        EXPECT_EQ(column(w, "djbh"), (QStringList{"D001", "D001", "D002"}));
    // The first condition is cleared by hand, as the dialog would otherwise apply both.
    runQuery(d.get(), {{"Edit53", ""}, {"Edit50", "P1"}});
    EXPECT_DOUBLE_EQ(w->ADOQuery1->sum(GetParam().summary ? "sumsl" : "sl"), 5);
}

TEST_P(PurchaseReport, QuotesStayInsideTheValue) {
    auto* w = open();
    auto d = dialog();
    // Pasted into the SQL, this text would close the quote and match every row; as a value it has
    // to find nothing and raise no error.
    runQuery(d.get(), {{"Edit51", "x' or '1'='1"}});
    EXPECT_TRUE(rec->messages().isEmpty());
    EXPECT_TRUE(w->ADOQuery1->active());
    EXPECT_EQ(w->ADOQuery1->recordCount(), 0);
    runQuery(d.get(), {{"Edit51", "100%"}});
    EXPECT_EQ(w->ADOQuery1->recordCount(), 0);
}

using PurchaseSummary = PurchaseReport;
using PurchaseDetail = PurchaseReport;
using PurchaseWarehouseReport = PurchaseReport;
using PurchaseOrderReport = PurchaseReport;

TEST_P(PurchaseSummary, ZeroQuantityAverageIsEmpty) {
    auto* w = open();
    auto d = dialog();
    runQuery(d.get());
    const int avg = w->DBGridEh1->columnIndex(QStringLiteral("avgwqsdj"));
    // columnIndex gives a negative number for a column that is not there, which the detail test
    // below relies on.
    ASSERT_GE(avg, 0);
    // Row 1 is P1 with 15 / 5 = 3. Row 3 is P3, whose quantity of 0 leaves nothing to divide by,
    // so its cell is blank and no message appears.
    EXPECT_EQ(w->DBGridEh1->displayText(1, avg), QStringLiteral("3"));
    EXPECT_EQ(w->DBGridEh1->displayText(3, avg), QString());
    EXPECT_TRUE(rec->messages().isEmpty());
}

TEST_P(PurchaseDetail, RowsCarryTheirOwnPriceAndNoAverage) {
    auto* w = open();
    auto d = dialog();
    runQuery(d.get());
    EXPECT_LT(w->DBGridEh1->columnIndex(QStringLiteral("avgwqsdj")), 0);
    const int price = w->DBGridEh1->columnIndex(QStringLiteral("dj"));
    ASSERT_GE(price, 0);
    EXPECT_EQ(w->DBGridEh1->displayText(0, price), QStringLiteral("3"));
    EXPECT_EQ(w->DBGridEh1->displayText(1, price), QStringLiteral("5"));
}

struct WarehouseCase {
    const char* text;
    const char* rows;     // documents found, or "!" for the message
    const char* products; // the summary's products of those documents ("-" for the one without lines)
};

TEST_P(PurchaseWarehouseReport, WarehouseTexts) {
    auto* w = open();
    auto d = dialog();
    // A plain name takes that warehouse, names between slashes take those listed, and names
    // between backslashes leave those out. D001 and D004 are in the first warehouse and D002 in
    // the second. A list with no names finds nothing, and a text with a mark at one end only is
    // refused.
    const WarehouseCase cases[] = {
        {"A库", "D001,D004", "-,P1,P2"},
        {"/A库/", "D001,D004", "-,P1,P2"},
        {"/A库/B库/", "D001,D002,D004", "-,P1,P2,P3"},
        {"\\A库\\", "D002", "P1,P3"},
        {"\\A库\\B库\\", "", ""},
        {"/", "", ""},
        {"//", "", ""},
        {"/A库", "!", "!"},
        {"A库/", "!", "!"},
        {"\\A库", "!", "!"},
        {"/A库\\B库/", "", ""},
        {"", "D001,D002,D004", "-,P1,P2,P3"},
    };
    for (const WarehouseCase& c : cases) {
        // Without this, the message of a refused text would still be there when the next case
        // expects none.
        rec->clear();
        runQuery(d.get(), {{"Edit50", GetParam().summary ? "" : ""}, {"ComboBox120", QString::fromUtf8(c.text)}});
        if (QByteArray(c.rows) == "!") {
            EXPECT_EQ(rec->lastText(), QString::fromUtf8(GetParam().warehouseMessage)) << c.text;
            // A refused text runs no query, so the rows on show belong to an earlier case and are
            // not compared.
            continue;
        }
        EXPECT_TRUE(rec->messages().isEmpty()) << c.text;
        if (GetParam().summary) {
            QStringList products = column(w, "spbh");
            for (QString& p : products)
                if (p.isEmpty()) p = QStringLiteral("-");
            EXPECT_EQ(products.join(QLatin1Char(',')), QString::fromUtf8(c.products)) << c.text;
        } else {
            QStringList docs = column(w, "djbh");
            // The detail report has one row per line, so D001 with its two lines would be named
            // twice.
            docs.removeDuplicates();
            EXPECT_EQ(docs.join(QLatin1Char(',')), QString::fromUtf8(c.rows)) << c.text;
        }
    }
}

// Orders name no warehouse: their dialog has no box for one.
TEST_P(PurchaseOrderReport, HasNoWarehouseBox) {
    open();
    auto d = dialog();
    EXPECT_EQ(d->findChild<QWidget*>(QStringLiteral("ComboBox120")), nullptr);
    // Finding another box by name shows that the search works on this dialog, so the null above
    // means that the warehouse box is not there.
    EXPECT_NE(d->findChild<QWidget*>(QStringLiteral("Edit50")), nullptr);
}

TEST_P(PurchaseWarehouseReport, BadWarehouseKeepsTheRows) {
    auto* w = open();
    auto d = dialog();
    runQuery(d.get());
    // The count from a good query is kept first; with an empty grid the last check would hold even
    // if the rows had been cleared.
    const int rows = w->ADOQuery1->recordCount();
    runQuery(d.get(), {{"ComboBox120", "/A库"}});
    EXPECT_EQ(rec->lastText(), QString::fromUtf8(GetParam().warehouseMessage));
    EXPECT_EQ(rec->messages().last().title, QStringLiteral("信息框"));
    EXPECT_EQ(w->ADOQuery1->recordCount(), rows);
}

TEST_P(PurchaseReport, FailureShowsTheMessage) {
    auto* w = open();
    auto d = dialog();
    runQuery(d.get());
    ASSERT_GT(w->ADOQuery1->recordCount(), 0);
    // Dropping the line table makes the next query fail in the database. The window then has no
    // open result, and the dialog stays up so that the operator can try again.
    run(QStringLiteral("drop table %1").arg(QString::fromLatin1(GetParam().lines)), {});
    runQuery(d.get());
    EXPECT_EQ(rec->lastText(), QStringLiteral("查询过程中出现错误!"));
    EXPECT_FALSE(w->ADOQuery1->active());
    EXPECT_TRUE(d->isVisible());
}

TEST_P(PurchaseReport, RowColours) {
    auto* w = open();
    auto d = dialog();
    // Voided documents are let in, or no row would be red.
    runQuery(d.get(), {{"ComboBox52", ""}});
    QAbstractItemModel* m = w->DBGridEh1->model();
    db::Query* q = w->ADOQuery1;
    // The current row is expected in the colours of a grid that has the focus.
    w->DBGridEh1->setFocus();
    q->first();
    for (int r = 0; r < q->recordCount(); ++r) {
        const QColor fg = m->data(m->index(r, 0), Qt::ForegroundRole).value<QColor>();
        const QColor bg = m->data(m->index(r, 0), Qt::BackgroundRole).value<QColor>();
        if (r == q->currentRow()) {
            EXPECT_EQ(fg, QColor(Qt::white));
            EXPECT_EQ(bg, QColor(64, 0, 128));
            continue;
        }
        // An invalid colour means the default one, which is what summary rows and unaudited
        // documents have. The voided mark is tested first, so a document both voided and audited
        // is red.
        QColor want;
        if (!GetParam().summary) {
            const QString zf = q->value(r, q->fieldIndex("sfzf")).toString();
            const QString sh = q->value(r, q->fieldIndex("sfsh")).toString();
            if (zf == QLatin1String("Y"))
                want = Qt::red;
            else if (sh == QLatin1String("Y"))
                want = Qt::blue;
        }
        EXPECT_EQ(fg.isValid() ? fg : QColor(), want) << r;
    }
}

TEST_P(PurchaseReport, ExportWritesEveryRowAndFooter) {
    auto* w = open();
    auto d = dialog();
    runQuery(d.get());
    const QString path = homeFile(QStringLiteral("report.xlsx"));
    // The file name is set up before the command runs, because the command asks for it while it is
    // working.
    rec->chooseFile(path);
    w->SpeedButton3Click();
    bool ok = false;
    const office::SheetRows rows = office::readXlsx(path, &ok);
    ASSERT_TRUE(ok);
    const int n = w->ADOQuery1->recordCount();
    // One caption row, one heading row, n data rows and two footer rows. With five rows the data
    // is at 2 to 6, the footer labels at 7 and the figures at 8.
    ASSERT_GE(rows.size(), 2 + n + 2);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(GetParam().caption));
    EXPECT_EQ(rows[0][0].toString(), QString::fromUtf8(GetParam().caption));
    EXPECT_EQ(rows[1][0].toString(), GetParam().summary ? QStringLiteral("商品编号") : QStringLiteral("单据编号"));
    const int amount = w->DBGridEh1->columnIndex(GetParam().summary ? "sumwqsje" : "je");
    double sum = 0;
    for (int r = 0; r < n; ++r)
        sum += rows[2 + r][amount].toDouble();
    // The amounts are added up from the sheet itself, so a row lost or written twice shows even if
    // the footer is right.
    EXPECT_DOUBLE_EQ(sum, 20);
    EXPECT_EQ(rows[2 + n][amount].toString(), QStringLiteral("总额"));
    EXPECT_DOUBLE_EQ(rows[2 + n + 1][amount].toDouble(), 20);
    EXPECT_DOUBLE_EQ(rows[2 + n + 1][0].toDouble(), n);
}

TEST_P(PurchaseReport, LayoutWrittenOnCloseAndLoadedOnReopen) {
    auto* w = open();
    const QString path = w->layoutPath();
    // Not even the folder exists before the first close, so the file found later was written by
    // this window.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(path).absolutePath()));
    w->DBGridEh1->columns()[3].width = 211;
    w->DBGridEh1->columns()[4].visible = false;
    w->DBGridEh1->updateColumns();
    w->close();
    // No event loop runs here, so a delete left pending by close() is carried out by hand; the
    // next open() then has to read the layout from the file and not from a window still alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(QFileInfo::exists(path));
    auto* again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->DBGridEh1->columns()[3].width, 211);
    EXPECT_FALSE(again->DBGridEh1->columns()[4].visible);
    EXPECT_EQ(again->DBGridEh1->frozenCols(), 2);
}

TEST_P(PurchaseReport, QueryButtonOpensTheDialogModally) {
    auto* w = open();
    QString shown;
    // Runs in place of the operator while the dialog is modal: it notes the title and presses the
    // query button. Rejected ends the dialog, and the rows have to stay in the window all the
    // same.
    rec->onModal([&shown](QDialog* dlg) {
        shown = dlg->windowTitle();
        static_cast<frames::ReportQueryFrame*>(dlg)->SpeedButton1Click();
        return int(QDialog::Rejected);
    });
    w->SpeedButton1Click();
    EXPECT_EQ(shown, QStringLiteral("查询"));
    EXPECT_GT(w->ADOQuery1->recordCount(), 0);
    // The dialog does not outlive its modal run.
    EXPECT_EQ(shell::findForm(QString::fromLatin1(GetParam().dialog))->current(), nullptr);
}

struct RightsCase {
    const char* number;
    const char* state; // digit given to every code of the report, or "" for none
    bool enabled;
};

TEST_P(PurchaseReport, Rights) {
    const ReportMember& m = GetParam();
    // Operator 00000 may do everything without any rights text. For another operator the digit 2
    // grants and 1 refuses, and a code that is not in the text counts as refused.
    const RightsCase cases[] = {
        {"00000", "", true}, {"00001", "1", false}, {"00001", "2", true}, {"00001", "", false}};
    for (const RightsCase& c : cases) {
        // The four codes of a report share their first seven characters: "04a2f2k1z" gives
        // "04a2f2k", and with the digit 2 the text starts "04a2f2k1z_2/04a2f2k2z_2/".
        const QString base = QString::fromLatin1(m.queryRight).left(7);
        QString rights;
        if (*c.state)
            for (const char* k : {"1z", "2z", "3z", "4z"})
                rights += base + QLatin1String(k) + QLatin1Char('_') + QLatin1String(c.state) + QLatin1Char('/');
        // The login comes before the window is opened, as the buttons are checked right after
        // opening.
        login(QString::fromLatin1(c.number), QStringLiteral("王五"), rights);
        auto* w = open();
        EXPECT_EQ(w->SpeedButton1->isEnabled(), c.enabled) << c.number << c.state;
        EXPECT_EQ(w->N1->isEnabled(), c.enabled);
        EXPECT_EQ(w->N3->isEnabled(), c.enabled);
        // Where export has no code of its own, the button stays enabled even for an operator who
        // is refused everything else.
        EXPECT_EQ(w->SpeedButton3->isEnabled(), *m.exportRight ? c.enabled : true);
        EXPECT_TRUE(w->SpeedButton2->isEnabled());
        EXPECT_TRUE(w->SpeedButton4->isEnabled());
        EXPECT_TRUE(w->SpeedButton5->isEnabled());
        // Called directly, the command asks for the right again.
        rec->clear();
        w->SpeedButton1Click();
        EXPECT_EQ(rec->modalCount() > 0 || !rec->messages().isEmpty(), true);
        // A granted query opens the dialog without a message; a refused one gives a message.
        EXPECT_EQ(rec->messages().isEmpty(), c.enabled);
        // Deleted so that the next case opens a window under its own login.
        delete w;
    }
}

TEST_P(PurchaseReport, DeniedCommandsCalledDirectlyDoNothingAndSaySo) {
    const ReportMember& m = GetParam();
    const QString base = QString::fromLatin1(m.queryRight).left(7);
    QString rights;
    for (const char* k : {"1z", "2z", "3z", "4z"})
        rights += base + QLatin1String(k) + QStringLiteral("_1/");
    login(QStringLiteral("00001"), QStringLiteral("王五"), rights);
    auto* w = open();
    std::vector<std::pair<const char*, void (frames::ReportWindowFrame::*)()>> commands = {
        {"query", &frames::ReportWindowFrame::SpeedButton1Click},
        {"print", &frames::ReportWindowFrame::N1Click},
        {"design", &frames::ReportWindowFrame::N3Click}};
    // Export joins the list just for reports that guard it; for the others it would run and not be
    // refused.
    if (*m.exportRight) commands.push_back({"export", &frames::ReportWindowFrame::SpeedButton3Click});
    for (const auto& [name, command] : commands) {
        rec->clear();
        // The counts are taken before each command, so a dialog or file prompt opened in spite of
        // the refusal is noticed.
        const int modals = rec->modalCount();
        const auto files = rec->fileRequests().size();
        (w->*command)();
        EXPECT_EQ(rec->texts(), QStringList{told::kNoRight}) << name;
        EXPECT_EQ(rec->modalCount(), modals) << name;
        EXPECT_EQ(rec->fileRequests().size(), files) << name;
    }
    EXPECT_EQ(shell::findForm(QString::fromLatin1(m.dialog))->current(), nullptr);
    delete w;
}

// Names each test after its window class, so a failure tells which report it was. The names have
// to be unique and made of letters, digits and underscores, as googletest requires.
std::string memberName(const ::testing::TestParamInfo<ReportMember>& i) { return i.param.report; }

INSTANTIATE_TEST_SUITE_P(Members, PurchaseReport, ::testing::ValuesIn(kMembers), memberName);
// The suites below are aliases of one fixture class, but googletest goes by the suite's name, so
// each gets its own set of members. Tests defined further down under these names are included too.
INSTANTIATE_TEST_SUITE_P(Summaries, PurchaseSummary,
                         ::testing::ValuesIn(membersWhere(kMembers,
                                                          [](const ReportMember& m) { return m.summary; })),
                         memberName);
INSTANTIATE_TEST_SUITE_P(Details, PurchaseDetail,
                         ::testing::ValuesIn(membersWhere(kMembers,
                                                          [](const ReportMember& m) { return !m.summary; })),
                         memberName);
INSTANTIATE_TEST_SUITE_P(WithWarehouse, PurchaseWarehouseReport,
                         ::testing::ValuesIn(membersWhere(kMembers,
                                                          [](const ReportMember& m) { return m.warehouse; })),
                         memberName);
INSTANTIATE_TEST_SUITE_P(Orders, PurchaseOrderReport,
                         ::testing::ValuesIn(membersWhere(kMembers,
                                                          [](const ReportMember& m) { return !m.warehouse; })),
                         memberName);

class MenuTest : public LoggedInTest {};

TEST_F(MenuTest, RegisteredForTheMenu) {
    for (const char* c : {"Tsp_cgddmx_frm", "Tsp_cgddmxfind_frm", "Tsp_cgddhz_frm", "Tsp_cgddhzfind_frm",
                          "Tsp_cgzhmx_frm", "Tsp_cgzhmxfind_frm", "Tsp_cgzhhz_frm", "Tsp_cgzhhzfind_frm",
                          "Tsp_cghhmx_frm", "Tsp_cghhmxfind_frm", "Tsp_cghhhz_frm", "Tsp_cghhhzfind_frm"})
        EXPECT_NE(shell::findForm(QString::fromLatin1(c)), nullptr) << c;
    // Registering a form does not create its window: the global pointer is null until one is
    // opened.
    EXPECT_EQ(sp_cgzhmx_frm, nullptr);
}

} // namespace

namespace {

// The per-product totals as one grouped join, as the statement was first written; the
// report groups the lines before it joins the products, and must give the same rows.
QString joinedSummary(const ReportMember& m) {
    const bool receipt = QByteArray(m.header) == "sp_cgzhb";
    // The arguments fill the first literal alone. The "%1" in the last one is still open in the
    // text returned, and the caller puts its where clause there. Receipts leave out the sptxm
    // column, which their summary does not have.
    return QStringLiteral(
               "select  b.spbh,c.spmc,%1c.spgg,c.spdwmc,c.spflmc,c.spbz,  sum(b.sl) as sumsl,  "
               "sum(b.je) as sumwqsje,  sum(b.je)/sum(b.sl) as avgwqsdj  from  (( %2 as a left join %3 as b  "
               "on a.djbh=b.djbh)  left join sp_spb as c  on b.spbh=c.spbh) ")
               .arg(receipt ? QString() : QStringLiteral("c.sptxm,"), QString::fromLatin1(m.header),
                    QString::fromLatin1(m.lines)) +
           QStringLiteral("%1 group by  b.spbh,c.spmc,c.sptxm,c.spgg,c.spdwmc,c.spflmc,c.spbz  order by b.spbh ");
}

// Writes each cell as name=value, so a column that is renamed, moved or missing shows as a
// difference as well as a wrong figure.
QStringList rowsOf(db::DataSet& q) {
    QStringList out;
    for (int r = 0; r < q.recordCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < q.fieldCount(); ++c)
            cells << q.fieldDef(c).name + QLatin1Char('=') + q.value(r, c).toString();
        out << cells.join(QLatin1Char(' '));
    }
    return out;
}

TEST_P(PurchaseSummary, SummaryGivesTheRowsOfTheJoinedStatement) {
    // These rows are where grouping first and joining first could part: a product number with two
    // records, whose lines count once for each, a line whose product has no record, and a number
    // that differs from P2 in case.
    run(QStringLiteral("insert into sp_spb (spbh,spmc,spgg) values ('P1','螺丝','M8')"), {}); // a number twice
    run(QStringLiteral("insert into %1 (djbh,spbh,sl,je) values ('D002','P9',4,8),('D002','p2',1,1)")
            .arg(QString::fromLatin1(GetParam().lines)),
        {});
    auto* w = open();
    auto d = dialog();
    const std::vector<std::vector<std::pair<const char*, QString>>> inputs = {
        {},
        {{"ComboBox52", ""}},
        {{"Edit53", "M6"}},
        {{"Edit51", "螺"}, {"Edit61", "D002"}},
        {{"Edit50", "P1"}},
        {{"Edit62", "常用"}},
        {{"ComboBox50", "个"}}};
    for (const auto& set : inputs) {
        for (const auto& [name, text] : set)
            setText(d.get(), name, text);
        d->SpeedButton1Click();
        ASSERT_TRUE(w->ADOQuery1->active());
        // Built from the same dialog while its boxes are still filled, so both statements answer
        // the same question. It has to be bound after the SQL is set and before the query is
        // opened.
        db::Condition c(QStringLiteral("x"));
        ASSERT_TRUE(d->buildCondition(c));
        db::Query joined(nullptr, conn.get());
        joined.sql().add(joinedSummary(GetParam()).arg(c.where()));
        c.bind(joined);
        joined.open();
        // Rows of one product number stand in no given order in either.
        QStringList ours = rowsOf(*w->ADOQuery1), theirs = rowsOf(joined);
        EXPECT_EQ(ours.size(), theirs.size());
        ours.sort();
        theirs.sort();
        EXPECT_EQ(ours.join(QLatin1Char('\n')).toStdString(), theirs.join(QLatin1Char('\n')).toStdString());
        // Compared without sorting: the order within one product number is free, but the numbers
        // themselves have to come in the same order.
        EXPECT_EQ(column(w, "spbh"), [&] {
            QStringList s;
            for (int r = 0; r < joined.recordCount(); ++r)
                s << joined.value(r, 0).toString();
            return s;
        }());
        // Two empty results would be equal as well, so every set of inputs has to find something.
        EXPECT_GT(joined.recordCount(), 0);
        for (const auto& [name, text] : set)
            setText(d.get(), name, QString());
        // Clearing the boxes would leave voided documents in for the next set, so this one goes
        // back to its default.
        setText(d.get(), "ComboBox52", QStringLiteral("N"));
    }
}

} // namespace

namespace {

TEST_P(PurchaseReport, PrintShowsTheRowsUnderTheShippedLayout) {
    sp_gsxx.gsmc = QStringLiteral("华北贸易公司");
    auto* w = open();
    auto d = dialog();
    // Called on the dialog directly, not through the window's button, so the query adds no modal
    // dialog and the print preview is the first one counted.
    d->SpeedButton1Click();
    w->N1Click();
    EXPECT_EQ(rec->modalCount(), 1);
    ASSERT_NE(w->frReport1->findObject(QStringLiteral("Memo18")), nullptr);
    EXPECT_EQ(w->frReport1->findObject(QStringLiteral("Memo18"))->memoText(), QStringLiteral("管理员"));
    EXPECT_EQ(w->frReport1->layout().name, QFileInfo(w->printLayoutPath()).completeBaseName());
    EXPECT_GE(w->frReport1->pageCount(), 1);
    EXPECT_TRUE(w->frReport1->exportPdf(homeFile(QStringLiteral("report.pdf"))));
    // The designer opens on the same layout.
    w->N3Click();
    EXPECT_EQ(rec->modalCount(), 2);
}

} // namespace

namespace {

// The four codes of each report, whole, as the operator's rights text carries them.
struct WholeCodes {
    // Written out in full and not put together from the query right, so a wrong code in one place
    // is not hidden by the way the others are derived.
    const char* report;
    const char* codes[4]; // query, print, design, export ("" when export is never guarded)
};

const WholeCodes kWholeCodes[] = {
    {"Tsp_cgddmx_frm", {"04a2f2k1z", "04a2f2k2z", "04a2f2k3z", "04a2f2k4z"}},
    {"Tsp_cgddhz_frm", {"04a2f3k1z", "04a2f3k2z", "04a2f3k3z", "04a2f3k4z"}},
    {"Tsp_cgzhmx_frm", {"04a3f2k1z", "04a3f2k2z", "04a3f2k3z", ""}},
    {"Tsp_cgzhhz_frm", {"04a3f3k1z", "04a3f3k2z", "04a3f3k3z", ""}},
    {"Tsp_cghhmx_frm", {"04a5f2k1z", "04a5f2k2z", "04a5f2k3z", "04a5f2k4z"}},
    {"Tsp_cghhhz_frm", {"04a5f3k1z", "04a5f3k2z", "04a5f3k3z", "04a5f3k4z"}},
};

TEST_P(PurchaseReport, EachControlFollowsItsOwnCode) {
    const WholeCodes* mine = nullptr;
    for (const WholeCodes& w : kWholeCodes)
        if (QByteArray(w.report) == GetParam().report) mine = &w;
    // Fails for a report that is in kMembers but has no entry in the table above.
    ASSERT_NE(mine, nullptr);
    for (int granted = 0; granted < 4; ++granted) {
        // An unguarded export has no code to grant, so receipts go through three rounds and not
        // four.
        if (!*mine->codes[granted]) continue;
        // Every other code of the report is present but refused.
        QString rights;
        for (int k = 0; k < 4; ++k)
            if (*mine->codes[k])
                rights += QString::fromLatin1(mine->codes[k]) +
                          (k == granted ? QStringLiteral("_2/") : QStringLiteral("_1/"));
        // With the print code granted for Tsp_cgddmx_frm the text is
        // "04a2f2k1z_1/04a2f2k2z_2/04a2f2k3z_1/04a2f2k4z_1/", and N1 alone of the four controls
        // may be enabled.
        login(QStringLiteral("00001"), QStringLiteral("王五"), rights);
        auto* w = open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->SpeedButton1->isEnabled(), granted == 0) << mine->codes[granted];
        EXPECT_EQ(w->N1->isEnabled(), granted == 1) << mine->codes[granted];
        EXPECT_EQ(w->N3->isEnabled(), granted == 2) << mine->codes[granted];
        // Enabled in every round where export has no code, otherwise just in its own.
        EXPECT_EQ(w->SpeedButton3->isEnabled(), !*mine->codes[3] || granted == 3) << mine->codes[granted];
        delete w;
    }
}

} // namespace
