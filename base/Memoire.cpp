// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Memoire.h"

#include "base/WindowsAllege.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <string>

#ifndef _WIN32
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace memoire {

namespace {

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

// Version 1 writes "no limit" as the largest number of whole pages whose
// bytes a signed 64-bit count holds: 9223372036854771712 with pages of
// 4 KiB, a little less with larger pages. Nothing within a gigabyte of it
// is a real limit.
constexpr std::int64_t sansLimite = std::numeric_limits<std::int64_t>::max() - (std::int64_t(1) << 30);

std::optional<std::int64_t> reste(const std::string& dossier, const char* limite, const char* courant)
{
    const auto l = litNombre(dossier + "/" + limite);
    const auto c = litNombre(dossier + "/" + courant);
    if (!l || !c || *l >= sansLimite)
        return std::nullopt;
    return std::max<std::int64_t>(*l - *c, 0);
}

} // namespace

namespace detail {

// The group's folder is looked for under its own path, then at the
// mount's root, as a container mounts only its own group there.
std::optional<std::int64_t> resteDuGroupe(std::istream& appartenance, const std::string& racine)
{
    std::string ligne;
    while (std::getline(appartenance, ligne)) {
        std::optional<std::int64_t> r;
        if (ligne.rfind("0::", 0) == 0) {
            const std::string chemin = ligne.substr(3);
            for (const std::string& d : {racine + chemin, racine})
                if (!r)
                    r = reste(d, "memory.max", "memory.current");
        } else if (const auto p = ligne.find(":memory:"); p != std::string::npos) {
            const std::string chemin = ligne.substr(p + 8);
            for (const std::string& d : {racine + "/memory" + chemin, racine + "/memory"})
                if (!r)
                    r = reste(d, "memory.limit_in_bytes", "memory.usage_in_bytes");
        }
        if (r)
            return r;
    }
    return std::nullopt;
}

std::optional<std::int64_t> resteAdressage(std::optional<std::int64_t> limite, std::int64_t utilise)
{
    if (!limite)
        return std::nullopt;
    return std::max<std::int64_t>(*limite - utilise, 0);
}

} // namespace detail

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

// What this process's own address-space limit still leaves, if it has one.
std::optional<std::int64_t> resteAdressageDuProcessus()
{
    rlimit limite{};
    if (getrlimit(RLIMIT_AS, &limite) != 0 || limite.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    std::ifstream statm("/proc/self/statm");
    std::int64_t pages = 0;
    if (!(statm >> pages))
        return std::nullopt;
    return detail::resteAdressage(std::int64_t(limite.rlim_cur), pages * std::int64_t(sysconf(_SC_PAGESIZE)));
}

} // namespace

std::optional<std::int64_t> detail::disponible(std::istream& appartenance, const std::string& racine)
{
    std::optional<std::int64_t> libre;
    for (const auto& borne :
         {memAvailable(), resteDuGroupe(appartenance, racine), resteAdressageDuProcessus()})
        if (borne)
            libre = libre ? std::min(*libre, *borne) : *borne;
    return libre;
}

std::optional<std::int64_t> disponible()
{
    std::ifstream appartenance("/proc/self/cgroup");
    return detail::disponible(appartenance, "/sys/fs/cgroup");
}

#endif

} // namespace memoire
