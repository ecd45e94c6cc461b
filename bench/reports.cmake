# The purchase receipt and borrow-in summary reports over a million lines each, against the same
# statement on raw SQLite.
invfree_bench(bench_reports SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_reports.cpp
  DEPS documents_purchase documents_lending shell_schema PkgConfig::SQLITE3 Qt6::Widgets)
target_link_options(bench_reports PRIVATE
  "LINKER:--whole-archive" "$<TARGET_FILE:documents_purchase>" "$<TARGET_FILE:documents_lending>"
  "LINKER:--no-whole-archive")
