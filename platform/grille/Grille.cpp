// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/grille/Grille.h"

#include "platform/accessibilite/Accessibles.h"
#include "platform/ecran/PixelsAppareil.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

int codeBouton(Qt::MouseButton bouton)
{
    switch (bouton) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

int codeShift(Qt::KeyboardModifiers m)
{
    return (m.testFlag(Qt::ShiftModifier) ? 1 : 0) | (m.testFlag(Qt::ControlModifier) ? 2 : 0)
           | (m.testFlag(Qt::AltModifier) ? 4 : 0);
}

} // namespace

Grille::Grille(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    accessibles::installe();
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);

    setRows(2);
    setCols(2);
}

Grille::~Grille() = default;

void Grille::setRows(int rows)
{
    rows = std::max(rows, 0);
    m_textes.redimensionne(rows, Cols());
    m_lignes.redimensionne(rows);
    changeCourante(std::min(m_row, std::max(rows - 1, 0)), m_col);
    m_ligneClavier = std::min(m_ligneClavier, std::max(rows - 1, 0));
    majDefilement();
    viewport()->update();
    emit cellulesRemplacees();
}

void Grille::setCols(int cols)
{
    cols = std::max(cols, 0);
    m_textes.redimensionne(Rows(), cols);
    m_colonnes.redimensionne(cols);
    changeCourante(m_row, std::min(m_col, std::max(cols - 1, 0)));
    m_colonneClavier = std::min(m_colonneClavier, std::max(cols - 1, 0));
    majDefilement();
    viewport()->update();
    emit cellulesRemplacees();
}

void Grille::differeCourante()
{
    m_couranteEnAttente = true;
    QMetaObject::invokeMethod(this, &Grille::peintCourante, Qt::QueuedConnection);
}

void Grille::peintCourante()
{
    m_couranteEnAttente = false;
    if (m_row == m_rowPeinte && m_col == m_colPeinte)
        return;
    // The current cell is drawn in the selection colour.
    if (m_rowPeinte < Rows() && m_colPeinte < Cols())
        redessineCellule(m_rowPeinte, m_colPeinte);
    redessineCellule(m_row, m_col);
    m_rowPeinte = m_row;
    m_colPeinte = m_col;
}

void Grille::connectNotify(const QMetaMethod& signal)
{
    if (signal == QMetaMethod::fromSignal(&Grille::texteChange))
        m_ecouteTexte = true;
    else if (signal == QMetaMethod::fromSignal(&Grille::celluleCouranteChange))
        m_ecouteCourante = true;
    QAbstractScrollArea::connectNotify(signal);
}

void Grille::disconnectNotify(const QMetaMethod& signal)
{
    m_ecouteARevoir = true;
    QAbstractScrollArea::disconnectNotify(signal);
}

void Grille::revoitEcoute()
{
    m_ecouteARevoir = false;
    m_ecouteTexte = isSignalConnected(QMetaMethod::fromSignal(&Grille::texteChange));
    m_ecouteCourante = isSignalConnected(QMetaMethod::fromSignal(&Grille::celluleCouranteChange));
}

void Grille::Clear()
{
    m_textes.efface();
    repartClavier();
    viewport()->update();
    emit cellulesRemplacees();
}

void Grille::cellulesEcrites(const Zone& zone, Annonce annonce)
{
    if (zone.ligne1 < zone.ligne0 || zone.colonne1 < zone.colonne0)
        return;
    const int l0 = std::max(zone.ligne0, m_vueLigne0);
    const int l1 = std::min(zone.ligne1, m_vueLigne1);
    const int c0 = std::max(zone.colonne0, m_vueCol0);
    const int c1 = std::min(zone.colonne1, m_vueCol1);
    if (!m_defilementAJour)
        viewport()->update();
    else if (l0 <= l1 && c0 <= c1)
        viewport()->update(cellRect(l0, c0).united(cellRect(l1, c1)));
    if (annonce == Annonce::AuxAuditeurs)
        emit cellulesChangees(zone.ligne0, zone.colonne0, zone.ligne1, zone.colonne1);
}

TexteCellules::Vides Grille::prepareCellules(int rows, int cols)
{
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    // Room for the sizes only: the rows and columns in use stay as they are.
    m_lignes.reserve(rows);
    m_colonnes.reserve(cols);
    return TexteCellules::vides(rows, cols);
}

void Grille::adopteCellules(TexteCellules::Vides cellules)
{
    const int rows = cellules.rows;
    const int cols = cellules.cols;
    m_textes.adopte(std::move(cellules));
    m_lignes.redimensionne(rows);
    m_colonnes.redimensionne(cols);
    changeCourante(std::min(m_row, std::max(rows - 1, 0)), std::min(m_col, std::max(cols - 1, 0)));
    repartClavier();
    majDefilement();
    viewport()->update();
    emit cellulesRemplacees();
}

void Grille::setAccepteLesPressions(bool accepte)
{
    if (accepte == m_accepte)
        return;
    m_accepte = accepte;
    emit accepteChange(accepte);
}

void Grille::setRowHeight(int i, int twips)
{
    m_lignes.fixeTaille(i, twips);
    differeDefilement();
}

void Grille::setColWidth(int j, int twips)
{
    m_colonnes.fixeTaille(j, twips);
    differeDefilement();
}

void Grille::differeDefilement()
{
    // A new game sets every row and column one by one: the scroll range is
    // worked out once, after the last.
    if (!m_defilementAJour)
        return;
    m_defilementAJour = false;
    viewport()->update();
    QMetaObject::invokeMethod(this, &Grille::assureDefilement, Qt::QueuedConnection);
}

void Grille::assureDefilement() const
{
    if (!m_defilementAJour)
        const_cast<Grille*>(this)->majDefilement();
}

void Grille::setWidth(float twips)
{
    m_largeur = twips;
    appliqueTaille();
}

void Grille::setHeight(float twips)
{
    m_hauteur = twips;
    appliqueTaille();
}

void Grille::setCouleurs(const Couleurs& couleurs)
{
    m_couleurs = couleurs;
    m_images.clear();
    viewport()->update();
}

void Grille::setPlaceMax(QSize pixels)
{
    m_placeMax = pixels;
    appliqueTaille();
}

void Grille::appliqueTaille()
{
    const QSize voulue(twips::bord(std::llround(m_largeur)), twips::bord(std::llround(m_hauteur)));
    resize(voulue.boundedTo(m_placeMax));
    majDefilement();
}

QSize Grille::sizeHint() const
{
    return QSize(twips::bord(std::llround(m_largeur)), twips::bord(std::llround(m_hauteur)));
}

void Grille::majDefilement()
{
    m_defilementAJour = true;
    // What can be scrolled: the control's own extent, or the cells if they
    // reach past it.
    const int contenuL = std::max(sizeHint().width(), m_colonnes.bordPixel(Cols()));
    const int contenuH = std::max(sizeHint().height(), m_lignes.bordPixel(Rows()));
    // Decide the bars from the control's whole size, not from a viewport
    // that bars shown earlier have already narrowed: a grid that fits shows
    // none.
    const int barreV = verticalScrollBar()->sizeHint().width();
    const int barreH = horizontalScrollBar()->sizeHint().height();
    int vueL = width();
    int vueH = height();
    bool horizontale = contenuL > vueL;
    bool verticale = contenuH > vueH;
    if (horizontale)
        vueH -= barreH;
    if (verticale)
        vueL -= barreV;
    if (!verticale && contenuH > vueH) {
        verticale = true;
        vueL -= barreV;
    }
    if (!horizontale && contenuL > vueL) {
        horizontale = true;
        vueH -= barreH;
    }
    horizontalScrollBar()->setRange(0, horizontale ? contenuL - vueL : 0);
    horizontalScrollBar()->setPageStep(std::max(vueL, 1));
    horizontalScrollBar()->setSingleStep(twips::bord(250));
    verticalScrollBar()->setRange(0, verticale ? contenuH - vueH : 0);
    verticalScrollBar()->setPageStep(std::max(vueH, 1));
    verticalScrollBar()->setSingleStep(twips::bord(250));
    m_vue = QSize(vueL, vueH);
    majVue();
}

void Grille::majVue()
{
    const int x0 = horizontalScrollBar()->value();
    const int y0 = verticalScrollBar()->value();
    // The bars settle after the ranges are set, so the viewport may still
    // have its old size: take the larger of the two, since a repaint asked
    // for a cell out of view costs nothing, and one missed leaves it stale.
    const QSize vue = m_vue.expandedTo(viewport()->size());
    auto plage = [](const Axe& axe, int debut, int longueur, int& premier, int& dernier) {
        premier = 0;
        dernier = -1;
        if (axe.nombre() == 0 || longueur <= 0)
            return;
        const auto a = axe.indexAuPixel(debut);
        if (!a)
            return;
        // One more cell on each side: on a screen with more device pixels
        // than pixels, the cells are drawn from the device pixels and the
        // edge of the view may show a sliver of the next one.
        premier = std::max(*a - 1, 0);
        dernier = std::min(axe.indexAuPixel(debut + longueur - 1).value_or(axe.nombre() - 1) + 1,
                           axe.nombre() - 1);
    };
    plage(m_lignes, y0, vue.height(), m_vueLigne0, m_vueLigne1);
    plage(m_colonnes, x0, vue.width(), m_vueCol0, m_vueCol1);
}

QPointF Grille::coinAppareil() const
{
    return QPointF(viewport()->mapTo(window(), QPoint(0, 0))) * ratioEcran();
}

QPoint Grille::origineAppareil() const
{
    const QPointF coin = coinAppareil();
    return QPoint(appareil::arrondi(coin.x()), appareil::arrondi(coin.y()));
}

QPoint Grille::defilementAppareil(double ratio) const
{
    return QPoint(appareil::arrondi(horizontalScrollBar()->value() * ratio),
                  appareil::arrondi(verticalScrollBar()->value() * ratio));
}

QPoint Grille::pixelAppareil(QPointF dansFenetre) const
{
    // A position that Qt worked out from a whole device pixel may come back
    // a hair short of it.
    constexpr double jeu = 1e-6;
    const double r = ratioEcran();
    const QPoint origine = origineAppareil();
    return QPoint(int(std::floor(dansFenetre.x() * r + jeu)) - origine.x(),
                  int(std::floor(dansFenetre.y() * r + jeu)) - origine.y());
}

QPoint Grille::fenetreEcran() const
{
    // Where Qt itself says the window is (on Wayland, which keeps windows'
    // places from them, the window's own corner); Qt keeps a screen's
    // top-left corner where it is and counts the rest of it in pixels of
    // `ratio` device pixels.
    const QPoint fenetre = window()->mapToGlobal(QPoint(0, 0));
    const QScreen* ecran = window()->screen();
    const QPoint coinEcran = ecran ? ecran->geometry().topLeft() : QPoint();
    const QPointF decalage = QPointF(fenetre - coinEcran) * ratioEcran();
    return coinEcran + QPoint(appareil::arrondi(decalage.x()), appareil::arrondi(decalage.y()));
}

QRect Grille::versEcran(const QRect& appareil) const
{
    return appareil.translated(fenetreEcran() + origineAppareil());
}

QPoint Grille::depuisEcran(QPoint ecran) const
{
    return ecran - fenetreEcran() - origineAppareil();
}

QRect Grille::rectEcran() const
{
    const double r = ratioEcran();
    auto appareilDe = [r](QPoint p) {
        return QPoint(appareil::arrondi(p.x() * r), appareil::arrondi(p.y() * r));
    };
    const QPoint haut = appareilDe(mapTo(window(), QPoint(0, 0)));
    const QPoint bas = appareilDe(mapTo(window(), QPoint(width(), height())));
    return QRect(haut, bas - QPoint(1, 1)).translated(fenetreEcran());
}

QRect Grille::cellRectAppareil(int row, int col) const
{
    Q_ASSERT(row >= 0 && row < Rows() && col >= 0 && col < Cols());
    assureDefilement();
    const double r = ratioEcran();
    const QPoint defilement = defilementAppareil(r);
    const int x0 = m_colonnes.bordAppareil(col, r);
    const int y0 = m_lignes.bordAppareil(row, r);
    return QRect(x0 - defilement.x(), y0 - defilement.y(), m_colonnes.bordAppareil(col + 1, r) - x0,
                 m_lignes.bordAppareil(row + 1, r) - y0);
}

QRect Grille::cellRect(int row, int col) const
{
    const QRect d = cellRectAppareil(row, col);
    const double r = ratioEcran();
    if (r == 1.0)
        return d;
    // Back to the viewport's own pixels, whole ones that hold the cell.
    const QPointF decalage = QPointF(origineAppareil()) - coinAppareil();
    const double x0 = (d.left() + decalage.x()) / r;
    const double y0 = (d.top() + decalage.y()) / r;
    const double x1 = (d.left() + d.width() + decalage.x()) / r;
    const double y1 = (d.top() + d.height() + decalage.y()) / r;
    const QPoint coin(int(std::floor(x0)), int(std::floor(y0)));
    return QRect(coin, QPoint(int(std::ceil(x1)) - 1, int(std::ceil(y1)) - 1));
}

std::optional<Grille::Cellule> Grille::cellAtAppareil(QPoint d) const
{
    assureDefilement();
    const double r = ratioEcran();
    const QPoint defilement = defilementAppareil(r);
    const auto row = m_lignes.indexAuPixelAppareil(d.y() + defilement.y(), r);
    const auto col = m_colonnes.indexAuPixelAppareil(d.x() + defilement.x(), r);
    if (!row || !col)
        return std::nullopt;
    return Cellule{*row, *col};
}

std::optional<Grille::Cellule> Grille::cellAt(QPoint p) const
{
    return cellAtAppareil(pixelAppareil(QPointF(viewport()->mapTo(window(), p))));
}

void Grille::montreCellule(int row, int col)
{
    const QRect r = cellRect(row, col);
    const QRect vue = viewport()->rect();
    if (r.left() < 0 || r.width() > vue.width())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + r.left());
    else if (r.right() > vue.right())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + r.right() - vue.right());
    if (r.top() < 0 || r.height() > vue.height())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + r.top());
    else if (r.bottom() > vue.bottom())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + r.bottom() - vue.bottom());
}

void Grille::repeintCellule(int row, int col)
{
    viewport()->update(cellRect(row, col));
}

bool Grille::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Resize)
        majVue();
    return QAbstractScrollArea::viewportEvent(event);
}

void Grille::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    majDefilement();
}

void Grille::scrollContentsBy(int, int)
{
    majVue();
    viewport()->update();
}

void Grille::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        m_images.clear();
    QAbstractScrollArea::changeEvent(event);
}

const QPixmap& Grille::imageTexte(const QString& texte, double ratio)
{
    if (ratio != m_ratioImages) {
        m_images.clear();
        m_ratioImages = ratio;
    }
    auto it = m_images.find(texte);
    if (it != m_images.end())
        return *it;
    // A cell text drawn once and then copied: a screen full of cells is
    // thousands of texts, and most are the same dozen.
    const QFontMetrics fm(font());
    const QSize taille(std::max(1, fm.horizontalAdvance(texte)), std::max(1, fm.height()));
    QPixmap image(taille * ratio);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setFont(font());
    p.setPen(m_couleurs.texte);
    p.drawText(QRect(QPoint(0, 0), taille), Qt::AlignCenter, texte);
    p.end();
    // Drawn at the screen's pixels, copied one to one.
    image.setDevicePixelRatio(1);
    return *m_images.insert(texte, image);
}

void Grille::paintEvent(QPaintEvent* event)
{
    assureDefilement();
    QPainter p(viewport());
    // Everything below is in the screen's device pixels, from a whole one:
    // each line is then as wide as the others and each edge falls where a
    // press changes cell. At one device pixel to the pixel nothing moves.
    const double r = p.device()->devicePixelRatio();
    const QRect zone = appareil::enPixelsAppareil(p, event->rect());
    p.fillRect(zone, m_couleurs.horsCellules);
    if (Rows() == 0 || Cols() == 0)
        return;

    const QPoint defilement = defilementAppareil(r);
    const int dx = defilement.x();
    const int dy = defilement.y();
    // The lines: what the cells' insides leave of their area. Whole device
    // pixels wide, as many as there are to a pixel.
    const int epaisseur = appareil::epaisseur(r);
    p.fillRect(zone & QRect(-dx, -dy, m_colonnes.bordAppareil(Cols(), r), m_lignes.bordAppareil(Rows(), r)),
               m_couleurs.lignes);
    // The zone may start a device pixel before the first cell, where the
    // widget's corner falls between two.
    const auto l0 = m_lignes.indexAuPixelAppareil(std::max(zone.top() + dy, 0), r);
    const auto c0 = m_colonnes.indexAuPixelAppareil(std::max(zone.left() + dx, 0), r);
    if (!l0 || !c0)
        return; // the zone lies wholly beyond the cells
    const int l1 = m_lignes.indexAuPixelAppareil(zone.bottom() + dy, r).value_or(Rows() - 1);
    const int c1 = m_colonnes.indexAuPixelAppareil(zone.right() + dx, r).value_or(Cols() - 1);

    for (int row = *l0; row <= l1; ++row) {
        const int y0 = m_lignes.bordAppareil(row, r) - dy;
        const int y1 = m_lignes.bordAppareil(row + 1, r) - dy;
        for (int c = *c0; c <= c1; ++c) {
            const int x0 = m_colonnes.bordAppareil(c, r) - dx;
            const int x1 = m_colonnes.bordAppareil(c + 1, r) - dx;
            // The last pixels of each cell, right and bottom, are left to
            // the grid lines.
            const QRect interieur(x0, y0, x1 - x0 - epaisseur, y1 - y0 - epaisseur);
            if (interieur.isEmpty())
                continue;
            const bool courante = row == m_row && c == m_col;
            p.fillRect(interieur, courante ? m_couleurs.courante : m_couleurs.cellules);
            if (row == m_ligneClavier && c == m_colonneClavier && m_cadre == Cadre::Visible
                && hasFocus())
                dessineCadre(p, interieur, epaisseur);
            const QString& texte = m_textes.texte(row, c);
            if (!texte.isEmpty()) {
                const QPixmap& image = imageTexte(texte, r);
                if (r == 1.0) {
                    p.drawPixmap(QPointF(x0 + (interieur.width() - image.width()) / 2.0,
                                         y0 + (interieur.height() - image.height()) / 2.0),
                                 image);
                } else {
                    // On whole device pixels, so that the digit keeps its
                    // edges.
                    p.drawPixmap(QPoint(x0 + appareil::arrondi((interieur.width() - image.width()) / 2.0),
                                        y0 + appareil::arrondi((interieur.height() - image.height()) / 2.0)),
                                 image);
                }
            }
        }
    }
}

void Grille::mousePressEvent(QMouseEvent* event)
{
    const int bouton = codeBouton(event->button());
    if (!m_accepte) {
        // A finished board: the press changes nothing, not even where the
        // keys are.
        event->accept();
        return;
    }
    if (bouton == 0) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // The device pixel pressed, as the cells are drawn on device-pixel
    // edges: the twips of a press then fall in the cell drawn under it.
    assureDefilement();
    const double r = ratioEcran();
    // The position in the window: the one in the viewport comes rounded to
    // a whole pixel, a device pixel or more away at 125 %.
    const QPointF dansFenetre = r == 1.0 ? event->position() + viewport()->mapTo(window(), QPoint(0, 0))
                                         : event->scenePosition();
    const QPoint pixel = pixelAppareil(dansFenetre) + defilementAppareil(r);
    const std::int64_t x = twips::auPixelAppareil(pixel.x(), r);
    const std::int64_t y = twips::auPixelAppareil(pixel.y(), r);
    // The keys go on from the cell pressed, or from the last row or column
    // for a press past them; the frame waits for the next key.
    if (Rows() > 0 && Cols() > 0) {
        m_cadre = Cadre::Cache;
        deplaceClavier(m_lignes.indexAuTwips(y).value_or(Rows() - 1),
                       m_colonnes.indexAuTwips(x).value_or(Cols() - 1));
    }
    presse(m_ligneClavier, m_colonneClavier, bouton, codeShift(event->modifiers()), float(x),
           float(y));
}

void Grille::presse(int row, int col, int bouton, int shift, float x, float y)
{
    const QPointer<Grille> ici(this);
    m_pressionEnCours = true;
    emit MouseDown(bouton, shift, x, y);
    // The handler may have waited in a message box, long enough for the
    // window to go.
    if (!ici)
        return;
    m_pressionEnCours = false;
    emit pressionFaite(row, col);
}

void Grille::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Each press is a press: a quick second one is a move like any other.
    mousePressEvent(event);
}
