// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Zeros.h"

#include "base/RefusAllocation.h"
#include "base/WindowsAllege.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>

#ifndef _WIN32
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

// Past this size the storage comes straight from the kernel.
constexpr std::size_t seuilNoyau = std::size_t(256) << 10;

#ifdef _WIN32

// Committed pages read as zeros and take memory only once touched. Windows
// counts them against its commit limit at once, which the custom level
// dialog's memory check reads as well.
void* alloueNoyau(std::size_t octets, std::size_t& reserves)
{
    void* p = VirtualAlloc(nullptr, octets, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (!p)
        throw std::bad_alloc();
    reserves = octets;
    return p;
}

void rendsNoyau(void* p, std::size_t)
{
    VirtualFree(p, 0, MEM_RELEASE);
}

#else

constexpr std::size_t grandePage = std::size_t(2) << 20;

void* alloueNoyau(std::size_t octets, std::size_t& reserves)
{
    // Cells are reached all over (mines land at random, a fill walks down
    // the columns a row apart per step), so the storage is laid out in huge
    // pages where the kernel allows them: a 10000 x 10000 board then costs a
    // hundred page faults instead of fifty thousand. The size is rounded to
    // small pages only: the tail past the last whole huge page stays in
    // small ones, so the storage costs no more than its cells.
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    const std::size_t taille = (octets + page - 1) / page * page;
    void* brut =
        mmap(nullptr, taille + grandePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (brut == MAP_FAILED)
        throw std::bad_alloc();
    auto* debutBrut = static_cast<char*>(brut);
    const auto adresse = reinterpret_cast<std::uintptr_t>(brut);
    char* debut = debutBrut + ((grandePage - adresse % grandePage) % grandePage);
    // Only the aligned part is kept.
    if (debut > debutBrut)
        munmap(debutBrut, std::size_t(debut - debutBrut));
    char* fin = debut + taille;
    if (fin < debutBrut + taille + grandePage)
        munmap(fin, std::size_t(debutBrut + taille + grandePage - fin));
#ifdef MADV_HUGEPAGE
    madvise(debut, taille, MADV_HUGEPAGE);
#endif
    reserves = taille;
    return debut;
}

void rendsNoyau(void* p, std::size_t octets)
{
    munmap(p, octets);
}

#endif

} // namespace

void* alloueZerosBrut(std::size_t octets, LiberationZeros& liberation)
{
    octets = std::max<std::size_t>(octets, 1);
    RefusAllocation::verifie(octets);
    if (octets < seuilNoyau) {
        void* p = std::calloc(octets, 1);
        if (!p)
            throw std::bad_alloc();
        liberation.octetsNoyau = 0;
        return p;
    }
    return alloueNoyau(octets, liberation.octetsNoyau);
}

void LiberationZeros::operator()(void* p) const
{
    if (octetsNoyau == 0)
        std::free(p);
    else
        rendsNoyau(p, octetsNoyau);
}
