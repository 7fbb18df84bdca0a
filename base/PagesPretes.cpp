// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/PagesPretes.h"

#include <algorithm>

#ifndef _WIN32
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#if !defined(_WIN32) && !defined(MADV_POPULATE_WRITE)
#define MADV_POPULATE_WRITE 23 // Linux 5.14, past older C libraries' headers
#endif

void PagesPretes::prepare(const void* debut, std::size_t octets)
{
    arrete();
#ifdef _WIN32
    (void)debut;
    (void)octets;
#else
    m_arret = false;
    // The kernel takes the range as it is: nothing in it is written.
    m_fil = std::thread([this, p = static_cast<char*>(const_cast<void*>(debut)), octets] {
        // Behind the window's own thread when both want a core.
        setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 10);
        for (std::size_t fait = 0; fait < octets && !m_arret.load(std::memory_order_relaxed);
             fait += tranche) {
            // Faults the pages in as a write would, without writing: the
            // kernel zeroes them here rather than under the first press.
            if (madvise(p + fait, std::min(tranche, octets - fait), MADV_POPULATE_WRITE) != 0)
                return; // not on this kernel, or out of memory: the press will fault them in
        }
    });
#endif
}

void PagesPretes::arrete()
{
    m_arret = true;
    attends();
}

void PagesPretes::attends()
{
    if (m_fil.joinable())
        m_fil.join();
}
