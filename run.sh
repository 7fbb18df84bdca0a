#!/usr/bin/env bash
# Installs what is missing, builds and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/paquets.sh
installe_paquets
construit build
exec ./build/app/vesk-ombrel-demineur "$@"
