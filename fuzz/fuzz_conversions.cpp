// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Text to number and number to text, on anything. The input is read three
// ways: as UTF-8 text and as UTF-16 units (lone surrogates and all), both
// read as numbers; and its first eight bytes, zero-padded, as a 64-bit
// integer, a 16-bit one and a double, each written as text and read back.
// Nothing may crash, and each promise of Conversions.h must hold:
// - a text is read as a number only when, blanks around it taken off, it is
//   a decimal number, and then as the C library reads it; a decimal number
//   within the range of a double is never refused; blanks around it change
//   nothing;
// - a text read as a 16-bit integer is its number rounded to the nearest,
//   a half to the even neighbour, and is refused exactly when that lies
//   outside -32768..32767;
// - an integer written as text is plain decimal and reads back as itself;
//   the clock's two digits read back as well;
// - a number written as text is plain decimal, without a point when it is
//   whole, and reads back as exactly the same number.
#include "fuzz/Faute.h"
#include "fuzz/Litteral.h"
#include "platform/services/Conversions.h"
#include "tests/outils/Arrondi.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

std::string texteDe(double x)
{
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.17g", x);
    return tampon;
}

bool chiffre(char c)
{
    return c >= '0' && c <= '9';
}

// A decimal number as the C library writes its grammar: a sign, digits
// with at most one point and one digit at least, an exponent.
bool decimal(const std::string& s)
{
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t chiffres = 0;
    for (; i < s.size() && chiffre(s[i]); ++i)
        ++chiffres;
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && chiffre(s[i]); ++i)
            ++chiffres;
    if (chiffres == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        if (i == s.size() || !chiffre(s[i]))
            return false;
        while (i < s.size() && chiffre(s[i]))
            ++i;
    }
    return i == s.size();
}

// Plain decimal text: a "-" when negative, digits, and a point with digits
// after it only when there is a fraction.
bool decimalSimple(const QString& t, bool entier)
{
    qsizetype i = !t.isEmpty() && t[0] == u'-' ? 1 : 0;
    const qsizetype debut = i;
    while (i < t.size() && t[i] >= u'0' && t[i] <= u'9')
        ++i;
    if (i == debut)
        return false;
    if (i < t.size() && t[i] == u'.' && !entier) {
        const qsizetype point = ++i;
        while (i < t.size() && t[i] >= u'0' && t[i] <= u'9')
            ++i;
        if (i == point)
            return false;
    }
    return i == t.size();
}

void verifieNombre(double x)
{
    if (!std::isfinite(x))
        return;
    const QString t = conversions::nombreEnTexte(x);
    const bool entier = x == std::floor(x);
    if (!decimalSimple(t, entier))
        faute(entier ? "a whole number is written as plain digits"
                     : "a number is written as plain decimal text",
              texteDe(x) + " written " + litteral(t));
    const std::optional<double> relu = conversions::texteEnNombre(t);
    if (relu != x)
        faute("a number written as text reads back as itself",
              texteDe(x) + " written " + litteral(t) + ", read " + (relu ? texteDe(*relu) : "as no number"));
}

void verifieEntier(std::int64_t n)
{
    const QString t = conversions::entierEnTexte(n);
    if (t != QString::fromStdString(std::to_string(n)))
        faute("an integer is written as plain decimal", std::to_string(n) + " written " + litteral(t));
    const std::optional<double> nombre = conversions::texteEnNombre(t);
    if (nombre != double(n))
        faute("an integer written as text reads back as the nearest number",
              std::to_string(n) + " read " + (nombre ? texteDe(*nombre) : "as no number"));
    if (n >= -32768 && n <= 32767) {
        const std::optional<std::int16_t> relu = conversions::texteEnEntier(t);
        if (relu != n)
            faute("a 16-bit integer written as text reads back as itself",
                  std::to_string(n) + " read " + (relu ? std::to_string(*relu) : "as none"));
    }
}

void verifieDeuxChiffres(std::int16_t n)
{
    const QString t = conversions::deuxChiffres(n);
    const qsizetype chiffres = t.size() - (n < 0);
    const bool bon = chiffres >= 2 && (chiffres == 2 || t[t.size() - chiffres] != u'0')
                     && conversions::texteEnEntier(t) == n;
    if (!bon)
        faute("the clock's digits: two at least, zero-padded, read back as the number",
              std::to_string(n) + " written " + litteral(t));
}

void verifieTexte(const QString& texte)
{
    const std::optional<double> nombre = conversions::texteEnNombre(texte);
    const std::optional<std::int16_t> entier = conversions::texteEnEntier(texte);
    // Written out only for a failure: most inputs pass.
    const auto donnees = [&] {
        return litteral(texte) + " read " + (nombre ? texteDe(*nombre) : "as no number");
    };

    if (nombre && !std::isfinite(*nombre))
        faute("a number read is finite", donnees());
    const std::optional<std::int16_t> arrondi = nombre ? arrondi16(*nombre) : std::nullopt;
    if (entier != arrondi)
        faute("a 16-bit integer is the number rounded half to even, within 16 bits",
              donnees() + ", as an integer " + (entier ? std::to_string(*entier) : "none"));

    const QString entoure = QStringLiteral(" \t") + texte + QStringLiteral("\u3000\n");
    if (conversions::texteEnNombre(entoure) != nombre)
        faute("blanks around a text change nothing", donnees());

    // The C library as the judge of decimal numbers, where the text is one.
    const QString nu = texte.trimmed();
    const bool ascii = std::all_of(nu.begin(), nu.end(), [](QChar c) { return c.unicode() < 0x80; });
    const std::string s = ascii ? nu.toStdString() : std::string();
    const bool estDecimal = ascii && s.find('\0') == std::string::npos && decimal(s);
    if (nombre) {
        if (!estDecimal)
            faute("only a decimal number is read as one", donnees());
        const double c = std::strtod(s.c_str(), nullptr);
        if (c != *nombre)
            faute("a number is read as the C library reads it", donnees() + ", C reads " + texteDe(c));
        verifieNombre(*nombre);
    } else if (estDecimal && std::isfinite(std::strtod(s.c_str(), nullptr))) {
        faute("a decimal number within a double's range is read", donnees());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const auto* octets = reinterpret_cast<const char*>(donnees);
    verifieTexte(QString::fromUtf8(octets, qsizetype(taille)));
    QString unites(qsizetype(taille / 2), Qt::Uninitialized);
    std::memcpy(unites.data(), donnees, taille / 2 * 2);
    verifieTexte(unites);

    unsigned char huit[8] = {};
    std::memcpy(huit, donnees, std::min<std::size_t>(taille, 8));
    std::int64_t n;
    double x;
    std::int16_t n16;
    std::memcpy(&n, huit, sizeof n);
    std::memcpy(&x, huit, sizeof x);
    std::memcpy(&n16, huit, sizeof n16);
    verifieEntier(n);
    verifieEntier(n16);
    verifieDeuxChiffres(n16);
    verifieNombre(x);
    verifieNombre(double(n));
    return 0;
}
