// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// Conversions between numbers and the text the game keeps in its labels,
// cells and text boxes.
namespace conversions {

namespace detail {
// The texts of -1 to 8, what a cell can show as a number. A fill writes
// them millions of times: built once, so handing one out shares it and
// allocates nothing.
extern const QString petitsEntiers[10];
QString entierEnTexteLong(std::int64_t n);
std::optional<std::int16_t> texteEnEntierLong(QStringView texte);
} // namespace detail

// Plain decimal digits, a leading "-" when negative, no blank: "10", "-1".
inline QString entierEnTexte(std::int64_t n)
{
    if (n >= -1 && n <= 8)
        return detail::petitsEntiers[n + 1];
    return detail::entierEnTexteLong(n);
}

// A number written as decimal text, with blanks allowed around it, rounded
// to the nearest 16-bit integer (a half goes to the even neighbour). Empty
// when the text is no number or the value lies outside -32768..32767.
inline std::optional<std::int16_t> texteEnEntier(QStringView texte)
{
    // A single digit, what an uncovered cell shows, is read at once.
    if (texte.size() == 1 && texte.front() >= u'0' && texte.front() <= u'9')
        return std::int16_t(texte.front().unicode() - u'0');
    return detail::texteEnEntierLong(texte);
}

// A decimal number, with blanks allowed around it; empty when it is none.
std::optional<double> texteEnNombre(QStringView texte);

// A number as plain decimal text, never with an exponent, that reads back as
// the same number: a whole number has no decimal point.
QString nombreEnTexte(double x);

// At least two digits, zero-padded: "00", "07", "42", "123", "-05".
QString deuxChiffres(std::int16_t n);

} // namespace conversions
