#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every text a cell can show, read from outside as a tool or a screen
reader does: through the accessibility bus, each cell's name gives the
words for the text drawn ("", "$", "0" to "8", "@", "#", "X"), in the
order of the tests' own table (cellules.py); and Orca, at a player's
settings, says those words, and only them before the row or column each
step reached, as the arrows go over the cells. The grid is shown by vitrine_cellules, two rows
of seven cells, one text each.

Run inside session.sh, which provides DISPLAY and the buses."""

import argparse
import importlib.util
import subprocess
import sys

from bureau import Bureau, Echec, execute, attend, verifie
from cellules import SENS
from lecteur import Lecteur, cellule_dite_avec

TEXTES = [texte for texte, _ in SENS]
MOTS = [mots for _, mots in SENS]
COLONNES = 7


def par_atspi(b, grille):
    t = grille.queryTable()
    verifie((t.nRows, t.nColumns) == (2, COLONNES), "a table of 2 rows and 7 columns")
    for k, mots in enumerate(MOTS):
        r, c = divmod(k, COLONNES)
        nom = t.getAccessibleAt(r, c).name
        verifie(nom == "%s, ligne %d, colonne %d" % (mots, r + 1, c + 1),
                "cell (%d, %d), which shows %r, is named %r" % (r, c, TEXTES[k], nom))


def par_orca(lecteur, id_x):
    """The arrows over every cell, in reading order: Orca says each one's
    words, which give back its text."""
    subprocess.run(["xdotool", "windowfocus", "--sync", id_x], check=True)
    lecteur.entend(r", ligne 1, colonne 1\.?$", "the first cell")
    chemin = ["Right"] * (COLONNES - 1) + ["Down"] + ["Left"] * (COLONNES - 1)
    ordre = list(range(COLONNES)) + list(range(2 * COLONNES - 1, COLONNES - 1, -1))
    for touche, k in zip(chemin, ordre[1:]):
        lecteur.marque()
        subprocess.run(["xdotool", "key", "--clearmodifiers", touche], check=True)
        r, c = divmod(k, COLONNES)
        # A step says the row or the column it reached, as a number.
        dit = lecteur.entend(r", %d\.?$" % (r + 1 if touche == "Down" else c + 1), "cell (%d, %d)" % (r, c))
        lieu = (True, False, True) if touche == "Down" else (False, True, True)
        verifie(cellule_dite_avec(dit[-1], lieu)[2] == TEXTES[k], "Orca says cell (%d, %d) as %r" % (r, c, MOTS[k]))


def main():
    p = argparse.ArgumentParser()
    p.add_argument("exe")
    p.add_argument("--photos", default="")
    args = p.parse_args()
    avec_orca = importlib.util.find_spec("orca") is not None
    lecteur = Lecteur() if avec_orca else None
    vitrine = subprocess.Popen([args.exe])

    def corps():
        b = Bureau()
        fenetre = attend(lambda: next(b.fenetres({b.at.ROLE_FRAME}, "Vitrine des cellules"), None), "the grid's window")
        grille = attend(lambda: b.cherche(fenetre, b.plateau()), "the grid")
        par_atspi(b, grille)
        id_x = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Vitrine des cellules$"],
                              check=True, capture_output=True, text=True).stdout.split()[0]
        if lecteur:
            par_orca(lecteur, id_x)
        else:
            print("Orca is not installed: its part is left out")
    try:
        return execute(corps)
    finally:
        vitrine.kill()
        if lecteur:
            lecteur.arrete()


if __name__ == "__main__":
    sys.exit(main())
