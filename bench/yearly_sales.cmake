# The product yearly sales amounts over a million lines of one year, against raw SQLite.
invfree_bench(bench_yearly_sales SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_yearly_sales.cpp
  DEPS analysis shell_schema PkgConfig::SQLITE3 Qt6::Widgets)
target_link_options(bench_yearly_sales PRIVATE
  "LINKER:--whole-archive" "$<TARGET_FILE:analysis>" "LINKER:--no-whole-archive")
