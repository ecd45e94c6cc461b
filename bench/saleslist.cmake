# The sales delivery list over 100,000 documents and 1,000,000 lines, and the audit of a
# 200-line delivery, beside the same work on raw SQLite.
invfree_bench(bench_saleslist SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_saleslist.cpp
  DEPS documents_sales shell_schema PkgConfig::SQLITE3 Qt6::Widgets)
target_link_options(bench_saleslist PRIVATE
  "LINKER:--whole-archive" "$<TARGET_FILE:documents_sales>" "LINKER:--no-whole-archive")
