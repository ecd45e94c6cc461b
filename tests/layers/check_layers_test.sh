#!/usr/bin/env bash
# The layer check passes a tree whose includes run downwards and names each planted upward one.
set -euo pipefail
check="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/platform/db "$tree"/shell "$tree"/frames "$tree"/admin "$tree"/basedata "$tree"/pickers
printf '#include "platform/log.h"\n' >"$tree/platform/db/ok.h"
printf '#include "platform/db/ok.h"\n' >"$tree/shell/ok.cpp"
printf '#include "shell/ok.h"\n#include "platform/db/ok.h"\n' >"$tree/frames/ok.cpp"
printf '#include "frames/ok.h"\n#include "shell/sp_main.h"\n' >"$tree/admin/ok.cpp"
printf '#include "admin/ok.h"\n#include "frames/ok.h"\n#include "shell/sp_main.h"\n' >"$tree/basedata/ok.cpp"
# The opener includes the opened, and a part file its own window's header: no circle.
printf '#include "pickers/sp_list_ok.h"\n#include "pickers/sp_find_ok.h"\n' >"$tree/pickers/sp_list_ok.cpp"
printf '#include "frames/ok.h"\n' >"$tree/pickers/sp_list_ok.h"
printf '#include "pickers/sp_list_ok.h"\n#include "pickers/sp_find_ok.h"\n' >"$tree/pickers/sp_list_ok_part.cpp"
printf '#include "frames/ok.h"\n' >"$tree/pickers/sp_find_ok.h"
printf '#include "pickers/sp_find_ok.h"\n' >"$tree/pickers/sp_find_ok.cpp"
"$check" "$tree" || { echo "a tree without upward includes was refused"; exit 1; }

printf '#include "shell/sp_public_unit.h"\n' >"$tree/platform/db/up.h"
printf '#include "frames/rights.h"\n' >"$tree/shell/up.cpp"
printf '#include "documents/purchase/x.h"\n#include <basedata/y.h>\n' >"$tree/frames/up.cpp"
printf '  #  include "shell/sp_main.h"\n' >"$tree/frames/main.cpp"
printf '#include "admin/maintenance.h"\n' >"$tree/frames/admin.cpp"
printf '#include "basedata/sp_sp.h"\n' >"$tree/admin/up.cpp"
# Window units in a circle: two that include each other, and three round through a part file.
: >"$tree/pickers/sp_a.h"
: >"$tree/pickers/sp_a_find.h"
printf '#include "pickers/sp_a.h"\n#include "pickers/sp_a_find.h"\n' >"$tree/pickers/sp_a.cpp"
printf '#include "pickers/sp_a_find.h"\n#include "pickers/sp_a.h"\n' >"$tree/pickers/sp_a_find.cpp"
: >"$tree/pickers/sp_b.h"
printf '#include "pickers/sp_c.h"\n' >"$tree/pickers/sp_d.h"
printf '#include "pickers/sp_b.h"\n#include "pickers/sp_d.h"\n' >"$tree/pickers/sp_b_part.cpp"
printf '#include "pickers/sp_b.h"\n' >"$tree/pickers/sp_c.h"
if out="$("$check" "$tree" 2>&1)"; then
    echo "planted upward includes passed"; exit 1
fi
for want in platform/db/up.h:1 shell/up.cpp:1 frames/up.cpp:1 frames/up.cpp:2 frames/main.cpp:1 \
    frames/admin.cpp:1 admin/up.cpp:1 pickers/sp_a.cpp:2 pickers/sp_a_find.cpp:2 pickers/sp_b_part.cpp:2 \
    pickers/sp_d.h:1 pickers/sp_c.h:1; do
    grep -q "^$want:" <<<"$out" || { echo "not reported: $want"; echo "$out"; exit 1; }
done
if grep -q "ok\." <<<"$out"; then echo "a downward include was reported"; echo "$out"; exit 1; fi
