# The transfer detail report over a million lines with a name fragment and a warehouse list,
# against the same statement on raw SQLite.
invfree_bench(bench_stockreport SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_stockreport.cpp
  DEPS documents_stock shell_schema PkgConfig::SQLITE3 Qt6::Widgets)
invfree_link_windows(bench_stockreport)
