#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installer for Windows under wine, as a Windows administrator runs
it silently (/S): the game lands in Program Files with its README, licence
and uninstaller, a Start menu entry starts it, and Windows' list of
programs names it with its icon, version and publisher. The uninstaller,
found as Windows finds it (the list's QuietUninstallString) and run,
then takes away every file and every registry key the installer made,
the last file once Windows restarts: the prefix's files and registry are
compared with what they were before.

Run inside session.sh, which provides DISPLAY, with the installer's path;
a fresh prefix is made under --prefixe."""

import argparse
import os
import shutil
import subprocess
import sys

from bureau import TITRE, Echec, execute, attend, attend_ecran, fenetre_visible, verifie
from wine_e2e import Wine, touches

CLE = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\VeskOmbrelDemineur"
DOSSIER = r"C:\Program Files\Vesk Ombrel Demineur"
RACCOURCI = r"C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Vesk Ombrel Demineur.lnk"


def unix(wine, chemin):
    """Where a path of wine's C: drive lies on this machine."""
    return os.path.join(wine.prefixe, "drive_c", *chemin[3:].split("\\"))


def fichiers(wine):
    racine = os.path.join(wine.prefixe, "drive_c")
    return {os.path.relpath(os.path.join(d, f), racine) for d, _, fs in os.walk(racine) for f in fs}


def registre(wine):
    """The prefix's registry as wine keeps it on disk, once its server has
    written it there and stopped."""
    wine.arrete()
    textes = {}
    for nom in ("system.reg", "user.reg", "userdef.reg"):
        with open(os.path.join(wine.prefixe, nom), encoding="utf-8", errors="replace") as f:
            textes[nom] = f.read()
    return textes


# Where wine's plug and play writes the devices it finds: the keyboard and
# mouse of the X server appear there as HID devices whenever its bus
# drivers get to them, before or after the installation. An installer of a
# game makes no device.
DES_PERIPHERIQUES = tuple(r"[System\\CurrentControlSet\\" + c for c in
                          (r"Enum\\", r"Control\\Class\\", r"Control\\DeviceClasses\\"))


def cles(textes):
    """The registry's keys, each a line "[...]" of wine's files, but those of
    the devices wine finds."""
    return {ligne.split("]")[0] + "]" for texte in textes.values() for ligne in texte.splitlines()
            if ligne.startswith("[") and not ligne.startswith(DES_PERIPHERIQUES)}


def valeurs(wine):
    """The values of the game's entry in Windows' list of programs, read
    from reg's export (UTF-16: its console output is in the locale's code
    page)."""
    fichier = os.path.join(wine.prefixe, "drive_c", "liste.reg")
    r = subprocess.run([wine.binaire, "reg", "export", CLE, "C:\\liste.reg", "/y"], env=wine.env,
                       capture_output=True, timeout=60)
    if r.returncode != 0 or not os.path.exists(fichier):
        return {}
    with open(fichier, encoding="utf-16") as f:
        texte = f.read()
    os.remove(fichier)
    trouvees = {}
    for ligne in texte.splitlines():
        if ligne.startswith('"') and '"="' in ligne:
            nom, valeur = ligne[1:-1].split('"="', 1)
            trouvees[nom] = valeur.replace('\\"', '"').replace("\\\\", "\\")
    return trouvees


def scenario(wine, installeur, photos):
    avant_fichiers, avant_cles = fichiers(wine), cles(registre(wine))

    r = subprocess.run([wine.binaire, installeur, "/S"], env=wine.env, timeout=120)
    verifie(r.returncode == 0, "the silent installer ends with status 0")
    for nom in ("Vesk Ombrel Demineur.exe", "README.txt", "LICENSE.txt", "LICENCES-TIERCES.txt", "Désinstaller.exe"):
        verifie(os.path.isfile(unix(wine, DOSSIER + "\\" + nom)), "%s is in %s" % (nom, DOSSIER))
    verifie(os.path.isfile(unix(wine, RACCOURCI)), "the Start menu has the game's entry")
    liste = valeurs(wine)
    attendues = {"DisplayName": "Vesk Ombrel Demineur", "DisplayVersion": "1.00", "Publisher": "Vesk Ombrel",
                 "DisplayIcon": DOSSIER + r"\Vesk Ombrel Demineur.exe,0", "InstallLocation": DOSSIER}
    for nom, valeur in attendues.items():
        verifie(liste.get(nom) == valeur, "Windows' list of programs has %s %s" % (nom, valeur))
    verifie(liste.get("UninstallString", "").endswith('sinstaller.exe"'), "and the uninstaller")

    # The Start menu's entry starts the game installed.
    jeu = subprocess.Popen([wine.binaire, "start", "/wait", RACCOURCI], env=wine.env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    id_x = attend(lambda: fenetre_visible(TITRE), "the installed game's window", 60).split()[0]
    attend_ecran("the installed game drawn")
    if photos:
        os.makedirs(photos, exist_ok=True)
        subprocess.run(["import", "-window", "root", os.path.join(photos, "installe.png")], check=False)
    verifie(True, "the Start menu's entry starts the game")
    touches(id_x, "alt+p", "q")
    boite = attend(lambda: fenetre_visible("TivDemineur5"), "the quit question").split()[0]
    touches(boite, "o")
    jeu.wait(timeout=30)

    # Uninstalled as Windows' list of programs does it, silently.
    desinstalleur = liste["QuietUninstallString"]
    verifie(desinstalleur.endswith(" /S"), "the list has a silent uninstaller")
    chemin = desinstalleur[:-len(" /S")].strip('"')
    subprocess.run([wine.binaire, chemin, "/S"], env=wine.env, timeout=120, check=True)
    # The uninstaller runs on from a copy of itself in the temporary folder,
    # to delete the file it was started from, and leaves that copy to
    # Windows to delete as it next starts: wine's restart does it here.
    attend(lambda: not os.path.exists(unix(wine, DOSSIER)), "the game's folder to go", 60)
    attend(lambda: subprocess.run(["pgrep", "-f", r"\\Un\.exe"], capture_output=True).returncode != 0,
           "the uninstaller's copy to end", 60)
    subprocess.run([wine.binaire, "wineboot", "--restart"], env=wine.env, timeout=120, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    apres_fichiers, apres_cles = fichiers(wine), cles(registre(wine))
    restes = sorted(apres_fichiers - avant_fichiers)
    verifie(not restes, "no file of the installation is left%s" % (": %s" % restes if restes else ""))
    restees = sorted(apres_cles - avant_cles)
    verifie(not restees, "no registry key of the installation is left%s" % (": %s" % restees if restees else ""))


def main():
    p = argparse.ArgumentParser()
    p.add_argument("installeur")
    p.add_argument("--prefixe", required=True)
    p.add_argument("--photos", default="")
    args = p.parse_args()
    # A prefix of its own, made anew: what the installer leaves is what
    # differs from a fresh Windows.
    prefixe = args.prefixe + "-installation"
    shutil.rmtree(prefixe, ignore_errors=True)
    wine = Wine(prefixe)

    def corps():
        if not os.path.isfile(args.installeur):
            raise Echec("no installer at %s: cmake --build build-windows --target paquets_windows" %
                        args.installeur)
        wine.prepare()
        scenario(wine, args.installeur, args.photos)
    try:
        return execute(corps)
    finally:
        wine.arrete()


if __name__ == "__main__":
    sys.exit(main())
