// Every built report on the database of ten years (see support/ten_year_db.h): each report's
// query dialog, with its other boxes as they stand when it opens, run over the last whole
// month and the last whole year before the newest document and over all documents (a yearly
// report over that year alone, a report without dates as it opens), the rows in the report's
// grid with its footers; beside the statement the dialog built stepped through on raw SQLite
// with the same values, each value read as stored. Printed with both times and, for the
// month, what the statement reads whole without an index.
#include "support/bench_rows.h"
#include "support/ten_year_db.h"
#include "support/time_collector.h"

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

enum class Range { Month, Year, All, AsOpened };
const char* const kRangeNames[] = {"month", "year", "all", "opened"};

struct ReportCase {
    QString dialogClass, reportClass;
    Range range;
    std::string name; // "BM_cgzhmx_month", by the dialog's class
    // What the last program run put on the report's query, for the raw side.
    std::string sql;
    std::vector<std::pair<std::string, std::string>> params;
    int rows = 0;
};
std::vector<ReportCase> g_cases;
// The last whole month and year before the newest document: the file keeps the dates it was
// built with, and the newest month may have begun only today.
QDate g_monthFrom, g_monthTo, g_yearFrom, g_yearTo;

QDate newestDay() {
    db::Query q;
    q.sql().add(QStringLiteral("select max(kdrq) as d from sp_cgzhb"));
    q.open();
    const QDate d = q.isEmpty() ? QDate() : q.fieldByName("d").asDateTime().date();
    return d.isValid() ? d : QDate::currentDate();
}

std::unique_ptr<frames::ReportQueryFrame> dialog(const QString& className) {
    std::unique_ptr<QWidget> w(shell::findForm(className)->create());
    std::unique_ptr<frames::ReportQueryFrame> d(qobject_cast<frames::ReportQueryFrame*>(w.get()));
    if (d) w.release();
    return d;
}

// The first date range takes the case's range, the others are unticked; a year box takes the
// year.
void setRange(frames::ReportQueryFrame& d, Range range) {
    bool first = true;
    for (const frames::QueryInput& in : d.dialogDescriptor().inputs) {
        if (in.kind == frames::InputKind::Year) {
            if (auto* year = d.findChild<QDateEdit*>(in.widget)) year->setDate(g_yearFrom);
            continue;
        }
        if (in.kind != frames::InputKind::DateRange) continue;
        auto* from = d.findChild<frames::DateTimePicker*>(in.widget);
        auto* to = d.findChild<frames::DateTimePicker*>(in.widget2);
        if (!from || !to) continue;
        const bool ranged = first && (range == Range::Month || range == Range::Year);
        if (ranged) {
            from->setDate(range == Range::Month ? g_monthFrom : g_yearFrom);
            to->setDate(range == Range::Month ? g_monthTo : g_yearTo);
        }
        if (range != Range::AsOpened) {
            from->setChecked(ranged);
            to->setChecked(ranged);
        }
        first = false;
    }
}

frames::ReportWindowFrame* openReport(const QString& className) {
    const shell::FormFactory* f = shell::findForm(className);
    QWidget* w = f->current ? f->current() : nullptr;
    if (!w) {
        w = f->create();
        w->show();
    }
    return qobject_cast<frames::ReportWindowFrame*>(w);
}

void reportProgram(benchmark::State& state, ReportCase* c) {
    frames::ReportWindowFrame* w = openReport(c->reportClass);
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<frames::ReportQueryFrame> d = dialog(c->dialogClass);
        setRange(*d, c->range);
        state.ResumeTiming();
        d->SpeedButton1Click();
        // The footers are what the user sees first.
        benchmark::DoNotOptimize(w->DBGridEh1->footerValue(0, 1));
    }
    db::Query* q = w->ADOQuery1;
    c->rows = q->active() ? q->recordCount() : -1;
    state.counters["rows"] = c->rows;
    c->sql = db::jet::translate(q->sql().text()).toStdString();
    c->params.clear();
    static const QRegularExpression names(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)"));
    for (auto it = names.globalMatch(q->sql().text()); it.hasNext();) {
        const QString n = it.next().captured(1);
        c->params.emplace_back(":" + n.toStdString(),
                               db::jet::bindable(q->paramByName(n).value()).toString().toStdString());
    }
    // The rows of the last run go with the window: the next report starts from nothing.
    delete w;
}

sqlite3_stmt* prepared(const ReportCase& c) {
    sqlite3* h = g_conn->handle();
    sqlite3_stmt* st = nullptr;
    check(sqlite3_prepare_v2(h, c.sql.c_str(), -1, &st, nullptr), h);
    for (const auto& [name, value] : c.params)
        sqlite3_bind_text(st, sqlite3_bind_parameter_index(st, name.c_str()), value.c_str(), -1, SQLITE_TRANSIENT);
    return st;
}

void reportRaw(benchmark::State& state, ReportCase* c) {
    int rows = 0;
    for (auto _ : state) {
        sqlite3_stmt* st = prepared(*c);
        const int n = sqlite3_column_count(st);
        rows = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int i = 0; i < n; ++i)
                if (sqlite3_column_type(st, i) == SQLITE_TEXT)
                    benchmark::DoNotOptimize(sqlite3_column_text(st, i));
                else
                    benchmark::DoNotOptimize(sqlite3_column_double(st, i));
            ++rows;
        }
        sqlite3_finalize(st);
    }
    state.counters["rows"] = rows;
}

// The tables the statement reads whole, as SQLite plans it.
std::string scans(const ReportCase& c) {
    if (c.sql.empty()) return {};
    ReportCase plan = c;
    plan.sql = "explain query plan " + c.sql;
    sqlite3_stmt* st = prepared(plan);
    std::string out;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const std::string step = reinterpret_cast<const char*>(sqlite3_column_text(st, 3));
        if (step.rfind("SCAN ", 0) == 0 && step.find(" USING ") == std::string::npos)
            out += (out.empty() ? "" : ", ") + step.substr(5);
    }
    sqlite3_finalize(st);
    return out;
}

// "Tsp_kcbj1_find_frm" → "kcbj1".
QString shortName(const QString& dialogClass) {
    QString s = dialogClass.mid(4, dialogClass.size() - 12);
    if (s.endsWith(QLatin1Char('_'))) s.chop(1);
    return s;
}

// The report dialogs built, by their dialog class, each with the window it fills.
void findReports() {
    QStringList names = shell::registeredForms();
    names.sort();
    for (const QString& name : names) {
        if (!name.endsWith(QLatin1String("find_frm"))) continue;
        std::unique_ptr<frames::ReportQueryFrame> d = dialog(name);
        if (!d || !shell::findForm(d->descriptor().reportClass)) continue;
        bool dated = false, yearly = false;
        for (const frames::QueryInput& in : d->dialogDescriptor().inputs) {
            dated = dated || in.kind == frames::InputKind::DateRange;
            yearly = yearly || in.kind == frames::InputKind::Year;
        }
        std::vector<Range> ranges;
        if (yearly)
            ranges = {Range::Year};
        else if (dated)
            ranges = {Range::Month, Range::Year, Range::All};
        else
            ranges = {Range::AsOpened};
        const std::string abbr = shortName(name).toStdString();
        for (Range r : ranges)
            g_cases.push_back(
                {name, d->descriptor().reportClass, r, "BM_" + abbr + "_" + kRangeNames[int(r)], {}, {}, 0});
    }
}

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
    const QDate newest = newestDay();
    g_monthFrom = QDate(newest.year(), newest.month(), 1).addMonths(-1);
    g_monthTo = g_monthFrom.addMonths(1).addDays(-1);
    g_yearFrom = QDate(newest.year() - 1, 1, 1);
    g_yearTo = QDate(newest.year() - 1, 12, 31);

    findReports();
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

    std::printf("\nreports on the ten-year database %s (%s): month %s, year %d\n", qPrintable(tenYearPath()),
                shape.key().c_str(), qPrintable(g_monthFrom.toString(QStringLiteral("yyyy-MM"))),
                g_yearFrom.year());
    for (const ReportCase& c : g_cases) {
        const std::string p = c.name + "_Program", r = c.name + "_Raw";
        if (!rep.has(p, r)) continue;
        std::printf("  %-24s %-6s %8d rows  program %9.1f ms  raw %9.1f ms  ratio %.2f  (fastest ratio %.2f, "
                    "CPU ratio %.2f)",
                    qPrintable(shortName(c.dialogClass)), kRangeNames[int(c.range)], c.rows, rep.t[p], rep.t[r],
                    rep.t[p] / rep.t[r], rep.fastest[p] / rep.fastest[r], rep.cpu[p] / rep.cpu[r]);
        if (c.range == Range::Month || c.range == Range::AsOpened) {
            const std::string whole = scans(c);
            if (!whole.empty()) std::printf("  reads whole: %s", whole.c_str());
        }
        std::printf("\n");
    }
    benchmark::Shutdown();
    db::Connection::setDefaultConnection(nullptr);
    g_conn.reset();
    return 0;
}
