// The raw side that the list benchmarks time "全部&A" against runs the statements the list
// itself runs, with the same values bound: both sides of one run traced and compared.
#include "support/list_open_raw.h"

#include "frames/document_list.h"
#include "frames/document_types.h"
#include "platform/db/query.h"
#include "shell/form_registry.h"
#include "support/logintest.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The statements run on the connection while work runs, with their values, in one spacing.
QStringList statementsDuring(sqlite3* h, const std::function<void()>& work) {
    QStringList seen;
    sqlite3_trace_v2(
        h, SQLITE_TRACE_STMT,
        [](unsigned, void* list, void* statement, void*) {
            char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
            static_cast<QStringList*>(list)->append(QString::fromUtf8(sql).simplified());
            sqlite3_free(sql);
            return 0;
        },
        &seen);
    work();
    sqlite3_trace_v2(h, 0, nullptr, nullptr);
    return seen;
}

class ListBenchmarkStatements : public LoggedInTest, public ::testing::WithParamInterface<frames::DocumentType> {};

TEST_P(ListBenchmarkStatements, TheRawOpenAllRunsTheListsStatements) {
    const frames::DocumentTypeRow& type = frames::documentType(GetParam());
    for (int d = 1; d <= 12; ++d) {
        const QString number = QStringLiteral("%1%2").arg(type.numberCode).arg(d, d == 12 ? 9 : 8, 10, QChar('0'));
        run(QStringLiteral("insert into %1 (djbh,kdrq,sfsh,sfzf) values (:a,'2026-03-01 00:00:00','N','N')")
                .arg(type.headerTable),
            {number});
        for (int l = 0; l < 3; ++l)
            run(QStringLiteral("insert into %1 (djbh,spbh,sl) values (:a,:b,1)").arg(type.lineTable),
                {number, QStringLiteral("P%1").arg(l)});
    }
    std::unique_ptr<QWidget> w(shell::findForm(type.className(u"gl"))->create());
    w->show();
    auto* list = static_cast<frames::DocumentListFrame*>(w.get());
    sqlite3* h = conn->handle();
    const QStringList program = statementsDuring(h, [&] { list->SpeedButton1Click(); });
    benchsupport::RawListOpen raw;
    const int number = benchsupport::columnOf(h, type.headerTable.toStdString(), "djbh");
    const QStringList rawSide = statementsDuring(
        h, [&] { raw.run(h, type.headerTable.toStdString(), type.lineTable.toStdString(), number); });
    EXPECT_EQ(rawSide, program);
    ASSERT_EQ(program.size(), 2);
    // The longest number is the newest: its lines are the ones read.
    EXPECT_TRUE(program[1].contains(QStringLiteral("%1%2'").arg(type.numberCode, QStringLiteral("000000012"))))
        << program[1].toStdString();
    EXPECT_EQ(raw.headers.rowCount(), list->ADOQuery1->recordCount());
    EXPECT_EQ(raw.lines.rowCount(), 3);
    EXPECT_EQ(raw.lines.columnCount(), list->ClientDataSet1->fieldCount());
}

INSTANTIATE_TEST_SUITE_P(Lists, ListBenchmarkStatements,
                         ::testing::Values(frames::DocumentType::Spdb, frames::DocumentType::Qtck));

} // namespace
