#!/usr/bin/env bash
# Checks the C++ files changed by the last commit and the working tree against .clang-format.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
command -v clang-format >/dev/null || { echo "clang-format missing: format not checked"; exit 0; }
git rev-parse -q --verify HEAD >/dev/null || exit 0
base=HEAD
git rev-parse -q --verify HEAD~1 >/dev/null && base=HEAD~1
mapfile -t files < <({ git diff --name-only "$base"; git ls-files --others --exclude-standard; } \
    | grep -E '\.(cpp|h)$' | sort -u | while read -r f; do [[ -f "$f" ]] && echo "$f"; done)
((${#files[@]})) || exit 0
if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/zt-format.log; then
    head -40 /tmp/zt-format.log
    echo "Formatting differs from .clang-format: run clang-format -i on the files above."
    exit 1
fi
