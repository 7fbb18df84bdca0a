#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed inputs of the fuzzing targets into fuzz/corpus/<target>/:
a handful of inputs each, laid out as each target's first lines say, from
the plain cases of a game to the edges its rules draw. Run it again after
changing a layout; libFuzzer adds what it finds to a copy, never here."""
import pathlib
import shutil
import struct

ICI = pathlib.Path(__file__).resolve().parent / "corpus"

# Qt's numbers for the keys and modifiers the grid knows.
TOUCHES = {
    "haut": 0x01000013, "bas": 0x01000015, "gauche": 0x01000012, "droite": 0x01000014,
    "debut": 0x01000010, "fin": 0x01000011, "pagehaut": 0x01000016, "pagebas": 0x01000017,
    "espace": 0x20, "entree": 0x01000004, "entreepave": 0x01000005, "f": 0x46, "c": 0x43,
    "menu": 0x01000055, "f10": 0x01000039, "tab": 0x01000001, "echap": 0x01000000, "d": 0x44,
}
AUCUN, MAJ, CTRL, ALT, PAVE = 0, 0x02000000, 0x04000000, 0x08000000, 0x20000000


def conversions():
    textes = {
        "chiffre": "9", "blancs": " 12 ", "blancs_unicode": "\u00a07\u3000", "plus": "+3",
        "moitie_paire": "2.5", "moitie_impaire": "3.5", "moins_moitie": "-2.5", "exposant": "1e3",
        "bord_haut": "32767.4", "au_dela": "32767.5", "bord_bas": "-32768.5", "minuscule": "1e-400",
        "immense": "1e400", "virgule": "2,5", "hexadecimal": "0x10", "deux_signes": "+-3",
        "infini": "inf", "chiffres_arabes": "\u0663\u0664", "long": "0." + "0" * 60 + "1",
    }
    graines = {nom: t.encode("utf-8") for nom, t in textes.items()}
    # The same text in UTF-16, and numbers by their bytes.
    graines["utf16"] = "-12".encode("utf-16-le")
    graines["entier_min16"] = struct.pack("<q", -32768)
    graines["entier_grand"] = struct.pack("<q", 2**53 + 1)
    graines["double_entier_grand"] = struct.pack("<d", 1.5e15)
    graines["double_minuscule"] = struct.pack("<d", 5e-324)
    graines["double_fraction"] = struct.pack("<d", 0.1)
    return graines


def clavier():
    def entree(touche, mods, lignes, colonnes, page, ligne, colonne):
        return struct.pack("<iIHHiHH", TOUCHES[touche], mods, lignes - 1, colonnes - 1, page, ligne, colonne)

    return {
        "fleche_milieu": entree("haut", AUCUN, 9, 9, 9, 4, 4),
        "fleche_bord": entree("droite", AUCUN, 9, 9, 9, 8, 8),
        "pave": entree("bas", PAVE, 16, 16, 12, 15, 0),
        "ctrl_fin": entree("fin", CTRL, 26, 16, 20, 3, 3),
        "debut": entree("debut", AUCUN, 26, 16, 20, 3, 3),
        "page_bas": entree("pagebas", AUCUN, 32767, 32767, 40, 32760, 5),
        "page_haut": entree("pagehaut", AUCUN, 32767, 32767, 40, 10, 32766),
        "page_vide": entree("pagebas", AUCUN, 9, 9, 0, 0, 0),
        "espace": entree("espace", AUCUN, 9, 9, 9, 2, 7),
        "entree_pave": entree("entreepave", PAVE, 9, 9, 9, 0, 0),
        "drapeau_maj": entree("f", MAJ, 9, 9, 9, 5, 5),
        "compteurs": entree("c", AUCUN, 9, 9, 9, 5, 5),
        "menu": entree("menu", AUCUN, 1, 1, 1, 0, 0),
        "maj_f10": entree("f10", MAJ, 1, 32767, 1, 0, 32766),
        "alt_fin": entree("fin", ALT, 9, 9, 9, 1, 1),
        "tab": entree("tab", AUCUN, 9, 9, 9, 1, 1),
        "lettre": entree("d", AUCUN, 9, 9, 9, 1, 1),
    }


def remplissage():
    # Drawn as text: '.' an empty covered cell, '*' a mine, '$' a flag,
    # '%' a flagged mine, 'o' a cell already shown.
    sortes = {".": 0, "*": 4, "$": 5, "%": 6, "o": 7}

    def plateau(lignes, pile=0, choix=0):
        octets = bytes([len(lignes) - 1, len(lignes[0]) - 1, pile]) + struct.pack("<H", choix)
        return octets + bytes(sortes[c] for ligne in lignes for c in ligne)

    spirale = [
        "................",
        "$$$$$$$$$$$$$$$.",
        "..............$.",
        ".$$$$$$$$$$$$.$.",
        ".$..........$.$.",
        ".$.$$$$$$$$.$.$.",
        ".$.$......$.$.$.",
        ".$.$.$$$$.$.$.$.",
        ".$.$.$..$.$.$.$.",
        ".$.$.$$.$.$.$.$.",
        ".$.$....$.$.$.$.",
        ".$.$$$$$$.$.$.$.",
        ".$........$.$.$.",
        ".$$$$$$$$$$.$.$.",
        "............$...",
        "$$$$$$$$$$$$$$$$",
    ]
    return {
        "vide": plateau(["." * 9] * 9),
        "une_case": plateau(["."]),
        "anneau_de_mines": plateau([".......", ".......", "...*...", ".......", "......."]),
        "mur_coupe": plateau(["...$....", "...$....", "...$....", "...$...."], choix=1),
        "mur_perce": plateau(["...$....", "...$....", "........", "...$...."]),
        "diagonale": plateau(["...$....", "...$....", "....$...", "....$..."]),
        "spirale": plateau(spirale),
        "spirale_pile_pleine": plateau(spirale, pile=1),
        "peigne": plateau(["$$$$$$$$$$$$$$$$", ".$$$.$$$.$$$.$$$", "................",
                           "$$.$$$.$$$.$$$.$", "$$$$$$$$$$$$$$$$"], pile=2),
        "deja_montrees": plateau(["..o.....", ".ooo....", "..o..*..", "........", "%......$"]),
        "partie_perdue": plateau(["*.$.....", "....o*..", "%.......", "......*.", "........"]),
        "large": plateau(["." * 16] * 3 + ["*" + "." * 14 + "$"] + ["." * 16] * 3, pile=3),
    }


def perso():
    def entree(lignes, colonnes, mines, avant=None, memoire=None):
        octets = b"\xff".join(t.encode("utf-8") for t in (lignes, colonnes, mines))
        if avant is not None or memoire is not None:
            octets += b"\xff" + struct.pack("<HHH", *(avant or (0, 0, 0)))
            if memoire is not None:
                octets += struct.pack("<Q", memoire << 1)
        return octets

    return {
        "facile": entree("9", "9", "10"),
        "vides_valeurs_avant": entree("", "", "", avant=(20, 30, 99)),
        "repli": entree("0", "9", "0"),
        "trop_de_mines": entree("3", "3", "10"),
        "plus_grand": entree("32767", "32767", "32767"),
        "sans_memoire": entree("32767", "32767", "1", memoire=1 << 30),
        "memoire_juste": entree("100", "100", "1", memoire=40000),
        "lignes_fausses": entree("abc", "9", "10"),
        "colonnes_trop": entree("9", "32768", "10"),
        "mines_negatives": entree("9", "9", "-1"),
        "nombres_ecrits": entree(" 12 ", "+7.5", "1e2"),
        "blancs_unicode": entree("\u00a07\u3000", "8", "\u20039"),
        "hexadecimal": entree("0x10", "9", "10"),
    }


def main():
    for cible, graines in (("fuzz_conversions", conversions()), ("fuzz_clavier", clavier()),
                           ("fuzz_remplissage", remplissage()), ("fuzz_perso", perso())):
        dossier = ICI / cible
        shutil.rmtree(dossier, ignore_errors=True)
        dossier.mkdir(parents=True)
        for nom, octets in graines.items():
            (dossier / nom).write_bytes(octets)


if __name__ == "__main__":
    main()
