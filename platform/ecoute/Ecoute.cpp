// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ecoute/Ecoute.h"

#include <QAccessible>

namespace {

// Made when first asked, and told by Qt from then on whenever a screen
// reader comes or goes.
class Ecoute : public QAccessible::ActivationObserver {
public:
    Ecoute()
    {
        QAccessible::installActivationObserver(this);
        // The observer hears of later changes only, so the state at this moment is read once here.
        decide();
    }
    ~Ecoute() override { QAccessible::removeActivationObserver(this); }
    Ecoute(const Ecoute&) = delete;
    Ecoute& operator=(const Ecoute&) = delete;

    // The value passed in is ignored: while a listener is set, the answer must stay true even if
    // Qt turns inactive.
    void accessibilityActiveChanged(bool) override { decide(); }

    bool ecoutee() const { return m_ecoutee; }
    ecoute::Auditeur auditeur() const { return m_auditeur; }
    void remplace(ecoute::Auditeur auditeur)
    {
        // Stored first, since decide() reads it.
        m_auditeur = auditeur;
        decide();
    }

private:
    void decide() { m_ecoutee = m_auditeur || QAccessible::isActive(); }

    ecoute::Auditeur m_auditeur = nullptr;
    bool m_ecoutee = false;
};

Ecoute& etat()
{
    // Built on the first call, which also registers the observer; later calls share this one
    // object.
    static Ecoute ecoute;
    return ecoute;
}

} // namespace

bool ecoute::quelquUnEcoute()
{
    return etat().ecoutee();
}

void ecoute::envoie(QAccessibleEvent* event)
{
    // A listener replaces Qt's delivery, so an event goes to one or the other.
    if (const Auditeur auditeur = etat().auditeur())
        auditeur(event);
    else
        QAccessible::updateAccessibility(event);
}

void ecoute::remplaceAuditeur(Auditeur auditeur)
{
    etat().remplace(auditeur);
}
