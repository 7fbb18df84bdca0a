#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command of the project's on a clean Debian 13 ("trixie", Qt 6.8,
# Orca 48), as a newcomer who installs today's Debian would: a fresh root
# made by mmdebstrap from Debian's archive, a fresh clone of the project's
# committed work inside it, and the command run there as root.
#
#     scripts/debian13.sh [DOSSIER] [-- COMMANDE...]
#
# DOSSIER (build-debian13/ by default) keeps the root between runs, so that
# a second run reuses the packages it installed; the clone is made anew each
# time. COMMANDE is ./test.sh by default. Needs root on a Debian machine.
set -euo pipefail
cd "$(dirname "$0")/.."
depot="$PWD"

racine="build-debian13"
if [ $# -gt 0 ] && [ "$1" != "--" ]; then
    racine="$1"
    shift
fi
[ "${1:-}" = "--" ] && shift
commande=("$@")
[ ${#commande[@]} -gt 0 ] || commande=(./test.sh)
racine="$(realpath -m "$racine")"

if [ ! -x "$racine/usr/bin/apt-get" ]; then
    command -v mmdebstrap >/dev/null || { echo "mmdebstrap manque : apt-get install mmdebstrap" >&2; exit 2; }
    # Never across a mount: an unfinished root may still hold the machine's
    # own /dev, /proc and /sys.
    rm -rf --one-file-system "$racine"
    mmdebstrap --variant=apt --include=ca-certificates,git,sudo,locales trixie "$racine"
fi

# The machine's own /proc, /sys and /dev inside the root, taken away again
# at the end: only those mounted here, should another run be using it.
montes=()
demonte() {
    local i
    for ((i = ${#montes[@]} - 1; i >= 0; i--)); do
        umount -l "$racine/${montes[i]}" || true
    done
}
trap demonte EXIT
# Stopped by a signal, the script first waits for what runs inside the
# root, which its session got as well, then releases the mounts.
trap 'exit 143' TERM INT
for m in proc sys dev dev/pts dev/shm; do
    if ! mountpoint -q "$racine/$m"; then
        mount --bind "/$m" "$racine/$m"
        montes+=("$m")
    fi
done
# The chroot resolves names as the machine does.
cp -L /etc/resolv.conf "$racine/etc/resolv.conf" 2>/dev/null || true

# What is committed, as CI and a newcomer have it.
rm -rf --one-file-system "$racine/root/vod"
git clone -q "$depot" "$racine/root/vod"

quoted=$(printf '%q ' "${commande[@]}")
chroot "$racine" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 TERM="${TERM:-dumb}" CI="${CI:-}" \
    /bin/bash -c "cd /root/vod && $quoted"
