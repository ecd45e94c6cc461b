# The products list over 50,000 products: opening, category filter, quick query.
invfree_bench(bench_products SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_products.cpp DEPS basedata Qt6::Widgets PkgConfig::SQLITE3)
