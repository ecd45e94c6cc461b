/*
 * Checks four report windows, the detail and the summary report for receipts and for issues,
 * together with their query dialogs. Each test runs once per row of kMembers, which names the
 * classes, tables, labels and rights that differ. The fixture logs in and stores a common set of
 * documents; a test then opens the window, runs the dialog with some criteria and reads the rows
 * from the window's query. Detail reports are compared by document number and summaries by product
 * totals, so many tests branch on the summary flag.
 */
#include "frames/report_query.h"
#include "frames/report_window.h"
#include "frames/rights.h"
#include "platform/db/query.h"
#include "platform/report/report.h"
#include "stock_report_fixture.h"
#include "support/click.h"
#include "support/picker_answers.h"
#include "support/report_fixture.h"
#include "shell/sp_public_unit.h"

#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Everything in which the four reports differ. A further report of this kind needs a row in
// kMembers, provided its column counts match the ones tested below.
struct Member {
    const char* report;
    const char* dialog;
    const char* header;
    const char* lines;
    bool summary;
    const char* warehouse; // the warehouse box's label
    // Receipts and issues share the code; it differs only between detail and summary.
    const char* right;     // the query code
};

// GoogleTest finds this overload by the argument's type and prints the report's class name for a
// failing case instead of the raw bytes of the struct.
void PrintTo(const Member& m, std::ostream* os) { *os << m.report; }

const Member kMembers[] = {
    {"Tsp_qtrkmx_frm", "Tsp_qtrkmxfind_frm", "sp_qtrkb", "sp_qtrkjlb", false, "入库仓库", "04a3f2k1z"},
    {"Tsp_qtckmx_frm", "Tsp_qtckmxfind_frm", "sp_qtckb", "sp_qtckjlb", false, "出库仓库", "04a3f2k1z"},
    {"Tsp_qtrkhz_frm", "Tsp_qtrkhzfind_frm", "sp_qtrkb", "sp_qtrkjlb", true, "入库仓库", "04a3f3k1z"},
    {"Tsp_qtckhz_frm", "Tsp_qtckhzfind_frm", "sp_qtckb", "sp_qtckjlb", true, "出库仓库", "04a3f3k1z"},
};

// The documents of the stock reports' fixture (stock_report_fixture.h): D1's partner was renamed
// after it was saved, it still says 旧名单位.
class OtherReport : public ReportWindowTest<Member> {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        // The header table decides which kind of document is inserted, so a report always finds
        // the documents in the table it reads.
        const StockKind kind = QByteArray(GetParam().header) == "sp_qtrkb" ? StockKind::OtherReceipt
                                                                           : StockKind::OtherIssue;
        insertStockDocuments(kind, [this](const QString& sql, const QVariantList& v) { run(sql, v); });
    }

    // Detail: the numbers of the rows; summary: "spbh sumsl sumwqsje avgwqsdj" per row.
    static QStringList rows(frames::ReportWindowFrame* w) {
        // Summary rows are grouped by product and are compared by their totals, so document
        // numbers serve only the detail reports.
        if (!GetParam().summary) return column(w, "djbh");
        QStringList out;
        db::Query* q = w->ADOQuery1;
        // Joins the four values with spaces: 5 pieces for 80 become "P1 5 80 16", where the
        // average price is the amount divided by the quantity.
        for (int r = 0; r < q->recordCount(); ++r)
            out << QStringList{q->value(r, q->fieldIndex("spbh")).toString(),
                               q->value(r, q->fieldIndex("sumsl")).toString(),
                               q->value(r, q->fieldIndex("sumwqsje")).toString(),
                               q->value(r, q->fieldIndex("avgwqsdj")).toString()}
                       .join(QLatin1Char(' '));
        return out;
    }
};

TEST_P(OtherReport, OpensEmptyWithItsColumnsAndNoExport) {
    frames::ReportWindowFrame* w = open();
    const frames::ReportSpec& s = w->descriptor();
    EXPECT_EQ(s.columns.size(), GetParam().summary ? 9 : 20);
    EXPECT_FALSE(s.exportButton);
    // The window runs no query on opening, so rows seen in the other tests come from their own
    // queries.
    EXPECT_EQ(w->ADOQuery1->recordCount(), 0);
    if (!GetParam().summary) {
        EXPECT_EQ(s.columns[2].title, QString::fromUtf8(GetParam().warehouse));
        EXPECT_EQ(s.columns[11].title, QStringLiteral("往来单位编号"));
    }
    EXPECT_TRUE(w->SpeedButton3->isHidden());
    rec->clear();
    // The command is also called directly, because a hidden button alone would not show that no
    // file is asked for.
    w->SpeedButton3Click();
    EXPECT_TRUE(rec->fileRequests().isEmpty());
}

// A plain name selects that warehouse. Slashes at both ends make a list of wanted names and
// backslashes at both ends a list of unwanted ones. A mark at one end only is refused, with a
// message that starts with the box's own label.
TEST_P(OtherReport, WarehouseTexts) {
    frames::ReportWindowFrame* w = open();
    auto d = dialog();
    const std::pair<const char*, const char*> cases[] = {
        {"/总仓/门店/", "D1,D2,D6"}, {"\\总仓\\", "D2,D5"}, {"总仓/", "!"}, {"\\总仓", "!"}, {"总仓", "D1,D6"}};
    for (const auto& [text, docs] : cases) {
        rec->clear();
        runQuery(d.get(), {{"Edit61", QString()}, {"ComboBox120", QString::fromUtf8(text)}});
        // An exclamation mark in the table stands for a text that must be refused.
        if (QByteArray(docs) == "!") {
            EXPECT_EQ(rec->texts(),
                      QStringList{QString::fromUtf8(GetParam().warehouse) + QStringLiteral("不规范!")})
                << text;
            continue;
        }
        EXPECT_TRUE(rec->messages().isEmpty()) << text;
        if (!GetParam().summary) {
            QStringList found = column(w, "djbh");
            // A detail report has a row per line, so a document with several lines would otherwise
            // appear several times.
            found.removeDuplicates();
            EXPECT_EQ(found.join(QLatin1Char(',')), QString::fromUtf8(docs)) << text;
        }
    }
    // A refused text runs nothing: the last rows stay.
    runQuery(d.get(), {{"ComboBox120", QStringLiteral("门店")}});
    // Taken after an accepted query, so that the refused one has a known result it could disturb.
    const QStringList before = rows(w);
    runQuery(d.get(), {{"ComboBox120", QStringLiteral("总仓/")}});
    EXPECT_EQ(rows(w), before);
}

// The query dialog's buttons by the mouse: each picker's choice fills its box, 确定 runs the
// report on them and 退出 closes the dialog.
TEST_P(OtherReport, TheQueryDialogsButtonsDoTheirCommandsWhenClicked) {
    // All documents get the same handler, and below all lines the same category, so these two
    // choices match everywhere and the product, partner and warehouse decide the result.
    run(QStringLiteral("update %1 set jbrbh='R1'").arg(QString::fromLatin1(GetParam().header)), {});
    run(QStringLiteral("update %1 set spflbh='0001'").arg(QString::fromLatin1(GetParam().lines)), {});
    frames::ReportWindowFrame* w = open();
    ASSERT_NE(w, nullptr);
    auto d = dialog();
    ASSERT_NE(d, nullptr);
    QStringList shown;
    const support::PickerChoices choices{.rybh = QStringLiteral("R1"),
                                         .wldwbh = QStringLiteral("W1"),
                                         .flbh = QStringLiteral("0001"),
                                         .flmc = QStringLiteral("五金"),
                                         .warehouses = QStringLiteral("/门店/"),
                                         .spbh = QStringLiteral("P2")};
    rec->onModal(support::answerPickers(shown, choices));
    using support::click;
    // The click order is also the order of the picker classes expected in shown.
    for (const char* b : {"SpeedButton6", "SpeedButton8", "SpeedButton3", "SpeedButton4", "SpeedButton81"})
        ASSERT_TRUE(click(d.get(), b));
    rec->onModal({});
    EXPECT_EQ(shown, (QStringList{"Tsp_spselect_frm", "Tsp_flselect_frm", "Tsp_wldwselect_frm", "Tsp_ryselect_frm",
                                  "Tsp_find_ck_select_frm"}));
    QStringList boxes;
    for (const char* box : {"Edit50", "Edit54", "Edit55", "Edit57"})
        boxes << d->findChild<QLineEdit*>(QString::fromLatin1(box))->text();
    // The category box shows the chosen name 五金 and not the code 0001, while product, partner and
    // handler show their codes.
    EXPECT_EQ(boxes, (QStringList{"P2", "五金", "W1", "R1"}));
    EXPECT_EQ(d->findChild<QComboBox*>(QStringLiteral("ComboBox120"))->currentText(), QStringLiteral("/门店/"));
    // P2 is on D2 alone, in 门店.
    rec->clear();
    ASSERT_TRUE(click(d.get(), "SpeedButton1"));
    EXPECT_TRUE(rec->messages().isEmpty()) << rec->lastText().toStdString();
    EXPECT_EQ(column(w, "spbh"), QStringList{"P2"});
    if (!GetParam().summary) {
        EXPECT_EQ(column(w, "djbh"), QStringList{"D2"});
    }
    ASSERT_TRUE(click(d.get(), "SpeedButton2"));
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), int(QDialog::Rejected));
    support::clearPickerChoices();
}

// The query compares with the partner name kept on the document. The old name finds D1, in the
// summary as 2 pieces for 20, and the new name finds nothing, even though the partner now carries
// it.
TEST_P(OtherReport, ARenamedPartnerIsFoundByItsStoredName) {
    frames::ReportWindowFrame* w = open();
    auto d = dialog();
    runQuery(d.get(), {{"Edit56", QStringLiteral("旧名")}});
    if (GetParam().summary) {
        EXPECT_EQ(rows(w), QStringList{"P1 2 20 10"});
    } else {
        EXPECT_EQ(rows(w), QStringList{"D1"});
    }
    runQuery(d.get(), {{"Edit56", QStringLiteral("新名")}});
    EXPECT_TRUE(rows(w).isEmpty());
}

// The same box Edit62 means different remarks: 常用 is found on product P1 in the summaries, giving
// 5 pieces for 80, but on no line in the details.
TEST_P(OtherReport, SummariesTestTheProductsRemarkDetailsTheLines) {
    frames::ReportWindowFrame* w = open();
    auto d = dialog();
    runQuery(d.get(), {{"Edit62", QStringLiteral("常用")}});
    if (GetParam().summary) {
        EXPECT_EQ(rows(w), QStringList{"P1 5 80 16"});
    } else {
        EXPECT_TRUE(rows(w).isEmpty());
    }
}

TEST_P(OtherReport, TheSharedCodeOpensBothTypesQueriesAndNoExportShows) {
    for (const char* state : {"_1/", "_2/"}) {
        // The export codes are granted in both rounds, so the hidden export button cannot be due
        // to a missing right.
        login(QStringLiteral("00001"), QStringLiteral("王五"),
              QString::fromLatin1(GetParam().right) + QString::fromLatin1(state) + QStringLiteral("04a3f2k4z_2/") +
                  QStringLiteral("04a3f3k4z_2/"));
        // The digit after the underscore decides: 2 grants the query, 1 refuses it.
        const bool on = state[1] == '2';
        frames::ReportWindowFrame* w = open();
        EXPECT_EQ(w->SpeedButton1->isEnabled(), on);
        EXPECT_TRUE(w->SpeedButton3->isHidden());
        // The next round logs in with other rights, so it has to open a window of its own.
        delete w;
    }
}

TEST_P(OtherReport, PrintsThroughItsShippedLayout) {
    frames::ReportWindowFrame* w = open();
    auto d = dialog();
    runQuery(d.get());
    rec->clear();
    w->N1Click();
    EXPECT_TRUE(rec->messages().isEmpty()) << rec->texts().join(QLatin1Char('|')).toStdString();
    // One modal dialog, the print window, must have opened, and no message before it.
    EXPECT_EQ(rec->modalCount(), 1);
    // The loaded layout carries the base name of the file the window points to, which shows that
    // the shipped layout was used.
    EXPECT_EQ(w->frReport1->layout().name, QFileInfo(w->printLayoutPath()).completeBaseName());
    ASSERT_NE(w->frReport1->findObject(QStringLiteral("Memo18")), nullptr);
    EXPECT_EQ(w->frReport1->findObject(QStringLiteral("Memo18"))->memoText(), QStringLiteral("管理员"));
    const QString pdf = homeFile(QStringLiteral("report.pdf"));
    EXPECT_TRUE(w->frReport1->exportPdf(pdf));
    // With this environment variable set to a folder, the run also leaves the PDF and pictures of
    // the window and dialog there for viewing; no expectation depends on it.
    const QString shots = qEnvironmentVariable("INVFREE_SHOTS");
    if (!shots.isEmpty()) {
        // QFile::copy does not overwrite an existing file, so the PDF of an earlier run is removed
        // first.
        QFile::remove(shots + QLatin1Char('/') + GetParam().report + QStringLiteral(".pdf"));
        QFile::copy(pdf, shots + QLatin1Char('/') + GetParam().report + QStringLiteral(".pdf"));
        w->resize(1280, 420);
        w->grab().save(shots + QLatin1Char('/') + GetParam().report + QStringLiteral(".png"));
        d->grab().save(shots + QLatin1Char('/') + GetParam().dialog + QStringLiteral(".png"));
    }
}

// Names each run after its report class. GoogleTest requires these names to be unique and made of
// letters, digits and underscores, which must also hold for new rows.
INSTANTIATE_TEST_SUITE_P(Members, OtherReport, ::testing::ValuesIn(kMembers),
                         [](const ::testing::TestParamInfo<Member>& i) { return std::string(i.param.report); });

} // namespace
