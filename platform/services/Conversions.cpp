// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/Conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace conversions {

namespace {

// A short run of digits with an optional leading "-", the only numbers the
// game itself writes, read without a detour through a byte string.
std::optional<double> entierCourt(QStringView t)
{
    const bool negatif = !t.isEmpty() && t.front() == u'-';
    const QStringView chiffres = negatif ? t.sliced(1) : t;
    if (chiffres.isEmpty() || chiffres.size() > 9)
        return std::nullopt;
    std::int32_t valeur = 0;
    for (const QChar c : chiffres) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        valeur = valeur * 10 + (c.unicode() - u'0');
    }
    return negatif ? -double(valeur) : double(valeur);
}

// Whether a decimal text that from_chars took whole is below 1 in size. It
// is 0.d... x 10^(p + e), d its first significant digit, e its exponent.
bool sousUn(std::string_view s)
{
    std::size_t i = !s.empty() && (s[0] == '-' || s[0] == '+') ? 1 : 0;
    std::int64_t p = 0;
    bool point = false;
    bool significatif = false;
    for (; i < s.size() && s[i] != 'e' && s[i] != 'E'; ++i) {
        if (s[i] == '.') {
            point = true;
        } else if (!significatif && s[i] == '0') {
            p -= point;
        } else {
            significatif = true;
            p += !point;
        }
    }
    if (!significatif)
        return true;
    std::int64_t e = 0;
    bool negatif = false;
    if (i < s.size()) {
        ++i;
        if (i < s.size() && (s[i] == '-' || s[i] == '+'))
            negatif = s[i++] == '-';
        for (; i < s.size(); ++i)
            e = std::min<std::int64_t>(e * 10 + (s[i] - '0'), 1'000'000'000);
    }
    return p + (negatif ? -e : e) <= 0;
}

} // namespace

namespace detail {

const QString petitsEntiers[10] = {
    QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
    QStringLiteral("4"),  QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
};

QString entierEnTexteLong(std::int64_t n)
{
    return QString::number(n);
}

} // namespace detail

std::optional<double> texteEnNombre(QStringView texte)
{
    if (const std::optional<double> x = entierCourt(texte))
        return x;
    const QStringView nu = texte.trimmed();
    if (const std::optional<double> x = entierCourt(nu))
        return x;
    const std::string s = nu.toString().toStdString();
    if (s.empty())
        return std::nullopt;
    // from_chars takes no leading "+"; a sign of its own is still a number.
    const char* debut = s.data();
    const char* fin = s.data() + s.size();
    if (*debut == '+' && debut + 1 < fin && debut[1] != '-')
        ++debut;
    double x = 0;
    const auto [ptr, ec] = std::from_chars(debut, fin, x, std::chars_format::general);
    if (ptr != fin)
        return std::nullopt;
    // Out of range either way: nearer 0 than any double is still a number,
    // and reads as 0; past the largest it is none.
    if (ec == std::errc::result_out_of_range && sousUn(std::string_view(debut, std::size_t(fin - debut))))
        return *debut == '-' ? -0.0 : 0.0;
    if (ec != std::errc() || !std::isfinite(x))
        return std::nullopt;
    return x;
}

std::optional<std::int16_t> detail::texteEnEntierLong(QStringView texte)
{
    const std::optional<double> x = texteEnNombre(texte);
    if (!x)
        return std::nullopt;
    // nearbyint rounds in the default mode: to nearest, a half to even.
    const double arrondi = std::nearbyint(*x);
    if (arrondi < std::numeric_limits<std::int16_t>::min()
        || arrondi > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(arrondi);
}

QString nombreEnTexte(double x)
{
    if (x == std::floor(x) && std::fabs(x) < 1e15)
        return QString::number(static_cast<std::int64_t>(x));
    // Never an exponent, and digits enough to read back the same: at most
    // 309 before the point, or 323 zeros after it and 17 digits.
    char tampon[352];
    const auto [ptr, ec] = std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::fixed);
    return QString::fromLatin1(tampon, ec == std::errc() ? int(ptr - tampon) : 0);
}

QString deuxChiffres(std::int16_t n)
{
    const QString chiffres = QString::number(std::abs(int(n))).rightJustified(2, u'0');
    return n < 0 ? u'-' + chiffres : chiffres;
}

} // namespace conversions
