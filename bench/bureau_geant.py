#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
"""The largest board on a real desktop, with the accessibility bus running
as on any desktop: a custom game of 32767 x 32767 cells and one mine typed
into the dialog, a few seconds' wait as a player aiming, one press that
opens the whole board, and what a player gets:
  - from the press until the win message shows, in each of several games
    (--parties, 5 by default), beside the time this machine takes, in the
    same minutes, to map fresh memory of the grid's size and write it once;
  - from OK on that message until the game answers again;
  - the longest the window went without answering meanwhile, measured by a
    second process that reads the clock through the accessibility bus over
    and over (each read is answered by the game's own event loop), and
    whether the clock ticked during the fill;
  - cells at the corners and at random, read afterwards as a screen reader
    reads them.

    tests/desktop/session.sh /usr/bin/python3 bench/bureau_geant.py build/app/vesk-ombrel-demineur

It needs about 8 GB of free memory: each new game is built while the last
is still held. Exits 1 when a figure misses its target (1 s from the press
to the message in every game, 1 s after OK, an answer every 0.5 s)."""

import argparse
import ctypes
import mmap
import os
import random
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "desktop"))

from bureau import GAGNE, TITRE, TITRE_BOITE, Bureau, Echec, Jeu, attend, etat_du_nom, texte_accessible  # noqa: E402

COTE = 32767


def sonde(fichier):
    """Reads the clock over and over and writes each answer's time and text."""
    b = Bureau()
    fenetre = attend(lambda: next(b.fenetres("frame", TITRE), None), "the game window")
    horloge = attend(lambda: b.cherche(fenetre, lambda o: o.getRoleName() == "label" and
                                       o.name.startswith("Temps")), "the clock")
    with open(fichier, "w", buffering=1) as f:
        while True:
            try:
                texte = texte_accessible(horloge)
            except Exception as e:  # a read that timed out is a gap too
                texte = "?" + type(e).__name__
            f.write("%.3f %s\n" % (time.monotonic(), texte))
            time.sleep(0.02)


def partie_geante(jeu):
    jeu.menu("Niveau", "Perso")
    dialogue = attend(lambda: next(jeu.b.fenetres("dialog", "Niveau Perso - " + TITRE), None) or
                      next(jeu.b.fenetres("frame", "Niveau Perso - " + TITRE), None), "the custom level dialog")
    boites = sorted(jeu.b.tous(dialogue, lambda o: o.getRoleName() == "text"), key=lambda o: jeu.b.etendue(o)[1])
    for boite, valeur in zip(boites, (str(COTE), str(COTE), "1")):
        jeu.b.clic_sur(boite)
        subprocess.run(["xdotool", "key", "ctrl+a", "BackSpace"], check=True)
        subprocess.run(["xdotool", "type", valeur], check=True)
        attend(lambda: texte_accessible(boite) == valeur, "the typed value")
    confirmer = jeu.b.cherche(dialogue, lambda o: o.getRoleName() == "push button" and o.name == "Confirmer")
    jeu.b.clic_sur(confirmer)
    attend(lambda: jeu.dimensions() == (COTE, COTE), "the 32767 by 32767 board", 60)


def memoire_fraiche(octets):
    """Seconds to map fresh memory and write every byte of it once: the
    floor under a fill that writes every cell of a fresh grid."""
    debut = time.monotonic()
    m = mmap.mmap(-1, octets, flags=mmap.MAP_PRIVATE | mmap.MAP_ANONYMOUS)
    # In huge pages where the kernel allows them, as the game's grid.
    m.madvise(mmap.MADV_HUGEPAGE)
    tampon = (ctypes.c_char * octets).from_buffer(m)
    ctypes.memset(tampon, 1, octets)
    duree = time.monotonic() - debut
    del tampon
    m.close()
    return duree


def presse_et_attends_le_message(jeu):
    """The press on (0, 0) and the seconds until the message shows."""
    t0 = time.monotonic()
    jeu.presse(0, 0)
    boite = attend(lambda: next(jeu.b.fenetres("alert", TITRE_BOITE), None) or
                   next(jeu.b.fenetres("dialog", TITRE_BOITE), None), "the win message", 600, 0.02)
    t1 = time.monotonic()
    texte = jeu.texte_boite(boite)
    if texte != GAGNE:
        raise Echec("the press did not win: " + texte)
    return boite, t0, t1


def nouvelle_partie_geante(jeu):
    """The same custom board again, from the menu."""
    jeu.menu("Partie", "Nouvelle partie")
    grille = jeu.grille()
    attend(lambda: not grille.getState().contains(jeu.b.at.STATE_READ_ONLY), "the new board", 120, 0.05)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("exe")
    p.add_argument("--parties", type=int, default=5, help="games played, each one press")
    p.add_argument("--visee", type=float, default=5.0, help="seconds a player aims before the press")
    p.add_argument("--sonde", help=argparse.SUPPRESS)
    args = p.parse_args()
    if args.sonde:
        sonde(args.sonde)
        return 0

    jeu = Jeu(args.exe, None)
    ratees = []
    try:
        partie_geante(jeu)
        time.sleep(args.visee)
        journal = "/tmp/vod-sonde-%d.txt" % os.getpid()
        sondeur = subprocess.Popen([sys.executable, os.path.abspath(__file__), args.exe, "--sonde", journal])
        attend(lambda: os.path.exists(journal) and os.path.getsize(journal) > 0, "the probe's first read", 30)

        # The press, then the win message: (0, 0) opens the whole board
        # unless the one mine lies next to it.
        boite, t0, t1 = presse_et_attends_le_message(jeu)

        # OK, then the first answer from a game that has marked its board.
        ok = jeu.b.cherche(boite, lambda o: o.getRoleName() == "push button")
        x, y, w, h = jeu.b.etendue(ok)
        t2 = time.monotonic()
        jeu.b.clic(x + w // 2, y + h // 2)
        grille = jeu.grille()
        attend(lambda: grille.getState().contains(jeu.b.at.STATE_READ_ONLY), "the board to be closed", 120, 0.01)
        t3 = time.monotonic()
        time.sleep(1)
        sondeur.terminate()
        sondeur.wait()

        lectures = []
        with open(journal) as f:
            for ligne in f:
                t, _, texte = ligne.strip().partition(" ")
                lectures.append((float(t), texte))
        os.unlink(journal)
        dans = [t for t, _ in lectures if t0 - 1 <= t <= t3 + 1]
        trou = max(b - a for a, b in zip(dans, dans[1:])) if len(dans) > 1 else float("inf")
        horloges = [texte for t, texte in lectures if t0 <= t <= t1]

        print("game 1: press -> win message: %.2f s; fresh memory of the grid's size written once: %.2f s"
              % (t1 - t0, memoire_fraiche(COTE * COTE)))
        print("OK -> game answers:   %.2f s" % (t3 - t2))
        print("longest wait for an answer from press to after OK: %.2f s (%d reads)" % (trou, len(dans)))
        print("clock read during the fill: %s" % " ".join(sorted(set(horloges), key=lambda s: (len(s), s))))
        if t1 - t0 > 1:
            ratees.append("game 1: press to message over 1 s")
        if t3 - t2 > 1:
            ratees.append("OK to answer over 1 s")
        if trou > 0.5:
            ratees.append("the window went %.2f s without answering" % trou)
        if len(set(horloges)) < 2 and t1 - t0 > 2:
            ratees.append("the clock did not tick during the fill")

        # A screen reader reads any cell afterwards.
        table = jeu.grille().queryTable()
        alea = random.Random(9)
        cellules = [(0, 0), (0, COTE - 1), (COTE - 1, 0), (COTE - 1, COTE - 1)]
        cellules += [(alea.randrange(COTE), alea.randrange(COTE)) for _ in range(20)]
        debut = time.monotonic()
        for r, c in cellules:
            nom = table.getAccessibleAt(r, c).name
            ligne, colonne, etat = etat_du_nom(nom)
            if (ligne, colonne) != (r, c) or etat == "couverte":
                ratees.append("cell (%d, %d) reads %r" % (r, c, nom))
        print("%d cells read in %.2f s, e.g. %r" % (len(cellules), time.monotonic() - debut,
                                                    table.getAccessibleAt(COTE - 1, COTE - 1).name))

        # More games of the same board, each aimed at for a while.
        for partie in range(2, args.parties + 1):
            nouvelle_partie_geante(jeu)
            time.sleep(args.visee)
            boite, t0, t1 = presse_et_attends_le_message(jeu)
            jeu.repond(boite, "OK")
            print("game %d: press -> win message: %.2f s; fresh memory of the grid's size written once: %.2f s"
                  % (partie, t1 - t0, memoire_fraiche(COTE * COTE)))
            if t1 - t0 > 1:
                ratees.append("game %d: press to message over 1 s" % partie)
    finally:
        jeu.processus.kill()
        jeu.processus.wait()
    for r in ratees:
        print("MISSED:", r)
    return 1 if ratees else 0


if __name__ == "__main__":
    sys.exit(main())
