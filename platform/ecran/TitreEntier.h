// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

// On Wayland, where the compositor leaves the frame to the program, Qt
// draws the title bar itself: the title centred on the whole width and cut,
// without an ellipsis, at the buttons on the right and the icon on the
// left. A message box sized to its short text then shows "ivDer" for
// "TivDemineur5".
namespace titre {

// The narrowest a window may be for Qt's own title bar to show its whole
// title, in pixels.
int largeurPourTitre(const QString& titre);

// Widens a window just shown to that width where its title bar is Qt's own
// and the title would be cut, at once or, where Qt makes its title bar
// later, once the window is first on screen; anywhere else, nothing
// changes.
void entier(QWidget& fenetre);

} // namespace titre
