#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the real game in a real X server as a person would: clicks with
xdotool at pixel positions worked out from the window's twips layout, and
reads the window back through the accessibility bus.

Run inside session.sh, which provides DISPLAY and the buses."""

import argparse
import subprocess
import sys

from bureau import GAGNE, PERDU, QUITTER, TITRE_BOITE, TWIPS, Echec, Jeu, attend, joue, verifie
from cellules import DRAPEAU, DRAPEAU_FAUX, MINE, MINE_CACHEE


def attend_texte(jeu, r, c, pas_vide=True, delai=10.0):
    """Waits until the cell shows some text (or, with pas_vide False, none)."""
    def lu():
        texte = jeu.texte(r, c)
        return (texte,) if (texte != "") == pas_vide else None
    return attend(lu, "cell (%d, %d) to change" % (r, c), delai)[0]


def nouvelle_partie(jeu):
    bouton = jeu.b.cherche(jeu.fenetre, jeu.b.de_role(jeu.b.at.ROLE_PUSH_BUTTON))
    jeu.b.clic_sur(bouton)
    attend(lambda: all(t == "" for ligne in jeu.textes() for t in ligne), "a covered board")


def premiere_fenetre(jeu):
    largeur, hauteur = jeu.taille_exterieure()
    verifie(abs(largeur - 5900 / TWIPS) <= 1 and abs(hauteur - 5500 / TWIPS) <= 1,
            "outer size %dx%d px is 5900x5500 twips" % (largeur, hauteur))
    verifie(jeu.nbmine() == "10", "the mine counter shows 10")
    verifie(jeu.timerr() == "00", "the clock shows 00")
    verifie(jeu.b.coche(jeu.item("Facile")), "Facile carries the check mark")
    verifie(not any(jeu.b.coche(jeu.item(n)) for n in ("Intermediaire", "Difficile", "Perso")),
            "no other level is checked")
    verifie(jeu.dimensions() == (9, 9), "the grid is 9 by 9")
    jeu.photo("01-premiere-fenetre")


def drapeau_et_horloge(jeu):
    jeu.presse(0, 0, bouton=3)
    verifie(attend_texte(jeu, 0, 0) == DRAPEAU, "a right press flags the cell")
    verifie(attend(lambda: jeu.nbmine() == "9", "the counter to move"), "the counter goes from 10 to 9")
    verifie(attend(lambda: jeu.timerr() == "01", "the clock's first second", 3), "the clock shows 01")
    verifie(attend(lambda: jeu.timerr() == "02", "the clock's second second", 3), "then 02")
    jeu.presse(0, 0, bouton=3)
    attend_texte(jeu, 0, 0, pas_vide=False)
    verifie(jeu.nbmine() == "10", "a second right press takes the flag off")


def perte(jeu, boite, photo):
    verifie(jeu.boite_montre(boite, PERDU), "a mine shows " + PERDU)
    verifie(boite.name == TITRE_BOITE, "the box is captioned " + TITRE_BOITE)
    jeu.photo(photo)
    jeu.repond(boite, "OK")


def decouvre_une_case(jeu):
    """Left presses until one uncovers a count; a mine on the way is a loss
    and a new game."""
    for _ in range(20):
        for r in range(9):
            for c in range(9):
                if jeu.texte(r, c) != "":
                    continue
                jeu.presse(r, c)
                texte = attend_texte(jeu, r, c)
                if texte == MINE:
                    perte(jeu, jeu.boite(), "02-perdu-au-premier-coup")
                    nouvelle_partie(jeu)
                    break
                verifie(texte in "012345678" and len(texte) == 1, "a left press uncovers a count: " + texte)
                return r, c
            else:
                continue
            break
    raise Echec("no count could be uncovered")


def joue_jusqu_a_perdre(jeu, r0, c0):
    # A flag on an uncovered count is a wrong flag: the end shows it "X".
    jeu.presse(r0, c0, bouton=3)
    attend(lambda: jeu.texte(r0, c0) == DRAPEAU, "the wrong flag")
    for r in range(9):
        for c in range(9):
            if jeu.texte(r, c) != "":
                continue
            jeu.presse(r, c)
            if attend_texte(jeu, r, c) == MINE:
                perte(jeu, jeu.boite(), "03-perdu")
                textes = attend(lambda: jeu.textes() if jeu.texte(r0, c0) == DRAPEAU_FAUX else None, "the end marks")
                verifie(sum(t == MINE_CACHEE for ligne in textes for t in ligne) == 9,
                        "the nine other mines show #")
                verifie(textes[r0][c0] == DRAPEAU_FAUX, "the wrong flag shows X")
                # At the end every mine shows: "#", "@", or "$" for a flag on one.
                faux = [(r, c) for r in range(9) for c in range(9) if textes[r][c].isdigit() and
                        int(textes[r][c]) != sum(textes[i][j] in (MINE_CACHEE, MINE, DRAPEAU)
                                                 for i in range(max(r - 1, 0), min(r + 2, 9))
                                                 for j in range(max(c - 1, 0), min(c + 2, 9)))]
                verifie(not faux, "every count shown matches the mines around it %s" % faux)
                grille = jeu.grille()
                verifie(grille.getState().contains(jeu.b.at.STATE_READ_ONLY), "the grid takes no more presses")
                jeu.photo("04-fin-de-partie")
                return
    raise Echec("no mine was found")


def gagne_sur_un_plateau_perso(jeu):
    dialogue, boites = jeu.ouvre_perso()
    verifie([o.queryText().getText(0, -1) for o in boites] == ["9", "9", "10"], "the dialog opens with 9, 9, 10")
    jeu.remplit_perso(boites, ("1", "2", "1"))
    jeu.photo("05-dialogue")
    jeu.confirme_perso(dialogue)
    attend(lambda: jeu.dimensions() == (1, 2), "the 1 by 2 board")
    verifie(jeu.b.coche(jeu.item("Perso")) and not jeu.b.coche(jeu.item("Facile")), "Perso carries the check mark")
    for _ in range(30):
        jeu.presse(0, 0)
        boite = jeu.boite()
        if jeu.boite_montre(boite, GAGNE):
            verifie(True, "uncovering the only safe cell shows " + GAGNE)
            jeu.photo("06-gagne")
            jeu.repond(boite, "OK")
            return
        jeu.repond(boite, "OK")
        nouvelle_partie(jeu)
    raise Echec("thirty games without a win on a 1 by 2 board")


def defile_un_plateau_fini(jeu):
    """A board larger than the screen, lost at the first press: it takes no
    more presses, but the wheel still scrolls it. Every cell holds a mine,
    so that the first press ends the game wherever the mines are (with a
    single mine, one next to an edge walls in the cell between them, which
    the fill does not reach, and the game goes on)."""
    dialogue, boites = jeu.ouvre_perso()
    jeu.remplit_perso(boites, ("120", "120", "14400"))
    jeu.confirme_perso(dialogue)
    attend(lambda: jeu.dimensions() == (120, 120), "the 120 by 120 board")
    jeu.presse(0, 0)
    boite = jeu.boite()
    verifie(jeu.boite_montre(boite, PERDU), "the first press on a board full of mines loses")
    jeu.repond(boite, "OK")
    grille = jeu.grille()
    attend(lambda: grille.getState().contains(jeu.b.at.STATE_READ_ONLY), "the end of the game")
    loin = grille.queryTable().getAccessibleAt(119, 0)
    verifie(not loin.getState().contains(jeu.b.at.STATE_SHOWING), "the last row is out of view")
    x, y, w, h = jeu.b.etendue(grille)
    jeu.b.clic(x + w // 2, y + h // 2, 3)
    jeu.b.clic(x + w // 2, y + h // 2, 1)
    subprocess.run(["xdotool", "click", "--repeat", "40", "--delay", "20", "5"], check=True)
    attend(lambda: loin.getState().contains(jeu.b.at.STATE_SHOWING), "the wheel to bring the last row into view")
    verifie(True, "the wheel scrolls a finished board")
    # The game took the wheel after the two presses, sent before it.
    verifie(jeu.nbmine() == "14400", "a finished board takes no press of either button")
    jeu.photo("07-plateau-fini-defile")


def quitte(jeu):
    jeu.menu("Partie", "Quitter")
    boite = jeu.boite()
    verifie(jeu.boite_montre(boite, QUITTER), "Quitter asks " + QUITTER)
    jeu.photo("08-quitter")
    jeu.repond(boite, "No")
    # A game that answers its menu again after No is still running.
    jeu.menu("Partie", "Quitter")
    boite = jeu.boite()
    verifie(jeu.processus.poll() is None, "No keeps the game running")
    jeu.repond(boite, "Yes")
    code = jeu.processus.wait(timeout=10)
    verifie(code == 0, "Yes ends the program with status 0")


def scenario(jeu):
    premiere_fenetre(jeu)
    drapeau_et_horloge(jeu)
    r, c = decouvre_une_case(jeu)
    joue_jusqu_a_perdre(jeu, r, c)
    gagne_sur_un_plateau_perso(jeu)
    defile_un_plateau_fini(jeu)
    quitte(jeu)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("exe")
    p.add_argument("--photos", default="")
    args = p.parse_args()
    return joue(Jeu(args.exe, args.photos), scenario, "echec")


if __name__ == "__main__":
    sys.exit(main())
