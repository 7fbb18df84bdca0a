#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
"""Takes the software centre's screenshot from the real game: a Facile game
under way, with a fill opened, a flag standing and the clock running, in its
window manager's frame. Run inside the private desktop:

    tests/desktop/session.sh packaging/capture.py build/app/vesk-ombrel-demineur packaging/capture.png
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "desktop"))
from jeu_e2e import Echec, Jeu, attend, nouvelle_partie  # noqa: E402

CENTRE = (4, 4)


def ouvre_une_zone(jeu):
    """Presses the centre of fresh boards until one opens a fill without a
    mine: a loss is answered and a new game started."""
    for _ in range(50):
        jeu.presse(*CENTRE)
        texte = attend(lambda: jeu.texte(*CENTRE) or None, "the centre cell to change")
        if texte == "@":
            jeu.repond(jeu.boite(), "OK")
            nouvelle_partie(jeu)
            continue
        if texte == "0":
            return
        nouvelle_partie(jeu)
    raise Echec("no board opened a fill at its centre in 50 games")


def plante_un_drapeau(jeu):
    """Flags the first covered cell whose uncovered neighbour shows a count:
    where a player would look for a mine."""
    textes = jeu.textes()
    for r, ligne in enumerate(textes):
        for c, texte in enumerate(ligne):
            voisins = [textes[i][j] for i in range(max(r - 1, 0), min(r + 2, len(textes)))
                       for j in range(max(c - 1, 0), min(c + 2, len(ligne)))]
            if texte == "" and any(v not in ("", "0", "$") for v in voisins):
                jeu.presse(r, c, bouton=3)
                attend(lambda: jeu.texte(r, c) == "$", "the flag")
                return


def main():
    exe, sortie = sys.argv[1], sys.argv[2]
    jeu = Jeu(exe, "")
    try:
        ouvre_une_zone(jeu)
        plante_un_drapeau(jeu)
        attend(lambda: jeu.timerr() >= "03", "the clock to show a few seconds", 6)
        subprocess.run(["import", "-frame", "-window", jeu.id_x, sortie], check=True)
    finally:
        jeu.processus.kill()
    print("capture:", sortie)
    return 0


if __name__ == "__main__":
    sys.exit(main())
