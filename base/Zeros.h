// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <memory>

// Zeroed storage for large arrays, such as a board's cells. Small ones come
// from the heap; large ones straight from the kernel, which hands out
// zeroed pages lazily (a huge board costs memory only where the game
// writes or reads it) and takes them back as soon as they are replaced,
// instead of leaving them in the heap beside their successor.
struct LiberationZeros {
    std::size_t octetsNoyau = 0; // 0: from the heap
    void operator()(void* p) const;
};

template <class T>
using Zeros = std::unique_ptr<T[], LiberationZeros>;

// At least one byte; throws std::bad_alloc when the machine has no room, or
// when a RefusAllocation stands for one that has none.
void* alloueZerosBrut(std::size_t octets, LiberationZeros& liberation);

template <class T>
Zeros<T> alloueZeros(std::size_t n)
{
    LiberationZeros liberation;
    void* p = alloueZerosBrut(n * sizeof(T), liberation);
    return Zeros<T>(static_cast<T*>(p), liberation);
}
