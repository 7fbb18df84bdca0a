// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/GardeAffichage.h"

#include <QByteArray>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler precedent = nullptr;

void surMessage(QtMsgType type, const QMessageLogContext& contexte, const QString& message)
{
    if (type != QtFatalMsg) {
        precedent(type, contexte, message);
        return;
    }
    // Nothing of the game exists yet: there is nothing to save or close.
    const QByteArray nom = qgetenv("DISPLAY");
    std::fprintf(stderr, "vesk-ombrel-demineur : impossible d'ouvrir l'affichage graphique%s%s%s.\n",
                 nom.isEmpty() ? "" : " « ", nom.constData(), nom.isEmpty() ? "" : " »");
    std::_Exit(EXIT_FAILURE);
}

} // namespace

GardeAffichage::GardeAffichage()
    : m_precedent(qInstallMessageHandler(surMessage))
{
    precedent = m_precedent;
}

GardeAffichage::~GardeAffichage()
{
    qInstallMessageHandler(m_precedent);
}
