#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a built folder (build/ by default) and
# checks it as a distribution would: lintian with no error or warning, the
# software centre's description, the desktop entry and the hardening of the
# program inside. Needs the "paquet" group of scripts/paquets.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
dossier="${1:-build}"

(cd "$dossier" && rm -f ./*.deb && cpack -G DEB)
paquets=("$dossier"/*.deb)
if [ ${#paquets[@]} -ne 1 ] || [ ! -f "${paquets[0]}" ]; then
    echo "cpack was to make one package in $dossier, and made: ${paquets[*]}" >&2
    exit 1
fi
paquet="${paquets[0]}"

echo "== lintian =="
# Informational tags are shown but do not fail the check.
lintian --info --fail-on error,warning "$paquet"

contenu=$(mktemp -d)
trap 'rm -rf "$contenu"' EXIT
dpkg-deb -x "$paquet" "$contenu"

echo "== appstream =="
appstreamcli validate --no-net --explain "$contenu"/usr/share/metainfo/*.metainfo.xml
appstreamcli validate-tree --no-net "$contenu"

echo "== desktop entry =="
desktop-file-validate "$contenu"/usr/share/applications/*.desktop

echo "== hardening =="
hardening-check --nocfprotection "$contenu"/usr/games/*
