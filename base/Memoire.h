// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace memoire {

// Bytes this process can still take before something runs out. On Linux
// the kernel's estimate of available memory, lowered to what the memory
// limit of the control group it runs in leaves, and to what its own
// address-space limit (RLIMIT_AS) leaves; on Windows the free memory,
// lowered to what the commit limit leaves. Empty where none of it can be
// read.
std::optional<std::int64_t> disponible();

// A way to ask it, which tests replace.
using Mesure = std::function<std::optional<std::int64_t>()>;

namespace detail {

// What the memory limit of a control group leaves, its membership read
// from the text of /proc/self/cgroup and its files under the mount point
// `racine` (/sys/fs/cgroup): cgroup v2's memory.max less memory.current,
// or v1's memory.limit_in_bytes less memory.usage_in_bytes. Empty without
// a limit, which v2 writes as "max" and v1 as a number near 2^63.
std::optional<std::int64_t> resteDuGroupe(std::istream& appartenance, const std::string& racine);

// What an address-space limit leaves once `utilise` bytes are mapped.
std::optional<std::int64_t> resteAdressage(std::optional<std::int64_t> limite, std::int64_t utilise);

#ifndef _WIN32
// disponible() with the membership and the mount point given, as
// resteDuGroupe takes them: it reads /proc/self/cgroup and /sys/fs/cgroup.
std::optional<std::int64_t> disponible(std::istream& appartenance, const std::string& racine);
#endif

} // namespace detail

} // namespace memoire
