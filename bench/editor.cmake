# Saving a 200-line purchase order through its editor, beside raw SQLite inserting the same rows.
invfree_bench(bench_editor_save SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_editor_save.cpp
  DEPS documents_purchase shell_schema platform_ui PkgConfig::SQLITE3 Qt6::Widgets)
target_link_options(bench_editor_save PRIVATE
  "LINKER:--whole-archive" "$<TARGET_FILE:documents_purchase>" "LINKER:--no-whole-archive")
