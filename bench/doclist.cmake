# The purchase receipt list over 100,000 documents and 1,000,000 lines, and the audit of a
# 200-line receipt, beside the same work on raw SQLite.
invfree_bench(bench_doclist SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_doclist.cpp
  DEPS documents_purchase shell_schema PkgConfig::SQLITE3 Qt6::Widgets)
target_link_options(bench_doclist PRIVATE
  "LINKER:--whole-archive" "$<TARGET_FILE:documents_purchase>" "LINKER:--no-whole-archive")
