// Uncovering cells: the flood fill, one cell, and the end-of-game display.
// The grid's text is the only record of what the player sees in a cell.
#include "TivD.h"

#include "Conversions.h"
#include "Grille.h"

#include <algorithm>
#include <new>
#include <vector>

namespace {

// The eight neighbours, in the order the fill goes into them.
constexpr int dLigne[8] = {1, 1, 1, -1, -1, -1, 0, 0};
constexpr int dColonne[8] = {0, 1, -1, 0, 1, -1, -1, 1};
constexpr std::uint8_t voisinsFinis = 8;

} // namespace

bool TivD::examine(int row, int col)
{
    const Terrain& terrain = m_module.terrain;
    if (row < 0 || row > terrain.UBound1() || col < 0 || col > terrain.UBound2())
        return false;
    grille->setRow(row);
    grille->setCol(col);
    if (!grille->Text().isEmpty())
        return false;
    // Read before uncovering: the loss message waits for the player, and the
    // board is not ours to trust once it closes.
    const bool sansVoisinMine = terrain(row, col) == 0;
    affichcase(std::int16_t(row), std::int16_t(col));
    return sansVoisinMine;
}

void TivD::decouverte(std::int16_t row, std::int16_t col)
{
    if (!examine(row, col))
        return;

    // A zero region can be most of a 32767 x 32767 board, far deeper than
    // the call stack goes, so the fill keeps its own stack. A frame is one
    // byte: the neighbour its cell goes into next. The cell itself is not
    // stored: the top frame's cell is followed in (r, c), and a parent's is
    // found again by stepping back from its child. Each frame is a distinct
    // uncovered cell, so the stack never holds more frames than the board
    // has cells; reserving that much up front means it never moves, and
    // the pages past its deepest point are never touched.
    std::vector<std::uint8_t> pile;
    try {
        pile.reserve(std::size_t(m_module.terrain.cellCount()));
    } catch (const std::bad_alloc&) {
        // Without the room up front the stack grows as it goes.
    }
    pile.push_back(0);
    m_pileMax = 1;
    int r = row;
    int c = col;
    while (!pile.empty()) {
        std::uint8_t& suivant = pile.back();
        if (suivant == voisinsFinis) {
            pile.pop_back();
            if (!pile.empty()) {
                const int venu = pile.back() - 1;
                r -= dLigne[venu];
                c -= dColonne[venu];
            }
            continue;
        }
        const int k = suivant++;
        const int vr = r + dLigne[k];
        const int vc = c + dColonne[k];
        if (examine(vr, vc)) {
            pile.push_back(0);
            m_pileMax = std::max(m_pileMax, pile.size());
            r = vr;
            c = vc;
        }
    }
}

void TivD::affichcase(std::int16_t row, std::int16_t col)
{
    grille->setRow(row);
    grille->setCol(col);
    grille->setText(conversions::entierEnTexte(m_module.terrain(row, col)));
    ++nbdecouvertes;
    if (conversions::texteEnEntier(grille->Text()) != Terrain::mine)
        return;

    grille->setText(QStringLiteral("@"));
    Timerdem.setEnabled(false);
    const std::uint64_t partie = m_partie;
    m_services.boite.MsgBox(QStringLiteral("THE OMBREL HAS YOU..."), BoiteMessage::vbOKOnly);
    // A new game started while the message waited is not this one to end.
    if (partie == m_partie)
        affichgrille();
}

void TivD::affichgrille()
{
    const Terrain& terrain = m_module.terrain;
    const QString croix = QStringLiteral("X");
    const QString diese = QStringLiteral("#");
    for (int i = 0; i <= terrain.UBound1(); ++i) {
        for (int j = 0; j <= terrain.UBound2(); ++j) {
            grille->setRow(i);
            grille->setCol(j);
            const QString& texte = grille->Text();
            const bool mine = terrain(i, j) == Terrain::mine;
            if (texte == u'$' && !mine)
                grille->setText(croix);
            else if (texte.isEmpty() && mine)
                grille->setText(diese);
        }
    }
    grille->setEnabled(false);
}
