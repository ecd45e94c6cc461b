# The sales profit ranking over a million lines, against the same statement on raw SQLite.
invfree_bench(bench_analysis SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_analysis.cpp
  DEPS analysis shell_schema PkgConfig::SQLITE3 Qt6::Widgets)
target_link_options(bench_analysis PRIVATE
  "LINKER:--whole-archive" "$<TARGET_FILE:analysis>" "LINKER:--no-whole-archive")
