# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
# Building for 64-bit Windows on Debian with its mingw-w64 cross compiler,
# and running what is built under wine:
#     cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
#           -DVOD_QT_WINDOWS=<Qt built for Windows>
# Debian has no Qt for Windows: scripts/windows.sh builds one from Debian's
# own source, with this file, and gives its prefix here. Without one, only
# the parts without Qt can be built (-DVOD_INTERFACE=OFF).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The POSIX threads flavour, which C++ threads and mutexes need.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
# Qt for Windows is found in its own prefix; its tools (moc, rcc, uic) are
# Debian's own, of the same version.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VOD_QT_WINDOWS)
if(VOD_QT_WINDOWS)
    list(APPEND CMAKE_FIND_ROOT_PATH "${VOD_QT_WINDOWS}")
    set(QT_HOST_PATH /usr)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Each program carries its C++ runtime, so wine finds no library missing.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Test programs run under wine; CTest and the test discovery both use it.
find_program(VOD_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(VOD_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${VOD_WINE})
endif()
