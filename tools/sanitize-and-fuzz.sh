#!/usr/bin/env bash
# The sanitizer run and the fuzzing, as CI does them after ./test.sh (which
# installs what the normal build needs):
#   1. builds build-san/ with clang, ASan + UBSan on every target and the
#      libraries instrumented for libFuzzer (ORVEL_SANITIZE=ON, ORVEL_FUZZ=ON);
#   2. runs every test there, leaks and undefined behaviour fatal;
#   3. runs each libFuzzer target for a bounded time on a scratch copy of its
#      seed corpus (the committed corpus never grows) and prints the
#      executions and the coverage each reached.
# A failed test (a crash, leak or UB report among them) or a fuzz finding
# fails the script; a finding is printed in base64, so that it can be taken
# out of a CI log.
#
# Environment: ORVEL_FUZZ_SECONDS (default 30) per target,
# ORVEL_FUZZ_RSS_MB (default 2048) memory limit of a fuzz target,
# ORVEL_FUZZ_JOBS (default: the number of cores) targets run at once.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-san"
fuzz_seconds=${ORVEL_FUZZ_SECONDS:-30}
fuzz_rss_mb=${ORVEL_FUZZ_RSS_MB:-2048}
jobs=${ORVEL_FUZZ_JOBS:-$(nproc)}

# What the normal build needs comes from setup.sh (./test.sh runs it first);
# this adds clang with its sanitizer and libFuzzer runtimes, and lld for the
# links of the many instrumented programs.
"$root/tools/install-packages.sh" clang libclang-rt-14-dev lld ccache
source "$root/tools/compiler-cache.sh" "$root"

seconds_since() { echo $(($(date +%s) - $1)); }

start=$(date +%s)
if [[ ! -f "$build/CMakeCache.txt" ]]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
        -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld \
        -DCMAKE_CXX_COMPILER_LAUNCHER="$compiler_launcher" \
        -DORVEL_SANITIZE=ON -DORVEL_FUZZ=ON
fi
cmake --build "$build" --parallel "$(nproc)"
echo "sanitizer build: $(seconds_since "$start") s"

# Leaks are fatal too. (No suppressions: the suite runs clean with Qt 6.4's
# offscreen platform and fontconfig.)
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
start=$(date +%s)
# A failed test does not stop the fuzzing: CI shows both before it fails.
tests_passed=true
# The suites that only time whole transfers over pseudo-terminals (minutes
# of waiting on the link's own timers, for one radio or for several through
# orvel-cli) run in the normal build alone: the same code runs here under
# the flow and fleet suites, and fuzz_transfer, which keeps the CI run
# within its 40 minutes on two cores.
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" \
    -E '^tst_(readline|writeline|fleetcli)$') || tests_passed=false
echo "sanitizer tests: $(seconds_since "$start") s"

# ---- fuzzing ----------------------------------------------------------------
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
targets=()
for program in "$build"/fuzz/fuzz_*; do
    [[ -x "$program" && -f "$program" ]] && targets+=("$(basename "$program")")
done

fuzz_one() {
    local name=$1 corpus=${1#fuzz_}
    local dir="$scratch/$name"
    mkdir -p "$dir/corpus" "$dir/found"
    cp "$root/fuzz/corpus/$corpus"/* "$dir/corpus/"
    # -timeout: one input that runs this long is a hang.
    "$build/fuzz/$name" -max_total_time="$fuzz_seconds" -rss_limit_mb="$fuzz_rss_mb" -timeout=25 \
        -print_final_stats=1 -artifact_prefix="$dir/found/" "$dir/corpus" >"$dir/log" 2>&1
}

start=$(date +%s)
echo "fuzzing ${#targets[@]} targets for ${fuzz_seconds} s each, ${jobs} at a time"
running=0
declare -A pid_of
for name in "${targets[@]}"; do
    if ((running >= jobs)); then
        wait -n || true
        running=$((running - 1))
    fi
    fuzz_one "$name" &
    pid_of[$name]=$!
    running=$((running + 1))
done

passed=0
failed=0
printf '%-22s %12s %8s %8s %10s\n' target executions cov ft corpus
for name in "${targets[@]}"; do
    log="$scratch/$name/log"
    if wait "${pid_of[$name]}"; then status=ok; else status=FAILED; fi
    # libFuzzer's last status line: "#123456 DONE cov: 1234 ft: 5678 corp: 90/12Kb ...".
    last=$(grep -E '^#[0-9]+' "$log" | tail -1 || true)
    execs=$(grep -oE 'stat::number_of_executed_units: [0-9]+' "$log" | grep -oE '[0-9]+$' || true)
    cov=$(grep -oE 'cov: [0-9]+' <<<"$last" | grep -oE '[0-9]+' || true)
    ft=$(grep -oE 'ft: [0-9]+' <<<"$last" | grep -oE '[0-9]+' || true)
    corp=$(grep -oE 'corp: [0-9]+' <<<"$last" | grep -oE '[0-9]+' || true)
    printf '%-22s %12s %8s %8s %10s %s\n' "$name" "${execs:-?}" "${cov:-?}" "${ft:-?}" "${corp:-?}" \
        "$([[ $status == ok ]] || echo FAILED)"
    if [[ $status == ok ]]; then
        passed=$((passed + 1))
        continue
    fi
    failed=$((failed + 1))
    echo "---- $name: last lines of its log" >&2
    tail -40 "$log" >&2
    for finding in "$scratch/$name"/found/*; do
        [[ -f "$finding" ]] || continue
        echo "---- $name: $(basename "$finding") in base64 (save it and run $name on it)" >&2
        base64 "$finding" >&2
    done
done
echo "fuzzing: $(seconds_since "$start") s"
$tests_passed || echo "sanitizer tests: FAILED (see the ctest output above)"
echo "fuzz: $passed passed, $failed failed"
$tests_passed && ((failed == 0))
