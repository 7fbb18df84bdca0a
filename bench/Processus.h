// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

// This process's resident memory as the kernel counts it, for benchmarks
// that report what a board really costs.
namespace processus {

// A line of /proc/self/status such as "VmRSS:", in bytes; 0 if absent.
inline std::int64_t statut(const std::string& cle)
{
    std::ifstream f("/proc/self/status");
    std::string mot;
    while (f >> mot) {
        if (mot == cle) {
            std::int64_t ko = 0;
            f >> ko;
            return ko * 1024;
        }
    }
    return 0;
}

inline std::int64_t resident()
{
    return statut("VmRSS:");
}
inline std::int64_t pic()
{
    return statut("VmHWM:");
}

// Starts the peak afresh from the current resident size.
inline void repartPic()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace processus
