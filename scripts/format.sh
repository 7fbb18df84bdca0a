#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
# Lays out every C++ source by .clang-format. With --verifie it changes
# nothing: it names the files laid out otherwise and fails, as CI does.
set -euo pipefail
cd "$(dirname "$0")/.."
outil=${CLANG_FORMAT:-clang-format}
if ! command -v "$outil" >/dev/null; then
    echo "format.sh : $outil est introuvable (paquet clang-format)." >&2
    exit 1
fi
mapfile -t fichiers < <(git ls-files -- '*.cpp' '*.h')
if [ "${#fichiers[@]}" -eq 0 ]; then
    echo "format.sh : aucun source C++ suivi par git ici." >&2
    exit 1
fi
case "${1:-}" in
    "")
        "$outil" -i "${fichiers[@]}" ;;
    --verifie)
        rapport=$(mktemp)
        trap 'rm -f "$rapport"' EXIT
        if ! "$outil" --dry-run --Werror "${fichiers[@]}" 2>"$rapport"; then
            fautifs=$(sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' "$rapport" | sort -u)
            if [ -z "$fautifs" ]; then
                cat "$rapport" >&2
                echo "format.sh : $outil a échoué." >&2
                exit 1
            fi
            echo "$fautifs" >&2
            echo "format.sh : ces fichiers ne suivent pas .clang-format ; lancez scripts/format.sh pour les remettre en forme." >&2
            exit 1
        fi ;;
    *)
        echo "format.sh : usage : scripts/format.sh [--verifie]" >&2
        exit 2 ;;
esac
