# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
# How scripts/windows.sh configures Qt for Windows from Debian's source
# (qtbase alone), as CMake's initial cache: cmake -C cmake/qt-windows.cmake.
# The game is linked with Qt in one program, so Qt is built static, and
# with only what a Widgets game and its tests use. Any change here makes
# the script build Qt again: this file is part of its cache key.

set(BUILD_SHARED_LIBS OFF CACHE BOOL "")
set(CMAKE_BUILD_TYPE Release CACHE STRING "")
set(QT_BUILD_EXAMPLES OFF CACHE BOOL "")
set(QT_BUILD_TESTS OFF CACHE BOOL "")
set(QT_BUILD_BENCHMARKS OFF CACHE BOOL "")
set(QT_BUILD_MANUAL_TESTS OFF CACHE BOOL "")
set(QT_GENERATE_SBOM OFF CACHE BOOL "")

# Debian's own moc, rcc and uic, of the same version, build for Windows too:
# no Qt for the build machine is compiled.
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")

# The libraries Qt bundles, never the cross root's (which has none of them).
foreach(bibliotheque zlib png jpeg freetype harfbuzz pcre2 doubleconversion libb2 libmd4c)
    set(FEATURE_system_${bibliotheque} OFF CACHE BOOL "")
endforeach()

# What the game and its tests never use. The .ico reader stays: a test
# reads the icon file back with it.
foreach(fonction sql network dbus printsupport concurrent xml opengl vulkan jpeg gif zstd icu)
    set(FEATURE_${fonction} OFF CACHE BOOL "")
endforeach()
set(INPUT_opengl no CACHE STRING "")

# Nor these widgets, dialogs and documents: a quarter of the build less,
# which CI pays for at every run with no copy cached. The game's texts are
# plain French, which needs no shaping engine (harfbuzz). Kept, though
# unused, because 6.4 does not build without them: the XPM reader, which
# drag and drop needs, and the input dialog, which the Windows style's own
# code includes, and the item views, combo box and text edit it needs.
# From 6.7 the graphics view and style sheets stay too: scripts/windows.sh
# turns them back on where the source has the Windows 11 style.
foreach(fonction harfbuzz style_stylesheet graphicsview calendarwidget datetimeedit colordialog filedialog fontdialog
        fontcombobox errormessage wizard mdiarea dockwidget toolbox lcdnumber dial keysequenceedit
        splashscreen columnview datawidgetmapper undoview syntaxhighlighter textbrowser pdf textodfwriter
        textmarkdownreader textmarkdownwriter movie systemtrayicon sessionmanager filesystemmodel
        undocommand undostack undogroup imageformat_ppm imageformat_xbm)
    set(FEATURE_${fonction} OFF CACHE BOOL "")
endforeach()

# Qt's second Windows platform plugin, drawing through Direct2D: the game
# links the first. DirectWrite itself stays, for the fonts.
set(FEATURE_direct2d1_1 OFF CACHE BOOL "")

# Debian's source has no src/3rdparty/wintab, which tablet events include.
set(FEATURE_tabletevent OFF CACHE BOOL "")

# The tests are Qt Test programs; turning it on later rebuilds nearly all.
set(FEATURE_testlib ON CACHE BOOL "")
