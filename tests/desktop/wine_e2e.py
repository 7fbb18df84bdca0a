#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game built for Windows, played under wine in the private X server as
a Windows player would, with xdotool's mouse and keys. Wine has no
accessibility bus: what the game shows is read from screenshots, and what
a message box says from the clipboard, where a box copies its text on
Ctrl+C. A counter's number is told by its picture: the same picture as a
counter known to show that number.

At 96 dpi: the Facile window at its size, a right press that flags and
moves the mines counter, a left press that uncovers, the clock ticking,
a loss and its message, the custom level dialog refusing a bad value in
French, a win on a small custom board, and the quit question with Oui and
Non. At 120 and 144 dpi (wine's LogPixels, Windows' 125 % and 150 %): the
window at its size, every line of the board as wide as the others, and a
press on a cell's first and last device pixel landing on that cell.

Run inside session.sh, which provides DISPLAY. Wine's prefix is made once
in the folder given (--prefixe), as a French Windows with the fonts of
tests/desktop/wine.reg."""

import argparse
import os
import shutil
import subprocess
import sys
import time

from bureau import (GAGNE, PERDU, QUITTER, TITRE, TITRE_BOITE, TWIPS, Bureau, Echec, Saute, execute, attend, attend_ecran,
                    fenetre_visible, pixels_ecran, place_fenetre_x, verifie)
from echelle_e2e import CELLULE, Mesure, Photo

ICI = os.path.dirname(os.path.abspath(__file__))
WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver"
PERSO = "Niveau Perso - " + TITRE
REFUS_LIGNES = "Lignes : entrez un nombre entier entre 0 et 32767."


class Wine:
    """A wine prefix of its own, a French Windows, and its server."""

    binaire = WINE

    def __init__(self, prefixe):
        self.env = {k: v for k, v in os.environ.items() if not k.startswith("WINEQT_")}
        self.env.update(WINEPREFIX=prefixe, WINEDEBUG="-all", WINEDLLOVERRIDES="winemenubuilder.exe=d",
                        LANG="fr_FR.UTF-8", LC_ALL="", LANGUAGE="")
        self.prefixe = prefixe

    def lance(self, *commande, **options):
        return subprocess.Popen([WINE, *commande], env=self.env, **options)

    def attend(self, *commande):
        subprocess.run([WINE, *commande], env=self.env, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=300)

    def prepare(self):
        if not os.path.exists(os.path.join(self.prefixe, "system.reg")):
            os.makedirs(self.prefixe, exist_ok=True)
            self.attend("wineboot", "--init")
        self.attend("regedit", "/S", os.path.join(ICI, "wine.reg"))
        # Wine draws its windows' buttons with its own Marlett, which
        # Debian's wine finds only in the prefix's fonts.
        marlett = "/usr/share/wine/fonts/marlett.ttf"
        if os.path.exists(marlett):
            shutil.copy(marlett, os.path.join(self.prefixe, "drive_c", "windows", "Fonts"))

    def dpi(self, points):
        self.attend("reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                    "/d", str(points), "/f")
        # Wine 10 (Debian 13) reads the scale as its server starts: the next
        # program would otherwise draw at the last one's, in a frame drawn
        # at the new one.
        self.arrete()

    def arrete(self):
        subprocess.run([WINESERVER, "-k"], env=self.env, check=False)
        subprocess.run([WINESERVER, "-w"], env=self.env, check=False, timeout=60)


def touches(id_x, *keys):
    subprocess.run(["xdotool", "windowactivate", "--sync", id_x], check=False)
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)


def tape(id_x, texte):
    subprocess.run(["xdotool", "windowactivate", "--sync", id_x], check=False)
    subprocess.run(["xdotool", "type", "--delay", "60", texte], check=True)


def presse_papiers():
    r = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, timeout=10)
    return r.stdout.decode("utf-8", "replace").replace("\r\n", "\n") if r.returncode == 0 else ""


def lignes_du_texte(texte):
    """What a copied message box says: its title, text and buttons, without
    the dashes between them, nor the marks of the buttons' access keys."""
    return [ligne.strip().replace("&", "") for ligne in texte.split("\n")
            if ligne.strip() and set(ligne.strip()) != {"-"}]


def ce_qui_bouge():
    """Where two screenshots in a row differ, for a failure's message."""
    a, b = Photo(None, donnees=pixels_ecran()), Photo(None, donnees=pixels_ecran())
    points = [(x, y) for y in range(a.hauteur) for x in range(a.largeur) if a.pixel(x, y) != b.pixel(x, y)]
    if not points:
        return "the screen is still"
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return "the screen changes within (%d, %d)-(%d, %d)" % (min(xs), min(ys), max(xs), max(ys))


def ecart(image, autre):
    """An image, when it differs from the other."""
    return image if image != autre else None


class Partie:
    """The running game, seen from outside."""

    def __init__(self, wine, exe, photos, dpi):
        self.wine, self.photos, self.dpi = wine, photos, dpi
        self.s = dpi / 96
        self.processus = wine.lance(exe, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.id_x = attend(lambda: fenetre_visible(TITRE), "the game window", 60).split()[0]
        self.mesure = None
        self.attend_plateau(9, 9)

    # -- what the screen shows ------------------------------------------------
    def photo(self, nom):
        chemin = os.path.join(self.photos, "%d-%s.png" % (self.dpi, nom))
        os.makedirs(self.photos, exist_ok=True)
        subprocess.run(["import", "-window", "root", "-depth", "8", chemin], check=True)
        return chemin

    def place(self):
        return place_fenetre_x(self.id_x)

    def gauche_du_plateau(self, photo):
        """The first pixel of the board's first column: the first cell a few
        device pixels into the window, where the counters, further right,
        do not reach; a cell, not a green pixel of the icon in the title
        bar, as its ground runs on both ways for most of a cell."""
        x, y, _, h = self.place()
        bande, cote = round(12 * self.s), round(12 * self.s)

        def cellule(i, j):
            return all(photo.pixel(i + k, j) in CELLULE and photo.pixel(i, j + k) in CELLULE for k in range(cote))
        for j in range(y, y + h - cote):
            for i in range(x, x + bande):
                if photo.pixel(i, j) in CELLULE and cellule(i, j):
                    return i
        raise Echec("no board in the window")

    def mesure_plateau(self, pixels, lignes, colonnes):
        photo = Photo(None, donnees=pixels)
        gauche = self.gauche_du_plateau(photo)
        _, y, _, _ = self.place()
        return Mesure(photo, (gauche - round(4 * self.s), y), self.s, max(lignes, colonnes)), photo, gauche

    def attend_plateau(self, lignes, colonnes):
        """Waits for a board of that size, drawn whole: measured the same in
        two screenshots in a row. Returns the pixels."""
        vu, dernier = ["nothing"], [None]

        def dessine():
            pixels = pixels_ecran()
            try:
                m, image, gauche = self.mesure_plateau(pixels, lignes, colonnes)
            except (Echec, IndexError) as e:
                vu[0] = "no board (%s) in the window at %s" % (e, self.place())
                dernier[0] = None
                return None
            vu[0] = "%d lines across, %d down" % (len(m.lignes_h), len(m.lignes_v))
            forme = (m.colonnes, m.rangees) if (len(m.lignes_h), len(m.lignes_v)) == (colonnes - 1, lignes - 1) else None
            if forme is not None and forme == dernier[0]:
                self.mesure, self.image, self.gauche = m, image, gauche
                return pixels
            dernier[0] = forme
            return None
        try:
            return attend(dessine, "a %d by %d board drawn" % (lignes, colonnes), 30)
        except Echec as e:
            raise Echec("%s; last seen: %s; %s" % (e, vu[0], ce_qui_bouge()))

    def regarde(self, avant=None, delai=10.0):
        """The screen once still, and unlike `avant` when given."""
        pixels = attend_ecran("the screen to settle", avant, delai=delai)
        self.image = Photo(None, donnees=pixels)
        return pixels

    def encre(self, r, c, image=None):
        """Pixels inside a cell, its line left out, that are not its ground:
        the text it shows. A covered cell has none."""
        image = image or self.image
        x, y, w, h = self.mesure.cellule(r, c)
        ligne = max(1, int(self.s))
        return sum(1 for j in range(y + 1, y + h - ligne) for i in range(x, x + w - ligne)
                   if image.pixel(i, j) not in CELLULE)

    def encres(self, lignes, colonnes, image=None):
        return [[self.encre(r, c, image) for c in range(colonnes)] for r in range(lignes)]

    def centre(self, r, c):
        x, y, w, h = self.mesure.cellule(r, c)
        return x + w // 2, y + h // 2

    def presse(self, r, c, bouton=1):
        Bureau.clic(*self.centre(r, c), bouton)

    def compteur(self, gauche_twips, image=None):
        """The inside of a counter (the mines at 240 twips, the clock at
        3960), a few pixels in from its edges, whose picture is its number:
        the board's top is 1680 twips under the counters' top."""
        image = image or self.image
        haut = self.mesure.rangees[0][0] - round(1680 / TWIPS * self.s)
        x = self.gauche + round(gauche_twips / TWIPS * self.s) + 3
        largeur, hauteur = round(1695 / TWIPS * self.s) - 6, round(1215 / TWIPS * self.s) - 6
        return bytes(b for j in range(haut + 3, haut + 3 + hauteur) for b in
                     image.octets[3 * (j * image.largeur + x):3 * (j * image.largeur + x + largeur)])

    def mines(self, image=None):
        return self.compteur(240, image)

    def horloge(self, image=None):
        return self.compteur(3960, image)

    # -- windows of the game --------------------------------------------------
    def boite(self, delai=10.0):
        """The message box once shown: its X window."""
        return attend(lambda: fenetre_visible(TITRE_BOITE), "a message box", delai).split()[0]

    def lit_boite(self, boite):
        """What the box says, copied by Ctrl+C as a Windows message box is."""
        subprocess.run(["xclip", "-i", "-selection", "clipboard", "/dev/null"], check=False)
        touches(boite, "ctrl+c")
        return lignes_du_texte(attend(presse_papiers, "the box's text on the clipboard"))

    def ferme_boite(self, boite, touche="Return"):
        touches(boite, touche)
        attend(lambda: not fenetre_visible(TITRE_BOITE), "the box to close")

    def menu(self, *keys):
        touches(self.id_x, *keys)

    def taille_attendue(self):
        """The window's size in pixels at this dpi for its size in twips."""
        return (round(5900 / TWIPS * self.s), round(5500 / TWIPS * self.s))


def taille_de_la_fenetre(partie, nom):
    """The window is the Facile size in twips. Qt takes Windows 10's resize
    borders for invisible, as they are there: the window Qt sizes has the
    client's width, and its title bar above. Wine draws those borders, at
    the window's left, right and bottom: they are left out."""
    x, _, largeur, hauteur = partie.place()
    bord_x = partie.gauche - x
    taille = (largeur - 2 * bord_x, hauteur - bord_x)
    attendue = partie.taille_attendue()
    print("%d dpi: the window is %dx%d pixels with wine's borders of %d, %dx%d without" %
          (partie.dpi, largeur, hauteur, bord_x, taille[0], taille[1]))
    verifie(abs(taille[0] - attendue[0]) <= 1 and abs(taille[1] - attendue[1]) <= 1,
            "%s: the window is 5900 x 5500 twips, %dx%d pixels" % (nom, attendue[0], attendue[1]))


def lignes_egales(partie, nom):
    m = partie.mesure
    epaisseur = max(1, int(partie.s))
    print("%s: lines across a row %s, down a column %s" % (nom, m.lignes_h, m.lignes_v))
    print("%s: cells across a row %s, down a column %s" % (nom, m.tailles_h, m.tailles_v))
    verifie(len(m.lignes_h) == 8 and set(m.lignes_h) == {epaisseur},
            "%s: every line across a row is %d device pixel(s) wide" % (nom, epaisseur))
    verifie(len(m.lignes_v) == 8 and set(m.lignes_v) == {epaisseur},
            "%s: every line down a column is %d device pixel(s) wide" % (nom, epaisseur))
    verifie(max(m.tailles_h) - min(m.tailles_h) <= 1 and max(m.tailles_v[1:]) - min(m.tailles_v[1:]) <= 1,
            "%s: the cells are within a device pixel of each other" % nom)


def drapeau_ici(partie, r, c, x, y):
    """A right press on pixel (x, y) flags cell (r, c) and no other, and a
    second takes the flag off."""
    avant = partie.regarde()
    vide = partie.encres(9, 9)
    Bureau.clic(x, y, 3)
    partie.regarde(avant)
    apres = partie.encres(9, 9)
    changees = [(i, j) for i in range(9) for j in range(9) if apres[i][j] != vide[i][j]]
    if changees != [(r, c)]:
        raise Echec("a right press on (%d, %d) changed cells %s, not (%d, %d)" % (x, y, changees, r, c))
    avant = partie.regarde()
    Bureau.clic(x, y, 3)
    partie.regarde(avant)
    if partie.encres(9, 9) != vide:
        raise Echec("a second right press on (%d, %d) did not take the flag off" % (x, y))


def a_96_dpi(partie):
    verifie(True, "96 dpi: the game shows its window under wine")
    partie.photo("01-fenetre")
    taille_de_la_fenetre(partie, "96 dpi")
    lignes_egales(partie, "96 dpi")
    partie.regarde()
    mines_10, horloge_00 = partie.mines(), partie.horloge()
    verifie(not any(any(ligne) for ligne in partie.encres(9, 9)), "every cell starts covered")

    # A flag, and the counter with it.
    avant = partie.regarde()
    partie.presse(0, 0, 3)
    partie.regarde(avant)
    verifie(partie.encre(0, 0) > 0, "a right press puts a flag on the cell")
    mines_9 = partie.mines()
    verifie(mines_9 != mines_10, "the mines counter moves with the flag")
    partie.photo("02-drapeau")
    avant = partie.regarde()
    partie.presse(0, 0, 3)
    partie.regarde(avant)
    verifie(partie.encre(0, 0) == 0 and partie.mines() == mines_10,
            "a second right press takes the flag off, and the counter shows 10 again")

    # Left presses on covered cells until one loses.
    ordre = [(4, 4)] + [(r, c) for r in range(9) for c in range(9) if (r, c) != (4, 4)]
    premiere = True
    for r, c in ordre:
        if partie.encre(r, c):
            continue
        avant = partie.regarde()
        partie.presse(r, c)
        partie.regarde(avant)
        boite = fenetre_visible(TITRE_BOITE)
        if not boite:
            if premiere:
                premiere = False
                verifie(partie.encre(r, c) > 0, "a left press on (%d, %d) uncovers it" % (r, c))
                partie.photo("03-decouverte")
                une = attend(lambda: ecart(partie.horloge(Photo(None, donnees=pixels_ecran())), horloge_00),
                             "the clock to leave 00", 3)
                verifie(True, "the clock runs from the first press")
                attend(lambda: ecart(partie.horloge(Photo(None, donnees=pixels_ecran())), une), "the clock to tick", 3)
                verifie(True, "the clock ticks")
            continue
        boite = boite.split()[0]
        texte = partie.lit_boite(boite)
        if GAGNE in texte:
            raise Echec("a Facile game was won before any loss; run again")
        partie.photo("04-perdu")
        verifie(texte == [TITRE_BOITE, PERDU, "OK"], "the loss shows %s in a box titled %s, with OK: %s" %
                (PERDU, TITRE_BOITE, texte))
        partie.ferme_boite(boite)
        partie.regarde()
        fin = partie.horloge()
        encres = partie.encres(9, 9)
        couvertes = [(i, j) for i in range(9) for j in range(9) if not encres[i][j]]
        verifie(sum(1 for ligne in encres for e in ligne if e) > 1, "the end of the game shows the mines")
        if couvertes:
            Bureau.clic(*partie.centre(*couvertes[0]))
        # What is checked is that nothing changes: the screen is looked at
        # over longer than a tick of the clock, and than the game takes to
        # draw a press, and must stay as it was all along.
        fin_des_regards = time.monotonic() + 1.5
        while time.monotonic() < fin_des_regards:
            partie.regarde()
            if partie.horloge() != fin or partie.encres(9, 9) != encres:
                break
        verifie(partie.horloge() == fin, "the clock stops at the loss")
        verifie(partie.encres(9, 9) == encres, "the finished board takes no more presses")
        partie.photo("05-fin")
        break
    else:
        raise Echec("no mine was found")

    # The custom level dialog refuses what is no number, in French.
    partie.menu("alt+v", "p")
    dialogue = attend(lambda: fenetre_visible(PERSO), "the custom level dialog").split()[0]
    touches(dialogue, "ctrl+a")
    tape(dialogue, "abc")
    touches(dialogue, "Tab", "Tab", "Tab", "space")
    boite = partie.boite()
    texte = partie.lit_boite(boite)
    partie.photo("06-refus")
    verifie(texte == [TITRE_BOITE, REFUS_LIGNES, "OK"], "the dialog refuses abc: %s" % texte)
    partie.ferme_boite(boite)
    verifie(fenetre_visible(PERSO), "the dialog stays open after the refusal")

    # A win on a board of one row and two cells, one of them mined.
    for valeur in ("1", "2", "1"):
        touches(dialogue, "ctrl+a")
        tape(dialogue, valeur)
        touches(dialogue, "Tab")
    touches(dialogue, "space")
    attend(lambda: not fenetre_visible(PERSO), "the dialog to close")
    partie.attend_plateau(1, 2)
    for _ in range(30):
        avant = partie.regarde()
        partie.presse(0, 0)
        boite = partie.boite()
        texte = partie.lit_boite(boite)
        if GAGNE in texte:
            partie.photo("07-gagne")
            verifie(texte == [TITRE_BOITE, GAGNE, "OK"], "uncovering the only safe cell shows %s: %s" %
                    (GAGNE, texte))
            partie.ferme_boite(boite)
            break
        partie.ferme_boite(boite)
        partie.menu("alt+p", "n")
        # The new game looks as the last one did before its press.
        attend(lambda: pixels_ecran() == avant, "a new game on the 1 by 2 board")
    else:
        raise Echec("thirty games without a win on a 1 by 2 board")

    # The counter's 9 above was a 9: the picture of a custom board's 9 mines.
    partie.menu("alt+v", "p")
    dialogue = attend(lambda: fenetre_visible(PERSO), "the custom level dialog").split()[0]
    for valeur in ("9", "9", "9"):
        touches(dialogue, "ctrl+a")
        tape(dialogue, valeur)
        touches(dialogue, "Tab")
    touches(dialogue, "space")
    attend(lambda: not fenetre_visible(PERSO), "the dialog to close")
    partie.attend_plateau(9, 9)
    partie.regarde()
    verifie(partie.mines() == mines_9, "the counter showed 9 after the first flag, as a game of 9 mines does")

    # Quitter asks, in French.
    partie.menu("alt+p", "q")
    boite = partie.boite()
    texte = partie.lit_boite(boite)
    partie.photo("08-quitter")
    verifie(texte == [TITRE_BOITE, QUITTER, "Oui   Non"], "Quitter asks %s with Oui and Non: %s" % (QUITTER, texte))
    partie.ferme_boite(boite, "n")
    # A game that answers its menu again after Non is still running.
    partie.menu("alt+p", "q")
    boite = partie.boite()
    verifie(partie.processus.poll() is None, "Non keeps the game running")
    touches(boite, "o")
    code = partie.processus.wait(timeout=20)
    verifie(code == 0, "Oui ends the program with status 0")


def a_l_echelle(partie):
    nom = "%d dpi" % partie.dpi
    partie.photo("01-fenetre")
    taille_de_la_fenetre(partie, nom)
    lignes_egales(partie, nom)
    m = partie.mesure
    for r, c in ((0, 0), (8, 8), (0, 8), (8, 0), (4, 4)):
        x, y, w, h = m.cellule(r, c)
        # The top row's first pixel row lies under the credits line.
        for px, py in ((x, y + 1 if r == 0 else y), (x + w - 1, y + h - 1)):
            drapeau_ici(partie, r, c, px, py)
            print("ok - %s: a press on device pixel (%d, %d) of cell (%d, %d) flags it" % (nom, px - x, py - y, r, c))
    partie.menu("alt+p", "q")
    boite = partie.boite()
    partie.photo("02-quitter")
    touches(boite, "o")
    partie.processus.wait(timeout=20)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("exe")
    p.add_argument("--prefixe", required=True)
    p.add_argument("--photos", default="photos-wine")
    p.add_argument("--dpi", default="96,120,144")
    args = p.parse_args()
    wine = Wine(args.prefixe)
    partie = [None]

    def corps():
        for outil in ("xclip", "import", WINE):
            if not shutil.which(outil):
                raise Saute("%s is missing" % outil)
        wine.prepare()
        for dpi in (int(d) for d in args.dpi.split(",")):
            wine.dpi(dpi)
            partie[0] = Partie(wine, args.exe, args.photos, dpi)
            (a_96_dpi if dpi == 96 else a_l_echelle)(partie[0])
            partie[0].processus.kill()
            partie[0] = None

    def diagnostic():
        if partie[0] is not None:
            partie[0].photo("echec")
    try:
        return execute(corps, diagnostic)
    finally:
        if partie[0] is not None and partie[0].processus.poll() is None:
            partie[0].processus.kill()
        wine.arrete()


if __name__ == "__main__":
    sys.exit(main())
