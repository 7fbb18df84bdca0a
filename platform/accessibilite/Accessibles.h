// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How screen readers see our own widgets: the grid as a table, a counter
// as its name and its number; and Qt's text boxes, heard whole.
namespace accessibles {

// Makes Qt build our interfaces for our widgets, and for its text boxes,
// whose own says a box without its last character. Qt keeps the first
// interface it makes for an object, so each program calls this at start,
// once its application is made and before any widget; calling it again
// does nothing. The widgets themselves never call it: they only tell what
// changed, and the interfaces made here read them.
void installe();

} // namespace accessibles
