#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up as a player sees it: from launching the program to its window
# shown, ten times, and the resident memory of the first game (level 0).
# Run inside tests/desktop/session.sh:
#   tests/desktop/session.sh bench/demarrage.sh build/app/vesk-ombrel-demineur
set -euo pipefail
exe="$1"
temps=()
for i in $(seq 10); do
    debut=$(date +%s%N)
    "$exe" &
    pid=$!
    # xdotool's own --sync waits half a second between looks: poll closer,
    # for ten seconds at most.
    limite=$(($(date +%s) + 10))
    until xdotool search --onlyvisible --name '^Vesk Ombrel Demineur$' >/dev/null 2>&1; do
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "the game ended before it showed its window" >&2
            exit 1
        fi
        if [ "$(date +%s)" -ge "$limite" ]; then
            echo "no window of the game within ten seconds" >&2
            kill "$pid"
            exit 1
        fi
        sleep 0.005
    done
    fin=$(date +%s%N)
    temps+=($(((fin - debut) / 1000000)))
    if [ "$i" -eq 10 ]; then
        sleep 1
        echo "resident memory at level 0: $(grep VmRSS /proc/$pid/status | awk '{print $2/1024 " MiB"}')"
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done
echo "start to shown window (ms): ${temps[*]}"
printf '%s\n' "${temps[@]}" | sort -n | awk '{a[NR]=$1} END {print "median (ms): " (a[5]+a[6])/2}'
