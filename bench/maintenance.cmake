# Backup and compaction of a 100 MB database beside a plain copy of the same file.
invfree_bench(bench_maintenance SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_maintenance.cpp
  DEPS platform_db Qt6::Core)
