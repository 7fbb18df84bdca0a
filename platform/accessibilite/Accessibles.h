// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How screen readers see our own widgets: the grid as a table, a counter
// as its name and its number; and Qt's text boxes, heard whole.
namespace accessibles {

// Makes Qt build our interfaces for our widgets. Qt keeps the first
// interface it makes for an object, so each widget calls this before
// anything can ask about it; calling it again does nothing.
void installe();

} // namespace accessibles
