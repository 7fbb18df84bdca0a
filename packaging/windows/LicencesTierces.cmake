# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
# LICENCES-TIERCES.txt: what the game for Windows holds of others' work,
# linked into its one program, with each licence's text, as each of them
# asks of whoever hands the program on.
#     cmake -DQT=<Qt for Windows' prefix> -DMINGW=<mingw-w64's copyright file>
#           -DSORTIE=<the file to write> -P LicencesTierces.cmake
cmake_minimum_required(VERSION 3.25)
set(licences ${QT}/licences)
if(NOT EXISTS ${licences}/SOURCE)
    message(FATAL_ERROR "${licences} is missing: Qt for Windows comes from scripts/windows.sh, which keeps "
                        "its licences there")
endif()
file(READ ${licences}/SOURCE source)
string(STRIP "${source}" source)

file(GLOB composants LIST_DIRECTORIES true RELATIVE ${licences}/composants ${licences}/composants/*)
list(SORT composants)
list(JOIN composants "\n    " liste)

set(texte "Vesk Ombrel Demineur pour Windows : ce que le programme contient de l'ouvrage d'autrui
=====================================================================================

Le jeu est un logiciel libre, sous la licence publique générale GNU, version 3
ou ultérieure (LICENSE.txt). Son programme, « Vesk Ombrel Demineur.exe »,
contient en un seul fichier :

- Qt (qtbase), sous la licence publique générale limitée GNU, version 3
  (LGPL 3, ci-dessous). Sa source est celle de Debian :
    ${source}
  Le jeu entier est libre, et sa source dit comment le reconstruire avec
  un autre Qt (scripts/windows.sh).
- ce que Qt inclut de l'ouvrage d'autrui, chacun sous sa licence,
  ci-dessous, avec sa description par Qt (qt_attribution.json) :
    ${liste}
- le socle d'exécution de mingw-w64 (son démarrage et winpthreads), sous les
  licences données ci-dessous par Debian.
- les bibliothèques d'exécution de GCC (libstdc++, libgcc), sous la GPL 3 avec
  l'exception des bibliothèques d'exécution de GCC, qui ne demande rien ici.
")

macro(ajoute titre fichier)
    file(READ ${fichier} contenu)
    string(APPEND texte "\n\n===== ${titre} =====\n\n${contenu}")
endmacro()

ajoute("Qt : LGPL 3" ${licences}/LGPL-3.0-only.txt)
foreach(composant IN LISTS composants)
    file(GLOB fichiers ${licences}/composants/${composant}/*)
    list(SORT fichiers)
    foreach(fichier IN LISTS fichiers)
        get_filename_component(nom ${fichier} NAME)
        ajoute("${composant} : ${nom}" ${fichier})
    endforeach()
endforeach()
ajoute("mingw-w64 : copyright de Debian" ${MINGW})
file(WRITE ${SORTIE} "${texte}")
