# Stock counts of a warehouse of 50,000 products: approval through the posting service, and the
# count editor's loading and saving, beside the same statements on raw SQLite.
invfree_bench(bench_count SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_count.cpp
  DEPS documents_inventory shell_schema PkgConfig::SQLITE3 Qt6::Widgets)
target_link_options(bench_count PRIVATE
  "LINKER:--whole-archive" "$<TARGET_FILE:documents_inventory>" "LINKER:--no-whole-archive")
