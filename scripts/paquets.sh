# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages the game needs, by group, and functions that install
# the missing ones and build. Sourced by run.sh, test.sh and .ci/run. Every
# name is the same in Debian 12 and Debian 13.

# Building and playing the game: the compiler, Qt, the fonts that stand in
# for Arial, and Qt's translations for its own buttons and menus.
PAQUETS_JEU=(
    cmake ninja-build g++ ccache
    qt6-base-dev qt6-base-dev-tools libgl-dev
    fonts-liberation qt6-translations-l10n
)

# The tests and benchmarks, the program that draws the pictures, and the
# real desktop the end-to-end test plays on.
PAQUETS_TESTS=(
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-svg-dev
    xvfb xauth xdotool x11-utils imagemagick openbox
    dbus dbus-x11 at-spi2-core python3-pyatspi orca
    valgrind
)
# The game on Wayland: a compositor to play it in, and Qt's plugin that
# lets the game talk to it. The desktop tests run the game there too.
PAQUETS_WAYLAND=(
    weston qt6-wayland
)
# Qt for Windows, built from Debian's source by scripts/windows.sh: the
# mingw-w64 compilers and the host's own Qt tools, of the same version.
PAQUETS_QT_WINDOWS=(
    cmake ninja-build xz-utils qt6-base-dev qt6-base-dev-tools
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
)
# The game and its tests for Windows: wine to run them, GoogleTest's
# sources to build for Windows, Qt's French texts to build in, nsis for the
# installer, and the French locale that wine reads.
PAQUETS_WINDOWS=(
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix wine64 googletest
    qt6-translations-l10n nsis locales
)
# The private desktop the Windows program is played on under wine, and
# wine's own fonts, whose Marlett draws its windows' buttons. Wine has no
# accessibility bus, and the test reads screenshots and the clipboard; the
# private desktop (tests/desktop/session.sh) starts one all the same.
PAQUETS_BUREAU_WINDOWS=(
    xvfb xauth xdotool x11-utils imagemagick openbox dbus at-spi2-core xclip python3 fonts-wine
)

# Building the Debian package and checking it as a distribution would.
PAQUETS_PAQUET=(
    dpkg-dev lintian appstream desktop-file-utils devscripts
)

# Fuzzing: clang, with the runtimes of libFuzzer and the sanitizers, and
# llvm's symbolizer so that a crash's report names the game's functions;
# each the release's own version.
PAQUETS_FUZZ=(
    clang libclang-rt-dev llvm
)

# The layout checker; CI checks with Debian 12's, clang-format 14, which
# .clang-format is written for.
PAQUETS_STYLE=(
    clang-format
)

# What CI adds to run the tests on Debian 13 as well, in a root of its own.
PAQUETS_DEBIAN13=(
    mmdebstrap
)

# Installs what is missing from the groups named (jeu, tests, wayland,
# qt_windows, windows, bureau_windows, paquet, fuzz, style, debian13); with
# "toujours" first, refreshes the package lists whatever is installed.
installe_paquets() {
    local rafraichir=""
    if [ "${1:-}" = toujours ]; then
        rafraichir=1
        shift
    fi
    local voulus=() groupe
    for groupe in "$@"; do
        case "$groupe" in
            jeu) voulus+=("${PAQUETS_JEU[@]}") ;;
            tests) voulus+=("${PAQUETS_TESTS[@]}") ;;
            wayland) voulus+=("${PAQUETS_WAYLAND[@]}") ;;
            paquet) voulus+=("${PAQUETS_PAQUET[@]}") ;;
            qt_windows) voulus+=("${PAQUETS_QT_WINDOWS[@]}") ;;
            windows) voulus+=("${PAQUETS_WINDOWS[@]}") ;;
            bureau_windows) voulus+=("${PAQUETS_BUREAU_WINDOWS[@]}") ;;
            fuzz) voulus+=("${PAQUETS_FUZZ[@]}") ;;
            style) voulus+=("${PAQUETS_STYLE[@]}") ;;
            debian13) voulus+=("${PAQUETS_DEBIAN13[@]}") ;;
            *) echo "groupe de paquets inconnu : $groupe" >&2; return 2 ;;
        esac
    done
    local manquants=() p
    for p in "${voulus[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || manquants+=("$p")
    done
    if [ -n "$rafraichir" ] || [ ${#manquants[@]} -gt 0 ]; then
        local sudo=""
        [ "$(id -u)" -eq 0 ] || sudo="sudo"
        $sudo apt-get update
        [ ${#manquants[@]} -eq 0 ] || DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${manquants[@]}"
    fi
}

# Configures with the preset of CMakePresets.json given first (jeu, tests,
# asan, fuzz, windows) and any further CMake arguments; ccache, where it is
# installed, speeds up rebuilds.
configure() {
    local preset="$1"
    shift
    local lanceur=()
    command -v ccache >/dev/null && lanceur=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake --preset "$preset" "${lanceur[@]}" "$@"
}

# Configures as above and builds what the preset of the same name builds.
construit() {
    configure "$@"
    cmake --build --preset "$1"
}
