# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening a distribution expects of a program it ships: checked buffer
# functions, a stack protector, format strings that cannot be a hole, a
# read-only relocation table bound at start-up, and position-independent
# code. Left out of sanitizer and fuzzing builds, which check more and mix
# badly with the checked functions.
option(VOD_DURCI "Build with the usual hardening flags" ON)
if(VOD_DURCI AND NOT VOD_SANITIZE AND NOT VOD_FUZZ AND CMAKE_SYSTEM_NAME STREQUAL "Linux"
   AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    # The checked functions need the optimiser; a debug build goes without.
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
    # Where the target has them: probes that keep the stack from jumping a
    # guard page, and marked branch targets.
    include(CheckCXXCompilerFlag)
    foreach(option -fstack-clash-protection -fcf-protection)
        string(MAKE_C_IDENTIFIER "VOD_A${option}" variable)
        check_cxx_compiler_flag(${option} ${variable})
        if(${variable})
            add_compile_options(${option})
        endif()
    endforeach()
    add_link_options(LINKER:-z,relro LINKER:-z,now)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported()
endif()
