# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
# A Debian package of the game: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME "vesk-ombrel-demineur")
set(CPACK_PACKAGE_VENDOR "Vesk Ombrel")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Jeu de deminage dans la matrice (TivDemineur5)")
set(CPACK_PACKAGE_DESCRIPTION
    "Vesk Ombrel Demineur: uncover every cell without a mine, or flag exactly the mines. Three levels and a custom one, in French.")
set(CPACK_PACKAGE_CONTACT "Vesk Ombrel")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR "DEB")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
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

include(CPack)
