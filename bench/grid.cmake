# Grid over 100,000 rows: building the model, sorting, footers, scrolling; showing and
# painting beside a plain table view over a minimal model.
invfree_bench(bench_grid SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_grid.cpp DEPS platform_grid Qt6::Widgets)
