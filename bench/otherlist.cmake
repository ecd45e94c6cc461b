# The other issue list over 100,000 documents and 1,000,000 lines, and the approval of a
# 200-line issue, beside the same work on raw SQLite.
invfree_bench(bench_otherlist SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_otherlist.cpp
  DEPS documents_stock shell_schema PkgConfig::SQLITE3 Qt6::Widgets)
target_link_options(bench_otherlist PRIVATE
  "LINKER:--whole-archive" "$<TARGET_FILE:documents_stock>" "LINKER:--no-whole-archive")
