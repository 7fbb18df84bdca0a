#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test; any
# arguments go to CTest, so that ./test.sh -L unit runs the unit tests alone.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/paquets.sh
installe_paquets jeu tests wayland
# Tests and benchmarks back on, should ./run.sh have left them off; warnings
# stop the build here, so each of us sees a new one at once.
construit tests
ctest --preset tests "$@"
