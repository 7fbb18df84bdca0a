// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

namespace memoire {

// Bytes this process can still take before the machine (or the control group
// it runs in) runs out: the kernel's estimate of available memory, lowered
// to what the group's limit leaves. Empty where neither can be read.
std::optional<std::int64_t> disponible();

} // namespace memoire
