#!/usr/bin/env bash
# Configures and builds the tree into build/ (or $ZT_BUILD_DIR); prints how long the build took.
# Extra configure options come from $ZT_CMAKE_ARGS, build options (targets) from the arguments;
# --configure-only stops after configuring.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZT_BUILD_DIR:-$root/build}
type=${ZT_BUILD_TYPE:-Debug}
start=$(date +%s)
# shellcheck disable=SC2086
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DZT_WERROR=ON \
    ${ZT_CMAKE_ARGS:-} >/dev/null
[[ ${1:-} == --configure-only ]] && exit 0
cmake --build "$build" "$@"
echo "Build took $(( $(date +%s) - start )) s"
