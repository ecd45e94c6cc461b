# Workbook export and report PDF against the writer alone and the same items drawn plainly.
invfree_bench(bench_export SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_export.cpp
  DEPS platform_office platform_report platform_grid PkgConfig::XLSXWRITER Qt6::Widgets)
