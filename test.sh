#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest without a screen.
# ZT_SANITIZE=ON does both with the sanitizers, in build-sanitize/.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
if [[ ${ZT_SANITIZE:-OFF} =~ ^(ON|on|1|YES|yes|TRUE|true)$ ]]; then
    export ZT_BUILD_DIR=${ZT_BUILD_DIR:-$root/build-sanitize}
fi
"$root/scripts/ensure-packages.sh"
"$root/scripts/check-format.sh"
"$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
cd "${ZT_BUILD_DIR:-$root/build}"
ctest --output-on-failure -j "$(nproc)" "$@"
