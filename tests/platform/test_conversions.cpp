// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Number and text conversions used by the labels, cells and text boxes.
#include "platform/services/Conversions.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>

using namespace conversions;

namespace {

struct CasEntier {
    const char* texte;
    std::optional<std::int16_t> attendu;
};

// The text read, in CTest's list: its blanks written out, so that each case
// has a name of its own that stays the same from build to build.
void PrintTo(const CasEntier& cas, std::ostream* os)
{
    *os << '[';
    for (const char* p = cas.texte; *p; ++p)
        *os << (*p == ' ' ? "<espace>" : *p == '\t' ? "<tab>" : std::string(1, *p));
    *os << ']';
}

class ConversionsTexteEnEntier : public ::testing::TestWithParam<CasEntier> {};

} // namespace

TEST_P(ConversionsTexteEnEntier, RoundsHalfToEvenAndRefusesWhatIsNoSixteenBitNumber)
{
    const CasEntier& cas = GetParam();
    EXPECT_EQ(texteEnEntier(QString::fromUtf8(cas.texte)), cas.attendu) << "\"" << cas.texte << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConversionsTexteEnEntier,
    ::testing::Values(
        CasEntier{"9", 9}, CasEntier{"0", 0}, CasEntier{"-5", -5}, CasEntier{" 12 ", 12}, CasEntier{"\t7", 7},
        CasEntier{"+3", 3}, CasEntier{"2.5", 2}, CasEntier{"3.5", 4}, CasEntier{"-2.5", -2},
        CasEntier{"0.5", 0}, CasEntier{"1.5", 2}, CasEntier{"2.4999", 2}, CasEntier{"1e3", 1000},
        CasEntier{"32767", 32767}, CasEntier{"-32768", -32768}, CasEntier{"32767.4", 32767},
        CasEntier{"-32768.5", -32768}, CasEntier{"32767.5", std::nullopt}, CasEntier{"32768", std::nullopt},
        CasEntier{"-32769", std::nullopt}, CasEntier{"40000", std::nullopt}, CasEntier{"1e10", std::nullopt},
        CasEntier{"", std::nullopt}, CasEntier{"   ", std::nullopt},
        // Ten digits, more than a 32-bit count holds: read whole, never
        // wrapped round to 10 or -1.
        CasEntier{"4294967306", std::nullopt}, CasEntier{"-4294967297", std::nullopt},
        CasEntier{"0000000007", 7}, CasEntier{"abc", std::nullopt}, CasEntier{"12abc", std::nullopt},
        CasEntier{"1 2", std::nullopt}, CasEntier{"inf", std::nullopt}, CasEntier{"nan", std::nullopt},
        CasEntier{"+-3", std::nullopt}, CasEntier{"--3", std::nullopt}, CasEntier{"0x10", std::nullopt},
        // Nearer 0 than any double is 0; past the largest is no number.
        CasEntier{"1e-400", 0}, CasEntier{"-2.5e-330", 0}, CasEntier{"0.00000001e-320", 0},
        CasEntier{"0e99999", 0}, CasEntier{"1e400", std::nullopt}, CasEntier{"100000e-400", 0},
        CasEntier{"1e-400e", std::nullopt}));

TEST(Conversions, IntegerToTextIsPlainDecimal)
{
    EXPECT_EQ(entierEnTexte(10), "10");
    EXPECT_EQ(entierEnTexte(0), "0");
    EXPECT_EQ(entierEnTexte(-1), "-1");
    EXPECT_EQ(entierEnTexte(-32768), "-32768");
    EXPECT_EQ(entierEnTexte(1073676289), "1073676289");
}

TEST(Conversions, NumberRoundTripsThroughLabelText)
{
    // The mines-left label moves by one per flag and can go below zero.
    // Ten digits and more, past the quick reading of plain digits, come back
    // the same by the long way.
    for (double x : {10.0, 1.0, 0.0, -1.0, -2.0, 32767.0, -32768.0, 99999.0, 4294967306.0, -9999999999.0})
        EXPECT_EQ(texteEnNombre(nombreEnTexte(x)), x);
    EXPECT_EQ(nombreEnTexte(-1), "-1");
    EXPECT_EQ(nombreEnTexte(0), "0");
    EXPECT_EQ(nombreEnTexte(-0.0), "0");
    EXPECT_EQ(nombreEnTexte(2.5), "2.5");
    EXPECT_EQ(texteEnNombre(u"07"), 7.0);
    EXPECT_EQ(texteEnNombre(u"abc"), std::nullopt);
}

TEST(Conversions, NumberToTextHasNoExponentWhateverItsSize)
{
    // Fuzzing found "5e-323" for a tiny number, and a whole number past
    // 1e15 came out as "1.5e+15": whatever the size, the digits stay plain.
    struct Cas {
        double x;
        std::string texte;
    };
    const Cas table[] = {
        {1e15, "1000000000000000"},
        {-1.5e15, "-1500000000000000"},
        {9007199254740993.0, "9007199254740992"},
        {1e22, "10000000000000000000000"},
        {1e-7, "0.0000001"},
        {-2.5e-5, "-0.000025"},
        {4.9406564584124654e-323, "0." + std::string(322, '0') + "5"},
        {-std::numeric_limits<double>::denorm_min(), "-0." + std::string(323, '0') + "5"},
        {0.1, "0.1"},
        {1e15 + 0.5, "1000000000000000.5"},
    };
    for (const Cas& c : table) {
        const QString t = nombreEnTexte(c.x);
        EXPECT_EQ(t.toStdString(), c.texte);
        EXPECT_EQ(texteEnNombre(t), c.x) << c.texte;
    }
    // The largest come with every digit of their exact value.
    struct Grand {
        double x;
        std::size_t chiffres;
    };
    for (const Grand g : {Grand{1e300, 301}, Grand{-std::numeric_limits<double>::max(), 309}}) {
        const std::string t = nombreEnTexte(g.x).toStdString();
        const std::string chiffres = g.x < 0 && !t.empty() && t[0] == '-' ? t.substr(1) : t;
        EXPECT_EQ(chiffres.size(), g.chiffres) << t;
        EXPECT_EQ(chiffres.find_first_not_of("0123456789"), std::string::npos) << t;
        EXPECT_EQ(texteEnNombre(QString::fromStdString(t)), g.x) << t;
    }
}

TEST(Conversions, TwoDigitFormat)
{
    EXPECT_EQ(deuxChiffres(0), "00");
    EXPECT_EQ(deuxChiffres(7), "07");
    EXPECT_EQ(deuxChiffres(42), "42");
    EXPECT_EQ(deuxChiffres(100), "100");
    EXPECT_EQ(deuxChiffres(32767), "32767");
    EXPECT_EQ(deuxChiffres(-5), "-05");
}
