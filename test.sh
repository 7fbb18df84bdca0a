#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/paquets.sh
installe_paquets
construit build "$@"
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2
