// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Texts a player could type or paste into a number box: numbers well and
// badly written, blanks of every kind, foreign digits, control characters,
// direction marks, and texts far longer than a box holds. Each text comes
// from a seeded generator, so a failing one can be made again.
#include <QString>

#include <cstdint>
#include <iterator>
#include <random>
#include <string>

class TextesAuHasard {
public:
    explicit TextesAuHasard(std::uint64_t graine)
        : m_hasard(graine)
    {
    }

    int entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(m_hasard); }
    bool pile(int surCent) { return entre(0, 99) < surCent; }
    std::mt19937_64& hasard() { return m_hasard; }

    QString texte()
    {
        const int de = entre(0, 99);
        if (de < 8)
            return {};
        if (de < 16)
            return blancs(entre(1, 3));
        if (de < 50)
            return nombre();
        if (de < 72)
            return abime(nombre());
        if (de < 88)
            return bribes(entre(1, 12));
        if (de < 96)
            return prefixe();
        return long_();
    }

private:
    // The UTF-16 units as they stand, a lone surrogate kept.
    static QString brut(const char16_t* s)
    {
        return QString(reinterpret_cast<const QChar*>(s), int(std::char_traits<char16_t>::length(s)));
    }

    template <std::size_t N>
    const char16_t* un(const char16_t* const (&choix)[N])
    {
        return choix[entre(0, int(N) - 1)];
    }

    // Blanks the conversion allows around a number, and a few it does not.
    QString blancs(int n)
    {
        static constexpr const char16_t* choix[] = {u" ",      u" ",      u"\t",     u"\n",     u"\r",
                                                    u"\v",     u"\f",     u"\u00a0", u"\u2003", u"\u3000",
                                                    u"\u2028", u"\u0085", u"\u200b", u"\ufeff"};
        QString s;
        for (int i = 0; i < n; ++i)
            s += brut(un(choix));
        return s;
    }

    // An integer near the values that matter: the box limits, the 16-bit
    // limits, small boards.
    std::int64_t entier()
    {
        static constexpr std::int64_t reperes[] = {0,   1,    2,     9,     10,    35,    81,    99,    200,
                                                   255, 1000, 32766, 32767, 32768, 65535, 65536, 100000};
        switch (entre(0, 3)) {
        case 0:
            return reperes[entre(0, int(std::size(reperes)) - 1)] + entre(-1, 1);
        case 1:
            return entre(0, 40);
        case 2:
            return entre(0, 400);
        default:
            return entre(0, 1 << 20);
        }
    }

    // A number as people write them: signs, leading zeros, a fraction after
    // a point or a comma, an exponent, blanks around.
    QString nombre()
    {
        std::string s;
        if (pile(25))
            s += pile(50) ? "-" : "+";
        if (pile(10))
            s += std::string(std::size_t(entre(1, 4)), '0');
        const bool sansEntier = pile(5);
        if (!sansEntier)
            s += std::to_string(entier());
        if (sansEntier || pile(25)) {
            s += pile(85) ? '.' : ',';
            static constexpr const char* fractions[] = {
                "", "5", "4999", "5001", "25", "75", "49999999999999999", "50000000000000001", "0"};
            s += fractions[entre(0, int(std::size(fractions)) - 1)];
        }
        if (pile(15)) {
            s += pile(50) ? 'e' : 'E';
            if (pile(40))
                s += pile(50) ? "-" : "+";
            static constexpr int exposants[] = {0, 1, 2, 3, 4, 5, 10, 308, 309, 324, 400, 99999};
            s += std::to_string(exposants[entre(0, int(std::size(exposants)) - 1)]);
        }
        QString q = QString::fromLatin1(s);
        if (pile(30))
            q.prepend(blancs(entre(1, 2)));
        if (pile(30))
            q.append(blancs(entre(1, 2)));
        return q;
    }

    // A fragment of any kind: parts of numbers, letters, foreign digits,
    // control characters, direction marks, a lone surrogate, a character
    // outside the first plane.
    QString bribe()
    {
        static constexpr const char16_t* choix[] = {
            u"0",          u"1",          u"5",      u"9",      u"12",     u"+",      u"-",      u".",
            u",",          u"e",          u"E",      u"x",      u"a",      u"f",      u"inf",    u"nan",
            u"infinity",   u"0x",         u"&H",     u"&O",     u"0o",     u"0b",     u"'",      u"_",
            u"\u0663",     u"\u06f5",     u"\u0967", u"\uff17", u"\u00b2", u"\u00bd", u"\u2212", u"\u2009",
            u"\U0001d7d1", u"\U0001f4a3", u"\x00",   u"\x01",   u"\x1b",   u"\x7f",   u"\u009f", u"\u200f",
            u"\u200e",     u"\u202e",     u"\u061c", u"\u2067", u"\u2069", u"\xd800", u"\xdc00", u"\u0301",
            u"\u00e9",     u"\u4e00"};
        // "\x00" is one character, which a null-terminated read would lose.
        const char16_t* b = un(choix);
        return b[0] == 0 ? QString(QChar(0)) : brut(b);
    }

    QString bribes(int n)
    {
        QString s;
        for (int i = 0; i < n; ++i)
            s += pile(20) ? blancs(1) : bribe();
        return s;
    }

    // A number with a few characters inserted, replaced or taken out.
    QString abime(QString s)
    {
        for (int n = entre(1, 3); n > 0; --n) {
            const int i = entre(0, int(s.size()));
            switch (entre(0, 2)) {
            case 0:
                s.insert(i, bribe());
                break;
            case 1:
                if (i < s.size())
                    s.replace(i, 1, bribe());
                break;
            default:
                if (i < s.size())
                    s.remove(i, 1);
            }
        }
        return s;
    }

    // Hexadecimal, octal and binary as other programs write them.
    QString prefixe()
    {
        static constexpr const char16_t* prefixes[] = {u"0x", u"0X", u"&H", u"&h", u"#", u"0o",
                                                       u"&O", u"0",  u"00", u"0b", u"$"};
        static constexpr const char16_t* corps[] = {u"1F", u"10", u"17", u"7fff", u"8000", u"ff", u"101"};
        return brut(un(prefixes)) + brut(un(corps));
    }

    // Past a box's 32767 characters, or just within them.
    QString long_()
    {
        const int n = pile(50) ? entre(32760, 32767) : entre(32768, 70000);
        switch (entre(0, 5)) {
        case 0:
            return QString(n, u'0') + u'5';
        case 1:
            return QString(n, u' ') + u'7';
        case 2:
            return u'7' + QString(n, u' ');
        case 3:
            return u'1' + QString(n, u'0');
        case 4:
            return QStringLiteral("0.") + QString(n, u'0') + u'1';
        default: {
            QString s;
            s.reserve(n);
            for (int i = 0; i < n; ++i)
                s += QChar(u'0' + entre(0, 9));
            return s;
        }
        }
    }

    std::mt19937_64 m_hasard;
};
