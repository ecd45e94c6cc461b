# Saving a 200-line sales delivery through its editor, beside raw SQLite inserting the same rows.
invfree_bench(bench_sales_save SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_sales_save.cpp
  DEPS documents_sales shell_schema platform_ui PkgConfig::SQLITE3 Qt6::Widgets)
target_link_options(bench_sales_save PRIVATE
  "LINKER:--whole-archive" "$<TARGET_FILE:documents_sales>" "LINKER:--no-whole-archive")
