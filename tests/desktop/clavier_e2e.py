#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the real game without a mouse, as a blind player would: every
move is a key sent with xdotool (no pointer event at all), and the Orca
screen reader runs alongside at the settings a player gets, its speech
checked at each step: one cell heard per move, also up and down on a board
of sixteen columns, each move with the part of the place it changed; the
counters by their key and by Tab; a flag with the mines left; every press
heard, the refused ones with why; a region with its rows and columns; a
loss whose mines are then read with the arrows; a win; the end of a game
said once; where each new game starts; Alt+P heard at once after a
message box closes, fifty times; Escape out of a menu back to the board;
never a word of Orca's before the game's answers ("notification"); and the
custom level's boxes, each heard whole as Tab reaches it. What the game
shows is read back through the accessibility bus alongside.

Run inside session.sh, which provides DISPLAY and the buses."""

import itertools
import re
import subprocess
import sys
import time

import bureau
from bureau import GAGNE, PERDU, TITRE_BOITE, Echec, attend, verifie
from cellules import COUVERTE, DRAPEAU, MINE, MINE_CACHEE, SENS
from lecteur import PLATEAU_NEUF, cellule_dite, cellule_dite_avec, cellule_re, plateau_neuf, principal, \
    taille_dite_une_fois
from lecteur_ecran import COUPURE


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
        """(row, column) of the board's cell that has the focus."""
        grille = self.jeu.grille()
        t = grille.queryTable()
        for r in range(t.nRows):
            for c in range(t.nColumns):
                cellule = t.getAccessibleAt(r, c)
                if cellule is not None and cellule.getState().contains(self.b.at.STATE_FOCUSED):
                    return r, c
        return None

    def va(self, touches, r, c):
        """Keys that take the keyboard position to (r, c)."""
        self.touche(*touches)
        attend(lambda: self.cellule_focalisee() == (r, c), "the focus on cell (%d, %d)" % (r, c))
        self.lecteur.jusqu_au_silence()

    def une_cellule(self, touches, r, c, texte=None, reste="", lieu=(True, True)):
        """Keys after which the screen reader says one cell, (r, c), and no
        other: its text as the words say it (when given), what else the
        press changed or why it changed nothing, and the parts of its place
        that lieu asks for, (row, column), and no other. Returns what the
        cell shows, as heard."""
        self.touche(*touches)
        nom = "+".join(touches)
        place = (r if lieu[0] else None, c if lieu[1] else None)
        attend(lambda: self.cellule_focalisee() == (r, c), "the focus on cell (%d, %d)" % (r, c))
        try:
            attend(lambda: any((cellule_dite_avec(d, lieu) or ())[:2] == place for d in self.lecteur.dites()),
                   "cell (%d, %d) to be said" % (r, c), 5)
        except Echec:
            raise Echec("%s: the screen reader did not say cell (%d, %d) with %s; it said %r" %
                        (nom, r, c, " and ".join(n for n, d in zip(("its row", "its column"), lieu) if d) or
                         "no place", self.lecteur.dites()))
        avec_coupures = self.lecteur.jusqu_au_silence(coupures=True)
        dit = [d for d in avec_coupures if d != COUPURE]
        cellules = [i for i, d in enumerate(dit) if cellule_dite_avec(d, lieu)]
        verifie(len(cellules) == 1, "%s: one cell heard, of %d utterances: %s" % (nom, len(dit), dit))
        ligne, colonne, vu, autre = cellule_dite_avec(dit[cellules[0]], lieu)
        # Orca cuts off its speech at each key and each new focus, before
        # what they bring: a cut after the cell would have taken the cell or
        # what came with it away from the player.
        apres = avec_coupures[avec_coupures.index(dit[cellules[0]]):]
        verifie(COUPURE not in apres, "%s: nothing cuts off the cell once said: %s" % (nom, apres))
        if texte is not None:
            verifie(vu == texte, "cell (%d, %d) heard as %r, as shown: %r" % (r, c, vu, texte))
        verifie(vu == self.jeu.texte(r, c), "what was heard is what the cell shows")
        verifie(re.fullmatch(reste, autre) is not None, "and with it %r" % autre)
        return vu

    def focalise(self):
        """The focused object of the window, outside the board."""
        plateau = self.b.plateau()
        return self.b.cherche(self.jeu.fenetre, lambda o: o.getRole() != self.b.at.ROLE_LIST_ITEM and
                              not plateau(o) and o.getState().contains(self.b.at.STATE_FOCUSED))

    def ferme_boite(self):
        """OK by the keyboard: Enter presses the box's default button."""
        self.touche("Return")
        attend(lambda: not self.jeu._boite_ouverte(), "the box to close")

    def alt(self, lettre):
        self.lecteur.marque()
        bureau.alt(lettre)

    def menu(self, ouvre, item, nom):
        """A menu item by its access keys: Alt and the menu's letter, then,
        once the menu shows, the item's letter."""
        self.alt(ouvre.split("+")[1])
        attend(lambda: self.jeu._item_visible(nom), "the menu item " + nom + " to show after " + ouvre, 3)
        self.touche(item)

    def nouvelle_partie(self, lignes, colonnes, entree):
        """A new game just asked for by entree(): the board takes the keys
        on its top-left cell, and the screen reader says the board and that
        cell."""
        entree()
        attend(lambda: self.jeu.dimensions() == (lignes, colonnes), "the %d by %d board" % (lignes, colonnes))
        attend(lambda: all(t == "" for ligne in self.jeu.textes() for t in ligne), "a covered board")
        attend(lambda: self.cellule_focalisee() == (0, 0), "the keys on the top-left cell")
        dit = self.lecteur.entend(PLATEAU_NEUF.pattern, "the top-left cell of the new board, with the board's size")
        verifie(plateau_neuf(dit[-1])[:2] == (lignes, colonnes), "the new board heard as %r" % dit[-1])
        verifie(taille_dite_une_fois(dit), "the new board's size said once: %s" % " | ".join(dit))

    def boite_entendue(self, nom, valeur):
        """Tab has just reached the box named nom: the screen reader says its
        name, then all it holds, selected as Tab selects it ("10", not the
        "1" Orca 43 said from Qt's own answers)."""
        self.lecteur.entend(r"^\s*%s text\.?$" % nom, "the box " + nom)
        dit = self.lecteur.entend(r".", "what the box %s holds" % nom)[-1]
        verifie(re.fullmatch(re.escape(valeur) + r"(?: selected)?\.?", dit) is not None,
                "the box %s heard whole: %r, holding %r" % (nom, dit, valeur))

    def perso(self, lignes, colonnes, mines):
        """The custom level, typed into its dialog with Tab and the keys; each
        box reached by Tab heard with the value the dialog opens on, and the
        last one, reached again, with the value typed."""
        def entree():
            self.menu("alt+v", "p", "Perso")
            dialogue = self.jeu.dialogue_perso()
            self.lecteur.entend("Lignes", "the rows box, by its label")
            boites = zip(("Lignes", "Colonnes", "Mines"), ("9", "9", "10"), (lignes, colonnes, mines))
            for i, (nom, defaut, valeur) in enumerate(boites):
                # Each box is named by the label beside it.
                boite = attend(lambda: self.b.cherche(dialogue, lambda o: o.getRole() == self.b.at.ROLE_TEXT and
                                                      o.name.strip() == nom and
                                                      o.getState().contains(self.b.at.STATE_FOCUSED)),
                               "the focus in the box named " + nom)
                if i > 0:
                    self.boite_entendue(nom, defaut)
                self.touche("ctrl+a", "BackSpace")
                self.tape(str(valeur))
                attend(lambda: boite.queryText().getText(0, -1) == str(valeur), "the typed value")
                self.touche("Tab")
            bouton = attend(lambda: self.b.cherche(dialogue, lambda o: o.getRole() == self.b.at.ROLE_PUSH_BUTTON and
                                                   o.getState().contains(self.b.at.STATE_FOCUSED)),
                            "the focus on Confirmer")
            verifie(bouton.name == "Confirmer", "Tab reaches Confirmer")
            self.lecteur.entend("Confirmer", "the button")
            self.touche("shift+Tab")
            self.boite_entendue("Mines", str(mines))
            self.touche("Tab")
            self.lecteur.entend("Confirmer", "the button again")
            self.touche("space")
        self.nouvelle_partie(lignes, colonnes, entree)


def debut(k):
    jeu = k.jeu
    verifie(k.cellule_focalisee() == (0, 0), "the board has the focus when the game starts, on its first cell")
    # At start the screen reader arrives after the game: the first cell
    # with the board's size and mines, the size said once.
    dit = k.lecteur.entend(PLATEAU_NEUF.pattern, "the first cell at start, with the board")
    verifie(plateau_neuf(dit[-1]) == (9, 9, 10), "the game starts on Facile: %r" % dit[-1])
    verifie(taille_dite_une_fois(dit), "the screen reader says the board's size once: %s" % " | ".join(dit))
    verifie(jeu.grille().name == "Plateau", "the board is named Plateau")
    verifie(jeu.etiquette_a(240).name == "Mines restantes : 10", "the mine counter is named Mines restantes : 10")
    verifie(jeu.etiquette_a(3960).name == "Temps : 00", "the clock is named Temps : 00")
    bouton = jeu.b.cherche(jeu.fenetre, jeu.b.de_role(jeu.b.at.ROLE_PUSH_BUTTON))
    verifie(bouton.name == "Nouvelle partie", "the picture button is named Nouvelle partie")


def compteurs(k):
    """Tab stops at each counter, which says its number; C says both from
    the board, the keyboard position staying where it is."""
    for nom in ("Mines restantes : 10", "Temps : 00", "Nouvelle partie"):
        k.touche("Tab")
        k.lecteur.entend("^" + re.escape(nom), nom)
    # Back where it was: nothing new of its place.
    k.une_cellule(["Tab"], 0, 0, "", lieu=(False, False))
    k.touche("c")
    k.lecteur.entend(r"\b10 mines restantes, 0 seconde\.?$", "the counters")
    verifie(not [d for d in k.lecteur.jusqu_au_silence() if cellule_dite(d)], "C says no cell")
    verifie(k.cellule_focalisee() == (0, 0), "C leaves the keyboard position where it was")


# The parts of the place a move says: the row along a column, the column
# along a row, both when both change; a step to the next cell says the
# number it reached alone.
LIGNE, COLONNE, LES_DEUX = (True, False), (False, True), (True, True)
PAS_LIGNE, PAS_COLONNE = (True, False, True), (False, True, True)


def fleches(k):
    """One cell heard per move, whichever key moves, with what it changed
    of the place."""
    for touches, (r, c), lieu in ((["Down"], (1, 0), PAS_LIGNE), (["Right"], (1, 1), PAS_COLONNE),
                                  (["End"], (1, 8), COLONNE), (["ctrl+Home"], (0, 0), LES_DEUX),
                                  (["Next"], (8, 0), LIGNE), (["ctrl+End"], (8, 8), COLONNE),
                                  (["Up"], (7, 8), PAS_LIGNE), (["Home"], (7, 0), COLONNE),
                                  (["Prior"], (0, 0), LIGNE), (["Down"], (1, 0), PAS_LIGNE)):
        k.une_cellule(touches, r, c, "", lieu=lieu)
    # Against an edge: the position stays, and the edge is said in a word.
    k.touche("Left")
    dit = k.lecteur.jusqu_au_silence()
    verifie(len(dit) == 1 and re.fullmatch(r"bord\.?", dit[0]),
            "Left against the edge says so in a word: %r" % dit)
    verifie(k.cellule_focalisee() == (1, 0), "and stays on (1, 0)")
    k.jeu.photo("clavier-01-position")


def drapeau(k):
    """A flag says the cell and the mines left; a press on it is refused,
    and heard as the cell again."""
    jeu = k.jeu
    k.une_cellule(["Right"], 1, 1, "", lieu=PAS_COLONNE)
    # A press: the player is where it was, and hears no place.
    k.une_cellule(["f"], 1, 1, DRAPEAU, r"9 mines restantes", lieu=(False, False))
    verifie(jeu.nbmine() == "9", "the counter went down")
    verifie(attend(lambda: jeu.timerr() != "00", "the clock's first second", 3), "a key starts the clock")
    k.touche("c")
    k.lecteur.entend(r"\b9 mines restantes, [1-9]\d* secondes?\.?$", "the counters after the flag")
    k.une_cellule(["space"], 1, 1, DRAPEAU, r"à retirer d'abord", lieu=(False, False))
    k.une_cellule(["Return"], 1, 1, DRAPEAU, r"à retirer d'abord", lieu=(False, False))
    k.une_cellule(["F"], 1, 1, "", r"10 mines restantes", lieu=(False, False))
    verifie(jeu.nbmine() == "10", "the counter went up")


def horloge(k):
    """The clock running, Tab to it: it is said once, with its seconds, and
    not again at each tick while the player stays there, as a screen reader
    says the focused object again whenever its name changes."""
    for nom in (r"Mines restantes : 10\b", r"Temps : \d+"):
        k.touche("Tab")
        k.lecteur.entend("^" + nom, nom)
    avant = int(k.jeu.timerr())
    attend(lambda: int(k.jeu.timerr()) >= avant + 2, "two ticks of the clock", 5)
    verifie(True, "the clock went on")
    redit = [t for t in k.lecteur.dites() if t.startswith("Temps")]
    verifie(not redit, "the clock is not read again at each tick while it has the focus (%r)" % redit)
    k.touche("Tab")
    k.lecteur.entend("^Nouvelle partie", "the new-game button")
    k.touche("Tab")
    k.lecteur.entend(r"^" + cellule_re(1, 1, "couverte", ligne=False, colonne=False) + "$",
                     "the board again, where the keys were, without the place it has not left")


def seize_colonnes(k):
    """Up and down on a board of sixteen columns: one cell each."""
    k.nouvelle_partie(16, 16, lambda: k.menu("alt+v", "i", "Intermediaire"))
    for touches, (r, c), lieu in ((["Down"], (1, 0), PAS_LIGNE), (["Right"], (1, 1), PAS_COLONNE),
                                  (["Down"], (2, 1), PAS_LIGNE), (["Next"], (15, 1), LIGNE),
                                  (["Up"], (14, 1), PAS_LIGNE), (["Prior"], (0, 1), LIGNE),
                                  (["ctrl+End"], (15, 15), LES_DEUX), (["Up"], (14, 15), PAS_LIGNE)):
        k.une_cellule(touches, r, c, "", lieu=lieu)
    k.jeu.photo("clavier-02-seize-colonnes")


def region(k):
    """One press that opens a region, heard as the cell pressed and the
    region's size; then presses on an open cell, refused, and the keys that
    read the board. On a row of 10
    cells with two mines, a flag in column 6 keeping the press from opening
    the whole row: neither the flag nor the region can win."""
    jeu = k.jeu
    k.perso(1, 10, 2)
    for essai in range(30):
        k.va(["ctrl+Home"] + ["Right"] * 5, 0, 5)
        k.une_cellule(["f"], 0, 5, DRAPEAU, r"1 mine restante", lieu=(False, False))
        k.une_cellule(["Home"], 0, 0, "", lieu=COLONNE)
        k.touche("space")
        dit = k.lecteur.entend(r"^[0-8](?:, .+)?\.?$|" + re.escape(PERDU), "the press")
        suite = k.lecteur.jusqu_au_silence()
        if PERDU in dit[-1] or any(PERDU in t for t in suite):
            k.ferme_boite()
        else:
            cellule = cellule_dite_avec(dit[-1], (False, False))
            verifie(cellule is not None, "the cell pressed is heard without its place: %r" % dit[-1])
            if cellule[2] == "0":
                m = re.fullmatch(r"(\d+) découvertes, ligne 1, colonnes 1 à (\d+)", cellule[3])
                verifie(m is not None, "a region is heard with its row and columns: %r" % cellule[3])
                n, fin = int(m.group(1)), int(m.group(2))
                ouvertes = [c for c, t in enumerate(jeu.textes()[0]) if t not in (COUVERTE, DRAPEAU)]
                verifie(n > 1 and len(ouvertes) == n and max(ouvertes) == fin - 1,
                        "the cell pressed is heard with the %d cells the press opened, up to column %d" % (n, fin))
                jeu.photo("clavier-03-region")
                # Presses that change nothing are heard, with why.
                k.une_cellule(["space"], 0, 0, "0", r"déjà découverte", lieu=(False, False))
                k.une_cellule(["Right"], 0, 1, lieu=PAS_COLONNE)
                k.une_cellule(["Return"], 0, 1, jeu.texte(0, 1), r"déjà découverte", lieu=(False, False))
                lecture(k)
                return
        k.nouvelle_partie(1, 10, lambda: k.menu("alt+p", "n", "Nouvelle partie"))
    raise Echec("thirty boards without a region to open")


def signale(k, touches, mots, description):
    """Keys after which the screen reader says mots (a regular expression),
    alone and with no word of its own before it, the keyboard position
    staying."""
    avant = k.cellule_focalisee()
    k.touche(*touches)
    dit = k.lecteur.entend(r"^(?:%s)\.?$" % mots, description)
    dit += k.lecteur.jusqu_au_silence()
    verifie(len(dit) == 1, "%s: said alone: %r" % ("+".join(touches), dit))
    verifie(k.cellule_focalisee() == avant, "and the keyboard position stays")


def mots_de_la_ligne(textes):
    """A row as the game reads it: alike neighbours grouped where that says
    less, a count as its digit."""
    mots = {COUVERTE: ("couverte", "%d couvertes"), DRAPEAU: ("drapeau", "%d drapeaux")}
    groupes = []
    for texte, suite in itertools.groupby(textes):
        n = len(list(suite))
        un, plusieurs = mots.get(texte, (texte, "%d fois " + texte))
        groupes += [un] * n if n == 1 or (n == 2 and texte.isdigit()) else [plusieurs % n]
    return ", ".join(groupes)


def lecture(k):
    """On the row a region opened, with the keyboard position on an open
    count: F refused and heard so; the row and the cells around read
    without moving; the jumps to the frontier and to covered cells; the
    coordinates turned off and on again."""
    jeu = k.jeu
    compte = jeu.texte(0, 1)
    k.une_cellule(["f"], 0, 1, compte, r"déjà découverte", lieu=(False, False))
    verifie(jeu.texte(0, 1) == compte and jeu.nbmine() == "1", "F on a count changes nothing")

    textes = jeu.textes()[0]
    signale(k, ["l"], "ligne 1, " + re.escape(mots_de_la_ligne(textes)), "the row, with its number")
    signale(k, ["v"], r"haut bord\. gauche %s\. droite %s\. bas bord" %
            (re.escape(mots_de_la_ligne(textes[0:1])), re.escape(mots_de_la_ligne(textes[2:3]))),
            "the cells around")

    # The covered cells beside a count, the flag never among them.
    frontiere = [c for c in range(10) if textes[c] == COUVERTE and
                 any(0 <= v < 10 and textes[v].isdigit() for v in (c - 1, c + 1))]
    couvertes = [c for c in range(10) if textes[c] == COUVERTE]
    def suivante(cases, ici, pas):
        """The next of cases after ici along the row, or before it, coming
        round; never ici itself."""
        autres = sorted((c for c in cases if c != ici), key=lambda c: ((c - ici) * pas) % 10)
        return autres[0] if autres else None

    ici = k.cellule_focalisee()[1]
    for touche, cases, pas, aucune in (("s", frontiere, 1, "près d'un chiffre"), ("n", couvertes, 1, ""),
                                       ("shift+s", frontiere, -1, "près d'un chiffre"),
                                       ("shift+n", couvertes, -1, "")):
        cible = suivante(cases, ici, pas)
        if cible is None:
            signale(k, [touche], "aucune autre case couverte" + (" " + aucune if aucune else ""), "none to go to")
        else:
            k.une_cellule([touche], 0, cible, COUVERTE, lieu=PAS_COLONNE if abs(cible - ici) == 1 else COLONNE)
            ici = cible

    # Without the coordinates, a step says the state alone, and a jump
    # still where it landed.
    signale(k, ["p"], "coordonnées tues", "the coordinates turned off")
    k.va(["Home"], 0, 0)
    k.une_cellule(["Right"], 0, 1, lieu=(False, False))
    k.une_cellule(["End"], 0, 9, lieu=COLONNE)
    signale(k, ["p"], "coordonnées dites", "the coordinates said again")
    k.une_cellule(["Left"], 0, 8, lieu=PAS_COLONNE)


def perte(k):
    """A 2 by 3 board with four mines, pressed cell by cell until a mine
    goes off. The finished board keeps the keys, takes no press, and its
    cells are read with the arrows: the mine uncovered and the three
    others."""
    jeu = k.jeu
    k.perso(2, 3, 4)
    for essai in range(20):
        for r, c in ((0, 0), (0, 1), (0, 2), (1, 0), (1, 1)):
            k.va(["ctrl+Home"] + ["Right"] * c + ["Down"] * r, r, c)
            k.touche("space")
            dit = k.lecteur.entend(r"^[0-8]\.?$|" + re.escape(PERDU) + "|" + re.escape(GAGNE), "the press")
            dit += [t for t in k.lecteur.jusqu_au_silence() if PERDU in t or GAGNE in t]
            if PERDU in dit[-1] or GAGNE in dit[-1]:
                break
        if PERDU in dit[-1]:
            break
        # The two cells without a mine came first: a win, and another game.
        k.ferme_boite()
        k.nouvelle_partie(2, 3, lambda: k.menu("alt+p", "n", "Nouvelle partie"))
    else:
        raise Echec("twenty games of 2 by 3 with four mines, all won")
    boite = jeu.boite()
    verifie(boite.name == TITRE_BOITE and jeu.boite_montre(boite, PERDU), "the loss message")
    fin = [t.rstrip(".") for t in dit if PERDU in t]
    verifie(fin == [PERDU + " Partie perdue, mine, ligne %d, colonne %d" % (r + 1, c + 1)],
            "the end of the game said once, with what the press did and where: %r" % dit)
    k.ferme_boite()
    k.lecteur.entend(r"^mine\.?$", "the mine alone, once the box is closed: the box said where it was")
    verifie(jeu.grille().getState().contains(jeu.b.at.STATE_READ_ONLY), "the board takes no more presses")
    jeu.photo("clavier-04-perdu")
    entendus = {}
    k.va(["ctrl+Home"], 0, 0)
    for touches, (r, c), lieu in ((["Right"], (0, 1), PAS_COLONNE), (["Right"], (0, 2), PAS_COLONNE),
                                  (["Down"], (1, 2), PAS_LIGNE), (["Left"], (1, 1), PAS_COLONNE),
                                  (["Left"], (1, 0), PAS_COLONNE), (["Up"], (0, 0), PAS_LIGNE)):
        entendus[(r, c)] = k.une_cellule(touches, r, c, lieu=lieu)
    verifie(sum(t in (MINE_CACHEE, MINE) for t in entendus.values()) == 4 and MINE in entendus.values(),
            "the arrows read the four mines of the lost board: %s" % entendus)
    avant = jeu.textes()
    k.une_cellule(["space"], 0, 0, entendus[(0, 0)], r"partie terminée", lieu=(False, False))
    k.une_cellule(["f"], 0, 0, entendus[(0, 0)], r"partie terminée", lieu=(False, False))
    verifie(jeu.textes() == avant, "a finished board takes no press")


def gain(k):
    """A row of 2 cells with one mine: the first press loses or wins, until
    it wins."""
    jeu = k.jeu
    k.perso(1, 2, 1)
    for essai in range(40):
        k.touche("space")
        dit = k.lecteur.entend(re.escape(PERDU) + "|" + re.escape(GAGNE), "the message")
        k.ferme_boite()
        if GAGNE in dit[-1]:
            verifie(dit[-1].rstrip(".") == GAGNE + " Partie gagnée, 1, ligne 1, colonne 1",
                    "the win said once, with what the press did and where: %r" % dit)
            k.lecteur.entend(r"^1\.?$", "the cell alone, once the box is closed")
            # The mine shown once won is the one avoided: heard as a mine.
            k.touche("Right")
            k.lecteur.entend(r"^mine, 2\.?$", "the mine avoided, as a mine, with its column")
            return
        k.nouvelle_partie(1, 2, lambda: k.menu("alt+p", "n", "Nouvelle partie"))
    raise Echec("forty games without a win")


def menus(k):
    """Escape out of a menu gives the board the keys back, where they were;
    Alt alone closes a menu the same way."""
    r, c = k.cellule_focalisee()
    for lettre, premier in (("p", "Nouvelle partie"), ("v", "Facile")):
        k.alt(lettre)
        k.lecteur.entend(r"^%s\b" % premier, "the menu's first item")
        k.une_cellule(["Escape"], r, c, lieu=(False, False))
        verifie(k.focalise() is None, "Escape leaves nothing outside the board with the focus")
    k.alt("p")
    k.lecteur.entend(r"^Nouvelle partie\b", "the menu's first item")
    k.une_cellule(["Alt_L"], r, c, lieu=(False, False))


def alt_apres_boite(k, essais=50):
    """Alt+P pressed at once, as a player who has just closed the message
    box with Return and heard the game's window come back: the menu opens
    and is heard, every time. The Alt of Alt+P comes late to the game, after
    the screen reader has answered for it, and a late Alt once closed the
    menu that Alt+P had opened."""
    jeu = k.jeu
    k.perso(1, 2, 1)
    for essai in range(essais):
        k.touche("space")
        k.lecteur.entend(re.escape(PERDU) + "|" + re.escape(GAGNE), "the message")
        k.touche("Return")
        k.lecteur.entend(r"^Vesk Ombrel Demineur\b", "the game's window, back")
        subprocess.run(["xdotool", "key", "alt+p"], check=True)
        try:
            k.lecteur.entend(r"^Nouvelle partie\.?$", "the menu, Alt+P %d of %d after a box" % (essai + 1, essais), 3)
        except Echec:
            raise Echec("Alt+P %d of %d after a box: %s; the menu %s" %
                        (essai + 1, essais, sys.exc_info()[1], "shows" if jeu._item_visible("Nouvelle partie")
                         else "does not show"))
        k.touche("n")
        k.lecteur.entend(r"nouveau plateau, 1 sur 2, 1 mine", "the new board")
    verifie(True, "Alt+P after a message box opens the menu and is heard, %d times in %d" % (essais, essais))


def sans_bruit(k):
    """Nothing Orca said all along came with a word of its own before the
    game's answers: the answers are the cell's own name."""
    bruit = [t for t in k.lecteur.dites_depuis_le_debut() if "notification" in t]
    verifie(not bruit, "no answer of the game preceded by a role word: %r" % bruit[:5])


def nouvelle_partie_du_bouton(k):
    """From the finished board, Tab to the button and Space: the next game
    starts on its top-left cell."""
    for nom in (r"Mines restantes : 1\b", r"Temps : \d+", "Nouvelle partie"):
        k.touche("Tab")
        k.lecteur.entend("^" + nom, nom)
    k.nouvelle_partie(1, 2, lambda: k.touche("space"))
    k.jeu.photo("clavier-05-nouvelle-partie")


def scenario(k):
    debut(k)
    compteurs(k)
    fleches(k)
    drapeau(k)
    horloge(k)
    seize_colonnes(k)
    region(k)
    perte(k)
    gain(k)
    menus(k)
    nouvelle_partie_du_bouton(k)
    alt_apres_boite(k)
    sans_bruit(k)


def main():
    return principal("clavier-echec", lambda jeu, lecteur: scenario(Clavier(jeu, lecteur)))


if __name__ == "__main__":
    sys.exit(main())
