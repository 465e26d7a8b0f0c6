#!/usr/bin/env bash
# Configures and builds the tree into build/ (or $ZT_BUILD_DIR); prints how long the build took.
# Extra configure options come from $ZT_CMAKE_ARGS, build options (targets) from the arguments;
# --configure-only stops after configuring. ZT_SANITIZE=ON builds with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitize/ (or $ZT_BUILD_DIR), apart from the plain build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sanitize=OFF
default_build=$root/build
if [[ ${ZT_SANITIZE:-OFF} =~ ^(ON|on|1|YES|yes|TRUE|true)$ ]]; then
    sanitize=ON
    default_build=$root/build-sanitize
fi
build=${ZT_BUILD_DIR:-$default_build}
type=${ZT_BUILD_TYPE:-Debug}
start=$(date +%s)
# shellcheck disable=SC2086
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DZT_WERROR=ON \
    -DZT_SANITIZE="$sanitize" ${ZT_CMAKE_ARGS:-} >/dev/null
[[ ${1:-} == --configure-only ]] && exit 0
cmake --build "$build" "$@"
echo "Build took $(( $(date +%s) - start )) s"
