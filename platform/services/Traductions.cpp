// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/Traductions.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace traductions {

std::unique_ptr<QTranslator> installeQt(const QLocale& langue)
{
    // The locale's languages are tried from the most to the least specific
    // (qt_fr_FR, then qt_fr).
#ifdef Q_OS_WIN
    // Qt's widgets' own catalogue, built in (platform/CMakeLists.txt).
    const QString catalogue = QStringLiteral("qtbase");
    const QString dossier = QStringLiteral(":/traductions");
#else
    // "qt" gathers every installed Qt module's catalogue.
    const QString catalogue = QStringLiteral("qt");
    const QString dossier = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
    auto traducteur = std::make_unique<QTranslator>();
    if (!traducteur->load(langue, catalogue, QStringLiteral("_"), dossier)
        || !QCoreApplication::installTranslator(traducteur.get()))
        return nullptr;
    return traducteur;
}

} // namespace traductions
