// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstddef>
#include <thread>

// Makes the pages of fresh storage resident and writable ahead of use, on
// another thread, a slice at a time: a huge board's first press then
// reads and writes memory the kernel has already handed over, instead of
// waiting on it page after page, while the player is still aiming. (Some
// kernels give fresh memory even to a first read, so the board the fill
// only reads needs it as much as the grid it writes.) Whatever the game
// writes meanwhile is kept: making a page ready changes nothing it holds.
// The thread runs at a lower priority than the window's, and stopping it,
// or destroying the object, waits for one slice at most. Where the system
// cannot do it (before Linux 5.14, or on Windows), it does nothing.
class PagesPretes {
public:
    PagesPretes() = default;
    PagesPretes(const PagesPretes&) = delete;
    PagesPretes& operator=(const PagesPretes&) = delete;
    ~PagesPretes() { arrete(); }

    // Stops any earlier work, then readies [debut, debut + octets), which
    // must start on a page.
    void prepare(const void* debut, std::size_t octets);
    // Stops the work under way; the storage may then be given back.
    void arrete();
    // Waits until the work under way is done.
    void attends();

    static constexpr std::size_t tranche = std::size_t(16) << 20;

private:
    std::thread m_fil;
    std::atomic<bool> m_arret{false};
};
