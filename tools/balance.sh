#!/usr/bin/env bash
# Turns the output of `playtest campaign` into a table for each difficulty, act by act: the levels won, those that
# took more than one try, all the tries, and the mean health left at the end. Puzzles have a row of their own, and
# the last level's health closes each table.
#   tools/balance.sh RUN.txt...
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: tools/balance.sh RUN.txt..." >&2; exit 2; }
for run in "$@"; do
    echo "== $run"
    awk '
        function act(n) { return n <= 5 ? 1 : n <= 15 ? 2 : n <= 25 ? 3 : n <= 35 ? 4 : n <= 45 ? 5 : 6 }
        $4 == "tries" || $5 == "tries" {
            if ($2 == "still") next
            difficulty = $2
            if (!(difficulty in seen)) { seen[difficulty] = 1; order[++count] = difficulty }
            if ($1 ~ /^Puzzle/) row = "puzzles"
            else {
                sub(/^Level/, "", $1); row = act($1 + 0)
                if ($1 + 0 >= last[difficulty]) { last[difficulty] = $1 + 0; lastHealth[difficulty] = $NF }
            }
            key = difficulty SUBSEP row
            health = $NF; sub(/%/, "", health)
            levels[key]++; won[key] += ($3 == "won"); tries[key] += $5; repeats[key] += ($5 > 1)
            sum[key] += health
        }
        /^campaign:/ { total = $0 }
        END {
            split("1 2 3 4 5 6 puzzles", rows, " ")
            names["1"] = "act 1 (1-5)"; names["2"] = "act 2 (6-15)"; names["3"] = "act 3 (16-25)"
            names["4"] = "act 4 (26-35)"; names["5"] = "act 5 (36-45)"; names["6"] = "act 6 (46-55)"
            names["puzzles"] = "puzzles"
            for (d = 1; d <= count; d++) {
                printf "%-8s %-14s %4s %4s %7s %5s %6s\n", order[d], "", "won", "of", "repeats", "tries", "health"
                for (r = 1; r <= 7; r++) {
                    key = order[d] SUBSEP rows[r]
                    if (!(key in levels)) continue
                    printf "%-8s %-14s %4d %4d %7d %5d %5.0f%%\n", "", names[rows[r]], won[key], levels[key],
                           repeats[key], tries[key], sum[key] / levels[key]
                }
                printf "%-8s %-14s %29s\n", "", "Level" last[order[d]], lastHealth[order[d]]
            }
            if (total != "") print total
        }' "$run"
done
