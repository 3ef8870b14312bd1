#!/usr/bin/env bash
# Builds the fuzzers of the player's files with clang and runs them side by side, one core each, for SECONDS apiece (60
# unless given): tools/fuzz.sh [SECONDS] [READER...]. Each grows its corpus under build/fuzz/findings/<reader>/corpus
# from the seeds in tests/fuzz/corpus/<reader>, and leaves there its log and any input that failed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/build.sh"
cd "$root"

seconds=${1:-60}
[ $# -eq 0 ] || shift
readers=("$@")
[ $# -gt 0 ] || readers=(save settings remote_settings level_file terrain_file)

install_missing_packages
build fuzz "${readers[@]/#/fuzz-}"

export LSAN_OPTIONS="suppressions=\"$root/tests/leaks.supp\":print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1
findings=build/fuzz/findings
declare -A runs
for reader in "${readers[@]}"; do
    mkdir -p "$findings/$reader/corpus"
    "build/fuzz/fuzz-$reader" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$findings/$reader/" "$findings/$reader/corpus" "tests/fuzz/corpus/$reader" \
        >"$findings/$reader/log" 2>&1 &
    runs[$reader]=$!
done

failed=0
for reader in "${readers[@]}"; do
    status=0
    wait "${runs[$reader]}" || status=$?
    summary=$(grep -E '^#[0-9]+' "$findings/$reader/log" | tail -1)
    if [ "$status" = 0 ]; then
        echo "$reader: clean; $summary"
    else
        echo "$reader: FAILED ($status); see $findings/$reader/log; $summary"
        failed=1
    fi
done
exit $failed
