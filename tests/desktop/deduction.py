# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the player by ear makes of what it heard: its map of the board, the
cells it deduces safe and the mines that follow, the risk of each cell in
doubt, the next cell to press, and where the jump keys land. Nothing here
listens or presses: oreille_e2e.py does."""

import itertools

from bureau import Echec

CHIFFRES = tuple("012345678")


def nom(case):
    """A cell as the game names it, rows and columns from 1."""
    return "L%dC%d" % (case[0] + 1, case[1] + 1)


def distance(a, b):
    """Arrow presses from one cell to another."""
    return abs(a[0] - b[0]) + abs(a[1] - b[1])


class Carte:
    """The board as the player has heard it. Each cell: "" covered (or not
    heard since the press that opened it), "0" to "8" open, "#" a mine shown
    once the game is won. Beside it, the mines deduced so far."""

    def __init__(self, lignes, colonnes, mines):
        self.lignes, self.colonnes, self.mines = lignes, colonnes, mines
        self.etat = {(r, c): "" for r in range(lignes) for c in range(colonnes)}
        self.minees = set()
        self.decouvertes = 0

    def cible(self):
        """Cells uncovered when the game is won."""
        return self.lignes * self.colonnes - self.mines

    def voisins(self, case):
        r, c = case
        return [(r + i, c + j) for i in (-1, 0, 1) for j in (-1, 0, 1)
                if (i or j) and 0 <= r + i < self.lignes and 0 <= c + j < self.colonnes]

    def inconnues(self):
        """Covered cells not known to hold a mine."""
        return {p for p, t in self.etat.items() if t == "" and p not in self.minees}

    def contraintes(self, surs):
        """Per open number: its covered neighbours still in doubt, and how
        many mines they hold."""
        resultat = []
        for p, t in self.etat.items():
            if t not in CHIFFRES:
                continue
            voisins = self.voisins(p)
            doute = frozenset(v for v in voisins if self.etat[v] == "" and v not in self.minees | surs)
            manque = int(t) - sum(v in self.minees for v in voisins)
            if manque < 0 or manque > len(doute):
                raise Echec("the numbers heard do not add up: %s says %s mines around, where %d are known "
                            "and %d covered cells are in doubt\n%s" %
                            (nom(p), t, int(t) - manque, len(doute), self.dessin()))
            if doute:
                resultat.append((doute, manque))
        return resultat

    def deduit(self):
        """The covered cells that cannot hold a mine; the mines that follow
        are added to those known. Sound rules only: a number with all its
        mines known clears its other neighbours, one missing as many mines as
        covered neighbours has them all, and the same between two numbers
        when one's doubtful cells lie among the other's."""
        surs = set()
        while True:
            avant = (len(surs), len(self.minees))
            contraintes = self.contraintes(surs)
            for cases, manque in contraintes:
                self._regle(cases, manque, surs)
            for (a, na), (b, nb) in itertools.permutations(contraintes, 2):
                if a < b:
                    self._regle(b - a, nb - na, surs)
            if len(self.minees) == self.mines:
                surs |= self.inconnues()
            if surs & self.minees:
                raise Echec("the numbers heard make %s both safe and a mine\n%s" %
                            (", ".join(map(nom, surs & self.minees)), self.dessin()))
            if (len(surs), len(self.minees)) == avant:
                return surs - self.minees

    def _regle(self, cases, manque, surs):
        if manque < 0 or manque > len(cases):
            raise Echec("the numbers heard contradict each other around %s\n%s" %
                        (", ".join(map(nom, sorted(cases))), self.dessin()))
        if manque == 0:
            surs |= cases
        elif manque == len(cases):
            self.minees |= cases

    def risques(self):
        """A rough chance of a mine for each cell in doubt: the worst its
        numbers give, or the mines left spread evenly where no number
        touches it."""
        doute = self.inconnues()
        risque = dict.fromkeys(doute, (self.mines - len(self.minees)) / len(doute))
        touchees = set()
        for cases, manque in self.contraintes(set()):
            for p in cases:
                part = manque / len(cases)
                risque[p] = part if p not in touchees else max(risque[p], part)
                touchees.add(p)
        return risque

    def choix(self, ici):
        """The next cell to press, whether it is known safe, and its risk:
        the nearest safe cell, else the least risky, the one with fewest
        neighbours first, as the likeliest to have no mine around and so
        open a region."""
        surs = self.deduit()
        if surs:
            return min(surs, key=lambda p: (distance(ici, p), p)), True, 0.0
        risque = self.risques()
        case = min(risque, key=lambda p: (round(risque[p], 3), len(self.voisins(p)), distance(ici, p), p))
        return case, False, risque[case]

    def sauts(self, ici):
        """Where the jump keys land from ici, as (key, cell): either end of
        the row and of the board, the next and previous covered cell, and
        the next and previous covered cell beside an open count, in reading
        order, coming round; ici itself never."""
        r = ici[0]
        bouts = [("Home", (r, 0)), ("End", (r, self.colonnes - 1)), ("ctrl+Home", (0, 0)),
                 ("ctrl+End", (self.lignes - 1, self.colonnes - 1))]
        ordre = sorted(self.etat)
        couvertes = [p for p in ordre if self.etat[p] == ""]
        frontiere = [p for p in couvertes if any(self.etat[v] in CHIFFRES for v in self.voisins(p))]
        resultat = []
        for touches, cases in ((("n", "shift+n"), couvertes), (("s", "shift+s"), frontiere)):
            autres = [p for p in cases if p != ici]
            if autres:
                resultat.append((touches[0], next((p for p in autres if p > ici), autres[0])))
                resultat.append((touches[1], next((p for p in reversed(autres) if p < ici), autres[-1])))
        return resultat + [(touche, p) for touche, p in bouts if p != ici]

    def dessin(self):
        """The board as known: digits open, * a mine deduced, . covered."""
        return "\n".join("      " + "".join("*" if (r, c) in self.minees and self.etat[(r, c)] == ""
                                              else self.etat[(r, c)] or "."
                                              for c in range(self.colonnes))
                         for r in range(self.lignes))
