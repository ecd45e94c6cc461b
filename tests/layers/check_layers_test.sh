#!/usr/bin/env bash
# The layer check passes a tree whose includes run downwards and names each planted upward one.
set -euo pipefail
check="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/platform/db "$tree"/shell "$tree"/frames "$tree"/admin "$tree"/basedata
printf '#include "platform/log.h"\n' >"$tree/platform/db/ok.h"
printf '#include "platform/db/ok.h"\n' >"$tree/shell/ok.cpp"
printf '#include "shell/ok.h"\n#include "platform/db/ok.h"\n' >"$tree/frames/ok.cpp"
printf '#include "frames/ok.h"\n#include "shell/sp_main.h"\n' >"$tree/admin/ok.cpp"
printf '#include "admin/ok.h"\n#include "frames/ok.h"\n#include "shell/sp_main.h"\n' >"$tree/basedata/ok.cpp"
"$check" "$tree" || { echo "a tree without upward includes was refused"; exit 1; }

printf '#include "shell/sp_public_unit.h"\n' >"$tree/platform/db/up.h"
printf '#include "frames/rights.h"\n' >"$tree/shell/up.cpp"
printf '#include "documents/purchase/x.h"\n#include <basedata/y.h>\n' >"$tree/frames/up.cpp"
printf '  #  include "shell/sp_main.h"\n' >"$tree/frames/main.cpp"
printf '#include "admin/maintenance.h"\n' >"$tree/frames/admin.cpp"
printf '#include "basedata/sp_sp.h"\n' >"$tree/admin/up.cpp"
if out="$("$check" "$tree" 2>&1)"; then
    echo "planted upward includes passed"; exit 1
fi
for want in platform/db/up.h:1 shell/up.cpp:1 frames/up.cpp:1 frames/up.cpp:2 frames/main.cpp:1 \
    frames/admin.cpp:1 admin/up.cpp:1; do
    grep -q "^$want:" <<<"$out" || { echo "not reported: $want"; echo "$out"; exit 1; }
done
if grep -q "ok\." <<<"$out"; then echo "a downward include was reported"; echo "$out"; exit 1; fi
