// Reading a raw statement's rows as the benchmarks compare the program against.
#pragma once

#include <benchmark/benchmark.h>
#include <sqlite3.h>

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

} // namespace benchsupport
