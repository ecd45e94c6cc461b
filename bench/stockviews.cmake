# The stock views over 50,000 products in 10 warehouses: "全部&A" of each page and the alarm's
# first listing, beside the same statements on raw SQLite.
invfree_bench(bench_stockviews SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_stockviews.cpp
  DEPS documents_inventory shell_schema PkgConfig::SQLITE3 Qt6::Widgets)
target_link_options(bench_stockviews PRIVATE
  "LINKER:--whole-archive" "$<TARGET_FILE:documents_inventory>" "LINKER:--no-whole-archive")
