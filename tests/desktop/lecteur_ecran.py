#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the Orca screen reader silently and writes each thing it would say
to a file, one line per utterance, as soon as it is said.

    lecteur_ecran.py PAROLES [--pret PRET] [--journal JOURNAL]

Orca's own launcher cannot serve a test: its debug log is block-buffered,
it allows one Orca per user (and --replace kills the others), and it
ignores SIGTERM until the next accessibility event. This one imports Orca's
modules, keeps its settings in a private folder with no speech server and
no braille, and stops promptly on SIGTERM. Run it with /usr/bin/python3
inside session.sh (DISPLAY and the buses set), with a private HOME and
GSETTINGS_BACKEND=memory."""

import argparse
import logging
import os
import sys
import tempfile


def main():
    p = argparse.ArgumentParser()
    p.add_argument("paroles", help="file that receives one line per utterance")
    p.add_argument("--pret", help="file created once Orca listens to the desktop")
    p.add_argument("--journal", help="Orca's whole debug log, for a failure's diagnosis")
    args = p.parse_args()

    from gi.repository import GLib
    from orca import debug

    if args.journal:
        debug.debugLevel = debug.LEVEL_INFO
        debug.debugFile = open(args.journal, "w", buffering=1)

    # Orca reports every utterance to its "speech" log, meant for its own
    # regression tests: one flushed line each.
    sortie = logging.FileHandler(args.paroles, mode="w", encoding="utf-8")
    sortie.setFormatter(logging.Formatter("%(message)s"))
    logging.getLogger("speech").addHandler(sortie)

    from orca import orca

    # A player's Orca as it comes, but for what a test cannot have: no
    # speech server, no braille, and no echo of the keys the test sends.
    reglages = {
        "speechServerFactory": "",
        "speechFactoryModules": [],
        "enableBraille": False,
        "enableKeyEcho": False,
    }
    dossier = os.environ.get("XDG_DATA_HOME") or tempfile.mkdtemp(prefix="orca-")
    orca.getSettingsManager().activate(os.path.join(dossier, "orca"), reglages)

    # Orca's main loop is C code: Python runs its SIGTERM handler only when
    # the loop hands control back to it, so give it a moment every 100 ms.
    GLib.timeout_add(100, lambda: True)
    if args.pret:
        # The first turn of the main loop: Orca has registered its listeners.
        GLib.idle_add(lambda: open(args.pret, "w").close())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())
