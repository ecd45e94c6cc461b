# The transfer list over 100,000 documents and 1,000,000 lines, and the audit of a 200-line
# transfer (400 stock upserts), beside the same work on raw SQLite.
invfree_bench(bench_transfer SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_transfer.cpp
  DEPS documents_stock shell_schema PkgConfig::SQLITE3 Qt6::Widgets)
invfree_link_windows(bench_transfer)
