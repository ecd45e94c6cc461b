# Start-up to the login window as a process, beside a bare dialog process.
invfree_bench(bench_startup SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_startup.cpp DEPS shell_schema Qt6::Widgets PkgConfig::SQLITE3)
invfree_link_windows(bench_startup)
