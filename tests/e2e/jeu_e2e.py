#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the real game in a real X server as a person would: clicks with
xdotool at pixel positions worked out from the window's twips layout, and
reads the window back through the accessibility bus.

Run inside session.sh, which provides DISPLAY and the buses."""

import argparse
import os
import subprocess
import sys
import time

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
    pass


def attend(quoi, description, delai=10.0, pas=0.05):
    fin = time.monotonic() + delai
    while True:
        valeur = quoi()
        if valeur:
            return valeur
        if time.monotonic() > fin:
            raise Echec("timed out waiting for " + description)
        time.sleep(pas)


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

    def fenetres(self, role, nom=None):
        for app in self.applications():
            try:
                for i in range(app.childCount):
                    f = app.getChildAtIndex(i)
                    if f is not None and f.getRoleName() == role and (nom is None or f.name == nom):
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

    def coche(self, objet):
        return objet.getState().contains(self.at.STATE_CHECKED)

    @staticmethod
    def clic(x, y, bouton=1):
        subprocess.run(["xdotool", "mousemove", "--sync", str(int(x)), str(int(y)), "click", str(bouton)], check=True)

    def clic_sur(self, objet, bouton=1):
        x, y, w, h = self.etendue(objet)
        self.clic(x + w // 2, y + h // 2, bouton)


class Jeu:
    """The running game and what a player sees of it."""

    def __init__(self, exe, photos):
        self.exe = exe
        self.photos = photos
        self.processus = subprocess.Popen([exe])
        self.b = Bureau()
        self.id_x = attend(lambda: self._fenetre_x(), "the game window").split()[0]
        self.fenetre = attend(lambda: next(self.b.fenetres("frame", TITRE), None), "the accessible window")

    def _fenetre_x(self):
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + TITRE + "$"],
                           capture_output=True, text=True)
        return r.stdout.strip()

    def photo(self, nom):
        if self.photos:
            os.makedirs(self.photos, exist_ok=True)
            subprocess.run(["import", "-window", "root", os.path.join(self.photos, nom + ".png")], check=False)

    # -- the window, seen from outside --------------------------------
    def taille_exterieure(self):
        """Client size plus the window manager's frame, in pixels."""
        infos = sortie("xwininfo", "-id", self.id_x)
        largeur = int(infos.split("Width:")[1].split()[0])
        hauteur = int(infos.split("Height:")[1].split()[0])
        cadre = sortie("xprop", "-id", self.id_x, "_NET_FRAME_EXTENTS")
        if "=" in cadre:
            g, d, h, bas = (int(v) for v in cadre.split("=")[1].split(","))
        else:
            g = d = h = bas = 0
        return largeur + g + d, hauteur + h + bas

    def etiquettes(self):
        return self.b.tous(self.fenetre, lambda o: o.getRoleName() == "label")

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
        return self.etiquette_a(240).name

    def timerr(self):
        return self.etiquette_a(3960).name

    def grille(self):
        return attend(lambda: self.b.cherche(self.fenetre, lambda o: o.getRoleName() == "table"), "the grid")

    def origine_client(self):
        """The top-left pixel of the client area: the grid's own top-left
        corner less its 1800 twips offset."""
        x, y, _, _ = self.b.etendue(self.grille())
        return x, y - bord(1800)

    def texte(self, r, c):
        cellule = self.grille().queryTable().getAccessibleAt(r, c)
        return cellule.name if cellule is not None else None

    def dimensions(self):
        t = self.grille().queryTable()
        return t.nRows, t.nColumns

    def textes(self):
        lignes, colonnes = self.dimensions()
        t = self.grille().queryTable()
        return [[t.getAccessibleAt(r, c).name for c in range(colonnes)] for r in range(lignes)]

    def presse(self, r, c, bouton=1):
        """Clicks the centre of cell (r, c) as it is drawn: 250 twips a cell."""
        gx, gy, _, _ = self.b.etendue(self.grille())
        x = gx + (bord(250 * c) + bord(250 * (c + 1))) // 2
        y = gy + (bord(250 * r) + bord(250 * (r + 1))) // 2
        self.b.clic(x, y, bouton)

    # -- menus ------------------------------------------------------------
    def item(self, nom):
        return self.b.cherche(self.fenetre, lambda o: o.name == nom and "menu item" in o.getRoleName())

    def menu(self, titre, item):
        barre = self.b.cherche(self.fenetre, lambda o: o.getRoleName() == "menu bar")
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
        return attend(lambda: next(self.b.fenetres("alert", TITRE_BOITE), None) or
                      next(self.b.fenetres("dialog", TITRE_BOITE), None), "a message box", delai)

    def texte_boite(self, boite):
        textes = [o.name for o in self.b.tous(boite, lambda o: o.getRoleName() == "label")]
        return " ".join(t for t in textes if t)

    def repond(self, boite, bouton):
        cible = self.b.cherche(boite, lambda o: o.getRoleName() == "push button" and
                               o.name.replace("&", "") == bouton)
        if cible is None:
            raise Echec("no button %s in the box" % bouton)
        self.b.clic_sur(cible)
        attend(lambda: not self._boite_ouverte(), "the box to close")

    def _boite_ouverte(self):
        return next(self.b.fenetres("alert", TITRE_BOITE), None) is not None or \
            next(self.b.fenetres("dialog", TITRE_BOITE), None) is not None


def verifie(condition, message):
    if not condition:
        raise Echec(message)
    print("ok -", message)


def attend_texte(jeu, r, c, pas_vide=True, delai=10.0):
    """Waits until the cell shows some text (or, with pas_vide False, none)."""
    def lu():
        texte = jeu.texte(r, c)
        return (texte,) if (texte != "") == pas_vide else None
    return attend(lu, "cell (%d, %d) to change" % (r, c), delai)[0]


def nouvelle_partie(jeu):
    bouton = jeu.b.cherche(jeu.fenetre, lambda o: o.getRoleName() == "push button")
    jeu.b.clic_sur(bouton)
    attend(lambda: all(t == "" for ligne in jeu.textes() for t in ligne), "a covered board")


def premiere_fenetre(jeu):
    largeur, hauteur = jeu.taille_exterieure()
    verifie(abs(largeur - 5900 / TWIPS) <= 1 and abs(hauteur - 5500 / TWIPS) <= 1,
            "outer size %dx%d px is 5900x5500 twips" % (largeur, hauteur))
    verifie(jeu.nbmine() == "10", "the mine counter shows 10")
    verifie(jeu.timerr() == "00", "the clock shows 00")
    verifie(jeu.b.coche(jeu.item("Facile")), "Facile carries the check mark")
    verifie(not any(jeu.b.coche(jeu.item(n)) for n in ("Intermediaire", "Difficile", "Perso")),
            "no other level is checked")
    verifie(jeu.dimensions() == (9, 9), "the grid is 9 by 9")
    jeu.photo("01-premiere-fenetre")


def drapeau_et_horloge(jeu):
    jeu.presse(0, 0, bouton=3)
    verifie(attend_texte(jeu, 0, 0) == "$", "a right press flags the cell")
    verifie(attend(lambda: jeu.nbmine() == "9", "the counter to move"), "the counter goes from 10 to 9")
    verifie(attend(lambda: jeu.timerr() == "01", "the clock's first second", 3), "the clock shows 01")
    verifie(attend(lambda: jeu.timerr() == "02", "the clock's second second", 3), "then 02")
    jeu.presse(0, 0, bouton=3)
    attend_texte(jeu, 0, 0, pas_vide=False)
    verifie(jeu.nbmine() == "10", "a second right press takes the flag off")


def perte(jeu, boite, photo):
    verifie(jeu.texte_boite(boite) == PERDU, "a mine shows " + PERDU)
    verifie(boite.name == TITRE_BOITE, "the box is captioned " + TITRE_BOITE)
    jeu.photo(photo)
    jeu.repond(boite, "OK")


def decouvre_une_case(jeu):
    """Left presses until one uncovers a count; a mine on the way is a loss
    and a new game."""
    for _ in range(20):
        for r in range(9):
            for c in range(9):
                if jeu.texte(r, c) != "":
                    continue
                jeu.presse(r, c)
                texte = attend_texte(jeu, r, c)
                if texte == "@":
                    perte(jeu, jeu.boite(), "02-perdu-au-premier-coup")
                    nouvelle_partie(jeu)
                    break
                verifie(texte in "012345678" and len(texte) == 1, "a left press uncovers a count: " + texte)
                return r, c
            else:
                continue
            break
    raise Echec("no count could be uncovered")


def joue_jusqu_a_perdre(jeu, r0, c0):
    # A flag on an uncovered count is a wrong flag: the end shows it "X".
    jeu.presse(r0, c0, bouton=3)
    attend(lambda: jeu.texte(r0, c0) == "$", "the wrong flag")
    for r in range(9):
        for c in range(9):
            if jeu.texte(r, c) != "":
                continue
            jeu.presse(r, c)
            if attend_texte(jeu, r, c) == "@":
                perte(jeu, jeu.boite(), "03-perdu")
                textes = attend(lambda: jeu.textes() if jeu.texte(r0, c0) == "X" else None, "the end marks")
                verifie(sum(t == "#" for ligne in textes for t in ligne) == 9,
                        "the nine other mines show #")
                verifie(textes[r0][c0] == "X", "the wrong flag shows X")
                # At the end every mine shows: "#", "@", or "$" for a flag on one.
                faux = [(r, c) for r in range(9) for c in range(9) if textes[r][c].isdigit() and
                        int(textes[r][c]) != sum(textes[i][j] in ("#", "@", "$")
                                                 for i in range(max(r - 1, 0), min(r + 2, 9))
                                                 for j in range(max(c - 1, 0), min(c + 2, 9)))]
                verifie(not faux, "every count shown matches the mines around it %s" % faux)
                grille = jeu.grille()
                verifie(not grille.getState().contains(jeu.b.at.STATE_ENABLED), "the grid is disabled")
                jeu.photo("04-fin-de-partie")
                return
    raise Echec("no mine was found")


def gagne_sur_un_plateau_perso(jeu):
    jeu.menu("Niveau", "Perso")
    dialogue = attend(lambda: next(jeu.b.fenetres("dialog", "Niveau Perso - " + TITRE), None) or
                      next(jeu.b.fenetres("frame", "Niveau Perso - " + TITRE), None), "the custom level dialog")
    boites = sorted(jeu.b.tous(dialogue, lambda o: o.getRoleName() == "text"),
                    key=lambda o: jeu.b.etendue(o)[1])
    verifie([o.queryText().getText(0, -1) for o in boites] == ["9", "9", "10"], "the dialog opens with 9, 9, 10")
    for boite, valeur in zip(boites, ("1", "2", "1")):
        jeu.b.clic_sur(boite)
        subprocess.run(["xdotool", "key", "ctrl+a", "BackSpace"], check=True)
        subprocess.run(["xdotool", "type", valeur], check=True)
        attend(lambda: boite.queryText().getText(0, -1) == valeur, "the typed value")
    jeu.photo("05-dialogue")
    confirmer = jeu.b.cherche(dialogue, lambda o: o.getRoleName() == "push button" and o.name == "Confirmer")
    jeu.b.clic_sur(confirmer)
    attend(lambda: jeu.dimensions() == (1, 2), "the 1 by 2 board")
    verifie(jeu.b.coche(jeu.item("Perso")) and not jeu.b.coche(jeu.item("Facile")), "Perso carries the check mark")
    for _ in range(30):
        jeu.presse(0, 0)
        boite = jeu.boite()
        if jeu.texte_boite(boite) == GAGNE:
            verifie(True, "uncovering the only safe cell shows " + GAGNE)
            jeu.photo("06-gagne")
            jeu.repond(boite, "OK")
            return
        jeu.repond(boite, "OK")
        nouvelle_partie(jeu)
    raise Echec("thirty games without a win on a 1 by 2 board")


def quitte(jeu):
    jeu.menu("Partie", "Quitter")
    boite = jeu.boite()
    verifie(jeu.texte_boite(boite) == QUITTER, "Quitter asks " + QUITTER)
    jeu.photo("07-quitter")
    jeu.repond(boite, "No")
    time.sleep(0.3)
    verifie(jeu.processus.poll() is None, "No keeps the game running")
    jeu.menu("Partie", "Quitter")
    jeu.repond(jeu.boite(), "Yes")
    code = jeu.processus.wait(timeout=10)
    verifie(code == 0, "Yes ends the program with status 0")


def scenario(jeu):
    premiere_fenetre(jeu)
    drapeau_et_horloge(jeu)
    r, c = decouvre_une_case(jeu)
    joue_jusqu_a_perdre(jeu, r, c)
    gagne_sur_un_plateau_perso(jeu)
    quitte(jeu)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("exe")
    p.add_argument("--photos", default="")
    args = p.parse_args()
    jeu = Jeu(args.exe, args.photos)
    try:
        scenario(jeu)
    except Echec as e:
        jeu.photo("echec")
        print("FAILED:", e)
        jeu.processus.kill()
        return 1
    finally:
        if jeu.processus.poll() is None:
            jeu.processus.kill()
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
