// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accessibilite/GrilleAccessible.h"

#include "platform/accessibilite/CelluleAccessible.h"
#include "platform/ecoute/Ecoute.h"
#include "platform/grille/Grille.h"
#include "platform/accessibilite/SignalementAccessible.h"

#include <climits>
#include <utility>

GrilleAccessible::GrilleAccessible(Grille* grille)
    // A group that offers the table interface rather than a table: a screen
    // reader says a table's size whenever the focus comes back into it,
    // from a menu or a message box, and Orca 48 keeps saying the size of
    // the board before. The game says the size itself, once, with its
    // mines; every cell is still found by its row and column.
    : QAccessibleWidget(grille, QAccessible::Grouping)
    , m_ecoute(std::make_unique<QObject>())
    , m_signalement(new SignalementAccessible(grille))
    , m_idSignalement(QAccessible::registerAccessibleInterface(m_signalement))
{
    // A new game or a new size makes other cells: the ones made for the old
    // board go, whether or not a screen reader is listening.
    QObject::connect(grille, &Grille::cellulesRemplacees, m_ecoute.get(), [this] {
        oublieCellules();
        // What was still to be said of the old cells goes with them.
        m_bilan.reset();
        m_bilanEnAttente.reset();
        m_redireEnAttente = false;
        if (ecoute::quelquUnEcoute()) {
            QAccessibleTableModelChangeEvent event(this->grille(),
                                                   QAccessibleTableModelChangeEvent::ModelReset);
            ecoute::envoie(&event);
        }
    });
    // The rest is for a screen reader alone, and costs nothing while none
    // listens; the grid says each text it writes only while one does.
    //
    // A fill or the end of a game writes up to a whole board at once: a
    // screen reader hears of it as one change of the table.
    QObject::connect(grille, &Grille::cellulesChangees, m_ecoute.get(), [this](const PlageCellules& zone) {
        if (!ecoute::quelquUnEcoute())
            return;
        QAccessibleTableModelChangeEvent event(this->grille(), QAccessibleTableModelChangeEvent::DataChanged);
        event.setFirstRow(zone.ligne0);
        event.setFirstColumn(zone.colonne0);
        event.setLastRow(zone.ligne1);
        event.setLastColumn(zone.colonne1);
        ecoute::envoie(&event);
    });
    // A finished board is still read, and says it takes no presses.
    QObject::connect(grille, &Grille::accepteChange, m_ecoute.get(), [this] {
        if (!ecoute::quelquUnEcoute())
            return;
        QAccessible::State change;
        change.readOnly = true;
        QAccessibleStateChangeEvent event(this->grille(), change);
        ecoute::envoie(&event);
    });
    QObject::connect(grille, &Grille::texteChange, m_ecoute.get(),
                     [this](int row, int col) { texteChange(row, col); });
    QObject::connect(grille, &Grille::celluleClavier, m_ecoute.get(), [this] {
        if (!ecoute::quelquUnEcoute())
            return;
        m_focusEnAttente = true;
        planifie();
    });
    // Kept even before a screen reader listens: the first game is said
    // before Qt has met the reader that will say it.
    QObject::connect(grille, &Grille::annonceDemandee, m_ecoute.get(), [this](const QString& texte) {
        m_bilanEnAttente = texte;
        if (ecoute::quelquUnEcoute())
            planifie();
    });
    QObject::connect(grille, &Grille::pressionFaite, m_ecoute.get(), [this] {
        if (!ecoute::quelquUnEcoute())
            return;
        m_redireEnAttente = true;
        planifie();
    });
    QObject::connect(grille, &Grille::signalementDemande, m_ecoute.get(),
                     [this](const QString& texte) { signale(texte); });
}

GrilleAccessible::~GrilleAccessible()
{
    m_ecoute.reset();
    oublieCellules();
    QAccessible::deleteAccessibleInterface(m_idSignalement);
}

Grille* GrilleAccessible::grille() const
{
    return static_cast<Grille*>(widget());
}

void GrilleAccessible::oublieCellules()
{
    for (const auto& [cle, id] : m_cellules)
        QAccessible::deleteAccessibleInterface(id);
    m_cellules.clear();
    for (const QAccessible::Id id : std::exchange(m_retirees, {}))
        QAccessible::deleteAccessibleInterface(id);
}

void GrilleAccessible::texteChange(int row, int col)
{
    if (!ecoute::quelquUnEcoute())
        return;
    // A fill writes millions of cells: only those a screen reader has
    // already met are worth telling it about.
    if (m_cellules.empty())
        return;
    const auto it = m_cellules.find(indice(row, col));
    if (it == m_cellules.end())
        return;
    QAccessibleEvent event(QAccessible::accessibleInterface(it->second), QAccessible::NameChanged);
    ecoute::envoie(&event);
}

void GrilleAccessible::signale(const QString& texte)
{
    if (!ecoute::quelquUnEcoute())
        return;
#ifdef VOD_ANNONCES_QT
    // Said by the cell under the keys, where the screen reader is: Orca
    // drops as spam a second message from elsewhere in the program within
    // a tenth of a second of the one before, but never one from what has
    // its focus, and a player may well ask two things in a row.
    QAccessibleInterface* cellule = focusChild();
    QAccessibleAnnouncementEvent event(cellule ? cellule : static_cast<QAccessibleInterface*>(this), texte);
    ecoute::envoie(&event);
#else
    // Renamed first, and said so: a screen reader that keeps the names it
    // has read would otherwise say the first message again and again.
    m_signalement->setMessage(texte);
    QAccessibleEvent nom(m_signalement, QAccessible::NameChanged);
    ecoute::envoie(&nom);
    QAccessibleEvent event(m_signalement, QAccessible::ObjectShow);
    ecoute::envoie(&event);
#endif
}

void GrilleAccessible::planifie()
{
    if (m_envoiEnAttente)
        return;
    m_envoiEnAttente = true;
    QMetaObject::invokeMethod(m_ecoute.get(), [this] { envoie(); }, Qt::QueuedConnection);
}

void GrilleAccessible::envoie()
{
    m_envoiEnAttente = false;
    Grille* g = grille();
    // A message box that the press opened has the focus, or is about to
    // take it, and says its own text: what the press changed waits until
    // the press is over and the board has the focus back.
    if (!ecoute::quelquUnEcoute() || !g || g->pressionEnCours() || !g->hasFocus() || g->Rows() == 0 || g->Cols() == 0)
        return;
    const bool focus = std::exchange(m_focusEnAttente, false);
    const bool redire = std::exchange(m_redireEnAttente, false);
    const std::optional<QString> bilan = std::exchange(m_bilanEnAttente, std::nullopt);
    if (!focus && !redire && !bilan)
        return;
    // The cells replaced last time: the screen reader has moved on from them.
    for (const QAccessible::Id id : std::exchange(m_retirees, {}))
        QAccessible::deleteAccessibleInterface(id);
    const int row = g->ligneClavier();
    const int col = g->colonneClavier();
    // A summary lasts until the next press or move.
    if (m_bilan) {
        const Bilan ancien = *std::exchange(m_bilan, std::nullopt);
        renouvelle(ancien.row, ancien.col);
    }
    // What the press changed rides in the name of the cell pressed, even
    // where Qt has announcements: Orca 48 says an announcement at once,
    // cutting short the cell it was saying.
    if (bilan)
        m_bilan = Bilan{row, col, *bilan};
    if (redire || bilan)
        renouvelle(row, col);
    QAccessibleEvent event(g, QAccessible::Focus);
    event.setChild(int(indice(row, col)));
    ecoute::envoie(&event);
}

void GrilleAccessible::renouvelle(int row, int col)
{
    // The next query makes the cell afresh, under another id. The old one
    // stays a while, nameless: a screen reader that finds the cell it was
    // on gone takes the new one for a table just entered, and says the
    // table again; one that finds it with the same name takes the new one
    // for the same cell, and says nothing.
    const auto it = m_cellules.find(indice(row, col));
    if (it == m_cellules.end())
        return;
    if (auto* cellule = dynamic_cast<CelluleAccessible*>(QAccessible::accessibleInterface(it->second)))
        cellule->retire();
    m_retirees.push_back(it->second);
    m_cellules.erase(it);
}

QString GrilleAccessible::bilan(int row, int col) const
{
    return m_bilan && m_bilan->row == row && m_bilan->col == col ? m_bilan->texte : QString();
}

void* GrilleAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    if (type == QAccessible::SelectionInterface)
        return static_cast<QAccessibleSelectionInterface*>(this);
#endif
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State GrilleAccessible::state() const
{
    QAccessible::State etat = QAccessibleWidget::state();
    etat.readOnly = grille() && !grille()->accepteLesPressions();
    return etat;
}

int GrilleAccessible::rowCount() const
{
    return grille() ? grille()->Rows() : 0;
}

int GrilleAccessible::columnCount() const
{
    return grille() ? grille()->Cols() : 0;
}

std::int64_t GrilleAccessible::indice(int row, int col) const
{
    return std::int64_t(row) * columnCount() + col;
}

int GrilleAccessible::nombreDeCellules() const
{
    // The largest board, 32767 x 32767, still fits in an int.
    return int(std::min<std::int64_t>(std::int64_t(rowCount()) * columnCount(), INT_MAX - 1));
}

int GrilleAccessible::childCount() const
{
    // The cells row by row, then the messages.
    return nombreDeCellules() + 1;
}

QAccessibleInterface* GrilleAccessible::child(int index) const
{
    if (index == nombreDeCellules())
        return m_signalement;
    const int cols = columnCount();
    if (index < 0 || cols == 0)
        return nullptr;
    return cellAt(index / cols, index % cols);
}

int GrilleAccessible::indexOfChild(const QAccessibleInterface* enfant) const
{
    if (enfant && enfant == m_signalement)
        return nombreDeCellules();
    const auto* cellule = dynamic_cast<const CelluleAccessible*>(enfant);
    if (!cellule || cellule->grille() != grille() || !cellule->isValid())
        return -1;
    return int(indice(cellule->rowIndex(), cellule->columnIndex()));
}

QAccessibleInterface* GrilleAccessible::cellAt(int row, int column) const
{
    Grille* g = grille();
    if (!g || row < 0 || column < 0 || row >= g->Rows() || column >= g->Cols())
        return nullptr;
    const std::int64_t cle = indice(row, column);
    const auto it = m_cellules.find(cle);
    if (it != m_cellules.end()) {
        if (QAccessibleInterface* connue = QAccessible::accessibleInterface(it->second))
            return connue;
        m_cellules.erase(it);
    }
    auto* cellule = new CelluleAccessible(g, row, column);
    m_cellules.emplace(cle, QAccessible::registerAccessibleInterface(cellule));
    return cellule;
}

QAccessibleInterface* GrilleAccessible::childAt(int x, int y) const
{
    Grille* g = grille();
    if (!g)
        return nullptr;
    // A point of the screen's own pixels, as rect() gives them.
    const QPoint ecran(x, y);
    if (!g->rectEcran().contains(ecran))
        return nullptr;
    const GeometrieGrille geometrie = g->geometrie();
    const QPoint p = g->depuisEcran(ecran);
    if (!geometrie.vueAppareil().contains(p))
        return nullptr;
    const auto cellule = geometrie.cellAtAppareil(p);
    return cellule ? cellAt(cellule->row, cellule->col) : nullptr;
}

QRect GrilleAccessible::rect() const
{
    // The board in the screen's own pixels, as its cells.
    Grille* g = grille();
    return g && g->isVisible() ? g->rectEcran() : QAccessibleWidget::rect();
}

QAccessibleInterface* GrilleAccessible::focusChild() const
{
    Grille* g = grille();
    if (!g || !g->hasFocus())
        return nullptr;
    return cellAt(g->ligneClavier(), g->colonneClavier());
}

int GrilleAccessible::selectedCellCount() const
{
    return rowCount() > 0 && columnCount() > 0 ? 1 : 0;
}

QList<QAccessibleInterface*> GrilleAccessible::selectedCells() const
{
    // Where the player is, not the write position that the game moves over
    // every cell it reads or writes.
    Grille* g = grille();
    if (!g || selectedCellCount() == 0)
        return {};
    return {cellAt(g->ligneClavier(), g->colonneClavier())};
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
bool GrilleAccessible::select(QAccessibleInterface* enfant)
{
    const auto* cellule = dynamic_cast<const CelluleAccessible*>(enfant);
    if (!cellule || indexOfChild(cellule) < 0)
        return false;
    grille()->placeClavier(cellule->rowIndex(), cellule->columnIndex());
    return true;
}
#endif

void GrilleAccessible::modelChange(QAccessibleTableModelChangeEvent* event)
{
    // New texts leave every cell where it was; any other change replaces
    // the cells.
    if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged)
        oublieCellules();
}
