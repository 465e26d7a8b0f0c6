#!/usr/bin/env bash
# Configures and builds the tree into build/ (or $ZT_BUILD_DIR); prints how long the build took.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZT_BUILD_DIR:-$root/build}
type=${ZT_BUILD_TYPE:-Debug}
start=$(date +%s)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DZT_WERROR=ON >/dev/null
cmake --build "$build" "$@"
echo "Build took $(( $(date +%s) - start )) s"
