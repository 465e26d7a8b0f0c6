#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest without a screen.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/ensure-packages.sh"
"$root/scripts/check-format.sh"
"$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
cd "${ZT_BUILD_DIR:-$root/build}"
ctest --output-on-failure -j "$(nproc)" "$@"
