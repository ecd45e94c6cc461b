# The program on a database of ten years: opening it, every built list, an audit, a backup, a
# compaction and an import of 10,000 products, each beside raw SQLite. The file is built on
# the first run and kept.
invfree_bench(bench_tenyear SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_tenyear.cpp
  DEPS shell_schema PkgConfig::SQLITE3 PkgConfig::XLSXWRITER Qt6::Widgets)
invfree_link_windows(bench_tenyear)
