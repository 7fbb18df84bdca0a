// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/PlageCellules.h"
#include "platform/ecoute/Ecoute.h"
#include "platform/grille/BoutonCellule.h"
#include "platform/grille/Clavier.h"
#include "platform/grille/GeometrieGrille.h"
#include "platform/grille/TexteCellules.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QHash>
#include <QPixmap>

#include <algorithm>
#include <optional>

class DescriptionCellule;
class QPainter;

// The cell grid that shows the board: rows and columns of text cells with a
// current cell, row heights and column widths in twips, and a MouseDown event
// in twips from the top-left corner of the first cell. It paints itself and
// only the cells in view, so a grid of 32767 x 32767 cells costs about a byte
// a cell. A grid larger than the room it is given scrolls.
class Grille : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr int hauteurParDefaut = 240;
    static constexpr int largeurParDefaut = 960;
    // What a cell costs the grid in memory; rows and columns cost a few
    // bytes each, not per cell.
    static constexpr std::int64_t octetsParCase = TexteCellules::octetsParCase;

    explicit Grille(QWidget* parent = nullptr);
    ~Grille() override;

    int Rows() const { return m_lignes.nombre(); }
    void setRows(int rows);
    int Cols() const { return m_colonnes.nombre(); }
    void setCols(int cols);

    // The write position, which Text reads and writes: the game's current
    // cell. A fill moves it over millions of cells between two paints: a
    // move costs two stores, and the cell drawn darker follows it once
    // control is back in the event loop (the highlight, below). A row or
    // column past the grid is taken as the nearest one, as a scroll bar
    // takes a value past its range.
    int Row() const { return m_ecriture.row; }
    void setRow(int row) { deplaceEcriture({surLaGrille(row, Rows()), m_ecriture.col}); }
    int Col() const { return m_ecriture.col; }
    void setCol(int col) { deplaceEcriture({m_ecriture.row, surLaGrille(col, Cols())}); }

    // A grid of no rows or columns has no cell to write: its text is "".
    const QString& Text() const
    {
        const auto [row, col] = m_ecriture;
        return row < Rows() && col < Cols() ? m_textes.texte(row, col) : m_vide;
    }
    void setText(const QString& texte)
    {
        const auto [row, col] = m_ecriture;
        if (row >= Rows() || col >= Cols())
            return;
        m_textes.ecrit(row, col, texte);
        redessineCellule(row, col);
        if (ecoute::quelquUnEcoute())
            emit texteChange(row, col);
    }
    // The text of any cell, without moving the write position.
    const QString& TextMatrix(int row, int col) const { return m_textes.texte(row, col); }
    // Whether a cell shows nothing, as cheaply as a fill needs to ask it.
    bool estVide(int row, int col) const { return m_textes.estVide(row, col); }

    // Waits until fresh cells of a large grid have their pages ready
    // (TexteCellules), so that what the grid holds can be measured.
    void attendsPagesPretes() { m_textes.attendsPagesPretes(); }

    // Cells written in bulk, for passes over a whole board: every cell's
    // code row by row, the code of a text, and the code a pass may mark
    // cells with for a while (they show nothing meanwhile). A pass writes
    // over covered cells and cells holding a text it was given the code of;
    // then it says which cells it wrote, once.
    std::uint8_t* codesCellules() { return m_textes.codes(); }
    std::uint8_t codeDe(const QString& texte) { return m_textes.code(texte); }
    static constexpr std::uint8_t codeReserve = TexteCellules::codeReserve;
    enum class Avis { Silence, AuxAuditeurs };
    // Repaints what of the zone is in view; with AuxAuditeurs, listeners
    // hear of it once, as one change of the whole zone.
    void cellulesEcrites(const PlageCellules& zone, Avis avis);

    // Every cell's text becomes "".
    void Clear();

    // Rows, Cols and Clear at once, in two steps, so that a new game can
    // give up before it changes anything: preparing makes all the storage
    // of the new size and may fail with std::bad_alloc, the grid left as
    // it was; adopting then cannot fail.
    TexteCellules::Vides prepareCellules(int rows, int cols);
    void adopteCellules(TexteCellules::Vides cellules);

    int RowHeight(int i) const { return m_lignes.taille(i); }
    void setRowHeight(int i, int twips);
    int ColWidth(int j) const { return m_colonnes.taille(j); }
    void setColWidth(int j, int twips);

    // Whether the grid takes presses, by the mouse, by a key or from a
    // screen reader: a grid that takes none raises no MouseDown. The
    // widget itself stays enabled, so that a board that takes no more
    // presses can still be read from the keyboard and scrolled.
    bool accepteLesPressions() const { return m_accepte; }
    void setAccepteLesPressions(bool accepte);

    // The outer size of the control in twips, as last set.
    float Width() const { return m_largeur; }
    void setWidth(float twips);
    float Height() const { return m_hauteur; }
    void setHeight(float twips);

    // The most room, in pixels, the grid may take on screen; past it, it
    // scrolls instead of growing.
    void setPlaceMax(QSize pixels);

    // The colours of the cells, of their text, of the highlight, of the
    // lines between cells and of the area past the last row and column.
    // The text's font is the widget's.
    struct Couleurs {
        QColor cellules{Qt::white};
        QColor texte{Qt::black};
        QColor surlignee{Qt::lightGray};
        QColor lignes{Qt::gray};
        QColor horsCellules{Qt::darkGray};
        // The frame of the keyboard position, and its inner edge: two
        // colours far apart, so it shows on any cell.
        QColor cadre{Qt::black};
        QColor cadreInterieur{Qt::white};
    };
    const Couleurs& couleurs() const { return m_couleurs; }
    void setCouleurs(const Couleurs& couleurs);

    // Where the cells lie, shared by painting, presses, scrolling and
    // accessibility, with the view as it stands now: its scroll, its size,
    // the screen's device pixels and its place in the window. A scroll
    // range that waits to be worked out again is worked out first.
    GeometrieGrille geometrie();
    // A cell's rectangle in the viewport's pixels, and the cell at a point
    // of the viewport.
    using Cellule = GeometrieGrille::Cellule;
    QRect cellRect(int row, int col) { return geometrie().cellRect(row, col); }
    std::optional<Cellule> cellAt(QPoint viewportPoint) { return geometrie().cellAt(viewportPoint); }

    // From the geometry's device pixels to the screen's and back, for a
    // screen reader or a magnifier, which count in the screen's own pixels;
    // and the whole grid there.
    QRect versEcran(const QRect& appareil) const;
    QPoint depuisEcran(QPoint ecran) const;
    QRect rectEcran() const;

    // Brings a cell into view.
    void montreCellule(int row, int col);

    // A press on a cell without the mouse, from a key or a screen reader's
    // action: the MouseDown a mouse press at the cell's centre would give.
    // Nothing while the grid takes no presses, as with the mouse, nor when
    // the description refuses such a press on what the cell shows; the
    // reason it gives is then said with the cell.
    void presseCellule(int row, int col, BoutonCellule bouton);
    // Whether a press's MouseDown handler is still running, perhaps waiting
    // in a message box it opened.
    bool pressionEnCours() const { return m_pressionEnCours; }

    // The keyboard position: the cell the keys act on, and the cell a screen
    // reader follows, finds selected and focused. It is not the write
    // position, which the game moves over every cell it reads or writes: it
    // starts on the top-left cell when the grid is cleared or given new
    // cells, moves with the keys and goes where the mouse presses.
    int ligneClavier() const { return m_ligneClavier; }
    int colonneClavier() const { return m_colonneClavier; }
    // Moves it, and scrolls it into view.
    void placeClavier(int row, int col);
    // Whether its frame is drawn (while the grid has the focus).
    bool cadreClavierVisible() const { return m_cadre == Cadre::Visible; }

    // How a screen reader hears a cell and its presses, given by whoever
    // fills the grid; without it a cell is heard by its text alone, with no
    // presses. The description must outlive the grid.
    void setDescription(const DescriptionCellule* description) { m_description = description; }
    const DescriptionCellule* description() const { return m_description; }

    // What the press just made changed beyond the cell, or why it changed
    // nothing, for a screen reader to say with the cell pressed: what a
    // fill uncovered, the mines left after a flag, a new board's size.
    void donneBilan(const QString& texte) { emit bilanDonne(texte); }
    // The game's answer to a key that asks for words (the counters, a row,
    // the cells around, the edge), for a screen reader to say in place of
    // the cell under the keys, whose place it leaves as it was. An answer
    // about the row of that cell names it first ("ligne 5"), unless the
    // screen reader has just said that row with the cell.
    void repond(const QString& texte, const QString& ligne = {}) { emit reponseDonnee(texte, ligne); }

    QSize sizeHint() const override;

signals:
    // A mouse button went down over a grid that takes presses: button 1 left, 2 right,
    // 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt; X and Y in twips from the
    // top-left corner of the first cell.
    void MouseDown(int Button, int Shift, float X, float Y);
    // A cell's text changed, while a screen reader listens: only then, so
    // that a game that writes millions of cells pays nothing for it
    // otherwise (ecoute::quelquUnEcoute).
    void texteChange(int row, int col);
    // The grid was resized or cleared: every cell may hold something else.
    void cellulesRemplacees();
    // Many cells were written at once, all within the zone.
    void cellulesChangees(const PlageCellules& zone);
    // Whether the grid takes presses changed.
    void accepteChange(bool accepte);
    // The keyboard position moved, or the grid took the focus: the cell a
    // screen reader follows.
    void celluleClavier(int row, int col);
    void bilanDonne(const QString& texte);
    void reponseDonnee(const QString& texte, const QString& ligne);
    // A press on a cell by the mouse, a key or a screen reader's action is
    // over, taken or refused: a screen reader says the cell again, changed
    // or not.
    void pressionFaite(int row, int col);
    // A key asks the game for words about the board, or for a cell only
    // the game can find (clavier::Demande).
    void DemandeClavier(clavier::Demande demande);
    // A move by a key went nowhere: the keyboard position was already at
    // the edge it pushed against.
    void bordAtteint();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void appliqueTaille();
    void majDefilement();
    void differeDefilement();
    void assureDefilement();
    void majVue();
    // The view as the widgets have it now, and the geometry with it, even
    // while the scroll range waits to be worked out again.
    GeometrieGrille::Vue vueActuelle() const;
    GeometrieGrille geometrieTelleQuelle() const { return {m_lignes, m_colonnes, vueActuelle()}; }
    // The cells alone, for what needs no view: their extent and centres.
    GeometrieGrille geometrieSansVue() const { return {m_lignes, m_colonnes, {}}; }
    // The window's top-left corner in the screen's device pixels.
    QPoint fenetreEcran() const;

    // A fill writes millions of cells and few of them show: only a cell in
    // view asks for a repaint, and none while the whole view waits for one.
    void redessineCellule(int row, int col)
    {
        if (m_defilementAJour && m_enVue.contient(row, col))
            repeintCellule(row, col);
    }
    void repeintCellule(int row, int col);
    // A row or column kept on an axis of n of them: the nearest one.
    static int surLaGrille(int i, int n) { return std::clamp(i, 0, std::max(n - 1, 0)); }
    void deplaceEcriture(Cellule cellule)
    {
        if (cellule.row == m_ecriture.row && cellule.col == m_ecriture.col)
            return;
        m_ecriture = cellule;
        if (!m_surlignageEnAttente)
            differeSurlignage();
    }
    void differeSurlignage();
    void suisEcriture();
    // Moves the keyboard position without scrolling: a mouse press must
    // not move the board under the pointer.
    void deplaceClavier(int row, int col);
    void repartClavier();
    void dessineCadre(QPainter& p, const QRect& interieur, int epaisseur) const;
    // A cell's text drawn for `ratio` device pixels to the pixel, as a
    // picture of one pixel per device pixel.
    const QPixmap& imageTexte(const QString& texte, double ratio);
    // Emits MouseDown, then pressionFaite once its handler is done.
    void presse(int row, int col, int bouton, int shift, float x, float y);

    TexteCellules m_textes;
    // The rows and columns; where they show is read afresh from the widgets
    // each time a geometry is asked for.
    Axe m_lignes{hauteurParDefaut};
    Axe m_colonnes{largeurParDefaut};
    Cellule m_ecriture{0, 0};
    // The highlight: the write position drawn darker, where the last
    // uncovering ended. The cell it was last asked on, which it leaves when
    // it follows the write position, and whether it waits to follow.
    Cellule m_surlignee{0, 0};
    bool m_surlignageEnAttente = false;
    bool m_accepte = true;
    bool m_pressionEnCours = false;
    float m_largeur = 0;
    float m_hauteur = 0;
    QSize m_placeMax{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};

    // The cells in view, kept up to date so that a text written during a
    // fill of millions of cells costs a comparison, not a search.
    bool m_defilementAJour = true;
    QSize m_tailleVue; // the viewport's size once the bars are placed
    PlageCellules m_enVue;

    int m_ligneClavier = 0;
    int m_colonneClavier = 0;
    // The frame shows from the first key a player uses on the grid, or
    // from reaching it with Tab, until the next mouse press: the grid has
    // the focus from the start, and a player who only clicks must see the
    // board exactly as drawn without it.
    enum class Cadre { Cache, Visible };
    Cadre m_cadre = Cadre::Cache;
    // A press or a question by a key is made when the key comes up, as a
    // button's is: a screen reader hears the key go down on its own time
    // and silences what it was saying for it, which would cut short a
    // message box that the press had already opened, or the answer to the
    // question.
    struct ToucheEnAttente {
        int key;
        clavier::Effet effet;
    };
    std::optional<ToucheEnAttente> m_toucheEnAttente;

    Couleurs m_couleurs;
    QHash<QString, QPixmap> m_images;
    double m_ratioImages = 1;
    const QString m_vide;
    const DescriptionCellule* m_description = nullptr;
};
