// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A text as a C++ literal of UTF-16 units, so that a failure can be read and
// turned into a unit test as it stands.
#include <QString>

#include <cstdio>
#include <string>

inline std::string litteral(const QString& texte)
{
    std::string s = "u\"";
    for (const QChar c : texte) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7f && u != u'"' && u != u'\\') {
            s += char(u);
        } else {
            char code[16];
            std::snprintf(code, sizeof code, "\\x%x\" u\"", unsigned(u));
            s += code;
        }
    }
    return s + "\" (" + std::to_string(texte.size()) + " units)";
}
