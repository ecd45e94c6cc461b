# The partner report of yearly payments received over 500,000 payments of 2,000 partners,
# against the same statement on raw SQLite.
invfree_bench(bench_yearly_payments SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_yearly_payments.cpp
  DEPS documents_payments shell_schema PkgConfig::SQLITE3 Qt6::Widgets)
target_link_options(bench_yearly_payments PRIVATE
  "LINKER:--whole-archive" "$<TARGET_FILE:documents_payments>" "LINKER:--no-whole-archive")
