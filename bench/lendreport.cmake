# The borrow-in detail report without conditions over a million lines, against the same
# statement on raw SQLite.
invfree_bench(bench_lendreport SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_lendreport.cpp
  DEPS documents_lending shell_schema PkgConfig::SQLITE3 Qt6::Widgets)
invfree_link_windows(bench_lendreport)
