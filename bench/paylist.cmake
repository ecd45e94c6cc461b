# The approval of a 200-line payment, which settles the documents its lines name, beside the
# same updates on raw SQLite.
invfree_bench(bench_paylist SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_paylist.cpp
  DEPS documents_payments shell_schema PkgConfig::SQLITE3 Qt6::Widgets)
target_link_options(bench_paylist PRIVATE
  "LINKER:--whole-archive" "$<TARGET_FILE:documents_payments>" "LINKER:--no-whole-archive")
