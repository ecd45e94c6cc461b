# Writes OUT, a header with the mark of the files NAMES (comma-separated) in DIR, worked out as
# db::schema::filesMark does at run time: each file's name and the SHA-256 of its bytes, in
# name order, hashed together; the first 31 bits.
string(REPLACE "," ";" names "${NAMES}")
list(SORT names)
set(all "")
foreach(n IN LISTS names)
  file(SHA256 "${DIR}/${n}" h)
  string(APPEND all "${n}\n${h}\n")
endforeach()
string(SHA256 hash "${all}")
string(SUBSTRING "${hash}" 0 8 head)
math(EXPR mark "0x${head} & 0x7fffffff")
if(mark EQUAL 0)
  set(mark 1)
endif()
file(WRITE "${OUT}.new" "// Made by schema_mark.cmake from the schema files.\n#pragma once\ninline constexpr int kBuiltSchemaMark = ${mark};\n")
execute_process(COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${OUT}.new" "${OUT}")
file(REMOVE "${OUT}.new")
