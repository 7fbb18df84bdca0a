#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
# The game for Windows, from a Debian 12 or 13 machine, as root:
#
#     scripts/windows.sh [ÉTAPE...]
#
# Steps, all of them in this order by default:
#   paquets  installs what every step needs: mingw-w64, wine, nsis, the
#            desktop test's tools, and a deb-src entry for Qt's source
#   source   fetches Debian's source of the host's Qt, unless the cache has
#            Qt built from it already
#   qt       builds Qt for Windows from that source (static, with the
#            options of cmake/qt-windows.cmake), unless the cache has it
#   jeu      builds the game and its tests for Windows (preset windows)
#   tests    runs those tests under wine, offscreen
#   paquet   makes the zip and the installer in build-windows/
#   bureau   plays the real .exe under wine on a private X server, and
#            installs and uninstalls the game there
#
# Qt is kept in VOD_CACHE_QT (/var/cache/vesk-ombrel-demineur/qt-windows by
# default), outside the clone, one folder per source, options and compiler,
# so that later runs and other clones on the machine reuse it. The steps
# source and qt only need the packages of the group qt_windows, and qt
# calls no apt at all: CI runs it beside other work. Each step prints how
# long it took.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/paquets.sh

CACHE_QT="${VOD_CACHE_QT:-/var/cache/vesk-ombrel-demineur/qt-windows}"

# Runs a step and prints its time.
chronometre() {
    local nom="$1" debut=$SECONDS
    shift
    echo "== windows.sh : $nom =="
    "$@"
    echo "== windows.sh : $nom, $((SECONDS - debut)) s =="
}

# A deb-src entry beside each of the machine's Debian entries, so that
# apt-get source finds Qt's source in the same archive and suites. Both
# forms: deb822 files (Debian 12's debian.sources) and one-line lists.
# Refreshes apt's lists when it adds one.
ajoute_sources_debian() {
    local cible=/etc/apt/sources.list.d/vesk-ombrel-sources
    [ -e "$cible.sources" ] || [ -e "$cible.list" ] && return 0
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -e "$f" ] || continue
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             /(^|\n)Types:[^\n]*deb/ && !/deb-src/ && /URIs:[^\n]*debian/ && !/Enabled: *[Nn]o/ {
                 sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f"
    done >"$cible.sources.tmp"
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -e "$f" ] || continue
        sed -n -E 's/^deb[[:space:]]+(\[[^]]*\][[:space:]]+)?(.*debian.*)$/deb-src \1\2/p' "$f"
    done >"$cible.list.tmp"
    local ecrit=""
    if [ -s "$cible.sources.tmp" ]; then mv "$cible.sources.tmp" "$cible.sources"; ecrit=1; fi
    if [ -s "$cible.list.tmp" ]; then mv "$cible.list.tmp" "$cible.list"; ecrit=1; fi
    rm -f "$cible.sources.tmp" "$cible.list.tmp"
    if [ -z "$ecrit" ]; then
        echo "aucune entrée Debian dans les sources d'apt : les sources de Qt sont introuvables" >&2
        return 1
    fi
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update
}

# The French locale, in which wine gives the game a French Windows: Qt's
# buttons then say Oui and Non. Wine takes it from the C library, which
# must have it.
locale_francaise() {
    locale -a | grep -qix 'fr_FR.utf-\?8' || localedef -i fr_FR -c -f UTF-8 fr_FR.UTF-8
}

etape_paquets() {
    ajoute_sources_debian
    installe_paquets jeu qt_windows windows bureau_windows
    locale_francaise
}

# The version of Debian's Qt source that matches the host's moc, rcc and
# uic.
version_qt() {
    dpkg-query -W -f='${source:Version}' qt6-base-dev-tools
}

# The folder of the cache for that source, the compiler and the options.
prefixe_qt() {
    local version compilateur cle
    version=$(version_qt)
    compilateur=$(x86_64-w64-mingw32-g++-posix --version | head -n 1)
    # Comments and blank lines change nothing of the build.
    cle=$({ echo "$version"; echo "$compilateur"
            grep -hv -e '^[[:space:]]*#' -e '^[[:space:]]*$' cmake/qt-windows.cmake cmake/mingw-w64.cmake; } |
        sha256sum | cut -c 1-12)
    local amont="${version#*:}"
    echo "$CACHE_QT/qtbase-${amont%%+*}-$cle"
}

etape_source() {
    ajoute_sources_debian
    installe_paquets qt_windows
    local prefixe travail
    prefixe=$(prefixe_qt)
    travail="$prefixe.travail"
    if [ -f "$prefixe/.complet" ] || [ -f "$travail/source.complete" ]; then
        echo "rien à chercher"
        return 0
    fi
    # An earlier run cut short leaves nothing that is taken for whole.
    rm -rf "$prefixe" "$travail"
    mkdir -p "$travail"
    # apt's own user fetches the files: it must be able to write there.
    ! id _apt >/dev/null 2>&1 || chown _apt "$travail"
    (cd "$travail" && apt-get source --download-only "qt6-base=$(version_qt)" >/dev/null)
    tar -xf "$travail"/qt6-base_*.orig.tar.xz -C "$travail"
    rm -f "$travail"/qt6-base_*
    touch "$travail/source.complete"
    echo "qtbase $(version_qt) dans $travail"
}

# What the game's packages for Windows must carry of Qt's licences: Qt's
# own, and for each library Qt bundles into what the game links, Qt's
# description of it and its licence's files.
garde_licences() {
    local sources="$1" licences="$2" d
    mkdir -p "$licences/composants"
    cp "$sources/LICENSES/LGPL-3.0-only.txt" "$licences/"
    echo "paquet source qt6-base $(version_qt)" >"$licences/SOURCE"
    for d in 3rdparty/blake2 3rdparty/double-conversion 3rdparty/easing 3rdparty/freetype \
             3rdparty/icc 3rdparty/libpng 3rdparty/md4 3rdparty/md5 3rdparty/pcre2 \
             3rdparty/rfc6234 3rdparty/sha1 3rdparty/sha3 3rdparty/tinycbor 3rdparty/zlib \
             corelib/text corelib/tools gui/painting gui/text; do
        [ -d "$sources/src/$d" ] || continue
        mkdir -p "$licences/composants/${d//\//-}"
        find "$sources/src/$d" -maxdepth 1 -type f \( -name qt_attribution.json -o -iname '*licen[cs]e*' \
            -o -iname 'copying*' \) -exec cp {} "$licences/composants/${d//\//-}/" \;
    done
}

etape_qt() {
    local prefixe travail
    prefixe=$(prefixe_qt)
    travail="$prefixe.travail"
    if [ -f "$prefixe/.complet" ]; then
        echo "Qt pour Windows déjà construit : $prefixe"
        return 0
    fi
    [ -f "$travail/source.complete" ] ||
        { echo "la source de Qt manque : scripts/windows.sh source" >&2; return 1; }
    local sources debut=$SECONDS
    sources=$(echo "$travail"/qtbase-everywhere-src-*)
    rm -rf "$prefixe" "$travail/construction"
    # From 6.7 (Debian 13 has 6.8), the Windows styles' plugin draws shadows
    # with a graphics effect, which comes with the graphics view, and reads
    # the application's style sheet: both stay. Set by the source's version,
    # which names the cache's folder, they leave 6.4's key as it was.
    local styles=()
    [ ! -e "$sources/src/plugins/styles/modernwindows/qwindows11style.cpp" ] ||
        styles=(-DFEATURE_graphicsview=ON -DFEATURE_style_stylesheet=ON)
    cmake -S "$sources" -B "$travail/construction" -G Ninja -Wno-dev \
        -C cmake/qt-windows.cmake "${styles[@]}" \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" \
        -DCMAKE_INSTALL_PREFIX="$prefixe" >"$travail/configuration.log"
    echo "configuration : $((SECONDS - debut)) s"

    debut=$SECONDS
    cmake --build "$travail/construction" --parallel "$(nproc)" >"$travail/construction.log" ||
        { tail -n 40 "$travail/construction.log" >&2; return 1; }
    echo "compilation : $((SECONDS - debut)) s"

    debut=$SECONDS
    cmake --install "$travail/construction" >/dev/null
    garde_licences "$sources" "$prefixe/licences"
    touch "$prefixe/.complet"
    rm -rf "$travail"
    echo "installation : $((SECONDS - debut)) s, $(du -sh "$prefixe" | cut -f 1) dans $prefixe"
}

# Wine for the tests offscreen: one server for the whole run, its prefix
# in build-windows/wine booted first. Test programs started side by side
# otherwise race the server's own start and exit, and one of them dies with
# "recvmsg: Connection reset by peer". The services a boot starts keep
# running with the server: started by a test, they would hold its output,
# and CTest would wait for them forever. Wine's graphics driver is its null
# one: without a display, each program that loads Windows' user interface
# would wait ten seconds for a desktop that never comes; the server starts
# again for it, and boots again. The shortcuts an installer makes stay
# inside wine: its menu builder would write them into this machine's
# desktop. The desktop tests make prefixes of their own.
demarre_wine() {
    [ -z "${WINE_DEMARRE:-}" ] || return 0
    export WINEPREFIX="$PWD/build-windows/wine" WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d"
    mkdir -p "$WINEPREFIX"
    /usr/lib/wine/wineserver -p
    /usr/lib/wine/wine64 wineboot --init </dev/null >build-windows/wineboot.log 2>&1
    /usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
    /usr/lib/wine/wineserver -k || true
    /usr/lib/wine/wineserver -w
    /usr/lib/wine/wineserver -p
    /usr/lib/wine/wine64 wineboot </dev/null >>build-windows/wineboot.log 2>&1
    WINE_DEMARRE=1
    trap '/usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT
}

# The game for Windows over the Qt of the cache: the discovery of each test
# program's tests runs it under wine as it is built.
etape_jeu() {
    export VOD_QT_WINDOWS
    VOD_QT_WINDOWS=$(prefixe_qt)
    [ -f "$VOD_QT_WINDOWS/.complet" ] ||
        { echo "Qt pour Windows n'est pas construit : scripts/windows.sh qt" >&2; return 1; }
    demarre_wine
    construit windows
    echo "programme : $(du -h "build-windows/Vesk Ombrel Demineur.exe" | cut -f 1)"
}

etape_tests() {
    demarre_wine
    ctest --preset windows -LE desktop
}

etape_paquet() {
    cmake --build --preset windows --target paquets_windows
    ls -l build-windows/*.zip build-windows/*-installation.exe
}

etape_bureau() {
    demarre_wine
    ctest --preset windows -L desktop
}

etapes=("$@")
[ ${#etapes[@]} -gt 0 ] || etapes=(paquets source qt jeu tests paquet bureau)
debut_total=$SECONDS
for etape in "${etapes[@]}"; do
    case "$etape" in
        paquets) chronometre "paquets" etape_paquets ;;
        source) chronometre "source de Qt" etape_source ;;
        qt) chronometre "Qt pour Windows" etape_qt ;;
        jeu) chronometre "le jeu pour Windows" etape_jeu ;;
        tests) chronometre "les tests sous wine" etape_tests ;;
        paquet) chronometre "le zip et l'installateur" etape_paquet ;;
        bureau) chronometre "le jeu et l'installateur sous wine, sur un bureau" etape_bureau ;;
        *) echo "étape inconnue : $etape (paquets, source, qt, jeu, tests, paquet, bureau)" >&2; exit 2 ;;
    esac
done
echo "== windows.sh : en tout $((SECONDS - debut_total)) s =="
