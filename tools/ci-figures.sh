#!/usr/bin/env bash
# What a CI run is worth knowing about its own time: the compiler cache's
# hits since the run began (ccache -z at its start) and the ten slowest tests
# of each build folder that ran its tests (ctest keeps each test's time in
# Testing/Temporary/CTestCostData.txt: name, runs, seconds).
#   tools/ci-figures.sh BUILD_DIR...
set -uo pipefail

if command -v ccache >/dev/null 2>&1; then
    echo "---- compiler cache"
    ccache --show-stats 2>/dev/null | grep -E 'Hits|Misses|Cache size' || true
fi
for build in "$@"; do
    costs="$build/Testing/Temporary/CTestCostData.txt"
    [[ -f $costs ]] || continue
    echo "---- the ten slowest tests of $(basename "$build")/ (seconds)"
    # The file ends with a "---" line and the names of failed tests.
    awk 'NF == 3 && $3 ~ /^[0-9.]+$/ { printf "%8.1f  %s\n", $3, $1 }' "$costs" | sort -rn | head -10
done
