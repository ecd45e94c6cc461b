# The data layer against the raw SQLite C API on the same file.
invfree_bench(bench_db SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_db.cpp
  DEPS platform_db shell_schema PkgConfig::SQLITE3 Qt6::Core)
