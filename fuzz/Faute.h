// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a fuzzing target does when the game breaks one of its rules: it says
// which rule and what it was given, then aborts, so that libFuzzer keeps the
// input as a crash to replay.
#include <cstdio>
#include <cstdlib>
#include <string>

[[noreturn]] inline void faute(const std::string& regle, const std::string& donnees)
{
    std::fprintf(stderr, "\n*** Broken: %s\n%s\n", regle.c_str(), donnees.c_str());
    std::fflush(stderr);
    std::abort();
}
