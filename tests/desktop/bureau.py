#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real game in a real X server, as a player and a screen reader see
it: the window, its labels, the board and the message boxes read through
the accessibility bus, the mouse and the keys driven with xdotool. Shared
by the desktop tests; run them inside session.sh, which provides DISPLAY
and the buses."""

import os
import re
import subprocess
import time

from cellules import MOTS, TEXTE_DES_MOTS

TWIPS = 15  # twips per pixel at 96 dpi
TITRE = "Vesk Ombrel Demineur"
TITRE_BOITE = "TivDemineur5"
PERDU = "THE OMBREL HAS YOU..."
GAGNE = "TU ES L'ELU !"
QUITTER = "Veux tu prendre la pillule bleue ?"


def bord(t):
    """The first whole pixel at or past a position in twips."""
    return -(-t // TWIPS)


class Echec(Exception):
    """What the player found wrong: the test fails, saying it."""


class Saute(Exception):
    """What this machine lacks for the test to be played: it is skipped,
    saying so."""


# What stops a test besides what it checks: a program that would not
# start, a command that failed or did not answer in time. The test fails
# with it as with a wrong answer.
PANNES = (Echec, OSError, subprocess.CalledProcessError, subprocess.TimeoutExpired)


def execute(corps, diagnostic=None):
    """Every desktop test's runner: plays corps() and turns how it ended into
    the test's exit status and last line. 0, "1 passed, 0 failed", when it
    returns; 77, "SKIP:" and why, when it raises Saute; 1, "FAILED:" and why,
    on any of PANNES, once diagnostic(), if given, has printed what it can of
    the state things were in."""
    try:
        corps()
    except Saute as e:
        print("SKIP:", e)
        return 77
    except PANNES as e:
        if diagnostic:
            try:
                diagnostic()
            except Exception as autre:  # a diagnosis must not hide the failure
                print("no diagnosis: %s" % autre)
        print("FAILED:", e)
        return 1
    print("1 passed, 0 failed")
    return 0


# A cell's name says its state in words and its place: "drapeau, ligne 3,
# colonne 5". The cell a screen reader was last sent to says what the press
# there changed after its state ("0, 12 découvertes, lignes 2 à 5, colonnes
# 1 à 4") and of its place only what the move there changed ("couverte,
# colonne 5"), or nothing after a press. The words give back the text the
# cell shows, "" to "X": the name is what every screen reader reads, and
# no other interface of the cell is needed for it.
NOM_CELLULE = re.compile(r"(" + MOTS + r")(?:, .+?)??(?:, ligne (\d+))?(?:, colonne (\d+))?")


def texte_du_nom(nom):
    """(row, column, text shown) of a cell's name, rows and columns from 0,
    each None when the name leaves it out."""
    m = NOM_CELLULE.fullmatch(nom)
    if m is None:
        raise Echec("not a cell's name: %r" % nom)
    ligne, colonne = (int(g) - 1 if g else None for g in m.group(2, 3))
    return ligne, colonne, TEXTE_DES_MOTS[m.group(1)]


def texte_de_cellule(cellule, r, c):
    """The text a cell the table gave for (r, c) shows, from its name, which
    must name that place as far as it names one."""
    ligne, colonne, texte = texte_du_nom(cellule.name)
    if ligne not in (None, r) or colonne not in (None, c):
        raise Echec("the table gave for cell (%d, %d) one named %r" % (r, c, cellule.name))
    return texte


def nombre_du_nom(objet, titre):
    """The number a counter shows, as its name says it: "Mines restantes :
    10" gives "10", leading zeros kept."""
    m = re.fullmatch(re.escape(titre) + r" : (\d+)", objet.name)
    if m is None:
        raise Echec("the counter is named %r, not %s and its number" % (objet.name, titre))
    return m.group(1)


def attend(quoi, description, delai=10.0, pas=0.05):
    fin = time.monotonic() + delai
    while True:
        valeur = quoi()
        if valeur:
            return valeur
        if time.monotonic() > fin:
            raise Echec("timed out waiting for " + description)
        time.sleep(pas)


def alt(lettre):
    """Alt and a letter, as quickly as a player types them: with Orca, the
    Alt reaches the game after the menu its letter opened, and the game
    keeps it from closing that menu."""
    subprocess.run(["xdotool", "key", "alt+" + lettre], check=True)


def pixels_ecran():
    """The X server's whole screen as an 8-bit PPM, nothing but its size
    and pixels: two of them are the same only when nothing on the screen
    changed between them."""
    return subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], check=True,
                          capture_output=True).stdout


def fenetre_visible(titre):
    """The X window of that title once the server shows it, or "". The
    title is read as a pattern: the game's titles hold no sign that means
    anything in one."""
    r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + titre + "$"],
                       capture_output=True, text=True)
    return r.stdout.strip()


def place_fenetre_x(id_x):
    """Where the X server has a window's client area: x, y, width, height."""
    infos = sortie("xwininfo", "-id", id_x)
    return tuple(int(infos.split(cle)[1].split()[0]) for cle in
                 ("Absolute upper-left X:", "Absolute upper-left Y:", "Width:", "Height:"))


def attend_ecran(description, avant=None, pret=None, delai=10.0):
    """Waits until what an action changed is drawn whole: two screenshots
    in a row the same, unlike `avant` (the pixels before the action) when
    given, and `pret(pixels)` true of them when given. A window is drawn
    when the program gets to it, later on a loaded machine; a blinking text
    cursor only makes this take another look. Returns the pixels."""
    dernier = [None]

    def pose():
        pixels = pixels_ecran()
        fini = pixels == dernier[0] and pixels != avant and (pret is None or pret(pixels))
        dernier[0] = pixels
        return pixels if fini else None

    return attend(pose, description, delai)


def termine(processus):
    """Stops a helper process we started (a screen reader, a compositor):
    asked first, killed if it does not go within ten seconds."""
    if processus.poll() is None:
        processus.terminate()
        try:
            processus.wait(timeout=10)
        except subprocess.TimeoutExpired:
            processus.kill()


def sortie(*commande):
    return subprocess.run(commande, check=True, capture_output=True, text=True).stdout


class Bureau:
    """The accessibility view of the desktop, and the mouse."""

    def __init__(self):
        import pyatspi  # after DISPLAY and the bus address are set
        self.at = pyatspi
        self.bureau = pyatspi.Registry.getDesktop(0)

    def applications(self):
        for i in range(self.bureau.childCount):
            app = self.bureau.getChildAtIndex(i)
            if app is not None:
                yield app

    def fenetres(self, roles, nom=None):
        """The top-level windows of one of the roles, pyatspi's constants,
        that show: the names of the roles differ between versions of AT-SPI
        ("push button" on Debian 12, "button" on 13), the constants do not.
        The game keeps its message boxes, hidden, between messages."""
        for app in self.applications():
            try:
                for i in range(app.childCount):
                    f = app.getChildAtIndex(i)
                    if f is not None and f.getRole() in roles and (nom is None or f.name == nom) and \
                            f.getState().contains(self.at.STATE_SHOWING):
                        yield f
            except Exception:
                continue

    def cherche(self, racine, predicat, profondeur=12):
        if racine is None or profondeur < 0:
            return None
        try:
            if predicat(racine):
                return racine
            for i in range(racine.childCount):
                r = self.cherche(racine.getChildAtIndex(i), predicat, profondeur - 1)
                if r is not None:
                    return r
        except Exception:
            return None
        return None

    def tous(self, racine, predicat, profondeur=12, trouves=None):
        trouves = [] if trouves is None else trouves
        if racine is None or profondeur < 0:
            return trouves
        try:
            if predicat(racine):
                trouves.append(racine)
            for i in range(racine.childCount):
                self.tous(racine.getChildAtIndex(i), predicat, profondeur - 1, trouves)
        except Exception:
            pass
        return trouves

    def etendue(self, objet):
        e = objet.queryComponent().getExtents(self.at.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height

    def de_role(self, *roles):
        """Whether an object has one of the roles, pyatspi's constants."""
        return lambda o: o.getRole() in roles

    def plateau(self):
        """Whether an object is the board: a panel named Plateau that a
        screen reader reads as a table."""
        return lambda o: o.getRole() == self.at.ROLE_PANEL and o.name == "Plateau" and \
            "Table" in o.get_interfaces()

    def boites(self):
        """The roles of a message box or a dialog, as Qt gives them."""
        return {self.at.ROLE_ALERT, self.at.ROLE_DIALOG}

    def coche(self, objet):
        return objet.getState().contains(self.at.STATE_CHECKED)

    @staticmethod
    def clic(x, y, bouton=1):
        # --sync waits for the pointer to move: where it already is, it
        # would wait some fifteen seconds for a move that never comes.
        ici = sortie("xdotool", "getmouselocation", "--shell").split()
        if "X=%d" % int(x) not in ici or "Y=%d" % int(y) not in ici:
            subprocess.run(["xdotool", "mousemove", "--sync", str(int(x)), str(int(y))], check=True)
        subprocess.run(["xdotool", "click", str(bouton)], check=True)

    def clic_sur(self, objet, bouton=1):
        x, y, w, h = self.etendue(objet)
        self.clic(x + w // 2, y + h // 2, bouton)


class Jeu:
    """The running game and what a player sees of it."""

    def __init__(self, exe, photos, lanceur=(), erreurs=None):
        """lanceur: a command that runs the game, such as prlimit; erreurs:
        a file that takes the game's error output, in place of the test's."""
        self.exe = exe
        self.photos = photos
        self.processus = subprocess.Popen([*lanceur, exe], stderr=erreurs)
        self.b = Bureau()
        self.id_x = attend(lambda: self._fenetre_x(), "the game window").split()[0]
        self.fenetre = attend(lambda: next(self.b.fenetres({self.b.at.ROLE_FRAME}, TITRE), None), "the accessible window")

    def _fenetre_x(self):
        return fenetre_visible(TITRE)

    def photo(self, nom):
        if self.photos:
            os.makedirs(self.photos, exist_ok=True)
            subprocess.run(["import", "-window", "root", os.path.join(self.photos, nom + ".png")], check=False)

    # -- the window, seen from outside --------------------------------
    def taille_exterieure(self):
        """Client size plus the window manager's frame, in pixels."""
        _, _, largeur, hauteur = self.place_x()
        cadre = sortie("xprop", "-id", self.id_x, "_NET_FRAME_EXTENTS")
        if "=" in cadre:
            g, d, h, bas = (int(v) for v in cadre.split("=")[1].split(","))
        else:
            g = d = h = bas = 0
        return largeur + g + d, hauteur + h + bas

    def etiquettes(self):
        return self.b.tous(self.fenetre, self.b.de_role(self.b.at.ROLE_LABEL))

    def etiquette_a(self, gauche_twips):
        """The label whose left edge lies at a given twips offset in the client area."""
        x0 = self.origine_client()[0]
        cible = x0 + bord(gauche_twips)
        for e in self.etiquettes():
            x, _, _, _ = self.b.etendue(e)
            if abs(x - cible) <= 1:
                return e
        raise Echec("no label at %d twips" % gauche_twips)

    def nbmine(self):
        return nombre_du_nom(self.etiquette_a(240), "Mines restantes")

    def timerr(self):
        return nombre_du_nom(self.etiquette_a(3960), "Temps")

    def grille(self):
        return attend(lambda: self.b.cherche(self.fenetre, self.b.plateau()), "the grid")

    def origine_client(self):
        """The top-left pixel of the client area: the grid's own top-left
        corner less its 1800 twips offset."""
        x, y, _, _ = self.b.etendue(self.grille())
        return x, y - bord(1800)

    def texte(self, r, c):
        """The text cell (r, c) shows, read from its name."""
        cellule = self.grille().queryTable().getAccessibleAt(r, c)
        return texte_de_cellule(cellule, r, c) if cellule is not None else None

    def dimensions(self):
        t = self.grille().queryTable()
        return t.nRows, t.nColumns

    def textes(self):
        lignes, colonnes = self.dimensions()
        t = self.grille().queryTable()
        return [[texte_de_cellule(t.getAccessibleAt(r, c), r, c) for c in range(colonnes)] for r in range(lignes)]

    def place_x(self):
        """Where the X server has the window's client area: x, y, width, height."""
        return place_fenetre_x(self.id_x)

    def presse(self, r, c, bouton=1):
        """Clicks the centre of cell (r, c) as it is drawn: 250 twips a cell."""
        gx, gy, _, _ = self.b.etendue(self.grille())
        x = gx + (bord(250 * c) + bord(250 * (c + 1))) // 2
        y = gy + (bord(250 * r) + bord(250 * (r + 1))) // 2
        self.b.clic(x, y, bouton)

    # -- the custom level dialog -------------------------------------------
    def ouvre_perso(self):
        """Opens the dialog; returns it and its three boxes, top to bottom."""
        self.menu("Niveau", "Perso")
        dialogue = self.dialogue_perso()
        boites = sorted(self.b.tous(dialogue, self.b.de_role(self.b.at.ROLE_TEXT)),
                        key=lambda o: self.b.etendue(o)[1])
        return dialogue, boites

    def dialogue_perso(self):
        """The custom level dialog, once it shows."""
        return attend(lambda: next(self.b.fenetres({self.b.at.ROLE_DIALOG, self.b.at.ROLE_FRAME},
                                                   "Niveau Perso - " + TITRE), None), "the custom level dialog")

    def remplit_perso(self, boites, valeurs):
        """Types the values into the boxes, over what they show."""
        for boite, valeur in zip(boites, valeurs):
            self.b.clic_sur(boite)
            subprocess.run(["xdotool", "key", "ctrl+a", "BackSpace"], check=True)
            subprocess.run(["xdotool", "type", valeur], check=True)
            attend(lambda: boite.queryText().getText(0, -1) == valeur, "the typed value")

    def confirme_perso(self, dialogue):
        confirmer = self.b.cherche(dialogue, lambda o: o.getRole() == self.b.at.ROLE_PUSH_BUTTON and
                                   o.name == "Confirmer")
        self.b.clic_sur(confirmer)

    # -- menus ------------------------------------------------------------
    def item(self, nom):
        return self.b.cherche(self.fenetre, lambda o: o.name == nom and o.getRole() in
                              (self.b.at.ROLE_MENU_ITEM, self.b.at.ROLE_CHECK_MENU_ITEM,
                               self.b.at.ROLE_RADIO_MENU_ITEM))

    def menu(self, titre, item):
        barre = self.b.cherche(self.fenetre, self.b.de_role(self.b.at.ROLE_MENU_BAR))
        entete = next(barre.getChildAtIndex(i) for i in range(barre.childCount)
                      if barre.getChildAtIndex(i).name == titre)
        self.b.clic_sur(entete)
        cible = attend(lambda: self._item_visible(item), "the menu item " + item)
        self.b.clic_sur(cible)

    def _item_visible(self, nom):
        o = self.item(nom)
        if o is not None and o.getState().contains(self.b.at.STATE_SHOWING):
            return o
        return None

    # -- message boxes ----------------------------------------------------
    def boite(self, delai=10.0):
        return attend(lambda: next(self.b.fenetres(self.b.boites(), TITRE_BOITE), None), "a message box", delai)

    def texte_boite(self, boite):
        """What the box's text says to a screen reader: what it shows, then
        what it is about and what the press that opened it did, if it
        tells."""
        textes = [o.name for o in self.b.tous(boite, self.b.de_role(self.b.at.ROLE_LABEL))]
        return " ".join(t for t in textes if t)

    def boite_montre(self, boite, texte):
        """Whether the box's text is texte, as its words for a screen reader
        begin with what it shows."""
        dit = self.texte_boite(boite)
        return dit == texte or dit.startswith(texte + " ")

    def repond(self, boite, bouton):
        cible = self.b.cherche(boite, lambda o: o.getRole() == self.b.at.ROLE_PUSH_BUTTON and
                               o.name.replace("&", "") == bouton)
        if cible is None:
            raise Echec("no button %s in the box" % bouton)
        self.b.clic_sur(cible)
        try:
            attend(lambda: not self._boite_ouverte(), "the box to close", 3)
        except Echec:
            # A box the window manager was still placing when its button's
            # place was read takes the click elsewhere: pressed then through
            # the button's own action, as a screen reader would. A box that
            # does not answer stays open and fails below.
            print("note - the click on %s missed the box; pressed through its action" % bouton)
            try:
                cible.queryAction().doAction(0)
            except Exception:
                pass
            attend(lambda: not self._boite_ouverte(), "the box to close")

    def _boite_ouverte(self):
        return next(self.b.fenetres(self.b.boites(), TITRE_BOITE), None) is not None


def verifie(condition, message):
    if not condition:
        raise Echec(message)
    print("ok -", message)


def joue(jeu, scenario, photo):
    """Plays the scenario on the game through execute and ends it; returns
    the test's exit status, with a screenshot named `photo` when it fails."""
    def diagnostic():
        jeu.photo(photo)
        if jeu.processus.poll() is not None:
            print("the game ended with status", jeu.processus.returncode)
        else:
            # Where things were, to tell a missed click from a game that
            # did not answer.
            print("window: X server %s, accessibility bus %s; pointer %s" %
                  (jeu.place_x(), jeu.b.etendue(jeu.fenetre), sortie("xdotool", "getmouselocation").strip()))
    try:
        return execute(lambda: scenario(jeu), diagnostic)
    finally:
        if jeu.processus.poll() is None:
            jeu.processus.kill()