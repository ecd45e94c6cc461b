# The payment-received detail report without conditions over a million lines, against the same
# statement on raw SQLite.
invfree_bench(bench_payment_reports SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_payment_reports.cpp
  DEPS documents_payments shell_schema PkgConfig::SQLITE3 Qt6::Widgets)
invfree_link_windows(bench_payment_reports)
