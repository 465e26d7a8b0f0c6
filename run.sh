#!/usr/bin/env bash
# Installs what is missing, builds, and starts the console.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/ensure-packages.sh"
"$root/scripts/build.sh" --target zorvel-travik
exec "${ZT_BUILD_DIR:-$root/build}/src/app/zorvel-travik" "$@"
