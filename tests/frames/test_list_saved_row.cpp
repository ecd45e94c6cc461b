// A saved document reaches an open list by re-reading its one row: the list then shows what a
// re-run of its whole statement would show, with the saved document current and its lines
// loaded, and nothing else is read again.
#include "frames/document_events.h"
#include "frames/document_list.h"
#include "frames/document_types.h"
#include "frames/list_query.h"
#include "platform/db/condition.h"
#include "support/logintest.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using frames::DocumentListFrame;

// Every cell of every row in view order, and which document is current.
struct Shown {
    QStringList rows;
    QString current;
    int lines = -1;
    bool operator==(const Shown& o) const { return rows == o.rows && current == o.current && lines == o.lines; }
};

std::ostream& operator<<(std::ostream& os, const Shown& s) {
    return os << s.current.toStdString() << " (" << s.lines
              << " lines): " << s.rows.join(QLatin1String(" | ")).toStdString();
}

Shown shown(const DocumentListFrame& list) {
    Shown s;
    const db::Query& q = *list.ADOQuery1;
    for (int r = 0; r < q.recordCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < q.fieldCount(); ++c)
            cells << q.value(r, c).toString();
        s.rows << cells.join(QLatin1Char(','));
    }
    const int djbh = q.fieldIndex("djbh");
    s.current = q.isEmpty() ? QString() : q.currentValue(djbh).toString();
    s.lines = list.ClientDataSet1->active() ? list.ClientDataSet1->recordCount() : -1;
    return s;
}

class ListSavedRowTest : public LoggedInTest {
public:
    using LoggedInTest::run;

protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        startOver();
    }

    // Three documents, the middle one of another partner.
    void startOver() {
        run(QStringLiteral("delete from sp_cgzhb"), {});
        run(QStringLiteral("delete from sp_cgzhjlb"), {});
        for (int d = 1; d <= 3; ++d)
            addDocument(number(10 * d), d == 2 ? "W2" : "W1", d);
    }

public:
    static QString number(int d) { return QStringLiteral("CJ%1").arg(d, 8, 10, QLatin1Char('0')); }

    void addDocument(const QString& djbh, const char* partner, int lines, double ze = 10) {
        run(QStringLiteral("insert into sp_cgzhb (djbh,kdrq,wldwbh,wldwmc,ckbh,ckmc,ze,sfsh,sfzf) values "
                           "(:a,'2026-03-01 09:00:00',:b,'单位','C1','总仓',:c,'N','N')"),
            {djbh, QString::fromLatin1(partner), ze});
        for (int l = 0; l < lines; ++l)
            run(QStringLiteral("insert into sp_cgzhjlb (djbh,spbh,spmc,sl,dj,je) values (:a,:b,'螺丝',1,2,2)"),
                {djbh, QStringLiteral("P%1").arg(l)});
    }

protected:
    std::unique_ptr<DocumentListFrame> openList() {
        frames::DocumentListSpec descriptor = frames::documentListSpec(
            frames::documentType(frames::DocumentType::Cgzh));
        descriptor.headerColumns = {frames::reportColumn("djbh", "单据编号", 90),
                                    frames::reportColumn("ze", "总额", 70)};
        descriptor.lineColumns = {frames::reportColumn("spbh", "商品编号", 90)};
        auto list = std::make_unique<DocumentListFrame>(descriptor);
        list->show();
        return list;
    }

    static void saved(const QString& djbh) {
        emit frames::DocumentEvents::instance().documentSaved(djbh, QStringLiteral("cgzh"));
    }

    // What the list shows after the old way: its whole statement run again, then the document sought.
    static Shown afterRequery(DocumentListFrame& list, const QString& djbh) {
        list.ADOQuery1->requery();
        list.ADOQuery1->locate(QStringLiteral("djbh"), djbh);
        return shown(list);
    }
};

// New, modified and unseen documents, in a list opened on the newest, on all, on a condition
// and sorted by the user: the one row re-read leaves what re-running the statement leaves.
TEST_F(ListSavedRowTest, TheSavedRowShowsAsTheWholeStatementWouldShowIt) {
    const struct Case {
        const char* name;
        std::function<void(DocumentListFrame&)> open;   // after the list's own first open
        std::function<QString(ListSavedRowTest&)> save; // writes a document, gives its number
        bool shownAfter;                                // the list shows the saved document
        int rowsAfter;
    } cases[] = {
        {"new, newest first", [](DocumentListFrame&) {},
         [](ListSavedRowTest& t) {
             t.addDocument(number(40), "W1", 2);
             return number(40);
         },
         true, 4},
        {"modified, header and lines", [](DocumentListFrame&) {},
         [](ListSavedRowTest& t) {
             t.run(QStringLiteral("update sp_cgzhb set ze=99,bz='改' where djbh=:a"), {number(20)});
             t.run(QStringLiteral("delete from sp_cgzhjlb where djbh=:a"), {number(20)});
             t.run(QStringLiteral("insert into sp_cgzhjlb (djbh,spbh,sl) values (:a,'P7',5)"), {number(20)});
             return number(20);
         },
         true, 3},
        // Numbers sort without case: between the 10th and the 20th, not first.
        {"new under 全部, numbered among the others", [](DocumentListFrame& l) { l.SpeedButton1Click(); },
         [](ListSavedRowTest& t) {
             t.addDocument(QStringLiteral("cj00000015"), "W1", 3);
             return QStringLiteral("cj00000015");
         },
         true, 4},
        {"new, the condition leaves it out",
         [](DocumentListFrame& l) {
             db::Condition c;
             c.equals(QStringLiteral("wldwbh"), QStringLiteral("W1"));
             l.takeStatement({QStringLiteral("select * from sp_cgzhb") + c.where() +
                                  QStringLiteral(" order by len(djbh) desc,djbh desc "),
                              c});
         },
         [](ListSavedRowTest& t) {
             t.addDocument(number(50), "W2", 1);
             return number(50);
         },
         false, 2},
        {"modified out of the condition",
         [](DocumentListFrame& l) {
             db::Condition c;
             c.equals(QStringLiteral("wldwbh"), QStringLiteral("W1"));
             l.takeStatement({QStringLiteral("select * from sp_cgzhb") + c.where() +
                                  QStringLiteral(" order by len(djbh) desc,djbh desc "),
                              c});
             l.ADOQuery1->locate(QStringLiteral("djbh"), number(30));
         },
         [](ListSavedRowTest& t) {
             t.run(QStringLiteral("update sp_cgzhb set wldwbh='W2' where djbh=:a"), {number(30)});
             return number(30);
         },
         false, 1},
        {"new, the user's sort places it",
         [](DocumentListFrame& l) { l.ADOQuery1->setSort(QStringLiteral("ze")); },
         [](ListSavedRowTest& t) {
             t.addDocument(number(60), "W1", 1, 5);
             return number(60);
         },
         true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        std::unique_ptr<DocumentListFrame> list = openList();
        c.open(*list);
        const QString djbh = c.save(*this);
        saved(djbh);
        const Shown now = shown(*list);
        EXPECT_EQ(now.rows.size(), c.rowsAfter);
        EXPECT_EQ(now.current == djbh, c.shownAfter) << now;
        EXPECT_EQ(now, afterRequery(*list, djbh));
    }
}

// The list opened on the newest documents keeps to their number: the oldest gives way.
TEST_F(ListSavedRowTest, AListOfTheNewestDropsTheOldestForANewOne) {
    for (int d = 31; d <= 127; ++d)
        addDocument(number(d), "W1", 0);
    std::unique_ptr<DocumentListFrame> list = openList();
    ASSERT_EQ(list->ADOQuery1->recordCount(), 100);
    addDocument(number(128), "W1", 2);
    saved(number(128));
    const Shown now = shown(*list);
    EXPECT_EQ(now.rows.size(), 100);
    EXPECT_EQ(now.current, number(128));
    EXPECT_EQ(now.lines, 2);
    EXPECT_FALSE(list->ADOQuery1->locate(QStringLiteral("djbh"), number(10)));
    EXPECT_EQ(now, afterRequery(*list, number(128)));
}

// Only the saved row is read: a change to another document shows at the next full read.
TEST_F(ListSavedRowTest, OtherRowsAreNotReadAgain) {
    std::unique_ptr<DocumentListFrame> list = openList();
    run(QStringLiteral("update sp_cgzhb set ze=77 where djbh=:a"), {number(10)});
    addDocument(number(40), "W1", 1);
    saved(number(40));
    ASSERT_TRUE(list->ADOQuery1->locate(QStringLiteral("djbh"), number(10)));
    EXPECT_DOUBLE_EQ(list->ADOQuery1->fieldByName("ze").asFloat(), 10);
    list->SpeedButton1Click();
    ASSERT_TRUE(list->ADOQuery1->locate(QStringLiteral("djbh"), number(10)));
    EXPECT_DOUBLE_EQ(list->ADOQuery1->fieldByName("ze").asFloat(), 77);
}

// An empty list takes its first document as the whole statement would give it, current with
// its lines; a list opened on one saved document keeps to it when another is saved.
TEST_F(ListSavedRowTest, AnEmptyListAndAListOfOneDocument) {
    run(QStringLiteral("delete from sp_cgzhb"), {});
    run(QStringLiteral("delete from sp_cgzhjlb"), {});
    std::unique_ptr<DocumentListFrame> list = openList();
    ASSERT_TRUE(list->ADOQuery1->active());
    ASSERT_TRUE(list->ADOQuery1->isEmpty());
    addDocument(number(10), "W1", 2);
    saved(number(10));
    Shown now = shown(*list);
    EXPECT_EQ(now.rows.size(), 1);
    EXPECT_EQ(now.current, number(10));
    EXPECT_EQ(now.lines, 2);
    EXPECT_EQ(now, afterRequery(*list, number(10)));

    list->ADOQuery1->close();
    addDocument(number(20), "W1", 1);
    saved(number(20));
    addDocument(number(30), "W1", 3);
    saved(number(30));
    now = shown(*list);
    EXPECT_EQ(now.rows.size(), 1);
    EXPECT_EQ(now.current, number(20));
    EXPECT_EQ(now.lines, 1);
    EXPECT_EQ(now, afterRequery(*list, number(20)));
}

} // namespace
