#!/usr/bin/env bash
# Measures what a clean build and the whole test run cost, as ./test.sh does them: the wall and
# CPU time of the configure, the build and the tests, the number of build steps and the size of
# the build tree. A measurement, not a test: nothing here fails on a figure.
#
#   scripts/build-cost.sh [--cores N | --cpus LIST] [--build-dir DIR] [--no-tests]
#
# --cores N pins every step to the first N cores (--cpus 2,3 to chosen ones). The build folder
# (default build-cost/ beside build/) is removed first, so the figures are those of a fresh clone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-cost"
cpus=""
run_tests=1
while (($#)); do
    case $1 in
        --cores) cpus="0-$(($2 - 1))"; shift 2 ;;
        --cpus) cpus=$2; shift 2 ;;
        --build-dir) build=$(realpath -m "$2"); shift 2 ;;
        --no-tests) run_tests=0; shift ;;
        *) echo "unknown option: $1" >&2; exit 2 ;;
    esac
done
pin=()
[[ -n $cpus ]] && pin=(taskset -c "$cpus")

rm -rf "$build"
export ZT_BUILD_DIR="$build"
results=()
# Runs one stage under GNU time and keeps "stage wall user system" of it.
measure() {
    local stage=$1
    shift
    local out
    out=$(mktemp)
    "${pin[@]}" /usr/bin/time -f "%e %U %S" -o "$out" "$@"
    results+=("$stage $(cat "$out")")
    rm -f "$out"
}

measure configure "$root/scripts/build.sh" --configure-only
steps=$(ninja -C "$build" -t commands | wc -l)
measure build "$root/scripts/build.sh"
if ((run_tests)); then
    measure tests env QT_QPA_PLATFORM=offscreen \
        bash -c 'cd "$1" && ctest --output-on-failure -j "$(nproc)"' tests "$build"
fi

echo
echo "cores: ${cpus:-all ($(nproc))}"
printf '%-10s %9s %9s %9s %9s\n' stage "wall s" "user s" "system s" "cpu s"
for line in "${results[@]}"; do
    read -r stage wall user sys <<<"$line"
    printf '%-10s %9s %9s %9s %9.1f\n' "$stage" "$wall" "$user" "$sys" "$(awk "BEGIN{print $user + $sys}")"
done
echo "build steps: $steps"
echo "build tree: $(du -sh "$build" | cut -f1)"
