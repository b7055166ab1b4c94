#!/usr/bin/env bash
# Plants one include in a scratch tree per case and asks tools/check-layers for its verdict.
set -uo pipefail
checker="$(cd "$(dirname "$0")/../.." && pwd)/tools/check-layers"

# file | include line | expected verdict (pass or fail)
cases=(
  'engine/render/x.h|#include "engine/display/y.h"|pass'
  'engine/render/x.h|#include "engine/render/y.h"|pass'
  'engine/services/ads/x.cpp|#include "engine/base/y.h"|pass'
  'engine/display/x.h|#include "engine/render/y.h"|fail'
  'engine/timing/x.cpp|#include <engine/core/y.h>|fail'
  'engine/base/x.h|#include "engine/device/y.h"|fail'
  'engine/render/x.h|#include "engine/nowhere/y.h"|fail'
  'engine/elsewhere/x.h|#include "engine/base/y.h"|fail'
  'engine/ui/x.cpp|#include "libs/y.h"|fail'
  'engine/ui/x.h|#include <table/y.h>|fail'
  'engine/ui/x.h|#include "tests/support/harness.h"|fail'
  'engine/ui/x.h|#include <SDL2/SDL.h>|pass'
  'libs/ads/deep/x.h|#include "engine/y.h"|pass'
  'libs/ads/deep/x.cpp|#include "table/y.h"|fail'
  'table/x.cpp|#include "libs/y.h"|pass'
  'table/x.cpp|#include "level-slots/y.h"|fail'
  'level-slots/x.cpp|#include "table/y.h"|pass'
  'level-slots/x.cpp|#include "screens/y.h"|fail'
  'screens/x.cpp|#include "level-slots/y.h"|pass'
  'screens/x.cpp|  #  include "app/y.h"|fail'
  'app/x.cpp|#include "screens/y.h"|pass'
  'app/x.cpp|#include "bench/y.h"|fail'
)

failures=0
for row in "${cases[@]}"; do
  IFS='|' read -r file include expected <<<"$row"
  scratch="$(mktemp -d)"
  mkdir -p "$scratch/$(dirname "$file")"
  printf '%s\n' "$include" >"$scratch/$file"
  if "$checker" "$scratch" >"$scratch/out" 2>&1; then verdict=pass; else verdict=fail; fi
  if [ "$verdict" != "$expected" ]; then
    echo "FAILED: $file with '$include': expected $expected, got $verdict"
    cat "$scratch/out"
    failures=$((failures + 1))
  elif [ "$verdict" = fail ] && ! grep -q "^$file:1:" "$scratch/out"; then
    echo "FAILED: $file with '$include': the report does not name the file and line"
    cat "$scratch/out"
    failures=$((failures + 1))
  fi
  rm -rf "$scratch"
done
exit $((failures > 0))
