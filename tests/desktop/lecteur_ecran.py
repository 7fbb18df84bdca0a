#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Vesk Ombrel
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the Orca screen reader silently and writes each thing it would say
to a file, one line per utterance, as soon as it is said.

    lecteur_ecran.py PAROLES [--pret PRET] [--journal JOURNAL]

Each line of PAROLES is either an utterance, SPEECH OUTPUT: 'text', or
INTERRUPT where Orca cuts off whatever it was still saying (a key, a new
focus): what came before it may not have been heard whole.

Orca's own launcher cannot serve a test: its debug log is block-buffered,
it allows one Orca per user (and --replace kills the others), and it
ignores SIGTERM until the next accessibility event. This one imports Orca's
modules, keeps its settings in a private folder with no speech server and
no braille, and stops promptly on SIGTERM. Run it with /usr/bin/python3
inside session.sh (DISPLAY and the buses set), with a private HOME and
GSETTINGS_BACKEND=memory. Orca 43 (Debian 12) and 48 (Debian 13) both run:
their inner names differ, and each is looked for in turn."""

import argparse
import os
import sys
import tempfile

# The line of an utterance, as Orca's own logs have it.
UTTERANCE = "SPEECH OUTPUT: '%s'"
# Where Orca cuts off what it was saying.
COUPURE = "INTERRUPT"


def ecoute(speech, manager_module, ecrit):
    """Writes what Orca hands to its speech server, at the few places where
    it does, wrapped in place: every caller reaches them through the module
    or the class, so the wrappers see all of it. Without a speech server,
    Orca writes them only to its debug log, which slows it threefold on 48
    and mixes key echo in; 43 had a "speech" log of its own, which 48 no
    longer has."""

    def enveloppe(objet, nom, ligne):
        origine = getattr(objet, nom)

        def dit(*args, **kwargs):
            ecrit(ligne(*args, **kwargs))
            return origine(*args, **kwargs)
        setattr(objet, nom, dit)

    # The text of each utterance, its voice left aside. Orca 48 took to
    # snake case.
    def nom(ancien, nouveau):
        return nouveau if hasattr(speech, nouveau) else ancien

    def touche(event, *_, **__):
        return UTTERANCE % (event.get_key_name() if hasattr(event, "get_key_name") else event.getKeyName())
    enveloppe(speech, "_speak", lambda text, *_, **__: UTTERANCE % text)
    enveloppe(speech, nom("speakKeyEvent", "speak_key_event"), touche)
    enveloppe(speech, nom("speakCharacter", "speak_character"), lambda character, *_, **__: UTTERANCE % character)
    # Speech is cut off by speech.stop() on 43, by the speech manager on 48.
    if hasattr(speech, "stop"):
        enveloppe(speech, "stop", lambda *_, **__: COUPURE)
    else:
        enveloppe(manager_module.SpeechAndVerbosityManager, "interrupt_speech", lambda *_, **__: COUPURE)


def signale_pertes(event_manager):
    """Says on the error output each announcement of the game's that Orca
    lets go unsaid, and by which of its rules, so that a test that did not
    hear one tells why: spam filters drop an event of a kind seen from the
    same program a moment before, or one that a newer one makes stale."""
    classe = event_manager.EventManager

    def perte(nom, perdu):
        origine = getattr(classe, nom, None)
        if origine is None:
            return

        def regle(self, event, *args, **kwargs):
            resultat = origine(self, event, *args, **kwargs)
            if event.type.startswith("object:announcement") and perdu(resultat):
                print("lecteur_ecran: Orca dropped the announcement %r (%s)" % (event.any_data, nom),
                      file=sys.stderr, flush=True)
            return resultat
        setattr(classe, nom, regle)
    perte("_ignore", bool)
    perte("_is_obsoleted_by", bool)
    perte("_should_process_event", lambda r: not r)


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

    # orca.orca first: on 48, importing speech before it fails on a
    # circular import.
    from orca import orca
    from orca import speech
    try:
        from orca import speech_and_verbosity_manager
    except ImportError:
        speech_and_verbosity_manager = None

    from orca import event_manager
    signale_pertes(event_manager)

    sortie = open(args.paroles, "w", encoding="utf-8", buffering=1)
    # One utterance, one line, whatever breaks a text holds.
    ecoute(speech, speech_and_verbosity_manager, lambda ligne: sortie.write(" ".join(ligne.splitlines()) + "\n"))

    # A player's Orca as it comes, but for what a test cannot have: no
    # speech server, no braille, and no echo of the keys the test sends.
    reglages = {
        "speechServerFactory": "",
        "speechFactoryModules": [],
        "enableBraille": False,
        "enableKeyEcho": False,
    }
    if hasattr(orca, "getSettingsManager"):
        reglage = orca.getSettingsManager()
    else:
        from orca import settings_manager
        reglage = settings_manager.get_manager()
    dossier = os.environ.get("XDG_DATA_HOME") or tempfile.mkdtemp(prefix="orca-")
    reglage.activate(os.path.join(dossier, "orca"), reglages)

    # Orca's main loop is C code: Python runs its SIGTERM handler only when
    # the loop hands control back to it, so give it a moment every 100 ms.
    GLib.timeout_add(100, lambda: True)
    if args.pret:
        # The first turn of the main loop: Orca has registered its listeners.
        GLib.idle_add(lambda: open(args.pret, "w").close())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())
