# Every built report on the database of ten years over a month, a year and all, each beside
# its statement on raw SQLite. The file is the one bench_tenyear builds and keeps.
invfree_bench(bench_tenyear_reports SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_tenyear_reports.cpp
  DEPS shell_schema PkgConfig::SQLITE3 Qt6::Widgets)
invfree_link_windows(bench_tenyear_reports)
