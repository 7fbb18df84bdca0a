#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game on Wayland, through Qt's own Wayland plugin, in weston. Weston
runs as a window of the private X server (its X11 backend): that gives it a
seat, so the pointer and the keys of xdotool reach the game as a player's
would, and a screenshot of the X server is a screenshot of weston. Checked:
nothing on the game's error output, the board drawn with even lines,
presses on the cells, the keys, the menus by the mouse and by the keys,
the custom level dialog, and message boxes whose title shows whole.

Run inside session.sh, which provides DISPLAY and the buses; skipped (77)
where weston or Qt's Wayland plugin is missing."""

import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

from bureau import (QUITTER, TITRE, TITRE_BOITE, Bureau, Echec, Saute, execute, attend, attend_ecran, pixels_ecran, place_fenetre_x,
                    termine, texte_de_cellule, verifie)
from cellules import DRAPEAU
from echelle_e2e import VERT, Mesure, Photo


# Qt's own line when an accessibility client asks about an object that is
# gone: closing a message box destroys its buttons and labels while the
# bus, and this test's own polling for the box, may still ask about them. It
# answers a question from outside, says nothing of the game, and comes or
# not with the timing; Qt 6.8 quotes the path. Any other line still fails
# the test.
OBJET_DISPARU = re.compile(r"qt\.accessibility\.atspi: Could not find accessible on path: "
                           r"(\"?)/org/a11y/atspi/accessible/\d+\1")


def plugin_wayland():
    return glob.glob("/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so")


class Weston:
    """Weston in a window of the X server, with room beside it: weston
    follows the pointer from the moment it enters its window, so the pointer
    waits outside it first."""

    def __init__(self, dossier, echelle=1):
        self.socket = "vod-wayland-%d" % os.getpid()
        self.journal = open(os.path.join(dossier, "weston.log"), "w")
        # No on-screen keyboard over the windows when a box takes the focus.
        config = os.path.join(dossier, "weston.ini")
        with open(config, "w") as f:
            f.write("[input-method]\npath=/bin/true\n")
        self.processus = subprocess.Popen(
            ["weston", "--backend=x11-backend.so", "--use-pixman", "--width=1100", "--height=900",
             "--scale=%d" % echelle, "--socket=" + self.socket, "--idle-time=0", "--config=" + config],
            stdout=self.journal, stderr=subprocess.STDOUT)
        chemin = os.path.join(os.environ["XDG_RUNTIME_DIR"], self.socket)
        attend(lambda: os.path.exists(chemin) or self.processus.poll() is not None, "weston's socket")
        if self.processus.poll() is not None:
            raise Echec("weston ended at start, see weston.log")
        self.id_x = attend(self._fenetre_x, "weston's window")
        subprocess.run(["xdotool", "mousemove", "--sync", "1275", "1015"], check=True)
        pointeur[0] = (1275, 1015)
        # Its desktop: the panel and the background are drawn by a client,
        # and faded in; the game starts once they are still on the screen.
        zone = place_fenetre_x(self.id_x)
        attend_ecran("weston's desktop drawn", pret=lambda pixels: bureau_dessine(Photo(None, donnees=pixels), zone))

    @staticmethod
    def _fenetre_x():
        arbre = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
        for ligne in arbre.splitlines():
            if '"Weston Compositor' in ligne:
                return ligne.split()[0]
        return None

    def arrete(self):
        termine(self.processus)
        self.journal.close()


class JeuWayland:
    """The game on Weston, and what is seen of it."""

    def __init__(self, exe, photos, weston, dossier):
        self.photos = photos
        self.weston = weston
        env = dict(os.environ, QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=weston.socket)
        env.pop("QT_SCALE_FACTOR", None)
        self.erreurs = os.path.join(dossier, "jeu.err")
        with open(self.erreurs, "w") as err:
            self.processus = subprocess.Popen([exe], env=env, stderr=err)
        self.b = Bureau()
        self.fenetre = attend(lambda: next(self.b.fenetres({self.b.at.ROLE_FRAME}, TITRE), None), "the accessible window")
        self.n = 0

    def sortie_erreur(self):
        """What the game wrote on its error output, but for Qt's lines
        about objects gone (OBJET_DISPARU)."""
        with open(self.erreurs) as f:
            lignes = f.read().splitlines()
        gardees = [l for l in lignes if not OBJET_DISPARU.fullmatch(l)]
        if len(gardees) < len(lignes):
            print("note - %d line(s) of Qt about accessible objects gone, set aside" % (len(lignes) - len(gardees)))
        return "\n".join(gardees)

    def grille(self):
        return attend(lambda: self.b.cherche(self.fenetre, self.b.plateau()), "the grid")

    def dimensions(self):
        t = self.grille().queryTable()
        return t.nRows, t.nColumns

    def texte(self, r, c):
        return texte_de_cellule(self.grille().queryTable().getAccessibleAt(r, c), r, c)

    def photo(self, nom):
        chemin = os.path.join(self.photos or tempfile.gettempdir(), "wayland-%s.png" % nom)
        os.makedirs(os.path.dirname(chemin), exist_ok=True)
        subprocess.run(["import", "-window", "root", "-depth", "8", chemin], check=True)
        return chemin

    def touches(self, *keys):
        """The keys, to weston's window; the caller waits for what they do."""
        subprocess.run(["xdotool", "windowfocus", "--sync", self.weston.id_x], check=False)
        subprocess.run(["xdotool", "key", "--delay", "80", *keys], check=True)

    def plateau(self, s):
        """The board in a screenshot: its cells, and the window's corner in
        the screen's pixels from where the grid says it lies in it."""
        m = mesure_plateau(Photo(self.photo("plateau")), s)
        gx, gy, _, _ = self.b.etendue(self.grille())
        # The board's first green pixel is its top-left corner, less the
        # row hidden under the credits line.
        x0, y0 = m.colonnes[0][0], m.rangees[0][0]
        self.coin = (x0 - gx, y0 - s - gy)
        self.echelle = s
        return m

    def boite(self):
        return attend(lambda: next(self.b.fenetres(self.b.boites(), TITRE_BOITE), None), "a message box")

    def boite_ouverte(self):
        return next(self.b.fenetres(self.b.boites(), TITRE_BOITE), None) is not None

    def attend_active(self, fenetre, nom):
        """Until weston has made that window the active one: it takes the
        keys, and Qt draws its title bar as the active window's."""
        attend(lambda: fenetre.getState().contains(self.b.at.STATE_ACTIVE), nom + " to be active", 5)


def bureau_dessine(photo, zone):
    """Whether weston's window shows its desktop: a black window before,
    the background's one colour alone while the panel is not yet drawn."""
    x0, y0, w, h = zone
    couleurs = {photo.pixel(x, y) for y in range(y0, y0 + h, 16) for x in range(x0, x0 + w, 16)}
    return len(couleurs) >= 3


def mesure_plateau(photo, s):
    """The Facile board in a screenshot of weston, from its first green
    column; Echec where there is none."""
    for x in range(photo.largeur):
        if any(photo.pixel(x, y) == VERT for y in range(0, photo.hauteur, 2)):
            return Mesure(photo, (x, 0), s)
    raise Echec("no board on the screen")


def plateau_dessine(pixels, s):
    """Whether a screenshot shows the whole Facile board."""
    try:
        m = mesure_plateau(Photo(None, donnees=pixels), s)
    except (Echec, IndexError):
        return False
    return len(m.lignes_h) == 8 and len(m.lignes_v) == 8


# Where the pointer was last sent.
pointeur = [None]


def deplace(x, y):
    """Moves the pointer, and waits until weston has drawn it there: weston
    has then taken the move, and gives what follows to the surface under
    the pointer. Weston draws the pointer itself, in its window."""
    if pointeur[0] == (x, y):
        return
    avant = pixels_ecran()
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y)], check=True)
    attend_ecran("weston's pointer at %d, %d" % (x, y), avant)
    pointeur[0] = (x, y)


def clic(x, y, bouton=1):
    deplace(x, y)
    subprocess.run(["xdotool", "click", str(bouton)], check=True)


def titre_entier(photo, fond, nom, s, largeur):
    """Whether the title of the active window shows whole. Qt's title bar
    centres the title on the window and cuts it 35 pixels from the left edge
    and 77 from the right, where the icon and the buttons are: a cut title's
    ink is no longer centred, and runs up to the buttons. The active window is found by its close
    button, the only dark cross on the title bars' ground (the others are
    greyed), 17 pixels in from its right edge; `largeur` is its width."""

    def sol(x, y):
        return 0 <= x < photo.largeur and 0 <= y < photo.hauteur and \
            sum(abs(a - b) for a, b in zip(photo.pixel(x, y), fond)) <= 30

    def sombre(x, y):
        return sum(photo.pixel(x, y)) < 150

    d, e = 7 * s, 2 * s
    croix = [(x, y) for y in range(photo.hauteur) for x in range(photo.largeur)
             if sombre(x, y) and sol(x - d, y) and sol(x + d, y) and sol(x, y - d) and sol(x, y + d)
             and all(sombre(x + a, y + b) for a in (-e, e) for b in (-e, e))]

    def barre_entiere(x, y):
        # The close button's window: its title bar's ground runs unbroken
        # along the top of the bar, from the right edge to the left one.
        droite = x + 17 * s
        return all(sol(u, y - 12 * s) for u in range(droite - largeur + 3 * s, droite - 2 * s))

    fermer = next(((x, y) for x, y in sorted(croix, reverse=True) if barre_entiere(x, y)), None)
    if fermer is None:
        raise Echec("%s: no title bar found" % nom)
    cx, cy = fermer
    droite = cx + 17 * s
    gauche = droite - largeur + 1
    encre = [x for y in range(cy - 7 * s, cy + 8 * s) for x in range(gauche + 36 * s, droite - 76 * s)
             if sombre(x, y) and not sol(x, y)]
    if not encre:
        raise Echec("%s: no title drawn" % nom)
    ecart = (min(encre) + max(encre)) / 2 - (gauche + droite) / 2
    # A title cut at the buttons runs right up to them (1 pixel short, seen
    # with a box too narrow); a whole one stops well before (10 or more).
    avant_boutons = droite - 76 * s - max(encre)
    print("%s: window %d..%d, title ink %d..%d, %.1f pixels off its middle, %d short of the buttons" %
          (nom, gauche, droite, min(encre), max(encre), ecart, avant_boutons))
    return abs(ecart) <= 5 * s and avant_boutons >= 3 * s


def reprend_la_main(jeu, s):
    """The game's window takes the keys back with a click on its menu bar,
    right of the menus, once weston says so."""
    clic(jeu.coin[0] + 300 * s, jeu.coin[1] + 8 * s)
    jeu.attend_active(jeu.fenetre, "the game's window")


def titre_de_fenetre(jeu, sol, s, nom, ouvre, ferme):
    """Opens a window of the game's by the keys, and tells whether its title
    shows whole once it is drawn as the active window. Qt draws the title
    bar itself, and draws it again as active only after weston has made the
    window active: on a loaded machine a still screen may come before that,
    so the screen is looked at again for up to five seconds. Weston 14 now
    and then leaves a window inactive altogether when the keys open it (seen
    with the dialog 3 times in 7 runs, never with weston 10): it is then
    closed, through its own button's action, and opened again, and said
    so, three times at most. Returns the window and the verdict."""
    for essai in range(3):
        avant = attend_ecran("the game's window drawn")
        fenetre = ouvre()
        derniere = [None]

        def mesure():
            try:
                return (titre_entier(Photo(jeu.photo("%s-%d" % (nom.replace(" ", "-"), s))), sol, nom, s,
                                     (jeu.b.etendue(fenetre)[2] + 6) * s),)
            except Echec as e:
                derniere[0] = e
                return None

        try:
            jeu.attend_active(fenetre, "the " + nom)
            attend_ecran("the %s drawn" % nom, avant)
            try:
                return fenetre, attend(mesure, "the %s drawn as the active window" % nom, 5)[0]
            except Echec:
                raise derniere[0] or Echec("%s: not drawn" % nom)
        except Echec as e:
            if essai == 2:
                raise
            print("Wayland at %d: the %s came up inactive (%s); closed and opened again" % (s, nom, e))
            ferme(fenetre)
            attend_ecran("the %s gone from the screen" % nom)
            reprend_la_main(jeu, s)


def scenario(exe, photos, dossier, s):
    weston = Weston(dossier, s)
    jeu = None
    try:
        jeu = JeuWayland(exe, photos, weston, dossier)
        attend(lambda: jeu.dimensions() == (9, 9), "the Facile board")
        attend_ecran("the board drawn", pret=lambda pixels: plateau_dessine(pixels, s))
        m = jeu.plateau(s)
        print("Wayland at %d: lines across a row %s, cells %s" % (s, m.lignes_h, m.tailles_h))
        verifie(set(m.lignes_h) == {s} and set(m.lignes_v) == {s} and len(m.lignes_h) == 8,
                "Wayland at %d: the board's lines are %d device pixel(s) wide" % (s, s))
        verifie(max(m.tailles_h) - min(m.tailles_h) <= 1, "Wayland at %d: the cells are even" % s)

        # The pointer enters weston's window, then the game's.
        x, y, w, h = m.cellule(4, 4)
        deplace(x - 30, y - 30)
        deplace(x, y)

        # Presses: a right press flags, a second takes the flag off.
        for r, c in ((0, 0), (8, 8), (3, 5)):
            x, y, w, h = m.cellule(r, c)
            for px, py in ((x + w // 2, y + h // 2), (x + w - 1, y + h - 1)):
                clic(px, py, 3)
                try:
                    attend(lambda: jeu.texte(r, c) == DRAPEAU, "the flag", 5)
                except Echec:
                    jeu.photo("echec-drapeau")
                    textes = [[jeu.texte(i, j) for j in range(9)] for i in range(9)]
                    raise Echec("no flag on (%d, %d) after a press at (%d, %d); flags at %s" %
                                (r, c, px, py, [(i, j) for i in range(9) for j in range(9)
                                                if textes[i][j] == DRAPEAU]))
                verifie(True,
                        "Wayland at %d: " % s + "a right press at (%d, %d) flags cell (%d, %d)" % (px, py, r, c))
                clic(px, py, 3)
                attend(lambda: jeu.texte(r, c) == "", "the flag to go", 5)

        # The keys: from the cell last pressed, two right and one down, F.
        jeu.touches("Right", "Right", "Down", "f")
        verifie(attend(lambda: jeu.texte(4, 7) == DRAPEAU, "the flag by the keys", 5),
                "Wayland at %d: " % s + "the arrows and F flag the cell two right and one down")
        jeu.touches("f")
        attend(lambda: jeu.texte(4, 7) == "", "the flag to go", 5)

        # A menu by the mouse: where the menu bar says its titles lie in
        # the window, from the window's corner found on the screen.
        barre = jeu.b.cherche(jeu.fenetre, jeu.b.de_role(jeu.b.at.ROLE_MENU_BAR))
        niveau = next(barre.getChildAtIndex(i) for i in range(barre.childCount)
                      if barre.getChildAtIndex(i).name == "Niveau")
        nx, ny, nw, nh = jeu.b.etendue(niveau)
        clic(jeu.coin[0] + (nx + nw // 2) * s, jeu.coin[1] + (ny + nh // 2) * s)
        item = attend(lambda: jeu.b.cherche(jeu.fenetre, lambda o: o.name == "Intermediaire" and
                                            o.getState().contains(jeu.b.at.STATE_SHOWING)),
                      "the Niveau menu to open")
        jeu.photo("menu")
        ix, iy, iw, ih = jeu.b.etendue(item)
        clic(jeu.coin[0] + (ix + iw // 2) * s, jeu.coin[1] + (iy + ih // 2) * s)
        verifie(attend(lambda: jeu.dimensions() == (16, 16), "the Intermediaire board", 5),
                "Wayland at %d: " % s + "Niveau, Intermediaire by the mouse gives a 16 x 16 board")
        # And by the keys.
        avant = attend_ecran("the Intermediaire board drawn")
        jeu.touches("alt+v", "f")
        verifie(attend(lambda: jeu.dimensions() == (9, 9), "the Facile board", 5),
                "Wayland at %d: " % s + "Alt+V, F gives the 9 x 9 board again")

        # The custom level dialog, with its whole title.
        attend_ecran("the window drawn for the Facile board", avant)
        # The title bars' ground, beside the game's icon.
        sol = Photo(jeu.photo("avant-perso")).pixel(jeu.coin[0] + 40 * s, jeu.coin[1] - 27 * s)

        def dialogue_ouvert():
            return next(jeu.b.fenetres({jeu.b.at.ROLE_DIALOG, jeu.b.at.ROLE_FRAME}, "Niveau Perso - " + TITRE), None)

        def ouvre_dialogue():
            jeu.touches("alt+v", "p")
            return attend(dialogue_ouvert, "the dialog")

        def ferme_dialogue(dialogue):
            # Through its button's own action: an inactive dialog has not
            # the keys.
            jeu.b.cherche(dialogue, lambda o: o.name == "Confirmer").queryAction().doAction(0)
            attend(lambda: dialogue_ouvert() is None, "the dialog to close")

        dialogue, entier = titre_de_fenetre(jeu, sol, s, "dialog", ouvre_dialogue, ferme_dialogue)
        verifie(entier, "Wayland at %d: " % s + "the custom level dialog's title shows whole")
        jeu.touches("Tab", "Tab", "Tab", "space")
        attend(lambda: dialogue_ouvert() is None, "the dialog to close")

        # A message box, with its whole title.
        attend_ecran("the dialog gone from the screen")
        reprend_la_main(jeu, s)

        def ouvre_boite():
            jeu.touches("alt+p", "q")
            return jeu.boite()

        def ferme_boite(boite):
            jeu.b.cherche(boite, lambda o: o.name == "No").queryAction().doAction(0)
            attend(lambda: not jeu.boite_ouverte(), "the box to close")

        boite, entier = titre_de_fenetre(jeu, sol, s, "message box", ouvre_boite, ferme_boite)
        libelles = [o.name for o in jeu.b.tous(boite, jeu.b.de_role(jeu.b.at.ROLE_LABEL))]
        verifie(any(l == QUITTER or l.startswith(QUITTER + " ") for l in libelles),
                "Wayland at %d: " % s + "Quitter asks " + QUITTER)
        verifie(entier, "Wayland at %d: " % s + "the message box's title shows whole")
        jeu.touches("Escape")
        attend(lambda: not jeu.boite_ouverte(), "the box to close")
        verifie(jeu.processus.poll() is None, "Wayland at %d: " % s + "No keeps the game running")

        # Nothing said on the error output all along.
        erreurs = jeu.sortie_erreur()
        verifie(erreurs == "", "Wayland at %d: " % s + "nothing on the game's error output" +
                ("" if erreurs == "" else ": " + erreurs[:400]))
    finally:
        if jeu is not None and jeu.processus.poll() is None:
            jeu.processus.kill()
            jeu.processus.wait()
        weston.arrete()


def main():
    p = argparse.ArgumentParser()
    p.add_argument("exe")
    p.add_argument("--photos", default="")
    p.add_argument("--echelles", default="1,2")
    args = p.parse_args()
    dossier = tempfile.mkdtemp(prefix="vod-wayland-")

    def corps():
        if shutil.which("weston") is None or not plugin_wayland():
            raise Saute("weston or Qt's Wayland plugin is not installed")
        for echelle in args.echelles.split(","):
            scenario(args.exe, args.photos, dossier, int(echelle))

    def diagnostic():
        for nom in ("weston.log", "jeu.err"):
            chemin = os.path.join(dossier, nom)
            if os.path.exists(chemin):
                print("--", nom, "--")
                print(open(chemin).read()[-2000:])
    try:
        return execute(corps, diagnostic)
    finally:
        shutil.rmtree(dossier, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
