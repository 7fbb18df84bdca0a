#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// Conversions between numbers and the text the game keeps in its labels,
// cells and text boxes.
namespace conversions {

// Plain decimal digits, a leading "-" when negative, no blank: "10", "-1".
QString entierEnTexte(std::int64_t n);

// A number written as decimal text, with blanks allowed around it, rounded
// to the nearest 16-bit integer (a half goes to the even neighbour). Empty
// when the text is no number or the value lies outside -32768..32767.
std::optional<std::int16_t> texteEnEntier(QStringView texte);

// A decimal number, with blanks allowed around it; empty when it is none.
std::optional<double> texteEnNombre(QStringView texte);

// A number as plain decimal text: a whole number has no decimal point.
QString nombreEnTexte(double x);

// At least two digits, zero-padded: "00", "07", "42", "123", "-05".
QString deuxChiffres(std::int16_t n);

} // namespace conversions
