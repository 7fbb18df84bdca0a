// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

namespace memoire {

// Bytes this process can still take before the machine runs out. On Linux
// the kernel's estimate of available memory, lowered to what the limit of
// the control group it runs in leaves; on Windows the free memory, lowered
// to what the commit limit leaves. Empty where none of it can be read.
std::optional<std::int64_t> disponible();

} // namespace memoire
