// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accessibilite/TexteLu.h"

#include <algorithm>

// Serves ranges and the length of a text nobody edits, asking texteLu() afresh on each call and
// storing nothing.
QString TexteLu::text(int startOffset, int endOffset) const
{
    const QString texte = texteLu();
    const int debut = std::clamp(startOffset, 0, int(texte.size()));
    // Clamped from debut up, so the length is never negative: on 5 characters, (4, 2) gives 4 to
    // 4, an empty string.
    const int fin = endOffset < 0 ? int(texte.size()) : std::clamp(endOffset, debut, int(texte.size()));
    return texte.mid(debut, fin - debut);
}

int TexteLu::characterCount() const
{
    return int(texteLu().size());
}

void TexteLu::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

QString TexteLu::attributes(int, int* startOffset, int* endOffset) const
{
    // One run of plain text, without attributes of its own.
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
