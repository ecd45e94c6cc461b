// The sales analysis reports on the database of ten years (see support/ten_year_db.h): each
// member's query dialog run over the month and the year of the newest document and over all
// deliveries (the yearly members over that year alone), the rows in the report's grid, beside
// the statement the dialog built stepped through on raw SQLite with the same values; printed
// with both times.
#include "support/bench_rows.h"
#include "support/ten_year_db.h"
#include "support/time_collector.h"

#include "analysis/sales_analysis.h"
#include "frames/query_dialog.h"
#include "frames/report_query.h"
#include "frames/report_window.h"
#include "platform/db/connection.h"
#include "platform/db/jet.h"
#include "platform/db/query.h"
#include "shell/form_registry.h"
#include "shell/sp_public_unit.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDateEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace benchsupport;

std::unique_ptr<db::Connection> g_conn;
std::unique_ptr<QTemporaryDir> g_home;

enum class Range { Month, Year, All };
const char* const kRangeNames[] = {"month", "year", "all"};

struct ReportCase {
    const analysis::Member* member;
    Range range;
    std::string name; // "BM_zryjmx_month"
    // What the last program run put on the report's query, for the raw side.
    std::string sql;
    std::vector<std::pair<std::string, std::string>> params;
};
std::vector<ReportCase> g_cases;
// The newest document's day: the file keeps the dates it was built with, so its last month
// and year still hold documents when the calendar has moved on.
QDate g_newest;

QDate newestDay() {
    db::Query q;
    q.sql().add(QStringLiteral("select max(kdrq) as d from sp_cgzhb"));
    q.open();
    const QDate d = q.isEmpty() ? QDate() : q.fieldByName("d").asDateTime().date();
    return d.isValid() ? d : QDate::currentDate();
}

frames::ReportWindowFrame* window(const analysis::Member& m) {
    const shell::FormFactory* f = shell::findForm(QStringLiteral("Tsp_%1_frm").arg(QLatin1String(m.name)));
    QWidget* w = f->current ? f->current() : nullptr;
    if (!w) {
        w = f->create();
        w->show();
    }
    return static_cast<frames::ReportWindowFrame*>(w);
}

// The dialog with the range set as a user sets it; the yearly members take the newest year.
void runDialog(const ReportCase& c) {
    std::unique_ptr<QWidget> w(
        shell::findForm(QStringLiteral("Tsp_%1find_frm").arg(QLatin1String(c.member->name)))->create());
    auto* d = static_cast<frames::ReportQueryFrame*>(w.get());
    auto* from = d->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker1"));
    auto* to = d->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker2"));
    if (from && to) {
        const QDate day = g_newest;
        if (c.range == Range::Year) {
            from->setDate(QDate(day.year(), 1, 1));
            to->setDate(QDate(day.year(), 12, 31));
        } else if (c.range == Range::Month) {
            from->setDate(QDate(day.year(), day.month(), 1));
            to->setDate(QDate(day.year(), day.month(), day.daysInMonth()));
        }
        from->setChecked(c.range != Range::All);
        to->setChecked(c.range != Range::All);
    } else if (auto* year = d->findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))) {
        year->setDate(g_newest);
    }
    d->SpeedButton1Click();
}

void reportProgram(benchmark::State& state, ReportCase* c) {
    frames::ReportWindowFrame* w = window(*c->member);
    for (auto _ : state) {
        runDialog(*c);
        // The footers are what the user sees first.
        benchmark::DoNotOptimize(w->DBGridEh1->footerValue(0, 1));
    }
    state.counters["rows"] = w->ADOQuery1->recordCount();
    db::Query* q = w->ADOQuery1;
    c->sql = db::jet::translate(q->sql().text()).toStdString();
    c->params.clear();
    static const QRegularExpression names(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)"));
    for (auto it = names.globalMatch(q->sql().text()); it.hasNext();) {
        const QString n = it.next().captured(1);
        c->params.emplace_back(":" + n.toStdString(),
                               db::jet::bindable(q->paramByName(n).value()).toString().toStdString());
    }
}

void reportRaw(benchmark::State& state, ReportCase* c) {
    sqlite3* h = g_conn->handle();
    int rows = 0;
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        check(sqlite3_prepare_v2(h, c->sql.c_str(), -1, &st, nullptr), h);
        for (const auto& [name, value] : c->params)
            sqlite3_bind_text(st, sqlite3_bind_parameter_index(st, name.c_str()), value.c_str(), -1,
                              SQLITE_TRANSIENT);
        const int n = sqlite3_column_count(st);
        rows = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int i = 0; i < n; ++i)
                benchmark::DoNotOptimize(sqlite3_column_text(st, i));
            ++rows;
        }
        sqlite3_finalize(st);
    }
    state.counters["rows"] = rows;
}

bool yearly(const analysis::Member& m) { return m.group == 7; }

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_home = std::make_unique<QTemporaryDir>();
    qputenv("INVFREE_HOME", g_home->path().toUtf8());
    const TenYearShape shape = TenYearShape::fromEnvironment();
    ensureTenYearDatabase(shape);
    g_conn = std::make_unique<db::Connection>();
    g_conn->setSchema(shell::programSchema());
    g_conn->setCheckOnOpen(false);
    g_conn->open(tenYearPath());
    db::Connection::setDefaultConnection(g_conn.get());
    sp_user = {QStringLiteral("00000"), QStringLiteral("管理员"), QString()};
    sp_sz = {QStringLiteral("0.##"), QStringLiteral("0.##"), QStringLiteral("0.##"), 1};
    g_newest = newestDay();

    for (const analysis::Member& m : analysis::members())
        for (const Range r : {Range::Month, Range::Year, Range::All})
            if (!yearly(m) || r == Range::Year)
                g_cases.push_back({&m, r, "BM_" + std::string(m.name) + "_" + kRangeNames[int(r)], {}, {}});
    // Each program run leaves its statement for the raw run after it.
    for (ReportCase& c : g_cases) {
        benchmark::RegisterBenchmark((c.name + "_Program").c_str(), reportProgram, &c)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(2);
        benchmark::RegisterBenchmark((c.name + "_Raw").c_str(), reportRaw, &c)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(2);
    }
    benchmark::Initialize(&argc, argv);
    TimeCollector rep;
    benchmark::RunSpecifiedBenchmarks(&rep);

    std::printf("\nsales analysis on the ten-year database %s (%s), month and year of %s\n",
                qPrintable(tenYearPath()), shape.key().c_str(), qPrintable(g_newest.toString(Qt::ISODate)));
    for (const ReportCase& c : g_cases) {
        const std::string p = c.name + "_Program", r = c.name + "_Raw";
        if (!rep.has(p, r)) continue;
        std::printf("  %-10s %-5s program %9.1f ms  raw SQLite %9.1f ms  ratio %.2f  (fastest ratio %.2f, CPU "
                    "ratio %.2f)\n",
                    c.member->name, kRangeNames[int(c.range)], rep.t[p], rep.t[r], rep.t[p] / rep.t[r],
                    rep.fastest[p] / rep.fastest[r], rep.cpu[p] / rep.cpu[r]);
    }
    benchmark::Shutdown();
    for (const analysis::Member& m : analysis::members())
        if (const shell::FormFactory* f = shell::findForm(QStringLiteral("Tsp_%1_frm").arg(QLatin1String(m.name))))
            delete f->current();
    db::Connection::setDefaultConnection(nullptr);
    g_conn.reset();
    return 0;
}
