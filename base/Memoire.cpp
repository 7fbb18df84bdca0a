// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Memoire.h"

#include "WindowsAllege.h"

#include <algorithm>

#ifndef _WIN32
#include <fstream>
#include <string>
#endif

namespace memoire {

#ifdef _WIN32

std::optional<std::int64_t> disponible()
{
    MEMORYSTATUSEX etat{};
    etat.dwLength = sizeof(etat);
    if (!GlobalMemoryStatusEx(&etat))
        return std::nullopt;
    // Windows charges storage against its commit limit as soon as it is
    // handed out, touched or not: what that limit leaves binds as much as
    // the free memory does.
    return std::int64_t(std::min(etat.ullAvailPhys, etat.ullAvailPageFile));
}

#else

namespace {

std::optional<std::int64_t> memAvailable()
{
    std::ifstream f("/proc/meminfo");
    std::string cle;
    std::int64_t kio = 0;
    std::string unite;
    while (f >> cle >> kio) {
        std::getline(f, unite);
        if (cle == "MemAvailable:")
            return kio * 1024;
    }
    return std::nullopt;
}

std::optional<std::int64_t> litNombre(const std::string& chemin)
{
    std::ifstream f(chemin);
    std::string mot;
    if (!(f >> mot) || mot == "max")
        return std::nullopt;
    try {
        return std::stoll(mot);
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<std::int64_t> reste(const std::string& dossier, const char* limite,
                                  const char* courant)
{
    const auto l = litNombre(dossier + "/" + limite);
    const auto c = litNombre(dossier + "/" + courant);
    if (!l || !c)
        return std::nullopt;
    return std::max<std::int64_t>(*l - *c, 0);
}

// What the memory limit of this process's control group still leaves, if it
// has one. The group's folder is looked for under its own path, then at the
// mount's root, as a container mounts only its own group there.
std::optional<std::int64_t> resteDuGroupe()
{
    std::ifstream f("/proc/self/cgroup");
    std::string ligne;
    while (std::getline(f, ligne)) {
        std::optional<std::int64_t> r;
        if (ligne.rfind("0::", 0) == 0) {
            const std::string chemin = ligne.substr(3);
            for (const std::string& d : {"/sys/fs/cgroup" + chemin, std::string("/sys/fs/cgroup")})
                if (!r)
                    r = reste(d, "memory.max", "memory.current");
        } else if (const auto p = ligne.find(":memory:"); p != std::string::npos) {
            const std::string chemin = ligne.substr(p + 8);
            for (const std::string& d :
                 {"/sys/fs/cgroup/memory" + chemin, std::string("/sys/fs/cgroup/memory")})
                if (!r)
                    r = reste(d, "memory.limit_in_bytes", "memory.usage_in_bytes");
        }
        if (r)
            return r;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::int64_t> disponible()
{
    const auto machine = memAvailable();
    const auto groupe = resteDuGroupe();
    if (machine && groupe)
        return std::min(*machine, *groupe);
    return machine ? machine : groupe;
}

#endif

} // namespace memoire
