#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game at 100 %, 125 %, 150 % and 200 %, as a player whose screen is
set so sees it (QT_SCALE_FACTOR): measured from screenshots, in the
screen's own pixels. Across a row and down a column of the Facile board,
every grid line is as wide as the others and the cells are within a
device pixel of each other; at 100 % the backdrop and the button's picture
are the files, byte for byte; at the other scales the button's picture has
the fine detail of a picture drawn for the screen, not of the 100 % one
enlarged; the window icon comes in the sizes desktops ask for up to 300 %.
A screen reader finds each cell where it is drawn, in the same pixels, and
a press on a cell's first pixel or on its last (its line) lands on that
cell. The window, the custom level dialog and a message box are
photographed at each scale.

Run inside session.sh, which provides DISPLAY and the buses."""

import argparse
import os
import subprocess
import sys

from bureau import TITRE_BOITE, Echec, execute, Jeu, attend, attend_ecran, bord, fenetre_visible, sortie, verifie
from cellules import DRAPEAU

ICI = os.path.dirname(os.path.abspath(__file__))
IMAGES = os.path.join(ICI, "..", "..", "assets", "images")
VERT = (0, 255, 0)
NOIR = (0, 0, 0)
# A cell's inside: green, or darker for the current cell.
CELLULE = (VERT, (0, 128, 64))


class Photo:
    """A screenshot's pixels, read from ImageMagick's 8-bit PPM."""

    def __init__(self, chemin, zone=None, donnees=None):
        """From a picture's file, or from PPM bytes already read."""
        if donnees is None:
            commande = ["convert", chemin]
            if zone is not None:
                x, y, w, h = zone
                commande += ["-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage"]
            donnees = subprocess.run(commande + ["-depth", "8", "ppm:-"], check=True,
                                     capture_output=True).stdout
        # P6, width, height, maximum, then the bytes.
        champs = []
        i = 0
        while len(champs) < 4:
            while donnees[i:i + 1].isspace():
                i += 1
            j = i
            while not donnees[j:j + 1].isspace():
                j += 1
            champs.append(donnees[i:j])
            i = j
        self.largeur, self.hauteur = int(champs[1]), int(champs[2])
        self.octets = donnees[i + 1:]

    def pixel(self, x, y):
        k = 3 * (y * self.largeur + x)
        return tuple(self.octets[k:k + 3])

    def gris(self, x, y):
        r, g, b = self.pixel(x, y)
        return 0.299 * r + 0.587 * g + 0.114 * b


def detail(photo):
    """Variance of the Laplacian over the middle half of a picture: how
    much fine detail it holds."""
    valeurs = []
    for y in range(photo.hauteur // 4, 3 * photo.hauteur // 4):
        for x in range(photo.largeur // 4, 3 * photo.largeur // 4):
            valeurs.append(photo.gris(x - 1, y) + photo.gris(x + 1, y) + photo.gris(x, y - 1) +
                           photo.gris(x, y + 1) - 4 * photo.gris(x, y))
    moyenne = sum(valeurs) / len(valeurs)
    return sum((v - moyenne) ** 2 for v in valeurs) / len(valeurs)


def suites(photo, x, y, dx, dy, cellules):
    """Runs of cell (green, or darker green for the current cell) and of
    line (black) from (x, y) on, for `cellules` cells and the lines between
    them: [[start, length, is_cell]]."""
    runs = []
    vus = 0
    while 0 <= x < photo.largeur and 0 <= y < photo.hauteur:
        p = photo.pixel(x, y)
        if p not in CELLULE and p != NOIR:
            if runs:
                break
        else:
            dedans = p in CELLULE
            if runs and runs[-1][2] == dedans:
                runs[-1][1] += 1
            elif dedans or runs:
                if dedans and vus == cellules:
                    break
                vus += 1 if dedans else 0
                runs.append([x if dx else y, 1, dedans])
        x += dx
        y += dy
    # What follows the last cell is its line and the black strip past it.
    if runs and not runs[-1][2]:
        runs.pop()
    return runs


class Mesure:
    """The board as drawn in one screenshot: each cell's rectangle in the
    screen's pixels, from its first green pixel to its line."""

    def __init__(self, photo, client, echelle, cellules=9):
        cx, cy = client
        # A few pixels into the first column only the board is pure green:
        # the counters start further right, the backdrop is never pure.
        x0 = cx + round(4 * echelle)
        y = cy
        while photo.pixel(x0, y) not in CELLULE:
            y += 1
            if y >= photo.hauteur:
                raise Echec("no board found in the screenshot")
        bas = suites(photo, x0, y, 0, 1, cellules)
        milieu = bas[0][0] + bas[0][1] // 2
        gauche = cx
        while photo.pixel(gauche, milieu) not in CELLULE:
            gauche += 1
        travers = suites(photo, gauche, milieu, 1, 0, cellules)
        self.lignes_h = [r[1] for r in travers if not r[2]]
        self.lignes_v = [r[1] for r in bas if not r[2]]
        self.interieurs_h = [r[1] for r in travers if r[2]]
        self.interieurs_v = [r[1] for r in bas if r[2]]
        debuts_x = [r[0] for r in travers if r[2]]
        debuts_y = [r[0] for r in bas if r[2]]
        # The last cell ends with a line as wide as the others.
        ligne = self.lignes_h[0] if self.lignes_h else 1
        fins_x = debuts_x[1:] + [debuts_x[-1] + self.interieurs_h[-1] + ligne]
        fins_y = debuts_y[1:] + [debuts_y[-1] + self.interieurs_v[-1] + ligne]
        self.colonnes = list(zip(debuts_x, fins_x))
        self.rangees = list(zip(debuts_y, fins_y))
        # The top row's first pixel row lies under the credits line: the
        # cell starts one device pixel above its first green one, or more.
        self.tailles_h = [b - a for a, b in self.colonnes]
        self.tailles_v = [b - a for a, b in self.rangees]

    def cellule(self, r, c):
        (x0, x1), (y0, y1) = self.colonnes[c], self.rangees[r]
        return x0, y0, x1 - x0, y1 - y0


def capture(jeu, nom):
    chemin = os.path.join(jeu.photos or "/tmp", nom + ".png")
    os.makedirs(os.path.dirname(chemin), exist_ok=True)
    subprocess.run(["import", "-window", "root", "-depth", "8", chemin], check=True)
    return chemin


def plateau_dessine(pixels, client, echelle):
    """Whether a screenshot shows the whole Facile board, its eight lines
    each way, in the window whose client area starts at `client`."""
    try:
        m = Mesure(Photo(None, donnees=pixels), client, echelle)
    except (Echec, IndexError):
        return False
    return len(m.lignes_h) == 8 and len(m.lignes_v) == 8


def photo_de_fenetre(jeu, titre, nom, avant):
    """A screenshot, for the eye, once the window of that title opened by
    the last keys is on the screen and drawn: the screen still, and no
    longer as it was before the keys."""
    attend(lambda: fenetre_visible(titre), "the window " + titre + " on the screen")
    attend_ecran("the window " + titre + " drawn", avant)
    capture(jeu, nom)


def touches(jeu, *keys, titre=None):
    """The keys, to the game's window or to its window of that title: the
    keys given the game's own window while a dialog or a box is open over
    it reach the dialog only once Qt has passed the focus on, which a
    loaded machine does after the first keys have gone."""
    id_x = attend(lambda: fenetre_visible(titre), "the window " + titre).split()[0] if titre else jeu.id_x
    subprocess.run(["xdotool", "windowfocus", "--sync", id_x], check=False)
    subprocess.run(["xdotool", "key", *keys], check=True)


def memes_pixels(photo, x0, y0, image, ix0, iy0, w, h):
    """Pixels that differ between a zone of the screenshot and of a file."""
    return sum(1 for y in range(h) for x in range(w)
               if photo.pixel(x0 + x, y0 + y) != image.pixel(ix0 + x, iy0 + y))


def a_l_echelle(exe, photos, echelle):
    os.environ["QT_SCALE_FACTOR"] = echelle
    s = float(echelle)
    nom = echelle.replace(".", "_")
    jeu = Jeu(exe, photos)
    try:
        attend(lambda: jeu.dimensions() == (9, 9), "the Facile board")
        cx, cy, cw, ch = jeu.place_x()
        attend_ecran("the window drawn", pret=lambda pixels: plateau_dessine(pixels, (cx, cy), s))
        chemin = capture(jeu, "fenetre-%s" % nom)
        photo = Photo(chemin)
        m = Mesure(photo, (cx, cy), s)
        print("scale %s: lines across a row %s, down a column %s" % (echelle, m.lignes_h, m.lignes_v))
        print("scale %s: cells across a row %s, down a column %s" % (echelle, m.tailles_h, m.tailles_v))
        epaisseur = max(1, int(s))
        verifie(len(m.lignes_h) == 8 and set(m.lignes_h) == {epaisseur},
                "%s: every line across a row is %d device pixel(s) wide" % (echelle, epaisseur))
        verifie(len(m.lignes_v) == 8 and set(m.lignes_v) == {epaisseur},
                "%s: every line down a column is %d device pixel(s) wide" % (echelle, epaisseur))
        # The top row's first pixel row is under the credits line.
        verifie(max(m.tailles_h) - min(m.tailles_h) <= 1,
                "%s: cells across a row within a device pixel of each other" % echelle)
        verifie(max(m.tailles_v[1:]) - min(m.tailles_v[1:]) <= 1,
                "%s: cells down a column within a device pixel of each other" % echelle)

        # The button's picture: centred on the button, clipped to its face.
        bouton = (bord(2160), bord(120), bord(3735) - bord(2160), bord(1455) - bord(120))
        if s == 1:
            barre = jeu.b.cherche(jeu.fenetre, jeu.b.de_role(jeu.b.at.ROLE_MENU_BAR))
            _, my, _, mh = jeu.b.etendue(barre)
            fy = my + mh  # the backdrop's top, under the menu bar
            fichier = Photo(os.path.join(IMAGES, "bouton.png"))
            bx, by, larg, haut = bouton
            # The picture's corner on the button, as C++ divides.
            coin = (int((larg - 173) / 2), int((haut - 139) / 2))
            differents = memes_pixels(photo, cx + bx + 2, fy + by + 2, fichier, 2 - coin[0], 2 - coin[1],
                                      larg - 4, haut - 4)
            verifie(differents == 0, "1: the button shows bouton.png byte for byte")
            fond = Photo(os.path.join(IMAGES, "fond.png"))
            gx = bord(9 * 250 + 250)
            haut_libre = bord(1815)
            differents = memes_pixels(photo, cx + gx, fy + haut_libre, fond, gx, haut_libre,
                                      cw - gx, cy + ch - fy - haut_libre)
            verifie(differents == 0, "1: beside the board, the backdrop is fond.png byte for byte")
        else:
            # The middle of the button's face, 40 pixels a side, against
            # the same part of the file enlarged smoothly to the same size.
            # The backdrop's top is the board's less 120 pixels.
            cote = 40
            largeur = hauteur = int(cote * s)
            centre_x = cx + round((bouton[0] + bouton[2] / 2) * s)
            centre_y = m.rangees[0][0] - round((120 - bouton[1] - bouton[3] / 2) * s)
            zone = (centre_x - largeur // 2, centre_y - hauteur // 2, largeur, hauteur)
            ecran = Photo(chemin, zone)
            agrandi = os.path.join(photos or "/tmp", "bouton-agrandi-%s.png" % nom)
            subprocess.run(["convert", os.path.join(IMAGES, "bouton.png"), "-crop",
                            "%dx%d+%d+%d" % (cote, cote, 173 // 2 - cote // 2, 139 // 2 - cote // 2),
                            "+repage", "-filter", "Triangle", "-resize", "%dx%d!" % (largeur, hauteur),
                            agrandi], check=True)
            rapport = detail(ecran) / detail(Photo(agrandi))
            print("scale %s: the button's fine detail is %.2f times the 100 %% picture enlarged" %
                  (echelle, rapport))
            verifie(rapport > 1.3, "%s: the button's picture is drawn for the screen, not enlarged" % echelle)

        # The icon, at the sizes a desktop at this scale asks for: a title
        # bar's 16 and 22 pixels, a task bar's 24, 32 and 48, a switcher's
        # 64, each so many times. Without -len, xprop stops some 64 KB into
        # the property.
        icones = sortie("xprop", "-len", "100000000", "-id", jeu.id_x, "_NET_WM_ICON")
        tailles = {int(t.split(" x ")[0]) for t in icones.split("Icon (")[1:]}
        voulues = {round(t * s) for t in (16, 22, 24, 32, 48, 64)}
        manquent = voulues - tailles
        verifie(not manquent, "%s: the window icon comes in %s pixels%s" %
                (echelle, ", ".join(str(t) for t in sorted(voulues)),
                 "" if not manquent else "; not in %s, of %s" % (sorted(manquent), sorted(tailles))))

        # A screen reader finds the cells where they are drawn, in the
        # screen's pixels.
        table = jeu.grille().queryTable()
        for r, c in ((0, 0), (4, 4), (8, 8), (2, 7)):
            x, y, w, h = jeu.b.etendue(table.getAccessibleAt(r, c))
            dx, dy, dw, dh = m.cellule(r, c)
            # The first row's top pixel lies under the credits line.
            ecart = max(abs(x - dx), abs(x + w - dx - dw), abs(y + h - dy - dh),
                        abs(y - dy) if r else 0)
            print("scale %s: cell (%d, %d) reported at %s, drawn at %s" %
                  (echelle, r, c, (x, y, w, h), (dx, dy, dw, dh)))
            verifie(ecart <= 1, "%s: the screen reader's cell (%d, %d) is where it is drawn" % (echelle, r, c))

        # Presses on a cell's first green pixel and on its line.
        for r, c in ((0, 0), (8, 8), (0, 8), (8, 0), (4, 4)):
            x, y, w, h = m.cellule(r, c)
            for px, py in ((x, y + 1 if r == 0 else y), (x + w - 1, y + h - 1)):
                jeu.b.clic(px, py, 3)
                try:
                    attend(lambda: jeu.texte(r, c) == DRAPEAU, "the flag", 5)
                except Echec:
                    textes = jeu.textes()
                    ailleurs = [(i, j) for i in range(9) for j in range(9) if textes[i][j] == DRAPEAU]
                    raise Echec("%s: a press on (%d, %d) flagged %s, not cell (%d, %d)" %
                                (echelle, px, py, ailleurs, r, c))
                print("ok - %s: a press on device pixel (%d, %d) of cell (%d, %d) flags it" %
                      (echelle, px - x, py - y, r, c))
                jeu.b.clic(px, py, 3)
                attend(lambda: jeu.texte(r, c) == "", "the flag to go", 5)

        # The custom level dialog and a message box, for the eye.
        avant = attend_ecran("the board drawn after the presses")
        touches(jeu, "alt+v", "p")
        dialogue = jeu.dialogue_perso()
        photo_de_fenetre(jeu, dialogue.name, "perso-%s" % nom, avant)
        # Confirmer by the keys: Qt's own widgets give their places to a
        # screen reader in its pixels, not the screen's.
        touches(jeu, "Tab", "Tab", "Tab", "space", titre=dialogue.name)
        attend(lambda: next(jeu.b.fenetres({jeu.b.at.ROLE_DIALOG}, dialogue.name), None) is None, "the dialog to close")
        avant = attend_ecran("the new board drawn")
        touches(jeu, "alt+p", "q")
        jeu.boite()
        photo_de_fenetre(jeu, TITRE_BOITE, "boite-%s" % nom, avant)
        touches(jeu, "Escape", titre=TITRE_BOITE)
        attend(lambda: not jeu._boite_ouverte(), "the box to close")
    finally:
        if jeu.processus.poll() is None:
            jeu.processus.kill()
            jeu.processus.wait()


def main():
    p = argparse.ArgumentParser()
    p.add_argument("exe")
    p.add_argument("--photos", default="")
    p.add_argument("--echelles", default="1,1.25,1.5,2")
    args = p.parse_args()

    def corps():
        for echelle in args.echelles.split(","):
            a_l_echelle(args.exe, args.photos, echelle)
    return execute(corps)


if __name__ == "__main__":
    sys.exit(main())
