# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the staged files before it packs them: drops from the
# stripped program the compiler's notes that plain stripping leaves, as
# Debian's own packaging does.
find_program(VOD_OBJCOPY objcopy REQUIRED)
file(GLOB_RECURSE vod_programmes "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/games/*")
foreach(programme IN LISTS vod_programmes)
    execute_process(
        COMMAND ${VOD_OBJCOPY} --remove-section=.comment --remove-section=.note ${programme}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
