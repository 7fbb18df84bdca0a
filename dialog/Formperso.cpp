// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog/Formperso.h"

#include "assets/Images.h"
#include "design/Charte.h"
#include "dialog/CoutPartie.h"
#include "platform/ecran/Ecran.h"
#include "platform/ecran/TitreEntier.h"
#include "platform/ecran/Twips.h"
#include "platform/services/Conversions.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <limits>

namespace {

QLabel* etiquette(QWidget* parent, const char* nom, const QString& texte, const QRect& place)
{
    auto* label = new QLabel(texte, parent);
    label->setObjectName(QLatin1String(nom));
    charte::habille(*label, charte::etiquettePerso);
    label->setGeometry(place);
    return label;
}

QLineEdit* boiteTexte(QWidget* parent, const char* nom, const QRect& place)
{
    auto* boite = new QLineEdit(parent);
    boite->setObjectName(QLatin1String(nom));
    boite->setGeometry(place);
    return boite;
}

// A box's value once confirmed: an empty box keeps the value it had, any
// other text must be a whole number within [min, max]. Empty when refused.
std::optional<std::int16_t> valeurDe(const QLineEdit* boite, std::int16_t actuelle, int min, int max)
{
    std::optional<std::int16_t> v = actuelle;
    if (!boite->text().isEmpty())
        v = conversions::texteEnEntier(boite->text());
    if (!v || *v < min || *v > max)
        return std::nullopt;
    return v;
}

QString demande(const QString& boite, int min, int max)
{
    return QStringLiteral("%1 : entrez un nombre entier entre %2 et %3.").arg(boite).arg(min).arg(max);
}

} // namespace

const std::int64_t Formperso::octetsParCase = octetsParCasePartie;

Formperso::Formperso(Module1& module, BoiteMessage& boite, QWidget* parent, MesureMemoire memoireLibre)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    , m_module(module)
    , m_boite(boite)
    , m_memoireLibre(std::move(memoireLibre))
{
    setObjectName(QStringLiteral("Formperso"));
    setWindowTitle(QStringLiteral("Niveau Perso - Vesk Ombrel Demineur"));
    setWindowIcon(images::iconeFenetre());
    resize(twips::pixels(4215), twips::pixels(3975));
    construitControles();
    Form_Load();
}

Formperso::~Formperso() = default;

void Formperso::construitControles()
{
    nbl = boiteTexte(this, "nbl", twips::rect(1800, 480, 1815, 495));
    nbc = boiteTexte(this, "nbc", twips::rect(1800, 1200, 1815, 495));
    m = boiteTexte(this, "m", twips::rect(1800, 1920, 1815, 495));

    Ligne = etiquette(this, "Ligne", QStringLiteral(" Lignes"), twips::rect(120, 480, 1455, 495));
    colonne = etiquette(this, "colonne", QStringLiteral("Colonnes"), twips::rect(120, 1200, 1455, 495));
    Mine = etiquette(this, "Mine", QStringLiteral(" Mines"), twips::rect(120, 1920, 1455, 495));

    // Each label names its box for screen readers, and the box has the
    // label's word without the caption's leading space.
    Ligne->setBuddy(nbl);
    colonne->setBuddy(nbc);
    Mine->setBuddy(m);
    nbl->setAccessibleName(QStringLiteral("Lignes"));
    nbc->setAccessibleName(QStringLiteral("Colonnes"));
    m->setAccessibleName(QStringLiteral("Mines"));

    confirm = new QPushButton(QStringLiteral("Confirmer"), this);
    confirm->setObjectName(QStringLiteral("confirm"));
    confirm->setGeometry(twips::rect(1920, 2880, 1575, 495));
    charte::habille(*confirm, charte::boutonConfirmer);
    // Neither default nor cancel: Enter and Escape leave it alone.
    confirm->setAutoDefault(false);
    confirm->setDefault(false);
    connect(confirm, &QPushButton::clicked, this, &Formperso::confirm_Click);

    setTabOrder(nbl, nbc);
    setTabOrder(nbc, m);
    setTabOrder(m, confirm);
    nbl->setFocus();
}

void Formperso::Form_Load()
{
    nbl->setText(conversions::entierEnTexte(9));
    nbc->setText(QStringLiteral("9"));
    m->setText(conversions::entierEnTexte(10));
}

void Formperso::confirm_Click()
{
    constexpr int plafond = std::numeric_limits<std::int16_t>::max();

    // Every box is checked before anything is stored, so a refusal leaves
    // the custom level exactly as it was.
    const auto lignes = valeurDe(nbl, m_module.persolignes, 0, plafond);
    if (!lignes)
        return refuse(nbl, demande(QStringLiteral("Lignes"), 0, plafond));
    const auto colonnes = valeurDe(nbc, m_module.persocolonnes, 0, plafond);
    if (!colonnes)
        return refuse(nbc, demande(QStringLiteral("Colonnes"), 0, plafond));

    const Module1::Taille taille = Module1::taillePerso(*lignes, *colonnes);
    const std::int64_t cases = std::int64_t(taille.rows) * taille.cols;
    if (const auto libre = m_memoireLibre ? m_memoireLibre() : std::nullopt; !tientEnMemoire(cases, libre)) {
        return refuse(nbl, QStringLiteral("Lignes et Colonnes : %1 x %2 cases ne tiennent pas en "
                                          "mémoire ; au plus %3 cases ici.")
                               .arg(taille.rows)
                               .arg(taille.cols)
                               .arg(*libre / octetsParCase));
    }

    // A 0 stands for the 10 mines of the fall-back, which must fit as well.
    const int minesMax = int(std::min<std::int64_t>(cases, plafond));
    const int minesMin = Module1::minesPerso(0) <= cases ? 0 : 1;
    const auto mines = valeurDe(m, m_module.persomines, minesMin, minesMax);
    if (!mines)
        return refuse(m, demande(QStringLiteral("Mines"), minesMin, minesMax));

    m_module.persolignes = *lignes;
    m_module.persocolonnes = *colonnes;
    m_module.persomines = *mines;
    accept();
}

void Formperso::refuse(QLineEdit* boite, const QString& message)
{
    m_boite.MsgBox(message, BoiteMessage::vbOKOnly);
    boite->setFocus();
    boite->selectAll();
}

void Formperso::setVisible(bool visible)
{
    if (visible && !isVisible() && !testAttribute(Qt::WA_Moved))
        centreSurProprietaire();
    QDialog::setVisible(visible);
    // Its title, "Niveau Perso - Vesk Ombrel Demineur", is wider than the
    // dialog: where the program draws the title bar, it widens to show it.
    if (visible)
        titre::entier(*this);
}

void Formperso::centreSurProprietaire()
{
    // Qt's own placement guesses the frame and lands the dialog a title bar
    // too high; the main window's frame is known, and ours is the same.
    const QWidget* proprietaire = parentWidget() ? parentWidget()->window() : nullptr;
    if (!proprietaire || !proprietaire->isVisible())
        return;
    const QRect cadre = proprietaire->frameGeometry();
    const QSize marges = cadre.size() - proprietaire->geometry().size();
    QRect place(QPoint(), size() + marges);
    place.moveCenter(cadre.center());
    if (const QScreen* ecran = proprietaire->screen())
        place = dansLEcran(place, ecran->availableGeometry());
    move(place.topLeft());
}

void Formperso::paintEvent(QPaintEvent* event)
{
    // The ground is the system's button face, hidden by the backdrop but
    // where the dialog is made larger than the picture.
    QPainter p(this);
    charte::peintFond(p, event->rect(), palette().color(QPalette::Button));
}

void Formperso::keyPressEvent(QKeyEvent* event)
{
    // No button answers Enter or Escape here, and Escape does not close the
    // dialog: only "Confirmer" and the frame do.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Enter:
    case Qt::Key_Return:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
