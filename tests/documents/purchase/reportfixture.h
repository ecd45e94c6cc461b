/*
 * Gives a parameterised report test its login and a small fixed set of purchase documents. The
 * ReportMember parameter names the window, its dialog and the two tables to fill, so one test body
 * can run over several reports. SetUp() logs in and then seeds, which means the rows are there
 * before the body opens a window. Dates are relative to today, so the documents keep falling in
 * the current and the previous month.
 */
#pragma once

#include "platform/db/condition.h"
#include "support/report_fixture.h"

#include <QDate>

// One purchase report and its query dialog, with the tables they read.
struct ReportMember {
    const char* report;
    const char* dialog;
    const char* header;
    const char* lines;
    bool summary;
    // Also tells seed() whether the header table has a ckmc column to write.
    bool warehouse; // receipts and exchanges filter by warehouse
    const char* warehouseMessage;
    const char* queryRight;
    const char* exportRight;       // empty: export always enabled
    const char* caption = nullptr; // the window's caption, also the export's title
};

// GoogleTest finds this by argument lookup and uses it to name the parameter in its output, in
// place of a dump of the struct's bytes.
inline void PrintTo(const ReportMember& m, std::ostream* os) { *os << m.report; }

// Documents of the current month (and one of the month before), in the member's tables:
//   D001 A库 audited:   P1 2 x 3 = 6, P2 1 x 5 = 5
//   D002 B库:           P1 3 x 3 = 9, P3 0 x 0 = 0
//   D003 A库 voided:    P1 100 x 1 = 100
//   D004 A库 no lines
//   D000 last month:    P1 50 x 1 = 50
class ReportTest : public ReportWindowTest<ReportMember> {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        seed(GetParam());
    }

    // The month is moved first and the day put in afterwards. On 31 March, one month back gives
    // the end of February, and day 20 then yields 20 February; in January the year steps back as
    // well. The day must exist in the target month, or the QDate is invalid; the days used below
    // go no higher than 20.
    static QDate monthDay(int day, int monthsBack = 0) {
        const QDate t = QDate::currentDate().addMonths(-monthsBack);
        return QDate(t.year(), t.month(), day);
    }

    void seed(const ReportMember& m) {
        // P1 and P2 share the group prefix 0001 while P3 sits under 0002, so a filter on a parent
        // group can be told from one on a single group.
        run(QStringLiteral("insert into sp_spb (spbh,spmc,spgg,spdwmc,spflbh,spflmc,sptxm,spbz) values "
                           "('P1','螺丝','M6','个','00010001','螺丝类','6901','常用'),"
                           "('P2','螺母','M6','个','00010002','螺母类','6902',''),"
                           "('P3','扳手','8寸','把','00020001','工具','6903','')"),
            {});
        run(QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('C1','A库'),('C2','B库')"), {});
        const QString h = QString::fromLatin1(m.header), l = QString::fromLatin1(m.lines);
        struct Doc {
            const char* djbh;
            QDate day;
            const char* ckmc;
            const char* sfsh;
            const char* sfzf;
        };
        // By date the order is D000, D001, D003, D004, D002, which differs from the order by
        // number.
        const Doc docs[] = {{"D001", monthDay(1), "A库", "Y", "N"},
                            {"D002", monthDay(15), "B库", "N", "N"},
                            {"D003", monthDay(10), "A库", "N", "Y"},
                            {"D004", monthDay(12), "A库", "N", "N"},
                            {"D000", monthDay(20, 1), "A库", "Y", "N"}};
        const bool wh = m.warehouse;
        // The values are listed in placeholder order. Without a warehouse the ckmc value drops out
        // and :c and :d move on to sfsh and sfzf, so the statement and the list must be changed
        // together.
        for (const Doc& d : docs)
            run(QStringLiteral("insert into %1 (djbh,kdrq,%2sfsh,sfzf,wldwbh,wldwmc,jbrbh,jbrxm) "
                               "values (:a,:b,%3,'W1','华通五金','R1','李四')")
                    .arg(h, wh ? QStringLiteral("ckmc,") : QString(),
                         wh ? QStringLiteral(":c,:d,:e") : QStringLiteral(":c,:d")),
                wh ? QVariantList{QString::fromUtf8(d.djbh), QDateTime(d.day, QTime(0, 0)),
                                  QString::fromUtf8(d.ckmc), QString::fromUtf8(d.sfsh), QString::fromUtf8(d.sfzf)}
                   : QVariantList{QString::fromUtf8(d.djbh), QDateTime(d.day, QTime(0, 0)),
                                  QString::fromUtf8(d.sfsh), QString::fromUtf8(d.sfzf)});
        struct Line {
            const char* djbh;
            const char* spbh;
            const char* spmc;
            const char* spgg;
            double sl, dj, je;
        };
        // D001 keeps a name for P1 that differs from the one in sp_spb, which shows whether a
        // report reads the name from the line or from the product table.
        const Line lines[] = {
            {"D001", "P1", "螺丝(旧名)", "M6", 2, 3, 6}, {"D001", "P2", "螺母", "M6", 1, 5, 5},
            {"D002", "P1", "螺丝", "M6", 3, 3, 9},       {"D002", "P3", "扳手", "8寸", 0, 0, 0},
            {"D003", "P1", "螺丝", "M6", 100, 1, 100},   {"D000", "P1", "螺丝", "M6", 50, 1, 50}};
        // The group code follows the digit in spbh and must match the sp_spb rows above: P3 gets
        // 00020001, P2 gets 00010002, anything else 00010001.
        for (const Line& x : lines)
            run(QStringLiteral("insert into %1 (djbh,spbh,spmc,spgg,spflbh,spdwmc,sl,dj,je,bz) values "
                               "(:a,:b,:c,:d,:e,'个',:f,:g,:h,'')")
                    .arg(l),
                {QString::fromUtf8(x.djbh), QString::fromUtf8(x.spbh), QString::fromUtf8(x.spmc),
                 QString::fromUtf8(x.spgg),
                 QString::fromLatin1(x.spbh[1] == '3'   ? "00020001"
                                     : x.spbh[1] == '2' ? "00010002"
                                                        : "00010001"),
                 x.sl, x.dj, x.je});
    }
};
