#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command inside a private desktop: an X server, a session bus, the
# accessibility bus and a window manager, all stopped again afterwards.
# Exits 77 (skipped) when no X server can be started here, 1 when the rest
# of the desktop does not start within five seconds.
set -eu

for outil in Xvfb dbus-daemon openbox xdotool xprop; do
    if ! command -v "$outil" >/dev/null; then
        echo "SKIP: $outil is not installed, the desktop test cannot run" >&2
        exit 77
    fi
done

dossier=$(mktemp -d /tmp/vod-e2e.XXXXXX)
chmod 700 "$dossier"
pids=()
nettoie() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$dossier"
}
# Waits up to five seconds for a command to succeed; says what failed.
attend() {
    local quoi="$1"
    shift
    local _
    for _ in $(seq 100); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    echo "the private desktop did not start: no $quoi within five seconds" >&2
    exit 1
}
trap nettoie EXIT

# -noreset: without it the server resets when its last client leaves, and a
# client connecting then fails now and again.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$dossier/display" 2>"$dossier/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
    [ -s "$dossier/display" ] && break
    sleep 0.05
done
if [ ! -s "$dossier/display" ]; then
    echo "SKIP: no X server could be started (Xvfb: $(tail -n 1 "$dossier/xvfb.log"))" >&2
    exit 77
fi
export DISPLAY=":$(cat "$dossier/display")"

# A private runtime folder per session: two accessibility buses on one
# display would otherwise overwrite each other's socket.
export XDG_RUNTIME_DIR="$dossier/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"

read -r adresse pid_bus < <(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 | paste -sd' ') || true
if [ -z "${adresse:-}" ] || [ -z "${pid_bus:-}" ]; then
    echo "the private desktop did not start: no session bus" >&2
    exit 1
fi
export DBUS_SESSION_BUS_ADDRESS="$adresse"
pids+=("$pid_bus")

/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >/dev/null 2>&1 &
pids+=($!)
attend "accessibility bus" dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress

openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
attend "window manager" sh -c "xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_QPA_PLATFORM=xcb
# The command's own status, whatever it is: the desktop stops with it.
set +e
"$@"
