# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
# A Debian package of the game: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME "vesk-ombrel-demineur")
set(CPACK_PACKAGE_VENDOR "Vesk Ombrel")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Vesk Ombrel <demineur@vesk-ombrel.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://vesk-ombrel.org/demineur/")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
# Stripping keeps the compiler's notes; Debian's own tools drop them too.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/Allege.cmake)
set(CPACK_GENERATOR "DEB")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# The first line is the synopsis; Debian shows the others as they stand,
# so each stays within 80 columns.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[jeu de déminage dans la matrice
Une grille de cases cache des mines. Un clic gauche découvre une case, qui
montre combien de ses huit voisines sont minées ; une case sans voisine
minée découvre ses voisines à son tour. Un clic droit pose ou retire un
drapeau. La partie est gagnée quand toutes les cases non minées sont
découvertes, ou quand les drapeaux couvrent exactement les mines.
.
Trois niveaux, de 9 × 9 cases et 10 mines à 26 × 16 cases et 99 mines, et
un niveau personnalisé jusqu'à 32767 × 32767 cases.]=])
# The window needs Qt's platform plugins, and the fonts stand in for Arial.
# The libraries are read from the program itself where dpkg-dev is there to
# read them, and named by hand otherwise.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
find_program(VOD_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(VOD_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4)")
endif()
# Qt's own buttons and menus in the player's language, and the game drawn
# by a Wayland desktop itself rather than through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")

include(CPack)
