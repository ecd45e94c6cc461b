# Start-up to the login window as a process, beside a bare dialog process. Each side is an
# executable of its own: the program's linked as the program is, the dialog's with Qt alone.
add_executable(bench_startup_program ${CMAKE_CURRENT_LIST_DIR}/bench_startup_program.cpp)
target_include_directories(bench_startup_program PRIVATE ${PROJECT_SOURCE_DIR}/src)
invfree_link_program(bench_startup_program)
invfree_target(bench_startup_program)
add_executable(bench_startup_dialog ${CMAKE_CURRENT_LIST_DIR}/bench_startup_dialog.cpp)
target_link_libraries(bench_startup_dialog PRIVATE Qt6::Widgets)
invfree_target(bench_startup_dialog)
invfree_bench(bench_startup SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_startup.cpp DEPS shell_schema Qt6::Widgets PkgConfig::SQLITE3)
add_dependencies(bench_startup bench_startup_program bench_startup_dialog)
