# Peak memory and time of reading the largest workbooks the readers accept and refuse.
find_package(ZLIB REQUIRED)
invfree_bench(bench_workbook SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_workbook.cpp DEPS platform_office ZLIB::ZLIB)
target_include_directories(bench_workbook PRIVATE ${PROJECT_SOURCE_DIR}/tests/platform/office)
