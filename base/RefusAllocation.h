// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>

// A machine short of memory, on demand. While one of these lives, a request
// for one of the game's large arrays (a board, a grid's texts, its rows'
// and columns' sizes) that its rule refuses fails with std::bad_alloc, as
// it would where the machine has no room left. Tests show that way what
// each command does when memory runs out, without running the machine out
// of it. In play there is none, and asking costs one load.
class RefusAllocation {
public:
    // True for a request of that many bytes that must fail.
    using Regle = std::function<bool(std::size_t octets)>;

    explicit RefusAllocation(Regle refuse);
    ~RefusAllocation();
    RefusAllocation(const RefusAllocation&) = delete;
    RefusAllocation& operator=(const RefusAllocation&) = delete;

    // Throws std::bad_alloc when the rule in force refuses `octets` bytes.
    static void verifie(std::size_t octets);

private:
    Regle m_refuse;
    RefusAllocation* m_precedent;
};
