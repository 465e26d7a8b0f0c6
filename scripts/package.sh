#!/usr/bin/env bash
# Builds the console and makes its Debian package with `cpack -G DEB`: by default a release build
# of the console alone in build-package/; ZT_BUILD_DIR and ZT_BUILD_TYPE choose another build
# folder and type (an existing one keeps its own options). Prints the package's path and how long
# the packaging took. Build options (-j2, say) go on to scripts/build.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [[ -z ${ZT_BUILD_DIR:-} ]]; then
    export ZT_BUILD_DIR=$root/build-package
    export ZT_CMAKE_ARGS="${ZT_CMAKE_ARGS:-} -DZT_BUILD_TESTS=OFF -DZT_BUILD_BENCH=OFF"
fi
export ZT_BUILD_TYPE=${ZT_BUILD_TYPE:-Release}
"$root/scripts/build.sh" --target zorvel-travik "$@"
start=$(date +%s)
cd "$ZT_BUILD_DIR"
cpack -G DEB
ls -1 "$ZT_BUILD_DIR"/zorvel-travik_*.deb
echo "Packaging took $(( $(date +%s) - start )) s"
