// Reading a raw statement's rows as the benchmarks compare the program against.
#pragma once

#include "platform/db/condition.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDateTime>

namespace benchsupport {

// Steps a prepared statement to its end as a grid would read it (every column as text, one
// figure summed) and finalizes it; the rows go into the benchmark's counters.
inline void stepRows(benchmark::State& state, sqlite3_stmt* st, int sumColumn) {
    int rows = 0;
    double sum = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++rows;
        for (int i = 0; i < sqlite3_column_count(st); ++i)
            benchmark::DoNotOptimize(sqlite3_column_text(st, i));
        sum += sqlite3_column_double(st, sumColumn);
    }
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(sum);
    state.counters["rows"] = rows;
}

// The same, each value read as it is stored (numbers as numbers, text as text), as the
// program's own query takes it: one call a cell for its value, as the program makes, where
// asking for the type and then the value calls into SQLite twice. A statement kept for
// another run is left unfinalized; a sum column of -1 sums nothing.
inline void stepStoredRows(benchmark::State& state, sqlite3_stmt* st, int sumColumn, bool finalize = true) {
    int rows = 0;
    double sum = 0;
    const int n = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++rows;
        for (int i = 0; i < n; ++i) {
            sqlite3_value* v = sqlite3_column_value(st, i);
            if (sqlite3_value_type(v) == SQLITE_TEXT)
                benchmark::DoNotOptimize(sqlite3_value_text(v));
            else if (i == sumColumn)
                sum += sqlite3_value_double(v);
            else
                benchmark::DoNotOptimize(sqlite3_value_double(v));
        }
    }
    if (finalize) sqlite3_finalize(st);
    benchmark::DoNotOptimize(sum);
    state.counters["rows"] = rows;
}

// Binds a condition's values by name as the program stores them: dates as
// "yyyy-MM-dd HH:mm:ss", the rest as text.
inline void bindCondition(sqlite3_stmt* st, const db::Condition& c) {
    for (const auto& [name, value] : c.params()) {
        const QByteArray text = value.typeId() == QMetaType::QDateTime
                                    ? value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8()
                                    : value.toString().toUtf8();
        const int at = sqlite3_bind_parameter_index(st, (QByteArrayLiteral(":") + name.toUtf8()).constData());
        sqlite3_bind_text(st, at, text.constData(), -1, SQLITE_TRANSIENT);
    }
}

} // namespace benchsupport
