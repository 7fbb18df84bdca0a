// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/Traductions.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace traductions {

std::unique_ptr<QTranslator> installeQt(const QLocale& langue)
{
    // "qt" gathers every Qt module's catalogue; the locale's languages are
    // tried from the most to the least specific (qt_fr_FR, then qt_fr).
    auto traducteur = std::make_unique<QTranslator>();
    if (!traducteur->load(langue, QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(traducteur.get()))
        return nullptr;
    return traducteur;
}

} // namespace traductions
