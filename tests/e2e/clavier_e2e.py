#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the real game without a mouse, as a blind player would: every
move is a key sent with xdotool (no pointer event at all), everything is
read back through the accessibility bus, and the Orca screen reader runs
alongside, its speech checked at each step: the board taking the focus,
arrows, a flag, a region opened in one press, a loss and a win.

Run inside session.sh, which provides DISPLAY and the buses."""

import argparse
import importlib.util
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from bureau import GAGNE, PERDU, TITRE_BOITE, Echec, Jeu, attend, etat_du_nom, verifie

ICI = os.path.dirname(os.path.abspath(__file__))


class Lecteur:
    """Orca, silent, each utterance a line in a file."""

    def __init__(self, journal=None):
        self.dossier = tempfile.mkdtemp(prefix="vod-orca-")
        self.paroles = os.path.join(self.dossier, "paroles")
        pret = os.path.join(self.dossier, "pret")
        env = dict(os.environ)
        # Its own settings, in a home of its own.
        for nom, sous in (("HOME", ""), ("XDG_DATA_HOME", "data"), ("XDG_CONFIG_HOME", "config"),
                          ("XDG_CACHE_HOME", "cache")):
            env[nom] = os.path.join(self.dossier, sous)
            os.makedirs(env[nom], exist_ok=True)
        env["GSETTINGS_BACKEND"] = "memory"
        commande = ["/usr/bin/python3", os.path.join(ICI, "lecteur_ecran.py"), self.paroles, "--pret", pret]
        if journal:
            commande += ["--journal", journal]
        self.processus = subprocess.Popen(commande, env=env)
        attend(lambda: os.path.exists(pret) or self.processus.poll() is not None, "the screen reader")
        if self.processus.poll() is not None:
            raise Echec("the screen reader did not start")
        self.lu = 0

    def lignes(self):
        try:
            with open(self.paroles, encoding="utf-8") as f:
                return [l.rstrip("\n") for l in f]
        except FileNotFoundError:
            return []

    @staticmethod
    def texte(ligne):
        m = re.match(r"SPEECH OUTPUT: '(.*)'", ligne)
        return m.group(1) if m else ligne

    def marque(self):
        """What was said so far is not to be looked at again."""
        self.lu = len(self.lignes())

    def entend(self, motif, description, delai=5.0):
        """Waits until the screen reader says something matching motif,
        since the last mark; returns everything said up to it."""
        def cherche():
            dit = [self.texte(l) for l in self.lignes()[self.lu:]]
            for i, t in enumerate(dit):
                if re.search(motif, t):
                    self.lu += i + 1
                    return dit[:i + 1]
            return None
        try:
            dit = attend(cherche, description, delai)
        except Echec:
            raise Echec("the screen reader did not say %s (%r); it said %r" %
                        (description, motif, [self.texte(l) for l in self.lignes()[self.lu:]]))
        print("   heard:", " | ".join(dit))
        return dit

    def arrete(self):
        if self.processus.poll() is None:
            self.processus.terminate()
            try:
                self.processus.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.processus.kill()
        shutil.rmtree(self.dossier, ignore_errors=True)


class Clavier:
    """The player's hands: keys only."""

    def __init__(self, jeu, lecteur):
        self.jeu = jeu
        self.b = jeu.b
        self.lecteur = lecteur

    def touche(self, *touches):
        self.lecteur.marque()
        for t in touches:
            subprocess.run(["xdotool", "key", "--clearmodifiers", t], check=True)

    def tape(self, texte):
        subprocess.run(["xdotool", "type", "--clearmodifiers", texte], check=True)

    # -- what a screen reader finds ---------------------------------------
    def cellule_focalisee(self):
        """(row, column, name) of the board's cell that has the focus."""
        grille = self.jeu.grille()
        t = grille.queryTable()
        for r in range(t.nRows):
            for c in range(t.nColumns):
                cellule = t.getAccessibleAt(r, c)
                if cellule is not None and cellule.getState().contains(self.b.at.STATE_FOCUSED):
                    return r, c, cellule.name
        return None

    def va(self, touches, r, c, etat="couverte"):
        """Keys that move the keyboard position to (r, c): the focused cell
        as AT-SPI gives it, and as the screen reader says it."""
        self.touche(*touches)
        nom = "Ligne %d, colonne %d, %s" % (r + 1, c + 1, etat)
        lue = attend(lambda: (lambda f: f if f and f[:2] == (r, c) else None)(self.cellule_focalisee()),
                     "the focus on cell (%d, %d)" % (r, c))
        verifie(lue[2] == nom, "%s: the focused cell reads %r" % ("+".join(touches), lue[2]))
        self.lecteur.entend("^" + re.escape(nom) + r"\.?$", repr(nom))

    def focalise(self):
        """The focused object of the window, outside the board."""
        return self.b.cherche(self.jeu.fenetre, lambda o: o.getRoleName() != "list item" and
                              o.getState().contains(self.b.at.STATE_FOCUSED))

    def boite(self):
        boite = self.jeu.boite()
        texte = self.jeu.texte_boite(boite)
        return boite, texte

    def ferme_boite(self):
        """OK by the keyboard: Enter presses the box's default button."""
        self.touche("Return")
        attend(lambda: not self.jeu._boite_ouverte(), "the box to close")

    def menu(self, ouvre, item, nom):
        """A menu item by its access keys: Alt and the menu's letter, then,
        once the menu shows, the item's letter."""
        for essai in range(3):
            self.touche(ouvre)
            try:
                attend(lambda: self.jeu._item_visible(nom), "the menu item " + nom, 3)
                break
            except Echec:
                # A key lost while the window was taking the focus back.
                self.touche("Escape")
        else:
            raise Echec("Alt did not open the menu of " + nom)
        self.touche(item)

    def perso(self, lignes, colonnes, mines):
        """The custom level, typed into its dialog with Tab and the keys."""
        self.menu("alt+v", "p", "Perso")
        dialogue = self.jeu.dialogue_perso()
        self.lecteur.entend("Lignes", "the rows box, by its label")
        for nom, valeur in zip(("Lignes", "Colonnes", "Mines"), (lignes, colonnes, mines)):
            # Each box is named by the label beside it.
            boite = attend(lambda: self.b.cherche(dialogue, lambda o: o.getRoleName() == "text" and
                                                  o.name.strip() == nom and
                                                  o.getState().contains(self.b.at.STATE_FOCUSED)),
                           "the focus in the box named " + nom)
            etiquettes = [r.getTarget(i).name.strip() for r in boite.getRelationSet()
                          if r.getRelationType() == self.b.at.RELATION_LABELLED_BY
                          for i in range(r.getNTargets())]
            verifie(etiquettes == [nom], "Tab reaches the box labelled by %r" % nom)
            self.touche("ctrl+a", "BackSpace")
            self.tape(str(valeur))
            attend(lambda: boite.queryText().getText(0, -1) == str(valeur), "the typed value")
            self.touche("Tab")
        bouton = attend(lambda: self.b.cherche(dialogue, lambda o: o.getRoleName() == "push button" and
                                               o.getState().contains(self.b.at.STATE_FOCUSED)),
                        "the focus on Confirmer")
        verifie(bouton.name == "Confirmer", "Tab reaches Confirmer")
        self.lecteur.entend("Confirmer", "the button")
        self.touche("space")
        attend(lambda: self.jeu.dimensions() == (lignes, colonnes), "the %d by %d board" % (lignes, colonnes))
        self.attend_plateau()

    def attend_plateau(self):
        """A new game: every cell covered, the focus on the board."""
        attend(lambda: all(t == "" for ligne in self.jeu.textes() for t in ligne), "a covered board")
        attend(self.cellule_focalisee, "the focus on the board")


def textes_plats(jeu):
    return [t for ligne in jeu.textes() for t in ligne]


def debut(k):
    jeu = k.jeu
    focalisee = attend(k.cellule_focalisee, "the focus on the board at start")
    verifie(focalisee[:2] == (0, 0), "the board has the focus when the game starts, on its first cell")
    dit = k.lecteur.entend(r"Ligne 1, colonne 1, couverte", "the first cell at start")
    verifie(any("Plateau" in t for t in dit), "the screen reader names the board: %s" % " | ".join(dit))
    verifie(jeu.grille().name == "Plateau", "the board is a table named Plateau")
    verifie(jeu.etiquette_a(240).name == "Mines restantes" and jeu.nbmine() == "10",
            "the mine counter is named Mines restantes and reads 10")
    verifie(jeu.etiquette_a(3960).name == "Temps" and jeu.timerr() == "00",
            "the clock is named Temps and reads 00")
    bouton = jeu.b.cherche(jeu.fenetre, lambda o: o.getRoleName() == "push button")
    verifie(bouton.name == "Nouvelle partie", "the picture button is named Nouvelle partie")


def fleches(k):
    for touches, (r, c) in ((["Down"], (1, 0)), (["Right"], (1, 1)), (["End"], (1, 8)),
                            (["Right"], (1, 8)), (["ctrl+Home"], (0, 0)), (["Up"], (0, 0)),
                            (["Next"], (8, 0)), (["ctrl+End"], (8, 8)), (["Home"], (8, 0)),
                            (["Prior"], (0, 0)), (["Down"], (1, 0))):
        if touches in (["Right"], ["Up"]) and (r, c) in ((1, 8), (0, 0)):
            # Against an edge: the position stays, and nothing new is said.
            k.touche(*touches)
            time.sleep(0.3)
            verifie(k.cellule_focalisee()[:2] == (r, c), "%s against the edge stays on (%d, %d)" % (touches[0], r, c))
            continue
        k.va(touches, r, c)
    k.jeu.photo("clavier-01-position")


def drapeau(k):
    jeu = k.jeu
    k.va(["Right"], 1, 1)
    k.touche("f")
    attend(lambda: jeu.nbmine() == "9", "the counter to go down")
    verifie(k.cellule_focalisee()[2] == "Ligne 2, colonne 2, drapeau", "F flags the cell")
    k.lecteur.entend(r"^Ligne 2, colonne 2, drapeau\.?$", "the flag")
    verifie(attend(lambda: jeu.timerr() == "01", "the clock's first second", 3), "a key starts the clock")
    k.touche("F")
    attend(lambda: jeu.nbmine() == "10", "the counter to go up")
    verifie(k.cellule_focalisee()[2] == "Ligne 2, colonne 2, couverte", "F again takes the flag off")
    k.lecteur.entend(r"^Ligne 2, colonne 2, couverte\.?$", "the flag taken off")


def region(k):
    """One press that opens a region, on a row of 10 cells with two mines,
    a flag in column 6 keeping it from opening the whole row: neither the
    flag nor the region can win."""
    jeu = k.jeu
    k.perso(1, 10, 2)
    for essai in range(30):
        k.touche("ctrl+Home")
        k.touche(*(["Right"] * 5))
        attend(lambda: (k.cellule_focalisee() or (0, 0))[:2] == (0, 5), "the position on column 6")
        k.touche("f")
        attend(lambda: jeu.texte(0, 5) == "$", "the flag in column 6")
        k.touche("Home")
        attend(lambda: (k.cellule_focalisee() or (0, 5))[:2] == (0, 0), "the position on column 1")
        k.touche("space")
        ouvertes = attend(lambda: (lambda t: sum(x not in ("", "$") for x in t) or None)(textes_plats(jeu)) or
                          (-1 if jeu._boite_ouverte() else None), "the press to show")
        if ouvertes == -1 or jeu._boite_ouverte():
            k.ferme_boite()
            attend(lambda: jeu.grille().getState().contains(jeu.b.at.STATE_READ_ONLY), "the end of the game")
        elif ouvertes > 1:
            verifie(jeu.texte(0, 0) == "0", "the cell pressed opened a region of %d cells" % ouvertes)
            nom = "Ligne 1, colonne 1, aucune mine autour, %d cases découvertes" % ouvertes
            verifie(k.cellule_focalisee()[2] == nom, "the cell pressed reads %r" % nom)
            k.lecteur.entend("^" + re.escape(nom) + r"\.?$", "the region's summary")
            k.va(["Right"], 0, 1, etat=etat_du_nom(jeu.grille().queryTable().getAccessibleAt(0, 1).name)[2])
            verifie(jeu.grille().queryTable().getAccessibleAt(0, 0).name == "Ligne 1, colonne 1, aucune mine autour",
                    "the summary goes with the next move")
            return
        k.menu("alt+p", "n", "Nouvelle partie")
        k.attend_plateau()
    raise Echec("thirty boards without a region to open")


def perte_et_gain(k):
    """A row of 2 cells with one mine: the first press loses or wins."""
    jeu = k.jeu
    k.perso(1, 2, 1)
    vu = set()
    for essai in range(40):
        k.touche("ctrl+Home", "space")
        boite, texte = k.boite()
        verifie(boite.name == TITRE_BOITE, "a message box captioned %s" % TITRE_BOITE)
        k.lecteur.entend(re.escape(texte), "the message " + texte)
        if texte == PERDU:
            verifie(jeu.texte(0, 0) == "@", "the mine pressed shows as a mine")
        else:
            verifie(texte == GAGNE, "the box says %s or %s" % (PERDU, GAGNE))
        k.ferme_boite()
        if texte == PERDU:
            verifie(jeu.grille().queryTable().getAccessibleAt(0, 0).name == "Ligne 1, colonne 1, mine",
                    "after the loss the cell reads mine")
        else:
            verifie(jeu.grille().queryTable().getAccessibleAt(0, 1).name == "Ligne 1, colonne 2, mine non trouvée",
                    "after the win the other cell reads mine non trouvée")
        verifie(jeu.grille().getState().contains(jeu.b.at.STATE_READ_ONLY), "the board takes no more presses")
        # The finished board keeps the keys, to be read.
        k.va(["Right"], 0, 1, etat=etat_du_nom(jeu.grille().queryTable().getAccessibleAt(0, 1).name)[2])
        k.touche("Tab")
        focalise = attend(k.focalise, "the focus on the new-game button")
        verifie(focalise.name == "Nouvelle partie", "Tab goes from the board to the new-game button")
        k.lecteur.entend("Nouvelle partie", "the new-game button")
        vu.add(texte)
        # A new game from the button, by the keyboard: the board takes the
        # keys back.
        k.touche("space")
        k.attend_plateau()
        k.lecteur.entend(r"Ligne 1, colonne \d, couverte", "the board again")
        if vu == {PERDU, GAGNE}:
            return
    raise Echec("forty games without both a loss and a win: %s" % vu)


def scenario(k):
    debut(k)
    fleches(k)
    drapeau(k)
    region(k)
    perte_et_gain(k)


def main():
    if importlib.util.find_spec("orca") is None:
        print("SKIP: the Orca screen reader is not installed (scripts/paquets.sh lists it)")
        return 77
    p = argparse.ArgumentParser()
    p.add_argument("exe")
    p.add_argument("--photos", default="")
    p.add_argument("--journal", default="", help="keep Orca's whole debug log here")
    args = p.parse_args()
    lecteur = Lecteur(args.journal or None)
    jeu = None
    try:
        jeu = Jeu(args.exe, args.photos)

        def pas_de_souris(*_):
            raise Echec("this test plays without the mouse")
        jeu.b.clic = pas_de_souris
        subprocess.run(["xdotool", "windowfocus", "--sync", jeu.id_x], check=True)
        scenario(Clavier(jeu, lecteur))
    except Echec as e:
        if jeu:
            jeu.photo("clavier-echec")
        print("FAILED:", e)
        return 1
    finally:
        if jeu and jeu.processus.poll() is None:
            jeu.processus.kill()
        lecteur.arrete()
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
