#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
"""A player by ear: plays the real game with the keyboard alone and decides
every move from what the Orca screen reader says, at its default settings,
never from the screen nor from the cells on the accessibility bus. It
keeps its own map of the board from what it hears, reads each region a
press opens row by row with L over the rows the press names, goes to the
next cell to press by arrows or by the keys that jump to covered cells (N,
S and with Shift), deduces safe cells and mines from the numbers, and when
stuck presses the covered cell least likely to hold a mine. It plays
Facile games, the rows and columns said as the game starts, until it has
won three, then a 5 by 5 board with 3 mines, typed into the custom level
dialog, with the coordinates turned off (P), until it wins there too; for
each win it prints the keys and the words it cost, beside the keys a
player who sees the board needs for the same presses, moving by arrows.

What it proves, game after game: each move is heard as the cell moved to,
with its state and exactly the part of its place that changed, none for a
step once the coordinates are off; a press is heard as the cell pressed,
without its place; a new board is heard once with its size and mines; a
press that opens a region is heard with the number of cells it opened and
the rows and columns they span, and reading those rows finds exactly those
open; the end of a game is said once, by its message box, with what the
press did and where, and the cell alone after it; the numbers heard never
contradict each other; a cell deduced safe never holds a mine; the jumps
land where the map says; the win comes exactly when the last safe cell
opens, and the cells still covered then are heard as mines; nothing is
ever said apart from the cell, nor with a role word before the game's
answers ("notification"). At most 40 games per board and 12 minutes in
all.

Run inside session.sh, which provides DISPLAY and the buses."""

import re
import subprocess
import sys
import time

import bureau
from bureau import GAGNE, PERDU, TITRE_BOITE, Echec
from deduction import CHIFFRES, Carte, distance, nom
from cellules import COUVERTE, MINE, MINE_CACHEE, MOTS, TEXTE_DES_MOTS
from lecteur import PLATEAU_NEUF, Lecteur, cellule_dite_avec, plateau_neuf, principal, taille_dite_une_fois
from lecteur_ecran import COUPURE

DUREE_MAX = 12 * 60
PARTIES_MAX = 40
# Orca speaks within a fraction of a second; a cell unheard after this is lost.
DELAI_PAROLE = 5.0
# What comes right after a cell, if anything, comes within this.
DELAI_SUITE = 0.4
ISSUES = {"gagne": "won", "perdu": "lost"}
# Facile wins played, for the keys and words a win costs.
GAINS_FACILES = 3


class Oreille:
    """Orca's utterances, read from its file as they come, each looked at once."""

    def __init__(self, lecteur):
        # Read on from where the last read stopped: the file grows for the
        # whole run, and reading it all again at each key would slow the player.
        self.fichier = open(lecteur.paroles, encoding="utf-8")
        self.debut_de_ligne = ""
        self.en_attente = []
        # Every word Orca said, the words of its own ("notification") too.
        self.mots = 0

    def _lit(self):
        morceau = self.fichier.read()
        if morceau:
            lignes = (self.debut_de_ligne + morceau).split("\n")
            self.debut_de_ligne = lignes.pop()
            dites = [t for t in map(Lecteur.texte, lignes) if t != COUPURE]
            bruit = [t for t in dites if t.startswith("notification")]
            if bruit:
                raise Echec("Orca said a role word before the game's answer: %r" % bruit[0])
            self.mots += sum(len(t.split()) for t in dites)
            self.en_attente += dites

    def oublie(self):
        """What was said so far is not to be looked at."""
        self._lit()
        self.en_attente.clear()

    def suivante(self):
        """The utterance right after the cell just heard, left to be read,
        if it comes at once; else None."""
        fin = time.monotonic() + DELAI_SUITE
        while not self.en_attente and time.monotonic() < fin:
            time.sleep(0.005)
            self._lit()
        return self.en_attente[0] if self.en_attente else None

    def boite_apres(self):
        """Whether a message box is said right after the cell just heard."""
        t = self.suivante()
        return t is not None and any(m in t for m in (TITRE_BOITE, PERDU, GAGNE))

    def attend(self, motif, description, delai=DELAI_PAROLE):
        """Waits for an utterance that motif accepts, a function or a regular
        expression; returns everything said up to it, it last."""
        accepte = motif if callable(motif) else lambda t: re.search(motif, t)
        dit = []
        fin = time.monotonic() + delai
        while True:
            self._lit()
            while self.en_attente:
                dit.append(self.en_attente.pop(0))
                if accepte(dit[-1]):
                    return dit
            if time.monotonic() > fin:
                raise Echec("Orca did not say %s; it said %r" % (description, dit))
            time.sleep(0.005)


# One group of a row or of the cells around, as the game says them.
GROUPES = [(re.compile(r"(\d+) couvertes"), COUVERTE), (re.compile(r"(\d+) drapeaux"), "$")]
# A region a press opened: how many cells, and the rows and the columns
# they span.
REGION = re.compile(r"(\d+) découvertes?, (?:ligne (\d+)|lignes (\d+) à (\d+)), "
                    r"(?:colonne (\d+)|colonnes (\d+) à (\d+))")
# How a message box says the end of a game: its text, the result, what the
# last press did and where.
FIN = re.compile(r"(?:%s|%s) Partie (gagnée|perdue), (.+?),(?: depuis)? ligne (\d+), colonne (\d+)\.?" %
                 (re.escape(GAGNE), re.escape(PERDU)))


def cases_dites(t, ligne, ligne_dite):
    """The texts of the cells L says of row ligne (from 0), in order; None
    when t is no such reading. The reading names its row, unless the move
    there has just said it (ligne_dite)."""
    debut = "ligne %d, " % (ligne + 1)
    if t.startswith(debut) and not ligne_dite:
        t = t[len(debut):]
    elif t.startswith("ligne ") or not ligne_dite:
        return None
    t = t.rstrip(".")
    cases = []
    for groupe in t.split(", "):
        for motif, texte in GROUPES:
            m = motif.fullmatch(groupe)
            if m:
                cases += [texte] * int(m.group(1))
                break
        else:
            m = re.fullmatch(r"(\d+) fois (.+)", groupe)
            n, mot = (int(m.group(1)), m.group(2)) if m else (1, groupe)
            if mot in CHIFFRES:
                texte = mot
            elif mot in TEXTE_DES_MOTS:
                texte = TEXTE_DES_MOTS[mot]
            else:
                return None
            cases += [texte] * n
    return cases


class Joueur:
    """Hands on the keyboard, ears on Orca, and the board in mind."""

    def __init__(self, oreille):
        self.oreille = oreille
        self.debut = time.monotonic()
        self.carte = None
        self.ici = (0, 0)
        self.a_voir = set()
        self.ouverture = False
        self.nouvelles = 0
        self.gagnee = False
        self.bilan = {}
        # Whether cells are said with their place; the player turns it off
        # at the first board and keeps track of where it is itself.
        self.coordonnees = True
        # Whether the last thing said of the board was a cell that said its
        # row: a row's reading then leaves it out.
        self.ligne_entendue = False
        # Keys sent, and for each win its keys, its words and the keys a
        # player who sees the board would need for the same presses: a move
        # by arrows from cell to cell, and the press.
        self.touches = 0
        self.voyant = 0
        self.ici_voyant = (0, 0)
        self.gains = []

    # -- hands -----------------------------------------------------------
    def avant_touche(self):
        """Checks the time left, and forgets what was said before the key."""
        if time.monotonic() - self.debut > DUREE_MAX:
            raise Echec("the player took over %d minutes" % (DUREE_MAX // 60))
        self.oreille.oublie()

    def touche(self, touche):
        self.avant_touche()
        self.touches += 1
        # Any key but a move says something else last.
        self.ligne_entendue = False
        subprocess.run(["xdotool", "key", "--clearmodifiers", touche], check=True)

    def tape(self, texte):
        self.touches += len(texte)
        subprocess.run(["xdotool", "type", "--clearmodifiers", texte], check=True)

    def cellule(self, t, case, lieu):
        """(row, column, text shown, what else) of an utterance about case,
        said with the parts of its place that lieu, (row, column), asks for
        and no other; None for anything else."""
        dite = cellule_dite_avec(t, lieu)
        if dite is None:
            return None
        attendu = (case[0] if lieu[0] else None, case[1] if lieu[1] else None)
        return (*case, *dite[2:]) if dite[:2] == attendu else None

    def lieu(self, depuis, vers):
        """The parts of the place a move says: those that changed, as a
        number alone for a step, none for a step once the coordinates are
        off."""
        pas = distance(depuis, vers) == 1
        if not self.coordonnees and pas:
            return False, False
        return depuis[0] != vers[0], depuis[1] != vers[1], pas

    # -- moving and hearing cells ----------------------------------------
    def bouge(self, touche, cible):
        """One key that moves, after which Orca says the cell moved to, with
        its state and the part of its place that changed, and nothing more.
        The cell left may still be said once, late: it is not an answer."""
        depuis = self.ici
        lieu = self.lieu(depuis, cible)
        self.touche(touche)
        dit = self.oreille.attend(lambda t: self.cellule(t, cible, lieu) is not None,
                                  "the cell %s after %s from %s, with %s" %
                                  (nom(cible), touche, nom(depuis),
                                   " and ".join(n for n, d in zip(("its row", "its column"), lieu) if d) or "no place"))
        r, c, texte, reste = self.cellule(dit[-1], cible, lieu)
        if reste:
            raise Echec("%s to %s: the move was heard with %r" % (touche, nom(cible), reste))
        self.ligne_entendue = lieu[0]
        self.ici = cible
        self.entendu(cible, texte)

    def va(self, cible, sauts=False):
        """To cible, each cell on the way heard: by arrows, or with sauts by
        the keys that jump to the next or previous covered cell, or covered
        cell beside a count, when one lands nearer, as the map (then whole)
        says where they land."""
        while self.ici != cible:
            if sauts:
                arrivees = [(distance(a, cible), touche, a) for touche, a in self.carte.sauts(self.ici)]
                if arrivees and min(arrivees)[0] + 1 < distance(self.ici, cible):
                    _, touche, a = min(arrivees)
                    self.bouge(touche, a)
                    continue
            r, c = self.ici
            if r != cible[0]:
                pas = 1 if cible[0] > r else -1
                self.bouge("Down" if pas > 0 else "Up", (r + pas, c))
            else:
                pas = 1 if cible[1] > c else -1
                self.bouge("Right" if pas > 0 else "Left", (r, c + pas))

    def parcourt(self):
        """Visits every cell still to be heard, nearest first; hearing a cell
        may add others."""
        while self.a_voir:
            self.va(min(self.a_voir, key=lambda p: (distance(self.ici, p), p)))

    def entendu(self, case, texte):
        """Takes in a cell as heard, checked against what was known of it."""
        carte = self.carte
        avant = carte.etat[case]
        if self.gagnee:
            # Once won, the mines shown are the ones avoided: said as mines,
            # never as mines not found.
            if texte == MINE_CACHEE:
                raise Echec("%s heard as a mine not found, after a win" % nom(case))
            if texte == MINE:
                texte = MINE_CACHEE
        if texte == MINE_CACHEE and self.gagnee:
            # Shown once won, and heard again when a walk passes it twice;
            # never next to a cell with no mine around.
            if avant not in (COUVERTE, MINE_CACHEE) or (self.ouverture and case in self.a_voir):
                raise Echec("%s was %r, then heard as a mine after the win\n%s" %
                            (nom(case), avant or "covered", carte.dessin()))
        elif texte not in CHIFFRES:
            if avant != "" or texte != "" or self.gagnee:
                raise Echec("%s heard as %r, when it was %r" % (nom(case), texte, avant or "covered"))
            if case in self.a_voir:
                raise Echec("%s is next to a cell with no mine around, yet is heard still covered\n%s" %
                            (nom(case), carte.dessin()))
        elif avant == "":
            if not self.ouverture:
                raise Echec("%s heard open (%s) though no press opened it\n%s" %
                            (nom(case), texte, carte.dessin()))
            if case in carte.minees:
                raise Echec("%s, deduced a mine, heard open (%s)\n%s" % (nom(case), texte, carte.dessin()))
            self.nouvelles += 1
        elif texte != avant:
            raise Echec("%s heard as %s, after %s" % (nom(case), texte, avant))
        carte.etat[case] = texte
        self.a_voir.discard(case)
        if texte == "0":
            self.a_voir |= {v for v in carte.voisins(case) if carte.etat[v] == ""}

    # -- menus, dialog and boxes ------------------------------------------
    def alt(self, lettre):
        self.avant_touche()
        bureau.alt(lettre)

    def menu(self, lettre, premier, item):
        """A menu item by its access keys, once Orca says the menu's first
        item."""
        self.alt(lettre)
        self.oreille.attend(premier, "the first item of the menu after Alt+%s" % lettre.upper(), 3)
        self.touche(item)

    def ferme_boite(self, case):
        """Return closes the message box; the board then says the cell alone,
        the box having said what the press did and where."""
        self.touche("Return")
        dit = self.oreille.attend(lambda t: self.cellule(t, case, (False, False)) is not None,
                                  "the cell %s alone once the box is closed" % nom(case))
        r, c, texte, reste = self.cellule(dit[-1], case, (False, False))
        if reste:
            raise Echec("the cell %s, once the box is closed, was heard with %r" % (nom(case), reste))
        return texte

    def nouveau_plateau(self):
        """Hears a new board on its top-left cell, its size and its mines
        said once with it; returns them."""
        dit = self.oreille.attend(r"nouveau plateau", "a new board")
        plateau = plateau_neuf(dit[-1])
        if plateau is None:
            raise Echec("a new board heard as %r, not its covered top-left cell, its size and mines" % dit[-1])
        if not taille_dite_une_fois(dit):
            raise Echec("the new board's size said twice: %r" % dit)
        self.ici = (0, 0)
        self.ligne_entendue = True
        return plateau

    def mines_restantes(self):
        """The mines left, as C says them."""
        self.touche("c")
        dit = self.oreille.attend(r"\b(\d+) mines? restantes?\b", "the counters")
        return int(re.search(r"\b(\d+) mines? restantes?\b", dit[-1]).group(1))

    def perso(self, lignes, colonnes, mines):
        """The custom level through its dialog, typed with Tab and the keys;
        again if a key went astray and the board heard is not the one asked."""
        for essai in range(3):
            self.menu("v", r"^Facile\b", "p")
            self.oreille.attend(r"Lignes text", "the rows box")
            # Orca 43 names the button's role "push button", 48 "button".
            for valeur, suivant in ((lignes, "Colonnes text"), (colonnes, "Mines text"),
                                    (mines, "Confirmer (push )?button")):
                self.touche("ctrl+a")
                self.touche("BackSpace")
                # Orca 43 says the selection went, 48 that the text is
                # no longer selected.
                self.oreille.attend(r"^(Selection deleted|Text unselected)\.?$", "the box emptied")
                self.tape(str(valeur))
                self.touche("Tab")
                self.oreille.attend(suivant, suivant)
            self.touche("space")
            plateau = self.nouveau_plateau()
            if plateau == (lignes, colonnes, mines) and self.mines_restantes() == mines:
                return Carte(lignes, colonnes, mines)
            print("   the dialog gave %d x %d with %d mines; again" % plateau)
        raise Echec("three tries at the custom level without a %d x %d board of %d mines" %
                    (lignes, colonnes, mines))

    def nouvelle_partie(self, lignes, colonnes, mines):
        self.menu("p", r"^Nouvelle partie\b", "n")
        plateau = self.nouveau_plateau()
        if plateau != (lignes, colonnes, mines):
            raise Echec("a new game gave %d x %d with %d mines, not %d x %d with %d" %
                        (*plateau, lignes, colonnes, mines))
        return Carte(lignes, colonnes, mines)

    def premier_plateau(self):
        """The board the game starts on, as Orca says it at start: Facile,
        the keys on its top-left cell."""
        dit = self.oreille.attend(PLATEAU_NEUF.pattern, "the first cell at start, with the board", 15)
        if plateau_neuf(dit[-1]) != (9, 9, 10):
            raise Echec("the game started on %r, not Facile" % dit)
        self.ici = (0, 0)
        return Carte(9, 9, 10)

    def sans_coordonnees(self):
        """P: a step to the next cell is said without its place from now
        on."""
        self.touche("p")
        self.oreille.attend(r"^coordonnées tues\.?$", "the coordinates turned off")
        self.coordonnees = False

    # -- playing -----------------------------------------------------------
    def presse(self, case, sure):
        """Space on a cell; returns "perdu", "gagne" or None as the game goes
        on, once what opened has been heard."""
        carte = self.carte
        self.va(case, sauts=True)
        self.touche("space")
        self.voyant += distance(self.ici_voyant, case) + 1
        self.ici_voyant = case

        def reponse(t):
            # The cell pressed, heard without its place, now uncovered; or
            # the box that ends the game.
            cellule = self.cellule(t, case, (False, False))
            return cellule is not None and cellule[2] != "" or PERDU in t or GAGNE in t
        dit = self.oreille.attend(reponse, "the press on %s" % nom(case))
        if PERDU in dit[-1] or GAGNE in dit[-1]:
            fin, fait = self.fin_dite(dit[-1], case)
            texte = self.ferme_boite(case)
            reste = fait if fin == "gagne" and REGION.fullmatch(fait) else ""
        else:
            fin = None
            _, _, texte, reste = self.cellule(dit[-1], case, (False, False))
            if self.oreille.boite_apres():
                raise Echec("the press on %s was heard as the cell %r before the message box that ends the game"
                            % (nom(case), dit[-1]))
        if texte == MINE:
            if sure:
                raise Echec("%s was deduced safe, but held a mine\n%s" % (nom(case), carte.dessin()))
            if fin != "perdu":
                raise Echec("%s heard as a mine, without the loss" % nom(case))
            return "perdu"
        if fin == "perdu" or texte not in CHIFFRES:
            raise Echec("the press on %s: the cell heard as %r, then %r" % (nom(case), texte, dit))
        ouvertes, zone = self.ouvertes_dites(case, reste)
        if fin is None and carte.decouvertes + ouvertes == carte.cible():
            raise Echec("the press on %s uncovered the last safe cell, and no win was said" % nom(case))
        self.gagnee = fin == "gagne"
        if self.gagnee:
            # What winning cost, up to the board heard again once the box is
            # closed: a player who sees the board needs that Return too.
            self.gains.append((self.titre, self.touches - self.touches_debut,
                               self.oreille.mots - self.mots_debut, self.voyant + 1))
        self.ouvre(case, texte, ouvertes, zone)
        carte.decouvertes += self.nouvelles
        if self.gagnee:
            if carte.decouvertes != carte.cible():
                raise Echec("the game said it was won with %d of %d safe cells uncovered\n%s" %
                            (carte.decouvertes, carte.cible(), carte.dessin()))
            self.mines_au_gain()
        return fin

    def fin_dite(self, t, case):
        """The end of the game as the box says it, once, whole: ("gagne" or
        "perdu", what the press did), the place said being case."""
        m = FIN.fullmatch(t)
        if m is None:
            raise Echec("the end of the game heard as %r, not the result, what the press did and where" % t)
        resultat, fait = m.group(1, 2)
        if (int(m.group(3)) - 1, int(m.group(4)) - 1) != case:
            raise Echec("the end of the game said at the wrong place, pressing %s: %r" % (nom(case), t))
        if resultat == "perdue" and fait != "mine":
            raise Echec("a loss heard as %r" % t)
        return ("gagne" if resultat == "gagnée" else "perdu"), fait

    def ouvertes_dites(self, case, reste):
        """How many cells the press opened and the rows and columns they
        span, from 0, as said with the cell (in the message box, on a win):
        one cell and no span when nothing is said."""
        if not reste:
            return 1, None
        m = REGION.fullmatch(reste)
        if m is None:
            raise Echec("the press on %s was heard with %r" % (nom(case), reste))
        n, l1, l2, l3, c1, c2, c3 = m.groups()
        lignes = (int(l1 or l2) - 1, int(l1 or l3) - 1)
        colonnes = (int(c1 or c2) - 1, int(c1 or c3) - 1)
        if not (lignes[0] <= case[0] <= lignes[1] and colonnes[0] <= case[1] <= colonnes[1]):
            raise Echec("the press on %s opened a region said not to hold it: %r" % (nom(case), reste))
        return int(n), (lignes, colonnes)

    def lit_lignes(self, lignes, colonnes):
        """L on each row a region spans, from the nearer end to the other,
        each row's cells taken in as heard; the cells of the row outside the
        columns the region spans must not have opened."""
        premiere, derniere = lignes
        r, c = self.ici
        ordre = list(range(premiere, derniere + 1))
        if abs(r - derniere) < abs(r - premiere):
            ordre.reverse()
        largeur = self.carte.colonnes
        for ligne in ordre:
            self.va((ligne, c))
            # The row is named by the reading unless the cell said last, the
            # move there, said it.
            dite = self.ligne_entendue
            self.touche("l")
            dit = self.oreille.attend(lambda t: len(cases_dites(t, ligne, dite) or ()) == largeur,
                                      "row %d read, %s" % (ligne + 1, "its number just said by the move" if dite
                                                           else "with its number"))
            for col, texte in enumerate(cases_dites(dit[-1], ligne, dite)):
                if not colonnes[0] <= col <= colonnes[1] and texte in CHIFFRES and \
                        self.carte.etat[(ligne, col)] == "":
                    raise Echec("%s heard open, outside the columns the press said it opened" %
                                nom((ligne, col)))
                self.entendu((ligne, col), texte)

    def ouvre(self, case, texte, ouvertes, zone):
        """Reads what the press opened, the rows and columns it spans, and
        checks that as many cells as were said are found open; cells next
        to one with no mine around that are still unheard are walked to."""
        self.nouvelles = 0
        self.ouverture = True
        self.entendu(case, texte)
        if zone:
            self.lit_lignes(*zone)
        self.parcourt()
        self.ouverture = False
        if ouvertes is not None and self.nouvelles != ouvertes:
            raise Echec("the press on %s was heard opening %d cells; %d were found open\n%s" %
                        (nom(case), ouvertes, self.nouvelles, self.carte.dessin()))

    def mines_au_gain(self):
        """Once won, every cell still covered is heard as a mine, and they
        are as many as the board has."""
        carte = self.carte
        self.a_voir = {p for p, t in carte.etat.items() if t == ""}
        self.parcourt()
        mines = {p for p, t in carte.etat.items() if t == MINE_CACHEE}
        if len(mines) != carte.mines or not carte.minees <= mines:
            raise Echec("after the win, %d cells heard as mines (%s), for %d mines and those deduced, %s" %
                        (len(mines), ", ".join(map(nom, sorted(mines))), carte.mines,
                         ", ".join(map(nom, sorted(carte.minees)))))

    def partie(self, carte, titre):
        """One game to its end; returns "gagne" or "perdu"."""
        self.carte = carte
        self.a_voir = set()
        self.gagnee = False
        self.titre = titre
        self.touches_debut = self.touches
        self.mots_debut = self.oreille.mots
        self.voyant = 0
        self.ici_voyant = (0, 0)
        while True:
            case, sure, risque = carte.choix(self.ici)
            fin = self.presse(case, sure)
            print("   %s: %s %s -> %s" % (titre, nom(case), "safe" if sure else "guess (risk %.2f)" % risque,
                                        ISSUES.get(fin) or "%s, %d of %d uncovered" %
                                        (carte.etat[case], carte.decouvertes, carte.cible())))
            if fin:
                print(carte.dessin())
                return fin

    def jusqu_au_gain(self, plateau, premiere, suivante):
        """Games on one board until one is won."""
        compte = self.bilan.setdefault(plateau, {"gagne": 0, "perdu": 0})
        for numero in range(1, PARTIES_MAX + 1):
            carte = premiere() if numero == 1 else suivante()
            titre = "%s game %d" % (plateau, numero)
            print("%s, %.0f s in" % (titre, time.monotonic() - self.debut))
            fin = self.partie(carte, titre)
            compte[fin] += 1
            print("%s: %s" % (titre, ISSUES[fin]))
            if fin == "gagne":
                return
        raise Echec("%d games of %s without a win" % (PARTIES_MAX, plateau))

    def resume(self):
        for plateau, compte in self.bilan.items():
            print("%s: %d games, %d won, %d lost" %
                  (plateau, compte["gagne"] + compte["perdu"], compte["gagne"], compte["perdu"]))
        # By ear against by eye: the keys and the words each win cost, and
        # the keys of a player who sees the board and makes the same presses
        # from the same cell, moving by arrows.
        for titre, touches, mots, voyant in self.gains:
            print("win %s: %d keys by ear, %d words heard; %d keys by eye; %.2f times" %
                  (titre, touches, mots, voyant, touches / voyant))
        print("in %.0f s" % (time.monotonic() - self.debut))


def scenario(j):
    facile = lambda: j.nouvelle_partie(9, 9, 10)
    j.jusqu_au_gain("Facile", j.premier_plateau, facile)
    for _ in range(GAINS_FACILES - 1):
        j.jusqu_au_gain("Facile", facile, facile)
    # The last board with the coordinates off: each step then says the
    # state alone, and the player keeps track of where it is.
    j.sans_coordonnees()
    j.jusqu_au_gain("5 x 5", lambda: j.perso(5, 5, 3), lambda: j.nouvelle_partie(5, 5, 3))


def main():
    joueurs = []

    def partie(jeu, lecteur):
        joueurs.append(Joueur(Oreille(lecteur)))
        scenario(joueurs[0])
    return principal("oreille-echec", partie, lambda: joueurs and joueurs[0].resume())


if __name__ == "__main__":
    sys.exit(main())
