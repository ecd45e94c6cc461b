# The receivables list over 200,000 deliveries, against the same statement on raw SQLite.
invfree_bench(bench_receivables SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_receivables.cpp
  DEPS documents_payments shell_schema PkgConfig::SQLITE3 Qt6::Widgets)
invfree_link_windows(bench_receivables)
