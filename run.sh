#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the game needs, builds the game alone and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/paquets.sh
installe_paquets jeu
construit jeu
exec ./build/app/vesk-ombrel-demineur "$@"
