# Importing a workbook of 5,000 products through the import dialog.
invfree_bench(bench_import SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_import.cpp DEPS basedata Qt6::Widgets PkgConfig::SQLITE3 PkgConfig::XLSXWRITER)
