# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Orca screen reader beside the game, as a blind player has it: silent
here, each utterance written as a line to a file that the desktop tests
read back. Run inside session.sh, which provides DISPLAY and the buses."""

import argparse
import importlib.util
import os
import re
import shutil
import subprocess
import tempfile
import time

from bureau import Echec, Jeu, Saute, attend, execute, termine
from cellules import MOTS, TEXTE_DES_MOTS
from lecteur_ecran import COUPURE

ICI = os.path.dirname(os.path.abspath(__file__))

# What Orca says of a cell: its state, what the press made there changed
# or why it changed nothing, if anything ("12 découvertes, lignes 2 à 5,
# colonnes 1 à 3", "9 mines restantes", "déjà découverte"), then what the
# player does not know yet of its place: the row a move changed, the
# column, both, or none after a press; a step to the next cell says the
# number it reached alone. All in one utterance: nothing is said apart
# from the cell. CELLULE reads the place in words only; cellule_dite_avec
# reads it as an utterance is known to say it.
CELLULE = re.compile(r"(" + MOTS + r")(?:, (.+?))??(?:, ligne (\d+))?(?:, colonne (\d+))?\.?")


def cellule_re(r, c, mots=MOTS, autre=None, ligne=True, colonne=True):
    """A regular expression for cell (r, c), from 0, said with words that
    mots accepts, what autre accepts after them if given, and the parts of
    its place asked for."""
    milieu = "" if autre is None else ", (?:%s)" % autre
    place = (", ligne %d" % (r + 1) if ligne else "") + (", colonne %d" % (c + 1) if colonne else "")
    return r"(?:%s)%s%s\.?" % (mots, milieu, place)


# A new board as its top-left cell says it: covered, the board's rows,
# columns and mines, and the whole place, the board being new.
PLATEAU_NEUF = re.compile(r"couverte, nouveau plateau, (\d+) sur (\d+), (\d+) mines?, ligne 1, colonne 1\.?")


def plateau_neuf(parole):
    """(rows, columns, mines) of an utterance that says a new board on its
    top-left cell; None for anything else."""
    m = PLATEAU_NEUF.fullmatch(parole)
    return tuple(map(int, m.groups())) if m else None


def taille_dite_une_fois(dit):
    """Whether the board's size is said once in what was heard, by the game,
    and not also by the screen reader's own words for a table."""
    return sum(bool(re.search(r"\d+ sur \d+|\brows?\b|\bcolumns?\b", t)) for t in dit) == 1


def cellule_dite_avec(parole, lieu):
    """As cellule_dite, for an utterance known to say the parts of the
    place that lieu, (row, column) or (row, column, step), names and no
    other: what else was said may then end as a place does ("2
    découvertes, lignes 1 à 2, colonne 3") without being taken for one. A
    step to the next cell says the row or column it reached as a number
    alone ("couverte, 4")."""
    if len(lieu) > 2 and lieu[2] and lieu[0] != lieu[1]:
        place = r", (\d+)"
    else:
        place = (r", ligne (\d+)" if lieu[0] else "") + (r", colonne (\d+)" if lieu[1] else "")
    m = re.fullmatch(r"(" + MOTS + r")(?:, (.+?))?" + place + r"\.?", parole)
    if m is None:
        return None
    nombres = iter(m.groups()[2:])
    ligne = int(next(nombres)) - 1 if lieu[0] else None
    colonne = int(next(nombres)) - 1 if lieu[1] else None
    return ligne, colonne, TEXTE_DES_MOTS[m.group(1)], m.group(2) or ""


def cellule_dite(parole):
    """(row, column, text shown, what else was said) of an utterance about a
    cell, rows and columns from 0, each None when not said; None for
    anything else."""
    m = CELLULE.fullmatch(parole)
    if m is None:
        return None
    texte = TEXTE_DES_MOTS[m.group(1)]
    ligne, colonne = (int(g) - 1 if g else None for g in m.group(3, 4))
    return ligne, colonne, texte, m.group(2) or ""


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
        """What a line of the file says: an utterance's text, or COUPURE
        where Orca cut off what it was saying."""
        if ligne == COUPURE:
            return COUPURE
        m = re.match(r"SPEECH OUTPUT: '(.*)'", ligne)
        return m.group(1) if m else ligne

    def dites(self, coupures=False):
        """What was said since the last mark; with coupures, COUPURE where
        speech was cut off."""
        textes = [self.texte(l) for l in self.lignes()[self.lu:]]
        return textes if coupures else [t for t in textes if t != COUPURE]

    def dites_depuis_le_debut(self):
        """Everything said since the screen reader started."""
        return [t for t in map(self.texte, self.lignes()) if t != COUPURE]

    def marque(self):
        """What was said so far is not to be looked at again."""
        self.lu = len(self.lignes())

    def entend(self, motif, description, delai=5.0):
        """Waits until the screen reader says something matching motif,
        since the last mark; returns everything said up to it."""
        def cherche():
            lignes = self.dites(coupures=True)
            for i, t in enumerate(lignes):
                if t != COUPURE and re.search(motif, t):
                    self.lu += i + 1
                    return [d for d in lignes[:i + 1] if d != COUPURE]
            return None
        try:
            dit = attend(cherche, description, delai)
        except Echec:
            raise Echec("the screen reader did not say %s (%r); it said %r" %
                        (description, motif, self.dites()))
        print("   heard:", " | ".join(dit))
        return dit

    def jusqu_au_silence(self, silence=0.5, delai=10.0, coupures=False):
        """Everything said since the last mark, once the screen reader has
        been quiet for a while; with coupures, COUPURE where speech was cut
        off."""
        fin = time.monotonic() + delai
        vus = -1
        calme = time.monotonic()
        while time.monotonic() < fin:
            n = len(self.lignes())
            if n != vus:
                vus, calme = n, time.monotonic()
            elif time.monotonic() - calme >= silence:
                break
            time.sleep(0.05)
        dit = self.dites(coupures)
        self.marque()
        if dit:
            print("   heard:", " | ".join(dit))
        return dit

    def arrete(self):
        termine(self.processus)
        shutil.rmtree(self.dossier, ignore_errors=True)


# Qt's own line on its error output as a screen reader starts listening:
# Orca 48 asks to hear of windows destroyed, which Qt 6.8's bridge does not
# tell, and says so once. Nothing the game does makes it or could spare it.
ABONNEMENT_INCONNU = re.compile(r'qt\.accessibility\.atspi: Subscription string not handled: "?Window:Destroy:"?')


def sortie_erreur(chemin):
    """What the game wrote on its error output, but Qt's own line above;
    each line is a fault: an event about an object gone, a question about
    one, a key the screen reader answered late."""
    with open(chemin, encoding="utf-8", errors="replace") as f:
        return [l for l in f.read().splitlines() if l.strip() and not ABONNEMENT_INCONNU.fullmatch(l)]


def principal(photo, scenario, bilan=None):
    """What a desktop test played by keys beside Orca runs: the game's path,
    --photos and --journal (Orca's whole debug log) read from the command
    line; Orca and the game started, the game given the keyboard and the
    mouse kept away; scenario(jeu, lecteur) played, then the game's error
    output found clean; bilan(), if given, printed whatever happened; both
    ended. Returns the exit status as execute does: 77 without Orca, 1 on a
    failure, with a screenshot named photo."""
    if importlib.util.find_spec("orca") is None:
        return execute(lambda: _sans_orca())
    p = argparse.ArgumentParser()
    p.add_argument("exe")
    p.add_argument("--photos", default="")
    p.add_argument("--journal", default="", help="keep Orca's whole debug log here")
    args = p.parse_args()
    lecteur = Lecteur(args.journal or None)
    jeu = [None]
    erreurs = os.path.join(lecteur.dossier, "jeu.err")

    def corps():
        with open(erreurs, "w") as sortie:
            jeu[0] = Jeu(args.exe, args.photos, erreurs=sortie)

        def pas_de_souris(*_):
            raise Echec("this test plays without the mouse")
        jeu[0].b.clic = pas_de_souris
        subprocess.run(["xdotool", "windowfocus", "--sync", jeu[0].id_x], check=True)
        try:
            scenario(jeu[0], lecteur)
        finally:
            if bilan:
                bilan()
        lignes = sortie_erreur(erreurs)
        if lignes:
            raise Echec("the game wrote %d line(s) on its error output, the first ones: %r" %
                        (len(lignes), lignes[:5]))
        print("ok - nothing on the game's error output")

    def diagnostic():
        if jeu[0]:
            jeu[0].photo(photo)
            if jeu[0].processus.poll() is not None:
                print("the game ended with status", jeu[0].processus.returncode)
        dit = lecteur.lignes()[-20:]
        if dit:
            print("-- the last things Orca said --")
            print("\n".join(map(Lecteur.texte, dit)))
        if os.path.exists(erreurs):
            print("-- the game's error output --")
            print(open(erreurs, encoding="utf-8", errors="replace").read()[-3000:])
    try:
        return execute(corps, diagnostic)
    finally:
        if jeu[0] and jeu[0].processus.poll() is None:
            jeu[0].processus.kill()
        lecteur.arrete()


def _sans_orca():
    raise Saute("the Orca screen reader is not installed (scripts/paquets.sh lists it)")
