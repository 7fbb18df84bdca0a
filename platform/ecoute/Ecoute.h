// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleEvent;

// Whether a screen reader listens to our widgets, and where what they tell
// it goes: the grid and the counters ask here alone, as Qt's own views ask
// QAccessible::isActive(), and send here what changed. The answer is kept,
// and decided again whenever a screen reader comes or goes or a listener
// stands in for one, so that a game that writes millions of cells pays a
// read of it for each.
namespace ecoute {

bool quelquUnEcoute();

// To the screen reader through Qt, or, when set, to the listener in its
// place (offscreen, Qt has no screen reader).
void envoie(QAccessibleEvent* event);

// A listener in place of a screen reader, or none again with nullptr: from
// now on, anyone listens, and hears what is sent.
using Auditeur = void (*)(QAccessibleEvent*);
void remplaceAuditeur(Auditeur auditeur);

} // namespace ecoute
