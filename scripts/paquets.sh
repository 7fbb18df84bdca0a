# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian 12 packages the game and its tests need, and a function that
# installs the missing ones. Sourced by run.sh, test.sh and .ci/run.
PAQUETS=(
    cmake ninja-build g++ ccache
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation
    xvfb xauth xdotool x11-utils imagemagick openbox
    dbus dbus-x11 at-spi2-core python3-pyatspi orca
    valgrind
)
# What CI adds for the cross build for Windows: the mingw-w64 compilers,
# wine to run what they build, and GoogleTest's sources to build for it.
PAQUETS_WINDOWS=(
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix wine64 googletest
)

# Installs what is missing; with "toujours", refreshes the package lists
# first whatever is installed.
installe_paquets() {
    local manquants=()
    for p in "${PAQUETS[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || manquants+=("$p")
    done
    if [ "${1:-}" = toujours ] || [ ${#manquants[@]} -gt 0 ]; then
        local sudo=""
        [ "$(id -u)" -eq 0 ] || sudo="sudo"
        $sudo apt-get update
        [ ${#manquants[@]} -eq 0 ] || DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${manquants[@]}"
    fi
}

# Configures and builds into the folder given first (build/ by default),
# with any further CMake arguments.
construit() {
    local dossier="${1:-build}"
    [ $# -eq 0 ] || shift
    local lanceur=()
    command -v ccache >/dev/null && lanceur=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S . -B "$dossier" -G Ninja "${lanceur[@]}" "$@"
    cmake --build "$dossier"
}
