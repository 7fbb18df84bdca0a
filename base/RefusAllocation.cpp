// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/RefusAllocation.h"

#include <new>
#include <utility>

namespace {

// The game runs on one thread; so do the tests that set a rule.
RefusAllocation* enVigueur = nullptr;

} // namespace

RefusAllocation::RefusAllocation(Regle refuse)
    : m_refuse(std::move(refuse))
    , m_precedent(enVigueur)
{
    enVigueur = this;
}

RefusAllocation::~RefusAllocation()
{
    enVigueur = m_precedent;
}

void RefusAllocation::verifie(std::size_t octets)
{
    if (enVigueur && enVigueur->m_refuse && enVigueur->m_refuse(octets))
        throw std::bad_alloc();
}
