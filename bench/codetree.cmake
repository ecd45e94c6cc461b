# Code tree of 5,000 nodes built from its rows.
invfree_bench(bench_codetree SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_codetree.cpp DEPS frames shell_schema Qt6::Widgets PkgConfig::SQLITE3)
