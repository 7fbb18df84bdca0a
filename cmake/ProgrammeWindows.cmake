# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
# What a Windows player's machine must hold for the game to start: only the
# DLLs Windows itself ships, so that the one .exe runs where it is put, no
# Qt, C++ runtime or threads library beside it; and a program of Windows'
# graphical subsystem, which opens no console window.
#     cmake -DPROGRAMME=<the .exe> -DOBJDUMP=<mingw's objdump> -P cmake/ProgrammeWindows.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAMME} OUTPUT_VARIABLE entetes RESULT_VARIABLE statut)
if(NOT statut EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} cannot read ${PROGRAMME}")
endif()

# Windows 10's own, in System32, and its API sets; Qt 6.8 (Debian 13)
# also links Direct3D 12 and the setup API.
set(windows
    advapi32 authz comdlg32 d3d9 d3d11 d3d12 dwmapi dwrite dxgi gdi32 imm32 kernel32 msvcrt netapi32 ole32
    oleaut32 setupapi shcore shell32 shlwapi user32 userenv uxtheme version winmm ws2_32 wtsapi32)
string(REGEX MATCHALL "DLL Name: [^\n]+" noms "${entetes}")
set(etrangeres)
foreach(nom IN LISTS noms)
    string(REPLACE "DLL Name: " "" nom "${nom}")
    string(TOLOWER "${nom}" dll)
    string(REGEX REPLACE "\\.dll$" "" dll "${dll}")
    if(NOT dll IN_LIST windows AND NOT dll MATCHES "^api-ms-win-")
        list(APPEND etrangeres ${nom})
    endif()
endforeach()
list(LENGTH noms nombre)
if(nombre EQUAL 0)
    message(FATAL_ERROR "no DLL found in ${PROGRAMME}'s imports")
endif()
if(etrangeres)
    message(FATAL_ERROR "${PROGRAMME} needs DLLs Windows does not ship: ${etrangeres}")
endif()
if(NOT entetes MATCHES "Subsystem[ \t]+00000002")
    message(FATAL_ERROR "${PROGRAMME} is not a program of Windows' graphical subsystem: it would open a console")
endif()
message(STATUS "${nombre} DLLs, all of them Windows' own; graphical subsystem")
