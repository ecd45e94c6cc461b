/*
 * Runs the stock documents' reports and the query dialogs of their lists against seeded documents,
 * with one parameterised suite for each group of windows. A report test inserts the documents of
 * its kind, opens the window, sends box values through the query dialog and compares the rows,
 * columns or messages that follow. The member tables give the class names, the kind and whether
 * the report is a summary; the kind's number also indexes the arrays of expected titles and
 * messages, so the order of the enumeration matters. The list tests seed 120 documents of last
 * year instead and work on a list and its dialog that are open together.
 */
#include "frames/document_list.h"
#include "frames/list_query.h"
#include "frames/report_query.h"
#include "frames/report_window.h"
#include "platform/db/query.h"
#include "platform/report/report.h"
#include "shell/form_registry.h"
#include "stock_report_fixture.h"
#include "support/report_fixture.h"
#include "support/members.h"

#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace {

using Kind = StockKind;

// Test parameter for one report window. The whole table feeds the general suite; filtered by kind,
// it also feeds the suites for transfers and for counts.
struct Member {
    const char* report;
    const char* dialog;
    Kind kind;
    // Serves as an index too: false picks the row of detail column counts, true the row of summary
    // ones.
    bool summary;
    // Compared in the rights test with the single query code granted there, which matches one
    // member of the table.
    const char* right; // the query code
};

// GoogleTest finds this by argument type and prints the window class in a failure, not the bytes
// of the struct.
void PrintTo(const Member& m, std::ostream* os) { *os << m.report; }

// Detail and summary alternate within each kind. A member of a kind beyond these four would read
// past the four-entry arrays that the kind's number indexes.
const Member kMembers[] = {
    {"Tsp_spdbmx_frm", "Tsp_spdbmxfind_frm", Kind::Transfer, false, "06a9f2k1z"},
    {"Tsp_spdbhz_frm", "Tsp_spdbhzfind_frm", Kind::Transfer, true, "06a9f3k1z"},
    {"Tsp_spbsmx_frm", "Tsp_spbsmxfind_frm", Kind::Loss, false, "06b1f2k1z"},
    {"Tsp_spbshz_frm", "Tsp_spbshzfind_frm", Kind::Loss, true, "06b1f3k1z"},
    {"Tsp_spbymx_frm", "Tsp_spbymxfind_frm", Kind::Surplus, false, "06b2f2k1z"},
    {"Tsp_spbyhz_frm", "Tsp_spbyhzfind_frm", Kind::Surplus, true, "06b2f3k1z"},
    {"Tsp_sppdmx_frm", "Tsp_sppdmxfind_frm", Kind::Count, false, "06b5f2k1z"},
    {"Tsp_sppdhz_frm", "Tsp_sppdhzfind_frm", Kind::Count, true, "06b5f3k1z"},
};

QString headerTable(Kind k) { return stockHeaderTable(k); }
QString lineTable(Kind k) { return stockLineTable(k); }

// The warehouse boxes of a kind's report dialog with their messages.
QList<std::pair<const char*, QString>> warehouseBoxes(Kind k) {
    // The cases name the kinds without a default, so a compiler that warns about unhandled
    // enumerators points here when a kind is added.
    switch (k) {
    case Kind::Transfer:
        return {{"ComboBox3", QStringLiteral("出库仓库不规范!")},
                {"ComboBox4", QStringLiteral("入库仓库不规范!")}};
    // Loss and surplus share the box name but not the message: a loss takes goods out of the
    // warehouse, a surplus brings them in.
    case Kind::Loss:
        return {{"ComboBox120", QStringLiteral("出库仓库不规范!")}};
    case Kind::Surplus:
        return {{"ComboBox120", QStringLiteral("入库仓库不规范!")}};
    case Kind::Count:
        return {{"ComboBox3", QStringLiteral("盘点仓库不规范!")}};
    case Kind::OtherReceipt:
    case Kind::OtherIssue:
        break;
    }
    // An empty list lets a loop over the boxes pass without testing anything, so a kind that joins
    // kMembers needs its boxes above.
    return {};
}

// Fixture of the general report tests, and under two aliases of the transfer and count tests. Each
// test instance inserts its own documents, so a test may change rows freely.
class StockReport : public ReportWindowTest<Member> {
protected:
    // The base set-up goes first, because the documents are inserted through the fixture's own
    // run(), which the lambda passes on.
    void SetUp() override {
        LoggedInTest::SetUp();
        insertStockDocuments(GetParam().kind, [this](const QString& sql, const QVariantList& v) { run(sql, v); });
    }

    // Counts use other field names for quantity and amount and other boxes for the remark and the
    // voided flag; the tests branch on this instead of on the kind.
    static bool count() { return GetParam().kind == Kind::Count; }
    static const char* quantity() { return count() ? "sumpdsl" : "sumsl"; }

    // Detail: the numbers of the rows; summary: "spbh quantity amount [price]" per row.
    static QStringList rows(frames::ReportWindowFrame* w) {
        if (!GetParam().summary) return column(w, "djbh");
        QStringList out;
        db::Query* q = w->ADOQuery1;
        // A query that was not opened yields an empty list here, the same as one that found
        // nothing.
        if (!q->active()) return out;
        for (int r = 0; r < q->recordCount(); ++r) {
            // Nulls become empty texts. A row without a product therefore joins to three blanks,
            // and a product without a price ends in one: "P2 0 5 ".
            QStringList row{q->value(r, q->fieldIndex("spbh")).toString(),
                            q->value(r, q->fieldIndex(quantity())).toString(),
                            q->value(r, q->fieldIndex(count() ? "sumpdje" : "sumwqsje")).toString()};
            // A count's summary is compared without an average price, so its rows end after the
            // amount.
            if (!count()) row << q->value(r, q->fieldIndex("avgwqsdj")).toString();
            out << row.join(QLatin1Char(' '));
        }
        return out;
    }
};

TEST_P(StockReport, OpensEmptyWithItsColumnsAndTitles) {
    frames::ReportWindowFrame* w = open();
    const frames::ReportSpec& s = w->descriptor();
    const Kind k = GetParam().kind;
    // The first index is detail or summary, the second the kind: the detail of a transfer has 17
    // columns, the summary of a count 14.
    const int columns[2][4] = {{17, 16, 16, 22}, {10, 10, 10, 14}};
    EXPECT_EQ(s.columns.size(), columns[GetParam().summary][int(k)]);
    // The documents are already in the tables, yet the window lists none until the dialog has run
    // a query.
    EXPECT_EQ(w->ADOQuery1->recordCount(), 0);
    EXPECT_EQ(s.exportButton, k != Kind::Count);
    EXPECT_EQ(s.statusColours, !GetParam().summary);
    if (!GetParam().summary) {
        // Both arrays are read by the kind's number, so they must keep the order of the
        // enumeration.
        const char* titles[] = {"出库仓库", "出库仓库", "入库仓库", "盘点仓库"};
        const char* dates[] = {"调拨日期", "报损日期", "报溢日期", "盘点日期"};
        EXPECT_EQ(s.columns[1].title, QString::fromUtf8(dates[int(k)]));
        EXPECT_EQ(s.columns[2].title, QString::fromUtf8(titles[int(k)]));
        if (k == Kind::Transfer) {
            EXPECT_EQ(s.columns[3].title, QStringLiteral("入库仓库"));
        }
    } else if (k == Kind::Count) {
        EXPECT_EQ(s.columns[5].title, QStringLiteral("期初数量"));
        EXPECT_EQ(s.columns[12].title, QStringLiteral("损溢金额"));
        EXPECT_EQ(s.columns[12].footer, frames::Footer::Sum);
        EXPECT_EQ(s.columns[13].width, 200);
    }
}

// Names between slashes list those warehouses, names between backslashes list all others, and a
// bare name lists one. D1 and D6 belong to 总仓 and D2 to 门店, so the slashed pair gives D1, D2 and
// D6, and excluding 总仓 leaves D2 and D5. A separator at one end alone is refused; "!" marks those
// cases.
TEST_P(StockReport, WarehouseTextsOfEveryBox) {
    frames::ReportWindowFrame* w = open();
    auto d = dialog();
    const std::pair<const char*, const char*> cases[] = {
        {"/总仓/门店/", "D1,D2,D6"}, {"\\总仓\\", "D2,D5"}, {"总仓/", "!"}, {"\\总仓", "!"}, {"总仓", "D1,D6"}};
    for (const auto& [box, message] : warehouseBoxes(GetParam().kind)) {
        for (const auto& [text, docs] : cases) {
            rec->clear();
            // Each turn starts from empty warehouse boxes. A transfer has two, and a text kept in
            // one would narrow the rows expected of the other.
            for (const auto& [other, unused] : warehouseBoxes(GetParam().kind))
                setText(d.get(), other, QString());
            runQuery(d.get(), {{box, QString::fromUtf8(text)}});
            // Wrapped in QByteArray to compare the characters; two plain pointers would compare
            // addresses.
            if (QByteArray(docs) == "!") {
                EXPECT_EQ(rec->texts(), QStringList{message}) << box << text;
                continue;
            }
            EXPECT_TRUE(rec->messages().isEmpty()) << box << text;
            // Summary rows carry no document number, so for summaries the accepted texts are
            // checked by the absence of a message alone.
            if (!GetParam().summary) {
                QStringList found = column(w, "djbh");
                // A detail has a row for each line, and D2 has two lines; repeats go before the
                // numbers are compared.
                found.removeDuplicates();
                QString expected = QString::fromUtf8(docs);
                // D5 goes into 门店.
                if (QByteArray(box) == "ComboBox4" && QByteArray(text) == "/总仓/门店/")
                    expected = QStringLiteral("D1,D2,D5,D6");
                EXPECT_EQ(found.join(QLatin1Char(',')), expected) << box << text;
            }
        }
        // A refused text runs nothing: the last rows stay.
        runQuery(d.get(), {{box, QStringLiteral("门店")}});
        const QStringList before = rows(w);
        // Needed for the next comparison to mean anything: with no rows before, a window emptied
        // by the refused text would pass as well.
        EXPECT_FALSE(before.isEmpty());
        runQuery(d.get(), {{box, QStringLiteral("总仓/")}});
        EXPECT_EQ(rows(w), before);
        setText(d.get(), box, QString());
    }
}

using TransferReport = StockReport;
using CountReport = StockReport;

// The alias gives the same fixture another suite name, so this test can be instantiated with
// transfers alone. D2 and D5 go into 门店: D2 brings P1 with 3 at 20, hence 60, and P2 with quantity
// 0. D5 has no lines and shows as the blank summary row.
TEST_P(TransferReport, TheTransfersInWarehouseIsItsOwnColumn) {
    frames::ReportWindowFrame* w = open();
    auto d = dialog();
    runQuery(d.get(), {{"ComboBox4", QStringLiteral("门店")}});
    if (GetParam().summary)
        EXPECT_EQ(rows(w), (QStringList{"   ", "P1 3 60 20", "P2 0 5 "}));
    else
        EXPECT_EQ(rows(w), (QStringList{"D2", "D2", "D5"}));
}

// The two texts are stored in different places. 常用 is the remark of the product P1, so the summary
// finds it and the detail does not; P1名 is the name on the lines of D1 and D2, so there it is the
// other way round.
TEST_P(StockReport, SummariesTestTheProductDetailsTheLines) {
    frames::ReportWindowFrame* w = open();
    auto d = dialog();
    // The product's remark in the summary, the line's in the detail; the name likewise.
    runQuery(d.get(), {{count() ? "Edit12" : "Edit62", QStringLiteral("常用")}});
    // P1 has 2 at 10 and 3 at 20: quantity 5, amount 80 and, except for a count, the average price
    // 80 / 5 = 16.
    if (GetParam().summary)
        EXPECT_EQ(rows(w), QStringList{count() ? "P1 5 80" : "P1 5 80 16"});
    else
        EXPECT_TRUE(rows(w).isEmpty());
    // The remark box is emptied in the same call; its text would otherwise still restrict the
    // query by name.
    runQuery(d.get(), {{count() ? "Edit12" : "Edit62", QString()}, {"Edit51", QStringLiteral("P1名")}});
    if (GetParam().summary)
        EXPECT_TRUE(rows(w).isEmpty());
    else
        EXPECT_EQ(rows(w), (QStringList{"D1", "D2"}));
}

TEST_P(StockReport, TypedValuesAreBoundAndPercentIsAWildcard) {
    // Doubled quotes store the name O'K 100%. It goes onto the line of D1 and, below, onto the
    // product P1, because the detail searches the lines and the summary the products; each report
    // then has one row to find.
    run(QStringLiteral("update %1 set spmc='O''K 100%' where djbh='D1'").arg(lineTable(GetParam().kind)), {});
    run(QStringLiteral("update sp_spb set spmc='O''K 100%' where spbh='P1'"), {});
    frames::ReportWindowFrame* w = open();
    auto d = dialog();
    runQuery(d.get(), {{"Edit51", QStringLiteral("O'K")}});
    // A quote that ended the text inside the statement would show up here as a database message.
    EXPECT_TRUE(rec->messages().isEmpty()) << rec->texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(rows(w).size(), 1);
    // The typed percent sign stands for the characters between O and 100. The name goes on with a
    // "%" of its own after 100, so the box also accepts a text that stops before the end of the
    // name.
    runQuery(d.get(), {{"Edit51", QStringLiteral("O%100")}});
    EXPECT_EQ(rows(w).size(), 1);
}

// Only a count is approved on a day of its own.
TEST_P(StockReport, ApprovalDateBoxesAreTheCountsOwn) {
    open();
    auto d = dialog();
    // findChild gives null for a widget that does not exist, so a count must have both pickers and
    // the other kinds neither.
    for (const char* name : {"DateTimePicker5", "DateTimePicker6"})
        EXPECT_EQ(d->findChild<frames::DateTimePicker*>(QString::fromLatin1(name)) != nullptr, count()) << name;
}

// Tests the approval range on its own: the pickers of the document date are switched off and the
// voided box is emptied, so neither can hide a count that the range should list.
TEST_P(CountReport, CountApprovalDates) {
    frames::ReportWindowFrame* w = open();
    auto d = dialog();
    auto picker = [&d](const char* name) {
        return d->findChild<frames::DateTimePicker*>(QString::fromLatin1(name));
    };
    ASSERT_TRUE(picker("DateTimePicker5") && picker("DateTimePicker6"));
    // Unticked at the start, so the approval date does not narrow a query until the user asks for
    // it.
    EXPECT_FALSE(picker("DateTimePicker5")->checked());
    picker("DateTimePicker1")->setChecked(false);
    picker("DateTimePicker2")->setChecked(false);
    picker("DateTimePicker5")->setChecked(true);
    picker("DateTimePicker6")->setChecked(true);
    picker("DateTimePicker6")->setDate(picker("DateTimePicker5")->date().addDays(1)); // the whole second day
    runQuery(d.get(), {{"ComboBox2", QString()}});
    // P1 has 2 for 20 in D1, and D3 adds 100 for 100, which makes 102 and 120.
    if (GetParam().summary)
        EXPECT_EQ(rows(w), QStringList{"P1 102 120"});
    else
        EXPECT_EQ(rows(w), (QStringList{"D1", "D3"}));
    // The counts in this range are approved, so asking for unapproved ones as well leaves nothing.
    runQuery(d.get(), {{"ComboBox1", QStringLiteral("N")}});
    EXPECT_TRUE(rows(w).isEmpty());
    // Narrows the range to its first day. That the rows vanish shows they came from the last day
    // of the wider range.
    picker("DateTimePicker6")->setDate(picker("DateTimePicker5")->date());
    runQuery(d.get(), {{"ComboBox1", QString()}});
    EXPECT_TRUE(rows(w).isEmpty()) << "approved on the second day";
}

TEST_P(StockReport, EachReportHasItsOwnQueryRightAndCountsNoExport) {
    // Six codes for the transfer, loss and surplus reports, with k4z where the query codes have
    // k1z. They enable the export button SpeedButton3 but not the query button SpeedButton1.
    const QString all = QStringLiteral("06a9f2k4z_2/06a9f3k4z_2/06b1f2k4z_2/06b1f3k4z_2/06b2f2k4z_2/06b2f3k4z_2/");
    // One query code is added to those six, so SpeedButton1 is enabled in a single member and
    // disabled in the other seven.
    login(QStringLiteral("00001"), QStringLiteral("王五"), QStringLiteral("06b1f2k1z_2/") + all);
    frames::ReportWindowFrame* w = open();
    EXPECT_EQ(w->SpeedButton1->isEnabled(), QByteArray(GetParam().right) == "06b1f2k1z");
    EXPECT_EQ(w->SpeedButton3->isHidden(), count());
    if (!count()) {
        EXPECT_TRUE(w->SpeedButton3->isEnabled());
    }
    delete w;
    // User 00000 gets the query button with an empty rights string. The export button of a count
    // stays hidden even then, so its absence does not depend on rights.
    login(QStringLiteral("00000"), QStringLiteral("管理员"), QString());
    w = open();
    EXPECT_TRUE(w->SpeedButton1->isEnabled());
    EXPECT_EQ(w->SpeedButton3->isHidden(), count());
}

TEST_P(StockReport, DialogBoxesAndDefaults) {
    frames::ReportWindowFrame* w = open();
    (void)w;
    auto d = dialog();
    const frames::ReportQuerySpec& s = d->descriptor();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("查询"));
    QStringList widgets;
    for (const frames::QueryInput& in : s.inputs)
        widgets << in.widget;
    EXPECT_EQ(widgets.contains(QStringLiteral("Edit52")), !count()) << "barcode";
    EXPECT_FALSE(widgets.contains(QStringLiteral("Edit55"))) << "no partner";
    const QDate today = QDate::currentDate();
    auto* from = d->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker1"));
    auto* to = d->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker2"));
    ASSERT_TRUE(from && to);
    EXPECT_EQ(from->date(), QDate(today.year(), today.month(), 1));
    EXPECT_EQ(to->date(), QDate(today.year(), today.month(), today.daysInMonth()));
    // Both pickers start ticked and limit a report to the current month, unlike the pickers of the
    // list dialogs, which start off.
    EXPECT_TRUE(from->checked() && to->checked());
    auto* voided = d->findChild<QComboBox*>(QString::fromLatin1(count() ? "ComboBox2" : "ComboBox52"));
    ASSERT_NE(voided, nullptr);
    EXPECT_EQ(voided->currentText(), QStringLiteral("N"));
    EXPECT_EQ(s.tabOrder.size(), count() ? 16 : GetParam().kind == Kind::Transfer ? 16 : 15);
}

// The shipped layout prints the listed rows under the window's own column titles, with the
// company and the operator.
TEST_P(StockReport, PrintsThroughItsShippedLayout) {
    frames::ReportWindowFrame* w = open();
    auto d = dialog();
    runQuery(d.get());
    ASSERT_GT(w->ADOQuery1->recordCount(), 0);
    rec->clear();
    w->N1Click();
    EXPECT_TRUE(rec->messages().isEmpty()) << rec->texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(rec->modalCount(), 1);
    report::Report& r = *w->frReport1;
    // The name of the loaded layout must equal the base name of the layout file, and automatic
    // columns must be off: together they show that the file's own columns are printed.
    EXPECT_EQ(r.layout().name, QFileInfo(w->printLayoutPath()).completeBaseName());
    EXPECT_FALSE(r.layout().autoColumns);
    ASSERT_NE(r.findObject(QStringLiteral("Memo18")), nullptr);
    EXPECT_EQ(r.findObject(QStringLiteral("Memo18"))->memoText(), QStringLiteral("管理员"));
    ASSERT_NE(r.findObject(QStringLiteral("Memo100")), nullptr);
    const QList<report::ReportObject>& heads = r.layout().band(report::Band::Type::ColumnHeader)->objects;
    const QList<report::ReportObject>& cells = r.layout().band(report::Band::Type::MasterData)->objects;
    // Headings and cells are paired by position in the loop below, so unequal numbers have to stop
    // the test here.
    ASSERT_EQ(heads.size(), cells.size());
    ASSERT_GE(cells.size(), 8);
    for (int i = 0; i < cells.size(); ++i) {
        // Takes the field name out of a cell text: the leading bracket goes, then what follows a
        // colon, then a closing bracket. Both "[sl]" and "[sl:x]" would give sl.
        const QString field = cells[i].text.mid(1).section(QLatin1Char(':'), 0, 0).remove(QLatin1Char(']'));
        const auto c = std::find_if(w->descriptor().columns.cbegin(), w->descriptor().columns.cend(),
                                    [&](const frames::ReportColumn& col) { return col.field == field; });
        // A fatal check, because the next line reads through the iterator and the end must not be
        // dereferenced.
        ASSERT_NE(c, w->descriptor().columns.cend()) << field.toStdString();
        EXPECT_EQ(heads[i].text, c->title) << field.toStdString();
    }
    ASSERT_TRUE(r.prepare());
    EXPECT_EQ(r.pageCount(), 1);
    // INVFREE_SHOTS names a folder for pictures of the printed page, one for each layout; with the
    // variable unset or empty no file is written.
    const QString shots = qEnvironmentVariable("INVFREE_SHOTS");
    if (!shots.isEmpty())
        r.renderPage(0, 110).save(shots + QLatin1Char('/') + QFileInfo(w->printLayoutPath()).completeBaseName() +
                                  QStringLiteral(".png"));
}

// GoogleTest accepts letters, digits and underscores in these names and wants them unique within a
// suite; the window class names fulfil both.
std::string memberName(const ::testing::TestParamInfo<Member>& i) { return i.param.report; }

INSTANTIATE_TEST_SUITE_P(Members, StockReport, ::testing::ValuesIn(kMembers), memberName);
// The filter keeps the detail and the summary of the transfers, so the alias suite runs its test
// twice. The counts below are chosen in the same way.
INSTANTIATE_TEST_SUITE_P(
    Transfers, TransferReport,
    ::testing::ValuesIn(membersWhere(kMembers, [](const Member& m) { return m.kind == Kind::Transfer; })),
    memberName);
INSTANTIATE_TEST_SUITE_P(Counts, CountReport,
                         ::testing::ValuesIn(membersWhere(kMembers,
                                                          [](const Member& m) { return m.kind == Kind::Count; })),
                         memberName);

// The twelve reports of the six types over the one set of documents.
struct AnyReport {
    const char* report;
    const char* dialog;
    StockKind kind;
    bool summary;
};

void PrintTo(const AnyReport& m, std::ostream* os) { *os << m.report; }

// The kinds of kMembers and also other receipts and other issues, which have no further report
// tests here than the default listing.
const AnyReport kReports[] = {
    {"Tsp_spdbmx_frm", "Tsp_spdbmxfind_frm", StockKind::Transfer, false},
    {"Tsp_spdbhz_frm", "Tsp_spdbhzfind_frm", StockKind::Transfer, true},
    {"Tsp_spbsmx_frm", "Tsp_spbsmxfind_frm", StockKind::Loss, false},
    {"Tsp_spbshz_frm", "Tsp_spbshzfind_frm", StockKind::Loss, true},
    {"Tsp_spbymx_frm", "Tsp_spbymxfind_frm", StockKind::Surplus, false},
    {"Tsp_spbyhz_frm", "Tsp_spbyhzfind_frm", StockKind::Surplus, true},
    {"Tsp_sppdmx_frm", "Tsp_sppdmxfind_frm", StockKind::Count, false},
    {"Tsp_sppdhz_frm", "Tsp_sppdhzfind_frm", StockKind::Count, true},
    {"Tsp_qtrkmx_frm", "Tsp_qtrkmxfind_frm", StockKind::OtherReceipt, false},
    {"Tsp_qtrkhz_frm", "Tsp_qtrkhzfind_frm", StockKind::OtherReceipt, true},
    {"Tsp_qtckmx_frm", "Tsp_qtckmxfind_frm", StockKind::OtherIssue, false},
    {"Tsp_qtckhz_frm", "Tsp_qtckhzfind_frm", StockKind::OtherIssue, true},
};

// Repeats the set-up and the row format of StockReport for another parameter type; a change to the
// format of the rows has to be made in both.
class StockDocumentReport : public ReportWindowTest<AnyReport> {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        insertStockDocuments(GetParam().kind, [this](const QString& sql, const QVariantList& v) { run(sql, v); });
    }
    static bool count() { return GetParam().kind == StockKind::Count; }
    static const char* quantity() { return count() ? "sumpdsl" : "sumsl"; }
    // Detail: the numbers of the rows; summary: "spbh quantity amount [price]" per row.
    static QStringList rows(frames::ReportWindowFrame* w) {
        if (!GetParam().summary) return column(w, "djbh");
        QStringList out;
        db::Query* q = w->ADOQuery1;
        if (!q->active()) return out;
        for (int r = 0; r < q->recordCount(); ++r) {
            QStringList row{q->value(r, q->fieldIndex("spbh")).toString(),
                            q->value(r, q->fieldIndex(quantity())).toString(),
                            q->value(r, q->fieldIndex(count() ? "sumpdje" : "sumwqsje")).toString()};
            if (!count()) row << q->value(r, q->fieldIndex("avgwqsdj")).toString();
            out << row.join(QLatin1Char(' '));
        }
        return out;
    }
};

// Queries twice with one dialog: first with its boxes as they open, the current month and not
// voided, then with the dates off and the voided box empty, which brings in D3 and D4.
TEST_P(StockDocumentReport, DefaultsListThisMonthsLinesThatAreNotVoided) {
    frames::ReportWindowFrame* w = open();
    auto d = dialog();
    runQuery(d.get());
    EXPECT_TRUE(rec->messages().isEmpty()) << rec->texts().join(QLatin1Char('|')).toStdString();
    if (GetParam().summary && count()) {
        // The count without lines gives no row.
        EXPECT_EQ(rows(w), (QStringList{"P1 5 80", "P2 0 5", "P9 1 4"}));
        EXPECT_EQ(column(w, "sumsysl"), (QStringList{"3", "-1", "0"}));
    } else if (GetParam().summary) {
        // 2 at 10 and 3 at 20: 5, 80, 16; a quantity of 0 leaves the price empty; a product gone
        // still counts; the document without lines is one empty row.
        EXPECT_EQ(rows(w), (QStringList{"   ", "P1 5 80 16", "P2 0 5 ", "P9 1 4 4"}));
    } else {
        EXPECT_EQ(rows(w), (QStringList{"D1", "D2", "D2", "D5", "D6"}));
        db::Query* q = w->ADOQuery1;
        // Row 0 is D1, which is approved, and row 1 is D2, which has no colour; an invalid QColor
        // stands for that.
        EXPECT_EQ(w->DBGridEh1DrawColumnCell(*q, 0), QColor(Qt::blue));
        EXPECT_EQ(w->DBGridEh1DrawColumnCell(*q, 1), QColor());
        EXPECT_TRUE(q->value(3, q->fieldIndex("spbh")).isNull()); // D5 has no lines
    }
    // Emptied boxes list everything.
    d->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker1"))->setChecked(false);
    d->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker2"))->setChecked(false);
    runQuery(d.get(), {{count() ? "ComboBox2" : "ComboBox52", QString()}});
    if (GetParam().summary) {
        // P1 rises from 5 to 106 with the documents the default boxes had held back. The empty
        // first entry is the document without lines, which a count's summary leaves out.
        EXPECT_EQ(column(w, quantity()),
                  count() ? (QStringList{"106", "0", "1"}) : (QStringList{"", "106", "0", "1"}));
    } else {
        EXPECT_EQ(rows(w), (QStringList{"D1", "D2", "D2", "D3", "D4", "D5", "D6"}));
        // D1 takes one row and D2 two, so D3 is row 3.
        EXPECT_EQ(w->DBGridEh1DrawColumnCell(*w->ADOQuery1, 3), QColor(Qt::red));
    }
}

INSTANTIATE_TEST_SUITE_P(Reports, StockDocumentReport, ::testing::ValuesIn(kReports),
                         [](const ::testing::TestParamInfo<AnyReport>& i) { return std::string(i.param.report); });

// ---- the lists' query dialogs -----------------------------------------------------------

struct ListMember {
    const char* list;
    const char* dialog;
    Kind kind;
    const char* warehouse; // its warehouse box
};

void PrintTo(const ListMember& m, std::ostream* os) { *os << m.dialog; }

// The last column is the box tested for warehouse texts; a transfer also has a box for the
// receiving warehouse, which the label test covers.
const ListMember kLists[] = {
    {"Tsp_spdbgl_frm", "Tsp_spdbglfind_frm", Kind::Transfer, "ComboBox3"},
    {"Tsp_spbsgl_frm", "Tsp_spbsglfind_frm", Kind::Loss, "ComboBox120"},
    {"Tsp_spbygl_frm", "Tsp_spbyglfind_frm", Kind::Surplus, "ComboBox120"},
    {"Tsp_sppdgl_frm", "Tsp_sppdglfind_frm", Kind::Count, "ComboBox3"},
};

// LoggedInTest is not parameterised itself; WithParamInterface adds GetParam() beside it. The
// tests open the list first and then the dialog, whose SpeedButton1Click runs the query of that
// list.
class StockListQuery : public LoggedInTest, public ::testing::WithParamInterface<ListMember> {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        // 120 documents of last year, newest last; K119 is on 31 December at 23:59, unapproved
        // all but every tenth.
        const QString table = headerTable(GetParam().kind);
        // A transfer stores two warehouses and keeps the outgoing one in its own column; the other
        // three kinds have a single warehouse column.
        const QString wh = GetParam().kind == Kind::Transfer ? QStringLiteral("ckckmc") : QStringLiteral("ckmc");
        const int year = QDate::currentDate().year() - 1;
        for (int i = 0; i < 120; ++i) {
            // K000 falls on 1 January and the others follow a day apart, into April. K119 alone is
            // moved to the last minute of the year, so it can show whether an end date takes in
            // its whole day.
            const QDateTime when = i == 119 ? QDateTime(QDate(year, 12, 31), QTime(23, 59))
                                            : QDateTime(QDate(year, 1, 1).addDays(i), QTime(10, 0));
            // Table and column names cannot be bound and are put into the text; the values are
            // bound. Numbers are padded to three digits, so K002 sorts before K010.
            run(QStringLiteral("insert into %1 (djbh,kdrq,%2,sfsh,sfzf,bz) values (:a,:b,'总仓',:c,'N','备用')")
                    .arg(table, wh),
                {QStringLiteral("K%1").arg(i, 3, 10, QLatin1Char('0')), when,
                 i % 10 == 0 ? QStringLiteral("Y") : QStringLiteral("N")});
        }
    }
    void TearDown() override {
        // The QPointer turns null if the window is already gone, and deleting null does nothing.
        // The window goes before the base tears down what it uses.
        delete m_list;
        LoggedInTest::TearDown();
    }

    // Meant for one call in a test: m_list remembers the last window alone, and TearDown deletes
    // just that one.
    frames::DocumentListFrame* list() {
        const shell::FormFactory* f = shell::findForm(QString::fromLatin1(GetParam().list));
        EXPECT_NE(f, nullptr);
        m_list = qobject_cast<frames::DocumentListFrame*>(f->create());
        m_list->show();
        return m_list;
    }
    // The caller owns the dialog. As a local of the test it is destroyed before TearDown deletes
    // the list it works on.
    std::unique_ptr<frames::ListQueryFrame> dialog() {
        const shell::FormFactory* f = shell::findForm(QString::fromLatin1(GetParam().dialog));
        EXPECT_NE(f, nullptr);
        std::unique_ptr<frames::ListQueryFrame> d(qobject_cast<frames::ListQueryFrame*>(f->create()));
        d->show();
        return d;
    }
    // Returns -1 while the query is closed, so that "never ran" differs from "found nothing".
    static int rows(frames::DocumentListFrame* w) {
        return w->ADOQuery1->active() ? w->ADOQuery1->recordCount() : -1;
    }

private:
    QPointer<frames::DocumentListFrame> m_list;
};

TEST_P(StockListQuery, TheListsButtonNamesTheDialog) {
    frames::DocumentListFrame* w = list();
    EXPECT_EQ(w->descriptor().queryDialog, QString::fromLatin1(GetParam().dialog));
}

TEST_P(StockListQuery, DefaultsListEveryDocumentAndTheEndDateCountsWhole) {
    frames::DocumentListFrame* w = list();
    auto d = dialog();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("查询"));
    auto* from = d->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker1"));
    auto* to = d->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker2"));
    ASSERT_TRUE(from && to);
    // With both dates unticked last year's documents are listed, although the from picker already
    // shows 1 January of this year.
    EXPECT_FALSE(from->checked() || to->checked());
    EXPECT_EQ(from->date(), QDate(QDate::currentDate().year(), 1, 1));
    d->SpeedButton1Click();
    EXPECT_TRUE(rec->messages().isEmpty()) << rec->texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(rows(w), 120);
    // The newest document comes first.
    EXPECT_EQ(w->ADOQuery1->value(0, w->ADOQuery1->fieldIndex("djbh")).toString(), QStringLiteral("K119"));
    EXPECT_TRUE(d->isVisible());
    // The end date alone, on the last one's day: that one whole.
    to->setDate(QDate(QDate::currentDate().year() - 1, 12, 31));
    // K119 is dated 23:59 on this day; a limit at the start of the day would lose it and give 119.
    to->setChecked(true);
    d->SpeedButton1Click();
    EXPECT_EQ(rows(w), 120);
    to->setDate(to->date().addDays(-1));
    d->SpeedButton1Click();
    EXPECT_EQ(rows(w), 119);
}

TEST_P(StockListQuery, UnapprovedOnlyAndTheWarehouseBox) {
    frames::DocumentListFrame* w = list();
    auto d = dialog();
    d->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setEditText(QStringLiteral("N"));
    d->SpeedButton1Click();
    // Every tenth document is approved, 12 of the 120, which leaves 108.
    EXPECT_EQ(rows(w), 108);
    auto* wh = d->findChild<QComboBox*>(QString::fromLatin1(GetParam().warehouse));
    ASSERT_NE(wh, nullptr);
    // All the documents lie in 总仓, so excluding it leaves none, and listing it by slashes brings
    // the 108 back.
    wh->setEditText(QStringLiteral("\\总仓\\"));
    d->SpeedButton1Click();
    EXPECT_EQ(rows(w), 0);
    wh->setEditText(QStringLiteral("/总仓/"));
    d->SpeedButton1Click();
    EXPECT_EQ(rows(w), 108);
    wh->setEditText(QStringLiteral("总仓/"));
    // Without the approval condition a query would list 120 documents. The 108 still shown at the
    // end therefore prove that the refused text ran none.
    d->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setEditText(QString());
    rec->clear();
    d->SpeedButton1Click();
    const char* messages[] = {"出库仓库不规范!", "出库仓库不规范!", "入库仓库不规范!", "盘点仓库不规范!"};
    EXPECT_EQ(rec->texts(), QStringList{QString::fromUtf8(messages[int(GetParam().kind)])});
    EXPECT_EQ(rows(w), 108) << "nothing ran";
}

TEST_P(StockListQuery, BoxesInTheirOrder) {
    // The returned pointer is not needed; m_list keeps the window for TearDown.
    list();
    auto d = dialog();
    QStringList labels;
    for (const frames::QueryInput& in : d->descriptor().inputs)
        labels << in.label;
    // These six labels open each dialog, in this order; the switch adds the warehouses and dates
    // of the kind.
    QStringList expected{QStringLiteral("单据编号"),   QStringLiteral("备注%"), QStringLiteral("经办人编号"),
                         QStringLiteral("经办人姓名"), QStringLiteral("审核"),  QStringLiteral("作废")};
    switch (GetParam().kind) {
    case Kind::Transfer:
        expected << QStringLiteral("出库仓库") << QStringLiteral("入库仓库") << QStringLiteral("调拨日期");
        break;
    case Kind::Loss:
        expected << QStringLiteral("出库仓库") << QStringLiteral("报损日期");
        break;
    case Kind::Surplus:
        expected << QStringLiteral("入库仓库") << QStringLiteral("报溢日期");
        break;
    case Kind::Count:
        expected << QStringLiteral("盘点仓库") << QStringLiteral("盘点日期") << QStringLiteral("审核日期");
        break;
    case Kind::OtherReceipt:
    case Kind::OtherIssue:
        break; // their lists' dialogs are tested with their lists
    }
    // No partner boxes: the loss dialog adds no partner condition.
    EXPECT_EQ(labels, expected);
    EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("Edit3")), nullptr);
}

using CountListQuery = StockListQuery;

TEST_P(CountListQuery, CountsApprovedOnADay) {
    const int year = QDate::currentDate().year() - 1;
    // K010 is one of the approved counts. Its approval at 18:00 lies well after the start of the
    // day that both pickers are set to, so the end date has to include the whole day.
    run(QStringLiteral("update sp_sppdb set shrq=:a where djbh='K010'"),
        {QDateTime(QDate(year, 3, 3), QTime(18, 0))});
    frames::DocumentListFrame* w = list();
    auto d = dialog();
    for (const char* name : {"DateTimePicker5", "DateTimePicker6"}) {
        auto* p = d->findChild<frames::DateTimePicker*>(QString::fromLatin1(name));
        ASSERT_NE(p, nullptr);
        p->setDate(QDate(year, 3, 3));
        p->setChecked(true);
    }
    d->SpeedButton1Click();
    EXPECT_EQ(rows(w), 1);
    // K010 is approved, so adding the unapproved condition to the dates leaves nothing.
    d->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setEditText(QStringLiteral("N"));
    d->SpeedButton1Click();
    EXPECT_EQ(rows(w), 0);
}

std::string listName(const ::testing::TestParamInfo<ListMember>& i) { return i.param.dialog; }

INSTANTIATE_TEST_SUITE_P(Lists, StockListQuery, ::testing::ValuesIn(kLists), listName);
// The filter leaves one entry, the list of counts, the one dialog here with approval dates.
INSTANTIATE_TEST_SUITE_P(
    Counts, CountListQuery,
    ::testing::ValuesIn(membersWhere(kLists, [](const ListMember& m) { return m.kind == Kind::Count; })),
    listName);

} // namespace
