// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accessibilite/GrilleAccessible.h"

#include "platform/accessibilite/CelluleAccessible.h"
#include "platform/ecoute/Ecoute.h"
#include "platform/grille/Grille.h"

#include <climits>
#include <utility>

GrilleAccessible::GrilleAccessible(Grille* grille)
    // A group that offers the table interface rather than a table: a screen
    // reader says a table's size whenever the focus comes back into it,
    // from a menu or a message box, and Orca 48 keeps saying the size of
    // the board before. The game says the size itself, once, with its
    // mines; every cell is still found by its row and column.
    : QAccessibleWidget(grille, QAccessible::Grouping)
    , m_connexions(std::make_unique<QObject>())
{
    // A new game or a new size makes other cells: the ones made for the old
    // board go, whether or not a screen reader is listening.
    QObject::connect(grille, &Grille::cellulesRemplacees, m_connexions.get(), [this] {
        oublieCellules();
        m_paroles.cellulesRemplacees();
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
    QObject::connect(grille, &Grille::cellulesChangees, m_connexions.get(),
                     [this](const PlageCellules& zone) {
                         if (!ecoute::quelquUnEcoute())
                             return;
                         QAccessibleTableModelChangeEvent event(
                             this->grille(), QAccessibleTableModelChangeEvent::DataChanged);
                         event.setFirstRow(zone.ligne0);
                         event.setFirstColumn(zone.colonne0);
                         event.setLastRow(zone.ligne1);
                         event.setLastColumn(zone.colonne1);
                         ecoute::envoie(&event);
                     });
    // A finished board is still read, and says it takes no presses.
    QObject::connect(grille, &Grille::accepteChange, m_connexions.get(), [this] {
        if (!ecoute::quelquUnEcoute())
            return;
        QAccessible::State change;
        change.readOnly = true;
        QAccessibleStateChangeEvent event(this->grille(), change);
        ecoute::envoie(&event);
    });
    QObject::connect(grille, &Grille::texteChange, m_connexions.get(),
                     [this](int row, int col) { texteChange(row, col); });
    QObject::connect(grille, &Grille::celluleClavier, m_connexions.get(),
                     [this] { m_paroles.celluleClavier(); });
    QObject::connect(grille, &Grille::bilanDonne, m_connexions.get(),
                     [this](const QString& texte) { m_paroles.bilanDonne(texte); });
    QObject::connect(
        grille, &Grille::reponseDonnee, m_connexions.get(),
        [this](const QString& texte, const QString& ligne) { m_paroles.reponseDonnee(texte, ligne); });
    QObject::connect(grille, &Grille::pressionFaite, m_connexions.get(),
                     [this] { m_paroles.pressionFaite(); });
}

GrilleAccessible::~GrilleAccessible()
{
    m_connexions.reset();
    for (const auto& [cle, id] : m_cellules)
        QAccessible::deleteAccessibleInterface(id);
    for (const QAccessible::Id id : m_retirees)
        QAccessible::deleteAccessibleInterface(id);
}

Grille* GrilleAccessible::grille() const
{
    return static_cast<Grille*>(widget());
}

void GrilleAccessible::retire(QAccessible::Id id)
{
    if (auto* cellule = dynamic_cast<CelluleAccessible*>(QAccessible::accessibleInterface(id)))
        cellule->retire();
    m_retirees.push_back(id);
    while (m_retirees.size() > retireesGardees) {
        QAccessible::deleteAccessibleInterface(m_retirees.front());
        m_retirees.pop_front();
    }
}

void GrilleAccessible::oublieCellules()
{
    // The cell the screen reader was last sent to goes last, so that it is
    // among those kept.
    std::optional<QAccessible::Id> derniere;
    for (const auto& [cle, id] : std::exchange(m_cellules, {})) {
        if (cle == m_derniereEnvoyee)
            derniere = id;
        else
            retire(id);
    }
    if (derniere)
        retire(*derniere);
}

void GrilleAccessible::texteChange(int row, int col)
{
    if (!ecoute::quelquUnEcoute())
        return;
    // A fill writes millions of cells: only those a screen reader has
    // already met are worth telling it about.
    if (m_cellules.empty())
        return;
    // The cell pressed is said anew once the press is over, with what it
    // changed: told now, Orca 48 would say it at once, before the message
    // box the press opens.
    Grille* g = grille();
    if (g->pressionEnCours() && row == g->ligneClavier() && col == g->colonneClavier())
        return;
    const auto it = m_cellules.find(indice(row, col));
    if (it == m_cellules.end())
        return;
    QAccessibleEvent event(QAccessible::accessibleInterface(it->second), QAccessible::NameChanged);
    ecoute::envoie(&event);
}

void GrilleAccessible::renouvelle(int row, int col)
{
    // The old interface stays a while, nameless: a screen reader that finds
    // the cell it was on gone takes the new one for a table just entered,
    // and says the table again; one that finds it with the same name takes
    // the new one for the same cell, and says nothing.
    m_derniereEnvoyee = indice(row, col);
    const auto it = m_cellules.find(m_derniereEnvoyee);
    if (it == m_cellules.end())
        return;
    const QAccessible::Id id = it->second;
    m_cellules.erase(it);
    retire(id);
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
    // The cells row by row.
    return nombreDeCellules();
}

QAccessibleInterface* GrilleAccessible::child(int index) const
{
    const int cols = columnCount();
    if (index < 0 || cols == 0)
        return nullptr;
    return cellAt(index / cols, index % cols);
}

int GrilleAccessible::indexOfChild(const QAccessibleInterface* enfant) const
{
    const auto* cellule = dynamic_cast<const CelluleAccessible*>(enfant);
    if (!cellule || cellule->grille() != grille() || cellule->retiree() || !cellule->isValid())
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
int GrilleAccessible::selectedItemCount() const
{
    return selectedCellCount();
}

QList<QAccessibleInterface*> GrilleAccessible::selectedItems() const
{
    return selectedCells();
}

bool GrilleAccessible::unselect(QAccessibleInterface*)
{
    return false;
}

bool GrilleAccessible::selectAll()
{
    return false;
}

bool GrilleAccessible::clear()
{
    return false;
}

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
