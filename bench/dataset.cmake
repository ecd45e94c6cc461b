# A dataset's open, free, memory, sort and save against the tightest raw code.
invfree_bench(bench_dataset SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_dataset.cpp
  DEPS platform_db PkgConfig::SQLITE3 Qt6::Core)
