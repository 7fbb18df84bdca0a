#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/paquets.sh
installe_paquets
construit build
exec ./build/app/vesk-ombrel-demineur "$@"
