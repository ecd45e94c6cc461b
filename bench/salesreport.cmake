# The sales delivery summary report over a million lines, against the same statement on raw SQLite.
invfree_bench(bench_salesreport SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_salesreport.cpp
  DEPS documents_sales shell_schema PkgConfig::SQLITE3 Qt6::Widgets)
target_link_options(bench_salesreport PRIVATE
  "LINKER:--whole-archive" "$<TARGET_FILE:documents_sales>" "LINKER:--no-whole-archive")
