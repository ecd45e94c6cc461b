// Every built report run as a user runs it: its query dialog, with its other boxes as they
// stand when it opens, over a month, a year or all (a yearly report over a year, a report
// without dates as it opens), into its report window; and the statement that run left on the
// report's query, to run again on raw SQLite or to explain. Needs the window libraries linked.
#pragma once

#include "frames/query_dialog.h"
#include "frames/report_query.h"
#include "frames/report_window.h"
#include "platform/db/jet.h"
#include "platform/db/query.h"
#include "shell/form_registry.h"

#include <sqlite3.h>

#include <QDate>
#include <QDateEdit>
#include <QRegularExpression>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace benchsupport {

enum class ReportRange { Month, Year, All, AsOpened };

// The days a month or year run covers.
struct ReportPeriods {
    QDate monthFrom, monthTo, yearFrom, yearTo;
    // The last whole month and year before the given day.
    static ReportPeriods before(const QDate& day) {
        ReportPeriods p;
        p.monthFrom = QDate(day.year(), day.month(), 1).addMonths(-1);
        p.monthTo = p.monthFrom.addMonths(1).addDays(-1);
        p.yearFrom = QDate(day.year() - 1, 1, 1);
        p.yearTo = QDate(day.year() - 1, 12, 31);
        return p;
    }
};

struct BuiltReport {
    QString dialogClass, reportClass;
    std::vector<ReportRange> ranges; // the ranges its dialog offers
};

inline std::unique_ptr<frames::ReportQueryFrame> reportDialog(const QString& className) {
    std::unique_ptr<QWidget> w(shell::findForm(className)->create());
    std::unique_ptr<frames::ReportQueryFrame> d(qobject_cast<frames::ReportQueryFrame*>(w.get()));
    if (d) w.release();
    return d;
}

// Every registered report dialog, by class name, with the window it fills.
inline std::vector<BuiltReport> builtReports() {
    std::vector<BuiltReport> out;
    QStringList names = shell::registeredForms();
    names.sort();
    for (const QString& name : names) {
        if (!name.endsWith(QLatin1String("find_frm"))) continue;
        std::unique_ptr<frames::ReportQueryFrame> d = reportDialog(name);
        if (!d || !shell::findForm(d->descriptor().reportClass)) continue;
        bool dated = false, yearly = false;
        for (const frames::QueryInput& in : d->dialogDescriptor().inputs) {
            dated = dated || in.kind == frames::InputKind::DateRange;
            yearly = yearly || in.kind == frames::InputKind::Year;
        }
        BuiltReport r{name, d->descriptor().reportClass, {}};
        if (yearly)
            r.ranges = {ReportRange::Year};
        else if (dated)
            r.ranges = {ReportRange::Month, ReportRange::Year, ReportRange::All};
        else
            r.ranges = {ReportRange::AsOpened};
        out.push_back(std::move(r));
    }
    return out;
}

// The first date range takes the range, the others are unticked; a year box takes the year.
inline void setReportRange(frames::ReportQueryFrame& d, ReportRange range, const ReportPeriods& p) {
    bool first = true;
    for (const frames::QueryInput& in : d.dialogDescriptor().inputs) {
        if (in.kind == frames::InputKind::Year) {
            if (auto* year = d.findChild<QDateEdit*>(in.widget)) year->setDate(p.yearFrom);
            continue;
        }
        if (in.kind != frames::InputKind::DateRange) continue;
        auto* from = d.findChild<frames::DateTimePicker*>(in.widget);
        auto* to = d.findChild<frames::DateTimePicker*>(in.widget2);
        if (!from || !to) continue;
        const bool ranged = first && (range == ReportRange::Month || range == ReportRange::Year);
        if (ranged) {
            from->setDate(range == ReportRange::Month ? p.monthFrom : p.yearFrom);
            to->setDate(range == ReportRange::Month ? p.monthTo : p.yearTo);
        }
        if (range != ReportRange::AsOpened) {
            from->setChecked(ranged);
            to->setChecked(ranged);
        }
        first = false;
    }
}

// The report's window, opened and shown if it is not.
inline frames::ReportWindowFrame* openReport(const QString& className) {
    const shell::FormFactory* f = shell::findForm(className);
    QWidget* w = f->current ? f->current() : nullptr;
    if (!w) {
        w = f->create();
        w->show();
    }
    return qobject_cast<frames::ReportWindowFrame*>(w);
}

// Which of a report window's queries a run filled (a stock view fills the query of one of its
// pages): the last of them to be opened.
class FilledQuery {
public:
    explicit FilledQuery(QWidget& window) {
        for (db::Query* q : window.findChildren<db::Query*>())
            m_links.push_back(QObject::connect(q, &db::DataSet::reset, [this, q] { m_query = q; }));
    }
    ~FilledQuery() {
        for (const QMetaObject::Connection& l : m_links)
            QObject::disconnect(l);
    }
    FilledQuery(const FilledQuery&) = delete;
    FilledQuery& operator=(const FilledQuery&) = delete;
    db::Query* query() const { return m_query; }

private:
    db::Query* m_query = nullptr;
    std::vector<QMetaObject::Connection> m_links;
};

// A statement as SQLite takes it, with its values by parameter name.
struct RawStatement {
    std::string sql;
    std::vector<std::pair<std::string, std::string>> params;

    // What the query last ran.
    static RawStatement of(db::Query& q) {
        RawStatement s;
        s.sql = db::jet::translate(q.sql().text()).toStdString();
        static const QRegularExpression names(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)"));
        for (auto it = names.globalMatch(q.sql().text()); it.hasNext();) {
            const QString n = it.next().captured(1);
            // Appended: GCC 12 at -O2 warns of an overlapping copy in the prepend ":" + name.
            std::string key(":");
            key += n.toStdString();
            s.params.emplace_back(std::move(key),
                                  db::jet::bindable(q.paramByName(n).value()).toString().toStdString());
        }
        return s;
    }

    // Prepared and bound; null when SQLite refuses it.
    sqlite3_stmt* prepare(sqlite3* h, const std::string& prefix = {}) const {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h, (prefix + sql).c_str(), -1, &st, nullptr) != SQLITE_OK) {
            sqlite3_finalize(st);
            return nullptr;
        }
        for (const auto& [name, value] : params)
            sqlite3_bind_text(st, sqlite3_bind_parameter_index(st, name.c_str()), value.c_str(), -1,
                              SQLITE_TRANSIENT);
        return st;
    }

    // The tables of the database the statement reads whole, as SQLite plans it (the rows of
    // its own subqueries not counted), joined by ", ". A scan through an index reads every
    // row too, only in the index's order: it counts as well, and is always of a table (a
    // subquery's rows have no index to scan), whatever its alias.
    std::string tablesReadWhole(sqlite3* h) const {
        sqlite3_stmt* st = prepare(h, "explain query plan ");
        if (!st) return "(not prepared)";
        std::set<std::string> subqueries;
        std::vector<std::string> scanned, indexScans;
        auto nameAfter = [](const std::string& step, size_t at) {
            const size_t end = step.find(' ', at);
            return step.substr(at, end == std::string::npos ? std::string::npos : end - at);
        };
        while (sqlite3_step(st) == SQLITE_ROW) {
            const std::string step = reinterpret_cast<const char*>(sqlite3_column_text(st, 3));
            for (const char* made : {"CO-ROUTINE ", "MATERIALIZE "})
                if (step.rfind(made, 0) == 0) subqueries.insert(nameAfter(step, std::string(made).size()));
            if (step.rfind("SCAN ", 0) != 0) continue;
            if (step.find(" USING ") != std::string::npos)
                indexScans.push_back(nameAfter(step, 5));
            else
                scanned.push_back(nameAfter(step, 5));
        }
        sqlite3_finalize(st);
        std::string out;
        for (const std::string& t : scanned)
            if (!subqueries.count(t)) out += (out.empty() ? "" : ", ") + t;
        for (const std::string& t : indexScans)
            out += (out.empty() ? "" : ", ") + t;
        return out;
    }
};

} // namespace benchsupport
