# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a cell of the board can show and what a screen reader says of it,
for the desktop tests: the same table as the game's own (window/Cellules.h),
in the same order. textes_des_cellules shows the game's table in a grid and
reads it back against this one, so the two cannot drift apart unseen."""

import re

COUVERTE = ""
DRAPEAU = "$"
MINE = "@"
MINE_CACHEE = "#"
DRAPEAU_FAUX = "X"
CHIFFRES = [str(n) for n in range(9)]

# (text, words), in the order of the game's table.
# A count is its digit, alone or in a row.
SENS = [(COUVERTE, "couverte"), (DRAPEAU, "drapeau")] + [(str(n), str(n)) for n in range(9)] + \
    [(MINE, "mine"), (MINE_CACHEE, "mine non trouvée"), (DRAPEAU_FAUX, "drapeau erroné")]

TEXTE_DES_MOTS = {mots: texte for texte, mots in SENS}

# Any of the words, the longest first so that "drapeau erroné" is not read
# as "drapeau".
MOTS = "|".join(re.escape(m) for m in sorted(TEXTE_DES_MOTS, key=len, reverse=True))
