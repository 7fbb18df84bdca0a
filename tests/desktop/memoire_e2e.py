#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real game on a machine short of memory, for real: started under an
address space limit (prlimit), which is then brought down to a known room
above what the game holds. Through the custom level dialog, as a player
would, it is asked for boards that do not fit in that room: it refuses them
or keeps the game in progress. Then for a board that fits but leaves its
fill little room: the fill runs over the whole board all the same. After
each, the game is alive and plays.

Then a second game, limited to room for one game of 32767 x 32767 but not
for two: with such a game in progress, "Nouvelle partie" and the level
"Perso" closed by its frame would build a second one beside it; both are
refused with the game's message, and the game in progress is played to its
end. A small level then starts, and the large board's memory goes back.

Run inside session.sh, which provides DISPLAY and the buses."""

import argparse
import math
import subprocess
import sys
import time
import unicodedata

from bureau import GAGNE, PERDU, Echec, Jeu, attend, joue, verifie
from cellules import DRAPEAU, MINE
from jeu_e2e import attend_texte

MIO = 1 << 20
# What the game may take above what it holds once started.
MARGE = 384 * MIO


def parle_de_memoire(texte):
    """Whether a message is about memory, accents or not."""
    nu = unicodedata.normalize("NFD", texte or "").encode("ascii", "ignore").decode().lower()
    return "memoire" in nu


def memoire_virtuelle(pid):
    with open("/proc/%d/status" % pid) as f:
        for ligne in f:
            if ligne.startswith("VmSize:"):
                return int(ligne.split()[1]) * 1024
    raise Echec("no VmSize for process %d" % pid)


def limite(pid, octets):
    subprocess.run(["prlimit", "--pid", str(pid), "--as=%d:" % octets], check=True)


def en_vie(jeu, quand):
    verifie(jeu.processus.poll() is None, "the game is still running " + quand)


def ferme_dialogue(jeu, dialogue):
    """Closes the custom level dialog by its frame, if it is still open."""
    titre = dialogue.name
    fenetres = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + titre + "$"],
                              capture_output=True, text=True).stdout.split()
    if not fenetres:
        return
    subprocess.run(["xdotool", "windowactivate", "--sync", fenetres[0]], check=False)
    # Alt+F4 to the window manager, which asks the dialog to close as its
    # frame's close button does.
    subprocess.run(["xdotool", "key", "alt+F4"], check=True)
    attend(lambda: not subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + titre + "$"],
                                      capture_output=True, text=True).stdout.strip(), "the dialog to close")


def demande(jeu, lignes, colonnes, mines):
    """Asks for a custom board through the dialog. Returns the text of the
    message the game answered with, or None when the dialog closed without
    one (the board was taken)."""
    dialogue, boites = jeu.ouvre_perso()
    jeu.remplit_perso(boites, (str(lignes), str(colonnes), str(mines)))
    jeu.confirme_perso(dialogue)
    ouverte = lambda: next(jeu.b.fenetres({jeu.b.at.ROLE_DIALOG, jeu.b.at.ROLE_FRAME}, dialogue.name), None)
    # Either a message, or the dialog gone and the new board on the grid.
    fin = time.monotonic() + 120
    while time.monotonic() < fin:
        if jeu.processus.poll() is not None:
            raise Echec("the game ended (status %d) after asking for %d x %d"
                        % (jeu.processus.returncode, lignes, colonnes))
        if jeu._boite_ouverte():
            boite = jeu.boite()
            texte = jeu.texte_boite(boite)
            jeu.photo("memoire-%dx%d" % (lignes, colonnes))
            jeu.repond(boite, "OK")
            # Refused in the dialog: the player gives up and closes it.
            if ouverte() is not None:
                ferme_dialogue(jeu, dialogue)
            return texte
        if ouverte() is None and jeu.dimensions() == (lignes, colonnes):
            return None
        time.sleep(0.1)
    raise Echec("no answer to a %d x %d board" % (lignes, colonnes))


def joue_un_peu(jeu):
    """An easy game: a flag on and off, then presses until one uncovers."""
    jeu.menu("Niveau", "Facile")
    attend(lambda: jeu.dimensions() == (9, 9), "the easy board")
    jeu.presse(8, 8, bouton=3)
    verifie(attend_texte(jeu, 8, 8) == DRAPEAU, "a flag goes on")
    jeu.presse(8, 8, bouton=3)
    attend_texte(jeu, 8, 8, pas_vide=False)
    jeu.presse(4, 4)
    texte = attend_texte(jeu, 4, 4)
    if texte == MINE:
        boite = jeu.boite()
        verifie(jeu.boite_montre(boite, PERDU), "a mine loses")
        jeu.repond(boite, "OK")
    else:
        verifie(texte in "012345678" and len(texte) == 1, "a left press uncovers a count: " + texte)


def scenario(jeu):
    pid = jeu.processus.pid
    # The dialog once, so that what it costs is in what the game holds.
    dialogue, boites = jeu.ouvre_perso()
    jeu.remplit_perso(boites, ("9", "9", "10"))
    jeu.confirme_perso(dialogue)
    attend(lambda: jeu.dimensions() == (9, 9) and next(jeu.b.fenetres({jeu.b.at.ROLE_DIALOG}, dialogue.name), None) is None,
           "the 9 by 9 custom board")
    tient = memoire_virtuelle(pid)
    limite(pid, tient + MARGE)
    print("the game holds %d MiB of address space; limited to %d MiB" % (tient // MIO, (tient + MARGE) // MIO))

    # Far too large, and just too large: the board fits, its grid does not.
    cote = int(math.sqrt(MARGE * 1.25 / 3))
    for lignes, colonnes in ((32767, 32767), (cote, cote)):
        reponse = demande(jeu, lignes, colonnes, 10)
        en_vie(jeu, "after asking for %d x %d" % (lignes, colonnes))
        verifie(parle_de_memoire(reponse),
                "%d x %d is refused or the game goes on: %s" % (lignes, colonnes, reponse))
        verifie(jeu.dimensions() == (9, 9), "the 9 by 9 board stays")
        jeu.presse(0, 0, bouton=3)
        verifie(attend_texte(jeu, 0, 0) == DRAPEAU, "the board still takes presses")
        jeu.presse(0, 0, bouton=3)
        attend_texte(jeu, 0, 0, pas_vide=False)

    # Fits as the game counts it, four bytes a cell, with 48 MiB to spare:
    # the fill runs over the whole of it.
    cote = int(math.sqrt((MARGE - 48 * MIO) / 4))
    reponse = demande(jeu, cote, cote, 1)
    en_vie(jeu, "after asking for %d x %d" % (cote, cote))
    if reponse is not None:
        verifie(parle_de_memoire(reponse), "%d x %d is refused for memory: %s" % (cote, cote, reponse))
    else:
        jeu.presse(0, 0)
        debut = time.monotonic()
        boite = jeu.boite(delai=300)
        en_vie(jeu, "after the fill")
        texte = jeu.texte_boite(boite)
        print("the fill over %d x %d took %.1f s" % (cote, cote, time.monotonic() - debut))
        jeu.photo("memoire-remplissage")
        verifie(texte.startswith((GAGNE, PERDU)) or parle_de_memoire(texte), "the press ends with a message: " + texte)
        jeu.repond(boite, "OK")
    en_vie(jeu, "after the large board")

    joue_un_peu(jeu)
    jeu.menu("Partie", "Quitter")
    jeu.repond(jeu.boite(), "Yes")
    code = jeu.processus.wait(timeout=10)
    verifie(code == 0, "Yes ends the program with status 0")


# What a game of 32767 x 32767 cells may need, as the game counts it: two
# bytes a cell for the board, one for the grid, one for the fill.
COTE_MAX = 32767
UN_GEANT = COTE_MAX * COTE_MAX * 4


def refusee(jeu, commande):
    """A command whose new game does not fit: the game's message, and the
    game in progress as it was."""
    commande()
    boite = jeu.boite(delai=60)
    texte = jeu.texte_boite(boite)
    jeu.repond(boite, "OK")
    en_vie(jeu, "after the refusal")
    verifie(parle_de_memoire(texte) and "continue" in texte, "refused, the game goes on: " + texte)
    verifie(jeu.dimensions() == (COTE_MAX, COTE_MAX), "the large board is still in play")


def geant_sous_limite(jeu):
    pid = jeu.processus.pid
    tient = memoire_virtuelle(pid)
    # Room for one large game and its fill, not for two.
    limite(pid, tient + UN_GEANT * 5 // 4)
    print("the game holds %d MiB; limited to %d MiB" % (tient // MIO, (tient + UN_GEANT * 5 // 4) // MIO))
    verifie(demande(jeu, COTE_MAX, COTE_MAX, 1) is None, "a game of 32767 x 32767 fits once")
    print("with it the game holds %d MiB" % (memoire_virtuelle(pid) // MIO))

    refusee(jeu, lambda: jeu.menu("Partie", "Nouvelle partie"))

    def perso_ferme():
        jeu.menu("Niveau", "Perso")
        ferme_dialogue(jeu, jeu.dialogue_perso())
    refusee(jeu, perso_ferme)
    verifie(jeu.b.coche(jeu.item("Perso")), "the mark stays on Perso")

    # Played to its end: one mine, one press.
    jeu.presse(0, 0)
    boite = jeu.boite(delai=300)
    texte = jeu.texte_boite(boite)
    verifie(texte.startswith((GAGNE, PERDU)), "the game in progress ends: " + texte)
    jeu.repond(boite, "OK")
    jeu.photo("memoire-geant-fini")

    jeu.menu("Niveau", "Facile")
    attend(lambda: jeu.dimensions() == (9, 9), "the easy board", 60)
    attend(lambda: memoire_virtuelle(pid) < tient + UN_GEANT // 4, "the large board's memory to go back", 30)
    joue_un_peu(jeu)
    en_vie(jeu, "at the end")


def main():
    p = argparse.ArgumentParser()
    p.add_argument("exe")
    p.add_argument("--photos", default="")
    args = p.parse_args()
    # Started under a limit that is generous for the start, then tightened.
    jeu = Jeu(args.exe, args.photos, lanceur=("prlimit", "--as=%d:" % (4096 * MIO), "--"))
    statut = joue(jeu, scenario, "echec-memoire")
    if statut != 0:
        return statut
    jeu = Jeu(args.exe, args.photos, lanceur=("prlimit", "--as=%d:" % (16384 * MIO), "--"))
    return joue(jeu, geant_sous_limite, "echec-memoire-geant")


if __name__ == "__main__":
    sys.exit(main())
