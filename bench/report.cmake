# Report pagination and PDF export over a long document.
invfree_bench(bench_report SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_report.cpp DEPS platform_report)
