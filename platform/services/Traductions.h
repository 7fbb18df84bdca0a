// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

#include <memory>

class QTranslator;

namespace traductions {

// Qt's own texts (the standard buttons of a message box, a text box's
// context menu) in the language of the given locale, read from Qt's
// translations folder and installed in the running application; the game's
// own texts are never translated. On Windows, where no Qt is installed
// beside the program, the French catalogue is built into it. Null when Qt
// has no translation for that language (English, or the translations are
// not installed): Qt then speaks English. The translator stays installed
// while it lives.
std::unique_ptr<QTranslator> installeQt(const QLocale& langue = QLocale::system());

} // namespace traductions
