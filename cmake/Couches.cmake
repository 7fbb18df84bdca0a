# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
# The layers of the game and which way each may look: a folder may use its
# own files and those of the layers listed for it, never one above it.
# tests/, bench/ and fuzz/ stand over them all and may use every layer.
#
# Included by the build, it checks at configure time that each layer's
# library links only layers it may use. Run as a script,
#     cmake -DRACINE=<source folder> -P cmake/Couches.cmake
# it reads every #include of the layers' sources and fails on one that
# reaches a layer above, or Qt from a layer that must stay plain C++.
set(VOD_COUCHES base board platform assets design dialog window app)
set(VOD_SOUS_base)
set(VOD_SOUS_board base)
set(VOD_SOUS_platform base)
set(VOD_SOUS_assets)
set(VOD_SOUS_design base platform assets)
set(VOD_SOUS_dialog base board platform assets design)
set(VOD_SOUS_window base board platform assets design dialog)
set(VOD_SOUS_app base board platform assets design dialog window)
# The layers that know nothing of Qt.
set(VOD_SANS_QT base board)
# The rooms of the platform, and which of the others each may use, the
# same way. The grid and the controls tell what changed and offer what a
# screen reader reads; the accessibility room reads them, never the
# reverse. Whether anyone listens, and where what they tell goes, is the
# listening room's alone.
set(VOD_PIECES_platform services ecran ecoute controles grille accessibilite)
set(VOD_PIECE_platform_services ecran)
set(VOD_PIECE_platform_ecran)
set(VOD_PIECE_platform_ecoute)
set(VOD_PIECE_platform_controles ecran ecoute)
set(VOD_PIECE_platform_grille ecran ecoute)
set(VOD_PIECE_platform_accessibilite ecran ecoute controles grille)

# At configure time: the links of each layer's library.
function(vod_verifie_liens)
    foreach(couche IN LISTS VOD_COUCHES)
        if(NOT TARGET ${couche})
            continue()
        endif()
        get_target_property(liens ${couche} LINK_LIBRARIES)
        if(NOT liens)
            continue()
        endif()
        foreach(lien IN LISTS liens)
            if(lien IN_LIST VOD_COUCHES AND NOT lien IN_LIST VOD_SOUS_${couche})
                message(FATAL_ERROR "The ${couche} library links ${lien}, a layer it may not use")
            endif()
            if(couche IN_LIST VOD_SANS_QT AND lien MATCHES "^Qt")
                message(FATAL_ERROR "The ${couche} library links ${lien}: it must stay free of Qt")
            endif()
        endforeach()
    endforeach()
endfunction()

if(NOT CMAKE_SCRIPT_MODE_FILE)
    return()
endif()

# As a script: every include of every layer's sources. An include in quotes
# names its file from the project's root, its layer first
# ("platform/grille/Grille.h"); one that names no file there, or none of the
# layers, cannot be placed and is a fault too, so that no include escapes
# the check whatever folder it sits in. Inside a layer that has rooms, an
# include from one room into another must be one the first may use. Includes
# in angle brackets are the system's and Qt's.
cmake_minimum_required(VERSION 3.25)
if(NOT RACINE)
    message(FATAL_ERROR "Give the source folder: -DRACINE=...")
endif()
set(fautes)
set(lues 0)
foreach(couche IN LISTS VOD_COUCHES)
    file(GLOB_RECURSE sources RELATIVE ${RACINE} ${RACINE}/${couche}/*.h ${RACINE}/${couche}/*.cpp)
    foreach(source IN LISTS sources)
        file(STRINGS ${RACINE}/${source} inclusions REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
        foreach(ligne IN LISTS inclusions)
            math(EXPR lues "${lues} + 1")
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]+)[\">].*" "\\1" guillemet "${ligne}")
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*" "\\1" nom "${ligne}")
            if(guillemet STREQUAL "<")
                if(couche IN_LIST VOD_SANS_QT AND nom MATCHES "^Q")
                    list(APPEND fautes "${source} includes ${nom}, from Qt")
                endif()
                continue()
            endif()
            string(REGEX REPLACE "/.*" "" autre "${nom}")
            if(NOT nom MATCHES "/" OR NOT autre IN_LIST VOD_COUCHES OR NOT EXISTS ${RACINE}/${nom})
                list(APPEND fautes "${source} includes \"${nom}\", which names no file of a layer from the root")
            elseif(NOT autre STREQUAL couche AND NOT autre IN_LIST VOD_SOUS_${couche})
                list(APPEND fautes "${source} includes ${nom} from ${autre}, a layer above or beside it")
            elseif(autre STREQUAL couche AND DEFINED VOD_PIECES_${couche})
                string(REGEX REPLACE "^${couche}/([^/]+)/.*" "\\1" piece "${source}")
                string(REGEX REPLACE "^${couche}/([^/]+)/.*" "\\1" autrePiece "${nom}")
                if(NOT piece IN_LIST VOD_PIECES_${couche} OR NOT autrePiece IN_LIST VOD_PIECES_${couche})
                    list(APPEND fautes "${source} includes ${nom}: both must lie in a room of ${couche}")
                elseif(NOT autrePiece STREQUAL piece AND NOT autrePiece IN_LIST VOD_PIECE_${couche}_${piece})
                    list(APPEND fautes "${source} includes ${nom} from the room ${autrePiece}, which the room ${piece} may not use")
                endif()
            endif()
        endforeach()
    endforeach()
endforeach()
if(fautes)
    list(JOIN fautes "\n  " texte)
    message(FATAL_ERROR "Includes against the layers:\n  ${texte}")
endif()
if(lues EQUAL 0)
    message(FATAL_ERROR "No include found under ${RACINE}: nothing was checked")
endif()
message(STATUS "Every include follows the layers (${lues} read)")
