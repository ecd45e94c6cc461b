// Over a member of each report family: a row's figures read the same in the grid, in the printed
// layout the program ships and in the exported workbook, under decimals other than the layouts'.
#include "frames/report_window.h"
#include "platform/grid/dbgrid.h"
#include "platform/office/cellformat.h"
#include "platform/office/workbook.h"
#include "platform/report/report.h"
#include "shell/form_registry.h"
#include "support/logintest.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QHeaderView>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

// The number is padded to two digits, so March gives "03月". The result is looked up among the
// grid's key cells and must equal their text exactly.
QString monthKey(int month) { return QStringLiteral("%1月").arg(month, 2, 10, QLatin1Char('0')); }
int thisMonth() { return QDate::currentDate().month(); }
// January takes 2 and the other months take 1, so the result is a valid month that differs from
// the current one. The seeded receipt is dated today, so this key names a row that the receipt
// does not fall into.
int otherMonth() { return thisMonth() == 1 ? 2 : 1; }

// A part that a family lacks is an empty string, not a null pointer, because the test reads the
// first character of dialog and exporter to decide its path. When dialog is empty, fill has to
// name a button.
struct Family {
    const char* name;
    const char* window;
    const char* dialog;   // the query dialog that lists the rows; none: the fill button
    const char* fill;     // the button that lists every row
    const char* grid;     // the grid the print and the export show
    const char* print;    // the print command
    const char* exporter; // the export command
    QStringList seed;     // statements, :a the current time
    const char* keyField; // the rows compared, by their cells in this field
    // This is a function so that keys depending on the current month are worked out when the test
    // runs, not when the static table is built.
    std::function<QStringList()> keys;
    // Each field needs a column in the grid and a non-empty cell in every compared row, including
    // rows the seed adds nothing to.
    QStringList figures;
};

QStringList keys(std::initializer_list<const char*> k) {
    QStringList out;
    for (const char* s : k)
        out << QString::fromUtf8(s);
    return out;
}

// The amount has three decimals on purpose: shown with two it can no longer read 100.125, so a
// print that rounds differently from the grid is noticed.
const QString kDelivery = QStringLiteral(
    "insert into sp_xschb (djbh,kdrq,wldwbh,wldwmc,ckbh,ckmc,ze,yje,sfsh,sfzf,czyxm) values "
    "('XC1',:a,'W1','甲商行','CK1','一号库',100.125,null,'Y','N','管理员')");
const QString kDeliveryLine = QStringLiteral(
    "insert into sp_xschjlb (djbh,spbh,spmc,spgg,spdwmc,spflbh,spflmc,sl,dj,je,bz) values "
    "('XC1','SP1','螺丝','M3','个','0001','五金',2.5,40.05,100.125,'')");
const QString kProduct = QStringLiteral(
    "insert into sp_spb (spbh,spmc,spgg,spdwmc,spflbh,spflmc) values ('SP1','螺丝','M3','个','0001','五金')");
const QString kPartner = QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc) values ('W1','甲商行')");
const QString kReceipt = QStringLiteral(
    "insert into sp_skdb (djbh,kdrq,wldwbh,wldwmc,ze,sfsh,sfzf) values ('SK1',:a,'W1','甲商行',100.125,'Y','N')");

// The number is repeated in kLendOutLine, which ties the line to its document. At 13 characters it
// is the longest key compared, and the print has to show it whole, since a cut or wrapped number
// is not found.
const QString kLendOut = QStringLiteral(
    "insert into sp_jcdb (djbh,kdrq,wldwbh,wldwmc,ckbh,ckmc,ze,sfsh,sfzf,czyxm) values "
    "('KD27010110000',:a,'W1','甲商行','CK1','一号库',100.125,'Y','N','管理员')");
const QString kLendOutLine = QStringLiteral(
    "insert into sp_jcdjlb (djbh,spbh,spmc,spgg,spdwmc,spflbh,spflmc,sl,dj,je,bz) values "
    "('KD27010110000','SP1','螺丝','M3','个','0001','五金',2.5,40.05,100.125,'')");
// The four quantities agree with each other: 1.5 + 3.25 - 2.625 = 2.125.
const QString kStock = QStringLiteral(
    "insert into sp_spkcb (spbh,ckbh,kcsl,qcsl,rksl,cksl) values ('SP1','CK1',2.125,1.5,3.25,2.625)");

// The families: the yearly months and the partner's year by month, the open amounts, the
// detail, summary and ranking of the documents' lines, the stock views and a document list
// with the lines of its current document. Members that export nothing print only.
const Family kFamilies[] = {
    {"YearlyMonths",
     "Tsp_nfskeb_frm",
     "Tsp_nfskebfind_frm",
     "",
     "DBGridEh1",
     "N1",
     "MenuItem1",
     {kReceipt},
     "yearmonth",
     [] {
         // Two rows are compared, the month that holds the receipt and one that does not, so the
         // figure of a month without receipts is checked as well.
         return QStringList{monthKey(thisMonth()), monthKey(otherMonth())};
     },
     {"sumwqsje"}},
    {"YearMonthMatrix",
     "Tsp_wldwnfskeb_frm",
     "Tsp_wldwnfskebfind_frm",
     "",
     "DBGridEh1",
     "N1",
     "SpeedButton3",
     {kPartner, kReceipt},
     "wldwbh",
     [] { return keys({"W1"}); },
     {"allyear", "month01", "month02", "month03", "month04", "month05", "month06", "month07", "month08", "month09",
      "month10", "month11", "month12"}},
    {"OpenAmounts",
     "Tsp_ysklb_frm",
     "Tsp_ysklbfind_frm",
     "",
     "DBGridEh1",
     "N1",
     "SpeedButton3",
     {kDelivery, QStringLiteral("update sp_xschb set fkqx=:a")},
     "djbh",
     [] { return keys({"XC1"}); },
     {"ze", "yje", "wje"}},
    {"Detail",
     "Tsp_jcdmx_frm",
     "Tsp_jcdmxfind_frm",
     "",
     "DBGridEh1",
     "N1",
     "",
     {kProduct, kLendOut, kLendOutLine},
     "djbh",
     [] { return keys({"KD27010110000"}); },
     {"sl", "dj", "je"}},
    {"Summary",
     "Tsp_xschhz_frm",
     "Tsp_xschhzfind_frm",
     "",
     "DBGridEh1",
     "N1",
     "",
     {kProduct, kDelivery, kDeliveryLine},
     "spbh",
     [] { return keys({"SP1"}); },
     {"sumsl", "avgwqsdj", "sumwqsje"}},
    {"Ranking",
     "Tsp_spxsephb_frm",
     "Tsp_spxsephbfind_frm",
     "",
     "DBGridEh1",
     "N1",
     "SpeedButton3",
     {kProduct, kDelivery, kDeliveryLine},
     "spbh",
     [] { return keys({"SP1"}); },
     {"sumwqsje"}},
    {"StockOnHand",
     "Tsp_spkc_frm",
     "",
     "SpeedButton1",
     "DBGridEh1",
     "N1",
     "",
     {kProduct, QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('CK1','一号库')"), kStock},
     "spbh",
     [] { return keys({"SP1"}); },
     {"sumkcsl"}},
    {"StockBalance",
     "Tsp_kcjcd_frm",
     "Tsp_kcjcdfind_frm",
     "",
     "DBGridEh1",
     "N1",
     "SpeedButton3",
     {kProduct, QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('CK1','一号库')"), kStock},
     "spbh",
     [] { return keys({"SP1"}); },
     {"sumqcsl", "sumrksl", "sumcksl", "sumkcsl", "sumqcje", "sumrkje", "sumckje", "sumkcje"}},
    {"DocumentList",
     "Tsp_jcdgl_frm",
     "",
     "SpeedButton1",
     "DBGridEh2",
     "N1",
     "N6",
     {kProduct, kLendOut, kLendOutLine},
     "spbh",
     [] { return keys({"SP1"}); },
     {"sl", "dj", "je"}},
};

// GoogleTest finds this by argument-dependent lookup when it describes a parameter. Without it the
// struct would be dumped as raw bytes in the test output.
void PrintTo(const Family& f, std::ostream* os) { *os << f.name; }

// The printed pages as pdftotext lays them out, a line of text a line of the page.
QStringList pdfLines(report::Report& r) {
    // The directory and the PDF in it are deleted on return, so the text has to be read completely
    // before that.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("print.pdf"));
    // The empty list stands for a failed export. Empty output from pdftotext gives a list with one
    // empty string instead, because split returns one element for an empty text.
    if (!r.exportPdf(pdf)) return {};
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
}

// Looks through all descendants of w by object name, actions before buttons, since a command may
// be a menu item or a button. An unknown name records a failure but does not stop the test. A
// disabled command does nothing when triggered or clicked, and that is not reported here.
void command(QWidget* w, const char* name) {
    const QString n = QString::fromLatin1(name);
    if (auto* a = w->findChild<QAction*>(n))
        a->trigger();
    else if (auto* b = w->findChild<QAbstractButton*>(n))
        b->click();
    else
        ADD_FAILURE() << "no command " << name << " in " << w->metaObject()->className() << ' '
                      << w->objectName().toStdString();
}

class ReportFigures : public LoggedInTest, public ::testing::WithParamInterface<Family> {
protected:
    // Runs after a failed assertion too. The window is deleted before the base class cleans up, so
    // it does not outlive the login it was opened under. The QPointer is null if no window was
    // made or it is already gone, and deleting null does nothing.
    void TearDown() override {
        delete m_window.data();
        LoggedInTest::TearDown();
    }
    QPointer<QWidget> m_window;
};

// The grid's displayed text is the reference: workbook and print are compared with it as strings,
// not as numbers, so a different count of decimals fails even when the values are equal.
TEST_P(ReportFigures, ARowReadsTheSameInTheGridThePrintAndTheWorkbook) {
    const Family& f = GetParam();
    login(QStringLiteral("00000"), QStringLiteral("管理员"), QString(), 3);
    const QDateTime now(QDate::currentDate(), QTime(0, 0));
    // Only statements that contain :a get a value bound, today at midnight; the others are run
    // with an empty list so that the values match the placeholders.
    for (const QString& sql : f.seed)
        run(sql, sql.contains(QLatin1String(":a")) ? QVariantList{now} : QVariantList{});
    // Modal dialogs are answered with Rejected, so that one opened by a command does not leave the
    // test waiting for a user.
    rec->onModal([](QDialog*) { return int(QDialog::Rejected); });

    m_window = shell::findForm(QString::fromLatin1(f.window))->create();
    ASSERT_TRUE(m_window);
    m_window->show();
    QApplication::processEvents();
    // A two-page view prints and exports its first page.
    QWidget* host = m_window;
    // Any other window, or one without a first page, is its own host. Commands, grid and report
    // are all looked up below the host, so names repeated on a second page cannot be picked by
    // mistake.
    if (auto* r = qobject_cast<frames::ReportWindowFrame*>(m_window.data()); r && r->page(0)) host = r->page(0);
    // The dialog is destroyed at the end of this block, before the grid is read, so the listed
    // rows must not depend on it.
    if (*f.dialog) {
        std::unique_ptr<QWidget> d(shell::findForm(QString::fromLatin1(f.dialog))->create());
        ASSERT_TRUE(d);
        d->show();
        command(d.get(), "SpeedButton1");
    } else {
        command(host, f.fill);
    }
    auto* grid = host->findChild<grid::DBGrid*>(QString::fromLatin1(f.grid));
    auto* report = host->findChild<report::Report*>(QStringLiteral("frReport1"));
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(report, nullptr);
    // A message raised while listing fails here with its own text, instead of showing up later as
    // a missing row.
    ASSERT_TRUE(rec->messages().isEmpty()) << rec->lastText().toStdString();

    // The grid's rows by key: every shown cell, in the order the columns show.
    const int keyColumn = grid->columnIndex(QString::fromLatin1(f.keyField));
    ASSERT_GE(keyColumn, 0);
    QList<int> shown;
    // The loop runs over screen positions and maps each to its column, so columns that were moved
    // are taken in the order seen. Hidden, invisible and zero-width columns are all left out.
    for (int v = 0; v < grid->horizontalHeader()->count(); ++v) {
        const int c = grid->horizontalHeader()->logicalIndex(v);
        if (!grid->isColumnHidden(c) && grid->columns()[c].visible && grid->columnWidth(c) > 0) shown << c;
    }
    // A later row with the same key text replaces an earlier one, so the keys a family compares
    // should occur once in its grid.
    QMap<QString, int> rowOf;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        rowOf[grid->displayText(r, keyColumn)] = r;

    // The print command runs before the PDF is made, so the pages show the report as that command
    // leaves it.
    command(host, f.print);
    const QStringList printed = pdfLines(*report);
    ASSERT_FALSE(printed.isEmpty());

    office::Sheet sheet;
    if (*f.exporter) {
        const QString path = homeFile(QStringLiteral("export.xlsx"));
        // The path is handed over before the command runs, because the command asks for the file
        // name while it is running.
        rec->chooseFile(path);
        command(host, f.exporter);
        ASSERT_TRUE(rec->messages().isEmpty()) << rec->lastText().toStdString();
        bool ok = false;
        sheet = office::readXlsx(path, &ok);
        ASSERT_TRUE(ok);
    }

    for (const QString& key : f.keys()) {
        SCOPED_TRACE(key.toStdString());
        ASSERT_TRUE(rowOf.contains(key)) << QStringList(rowOf.keys()).join(QLatin1Char(' ')).toStdString();
        const int r = rowOf.value(key);
        QStringList inGrid;
        for (int c : shown)
            inGrid << grid->displayText(r, c);
        if (*f.exporter) {
            // The row is found by its key in any column, so headings above the data need not be
            // counted. The first row that holds the key ends the search.
            int at = -1;
            for (int s = 0; s < sheet.rowCount() && at < 0; ++s)
                for (int c = 0; c < sheet.columnCount(); ++c)
                    if (office::cellText(sheet.value(s, c)) == key) at = s;
            ASSERT_GE(at, 0);
            QStringList inSheet;
            // The workbook must hold just the shown columns, from its first column and without
            // gaps: if the grid shows columns 0, 2 and 5, they are compared with sheet columns 0,
            // 1 and 2.
            for (int c = 0; c < shown.size(); ++c)
                inSheet << office::cellText(sheet.value(at, c));
            EXPECT_EQ(inSheet.join(QLatin1Char('|')).toStdString(), inGrid.join(QLatin1Char('|')).toStdString());
        }

        QStringList line;
        // The key must be a whole word of the line, so SP1 would not match SP10. The first such
        // line is used.
        for (const QString& l : printed)
            if (l.split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(key)) {
                line = l.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                break;
            }
        ASSERT_FALSE(line.isEmpty()) << printed.join(QLatin1Char('\n')).toStdString();
        for (const QString& field : f.figures) {
            const QString text = grid->displayText(r, grid->columnIndex(field));
            EXPECT_FALSE(text.isEmpty()) << field.toStdString();
            // The figure has to appear as a whole word as well: a grid text of 2.5 is not met by a
            // printed 2.500.
            EXPECT_TRUE(line.contains(text)) << field.toStdString() << ": " << text.toStdString() << " in "
                                             << line.join(QLatin1Char(' ')).toStdString();
        }
    }
}

// The family name becomes the last part of the test's name, as in OpenAmounts. GoogleTest accepts
// only letters, digits and underscores there, and each name must be unique.
INSTANTIATE_TEST_SUITE_P(Families, ReportFigures, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& i) { return std::string(i.param.name); });

} // namespace
