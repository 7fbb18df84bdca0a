// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The custom level: its command, the dialog's defaults, what "Confirmer"
// stores and what it refuses, and the dialog's look.
#include "assets/Images.h"
#include "board/Module1.h"
#include "design/Plateau.h"
#include "dialog/Formperso.h"
#include "platform/ecran/Twips.h"
#include "platform/grille/Grille.h"
#include "tests/fakes/JeuFactice.h"
#include "window/TivD.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <random>

#ifndef _WIN32
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

// Replays the values queued, then draws at random: a test can put a few
// mines where it wants them on any board.
class GenerateurDirige final : public Generateur {
public:
    // Does nothing, so a game that asks for a new seed neither empties the queue nor moves the
    // engine.
    void Randomize() override {}
    // Queued values go out first, in the order they were queued. The engine does not advance while
    // the queue lasts, and takes over once it is empty.
    double Rnd() override
    {
        if (m_valeurs.empty())
            return m_loi(m_moteur);
        const double v = m_valeurs.front();
        m_valeurs.pop_front();
        return v;
    }
    // The draws that put the next mine at (row, col) of a rows x cols board.
    void mine(int row, int col, int rows, int cols)
    {
        // Row first, then column: two draws a mine. The half aims at the middle of the cell's
        // share of [0, 1), so rounding in the division cannot tip the draw into a neighbour: row 2
        // of 9 gives 2.5 / 9, about 0.278, between 2/9 and 3/9.
        m_valeurs.push_back((row + 0.5) / rows);
        m_valeurs.push_back((col + 0.5) / cols);
    }

private:
    // Filled at the back by mine() and emptied at the front by Rnd(), so several mines keep the
    // order of their calls.
    std::deque<double> m_valeurs;
    // A fixed seed: a run without queued values starts from the same engine state each time.
    std::mt19937_64 m_moteur{5};
    std::uniform_real_distribution<double> m_loi{0.0, 1.0};
};

// The fixture is also the fake game, so tests reach module, fenetre, minuterie, boite, modal and
// generateur by name. GoogleTest builds a new one for each test, so no board or message carries
// over.
struct Perso : ::testing::Test, JeuFacticeAvec<GenerateurDirige> {

    // Loads the window before the test body, so a game is already in progress. Its mines come from
    // the engine, as nothing can have been queued yet.
    Perso() { fenetre.Form_Load(); }

    // Chooses "&Perso" and plays the scenario on the open dialog. The
    // dialog is really shown, so the test can see whether it stays open.
    void ouvre(std::function<void(Formperso&)> scenario)
    {
        // The scenario is moved into the wrapper, which owns it from then on. What the scenario
        // captures by reference stays with the caller and must outlive the opening.
        modal.scenario = [scenario = std::move(scenario)](QDialog& d) {
            // A cast to a reference throws std::bad_cast if the window opened some other dialog,
            // so the scenario cannot run on the wrong one.
            auto& dialogue = dynamic_cast<Formperso&>(d);
            dialogue.show();
            scenario(dialogue);
        };
        // The scenario plays within this call. Tests can therefore look at the game that follows
        // as soon as ouvre() returns.
        fenetre.perso_Click();
    }

    // setText() replaces what a box holds, defaults included, and needs neither focus nor key
    // presses. An empty string really leaves the box empty, which the dialog treats differently
    // from "0".
    static void tape(Formperso& d, const QString& l, const QString& c, const QString& m)
    {
        d.nbl->setText(l);
        d.nbc->setText(c);
        d.m->setText(m);
    }

    // For input the dialog accepts: a refusal leaves it visible and fails the check below. Refused
    // input goes through ouvre() and tape() directly, as in PersoRefus.
    void confirme(const QString& l, const QString& c, const QString& m)
    {
        ouvre([&](Formperso& d) {
            tape(d, l, c, m);
            d.confirm->click();
            EXPECT_FALSE(d.isVisible()) << "confirming closes the dialog";
        });
    }

    // Checks that the board, the grid and the mine counter agree on one custom game. The clock
    // text also tells a started game from a waiting one: "00" after a new game, "0" while the
    // dialog is open.
    void attendPartie(int rows, int cols, int mines)
    {
        EXPECT_EQ(module.typeniveau, Module1::perso);
        EXPECT_EQ(module.terrain.rows(), rows);
        EXPECT_EQ(module.terrain.cols(), cols);
        EXPECT_EQ(fenetre.grille->Rows(), rows);
        EXPECT_EQ(fenetre.grille->Cols(), cols);
        EXPECT_EQ(module.totalmines, mines);
        EXPECT_EQ(fenetre.nbmine->text(), QString::number(mines));
        EXPECT_EQ(fenetre.timerr->text(), "00");
    }
};

} // namespace

TEST_F(Perso, FirstOpeningShowsDefaultsAndConfirmStartsTheEasySize)
{
    // Starts from the medium board, whose 16 rows are still seen while the dialog is open. From
    // the easy board, 9 rows would look the same before and after confirming.
    fenetre.medium->setChecked(true);
    fenetre.easy->setChecked(false);
    fenetre.initt();
    // A press of the middle button starts the clock and changes nothing else.
    fenetre.grille_MouseDown(4, 0, 125, 125);
    // Brings the clock to a value that is neither "0" nor "00", so that both resets can be seen.
    for (int s = 0; s < 12; ++s)
        minuterie.tic();
    ASSERT_EQ(fenetre.timerr->text(), "12");

    ouvre([&](Formperso& d) {
        EXPECT_EQ(d.nbl->text(), "9");
        EXPECT_EQ(d.nbc->text(), "9");
        EXPECT_EQ(d.m->text(), "10");
        EXPECT_EQ(d.focusWidget(), d.nbl);
        // The main window while the dialog is open: clock stopped at "0",
        // the mark already moved, the old board still shown.
        EXPECT_EQ(fenetre.timerr->text(), "0");
        EXPECT_FALSE(minuterie.Enabled());
        EXPECT_TRUE(fenetre.perso->isChecked());
        EXPECT_EQ(module.typeniveau, Module1::perso);
        EXPECT_EQ(fenetre.grille->Rows(), 16);
        d.confirm->click();
        EXPECT_FALSE(d.isVisible());
    });

    EXPECT_EQ(modal.ouvertures, 1);
    EXPECT_EQ(module.persolignes, 9);
    EXPECT_EQ(module.persocolonnes, 9);
    EXPECT_EQ(module.persomines, 10);
    attendPartie(9, 9, 10);
    // The new game waits with its clock stopped, although the one it replaces had it running.
    EXPECT_FALSE(minuterie.Enabled());
    EXPECT_FALSE(fenetre.easy->isChecked() || fenetre.medium->isChecked() || fenetre.hard->isChecked());
    EXPECT_TRUE(fenetre.perso->isChecked());
    EXPECT_TRUE(boite.appels.empty());
}

// ouvre() calls perso_Click() itself. Triggering the action is what proves the menu item is
// connected to it, by a second opening.
TEST_F(Perso, TheMenuItemOpensTheDialog)
{
    ouvre([](Formperso& d) { d.close(); });
    EXPECT_EQ(modal.ouvertures, 1);
    fenetre.perso->trigger();
    EXPECT_EQ(modal.ouvertures, 2);
}

TEST_F(Perso, ConfirmedValuesStayWhileTheDialogReopensOnItsDefaults)
{
    confirme("20", "30", "50");
    attendPartie(20, 30, 50);

    ouvre([&](Formperso& d) {
        EXPECT_EQ(d.nbl->text(), "9");
        EXPECT_EQ(d.nbc->text(), "9");
        EXPECT_EQ(d.m->text(), "10");
        // Values the dialog would accept, one mine on four cells, and unlike both the stored ones
        // and the defaults: if closing stored them, the checks after it would fail.
        tape(d, "2", "2", "1");
        d.close(); // by the frame: nothing typed is stored
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(module.persolignes, 20);
    attendPartie(20, 30, 50);
}

// The fall-back size and mine count are worked out for the game that starts and are not written
// back: the three stored values stay 0 while a 9 x 9 board with 10 mines is played, still as the
// custom level.
TEST_F(Perso, FrameCloseAtFirstOpeningStartsTheFallBackBoard)
{
    ouvre([](Formperso& d) { d.close(); });
    EXPECT_EQ(module.persolignes, 0);
    EXPECT_EQ(module.persocolonnes, 0);
    EXPECT_EQ(module.persomines, 0);
    attendPartie(9, 9, 10);
}

TEST_F(Perso, AcceptedInputAndWhatItStores)
{
    struct Cas {
        const char* nom;
        Module1::Taille avant; // values confirmed before, rows and columns
        std::int16_t minesAvant;
        const char *l, *c, *m;
        // Kept apart from the game that starts, since a stored zero is replaced there: "40", "0",
        // "0" stores 40, 0 and 0, then plays 9 x 9 with 10 mines.
        std::int16_t lignes, colonnes, mines; // stored
        int rows, cols, totalmines;           // the game that starts
    };
    // A zero in either size replaces both, so 0 x 20 becomes 9 x 9 and not 9 x 20, while the 30
    // mines typed are kept. An empty box means the value stored before: with 50 mines stored,
    // "12", "9", "" plays 12 x 9 with 50, but with 0 stored the count becomes ten. Halves round to
    // even: 2.5 gives 2, 3.5 gives 4 and 4.5 gives 4.
    const Cas table[] = {
        {"defaults", {0, 0}, 0, "9", "9", "10", 9, 9, 10, 9, 9, 10},
        {"blanks around a number", {0, 0}, 0, " 12 ", "\t7", "3 ", 12, 7, 3, 12, 7, 3},
        {"halves go to the even neighbour", {0, 0}, 0, "2.5", "3.5", "4.5", 2, 4, 4, 2, 4, 4},
        {"exponent", {0, 0}, 0, "1e3", "2", "1E1", 1000, 2, 10, 1000, 2, 10},
        {"zero rows falls back to 9 x 9", {0, 0}, 0, "0", "20", "30", 0, 20, 30, 9, 9, 30},
        {"zero columns falls back to 9 x 9", {0, 0}, 0, "40", "0", "0", 40, 0, 0, 9, 9, 10},
        {"every cell a mine", {0, 0}, 0, "5", "7", "35", 5, 7, 35, 5, 7, 35},
        {"one cell, one mine", {0, 0}, 0, "1", "1", "1", 1, 1, 1, 1, 1, 1},
        {"zero mines means ten, on exactly ten cells", {0, 0}, 0, "2", "5", "0", 2, 5, 0, 2, 5, 10},
        {"empty mines box, never confirmed", {0, 0}, 0, "4", "6", "", 4, 6, 0, 4, 6, 10},
        {"empty mines box keeps the last", {20, 30}, 50, "12", "9", "", 12, 9, 50, 12, 9, 50},
        {"all empty keeps everything", {20, 30}, 50, "", "", "", 20, 30, 50, 20, 30, 50},
        {"mines up to the 16-bit limit", {0, 0}, 0, "200", "200", "32767", 200, 200, 32767, 200, 200, 32767},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(c.nom);
        // Written straight into the module, so each case starts from its own last confirmed values
        // and not from those the case before it left.
        module.persolignes = std::int16_t(c.avant.rows);
        module.persocolonnes = std::int16_t(c.avant.cols);
        module.persomines = c.minesAvant;
        confirme(c.l, c.c, c.m);
        EXPECT_EQ(module.persolignes, c.lignes);
        EXPECT_EQ(module.persocolonnes, c.colonnes);
        EXPECT_EQ(module.persomines, c.mines);
        attendPartie(c.rows, c.cols, c.totalmines);
        EXPECT_TRUE(boite.appels.empty());
    }
}

namespace {

// The box expected to be blamed, and so to hold the focus after the refusal.
enum class Boite { Lignes, Colonnes, Mines };

struct Refus {
    // Ends up in the GoogleTest name of the case, so it must be unique in the list and made of
    // letters, digits or underscores.
    const char* nom;
    std::int16_t minesAvant;
    const char *l, *c, *m;
    Boite fautive;
    const char* message; // what the message must say
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Refus.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Refus& r, std::ostream* os)
{
    *os << r.nom;
}

// Perso already derives from ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class PersoRefus : public Perso, public ::testing::WithParamInterface<Refus> {};

} // namespace

TEST_P(PersoRefus, NothingIsStoredAndTheDialogStaysOpen)
{
    const Refus& r = GetParam();
    // A stored game of 48 cells, unlike the defaults. It has room for the 40 mines of
    // keptMinesTooManyForNewBoard, so it can still be played once the dialog is closed.
    module.persolignes = 6;
    module.persocolonnes = 8;
    module.persomines = r.minesAvant;

    ouvre([&](Formperso& d) {
        // Set up before the click, to catch a dialog that ends its run even if it still looked
        // open.
        QSignalSpy fini(&d, &QDialog::finished);
        tape(d, r.l, r.c, r.m);
        d.confirm->click();

        // Keeps the lines below from reading appels[0] when no message came. A failed ASSERT
        // leaves this lambda, not the whole test.
        ASSERT_EQ(boite.appels.size(), 1u);
        EXPECT_EQ(boite.appels[0].prompt.toStdString(), r.message);
        EXPECT_EQ(boite.appels[0].boutons, BoiteMessage::vbOKOnly);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(fini.count(), 0);
        // The text typed stays as it was, the wrong part included, so the player can correct it in
        // place.
        EXPECT_EQ(d.nbl->text(), r.l);
        EXPECT_EQ(d.nbc->text(), r.c);
        EXPECT_EQ(d.m->text(), r.m);
        QLineEdit* fautive = r.fautive == Boite::Lignes ? d.nbl : r.fautive == Boite::Colonnes ? d.nbc : d.m;
        EXPECT_EQ(d.focusWidget(), fautive);
        EXPECT_EQ(module.persolignes, 6);
        EXPECT_EQ(module.persocolonnes, 8);
        EXPECT_EQ(module.persomines, r.minesAvant);
        d.close();
    });
    // Closed by the frame after the refusal: the values confirmed before.
    attendPartie(6, 8, r.minesAvant == 0 ? 10 : r.minesAvant);
}

// Boxes are checked in the order rows, columns, mines, and the first bad one is reported. The
// mines' upper bound is the cell count of the board to be played, capped at 32767: 5 x 7 gives 35,
// 0 x 50 falls back to 9 x 9 and gives 81, 200 x 200 gives 32767 and not 40000. The lower bound
// becomes 1 where zero would mean ten mines on fewer than ten cells, as on 2 x 2. Blanks alone are
// refused, whereas an empty box is accepted.
INSTANTIATE_TEST_SUITE_P(
    Saisies, PersoRefus,
    ::testing::Values(Refus{"rowsNoNumber", 5, "abc", "9", "10", Boite::Lignes,
                            "Lignes : entrez un nombre entier entre 0 et 32767."},
                      Refus{"rowsNegative", 5, "-5", "9", "10", Boite::Lignes,
                            "Lignes : entrez un nombre entier entre 0 et 32767."},
                      Refus{"rowsBlanks", 5, "   ", "9", "10", Boite::Lignes,
                            "Lignes : entrez un nombre entier entre 0 et 32767."},
                      Refus{"rowsTwoPoints", 5, "2.5.1", "9", "10", Boite::Lignes,
                            "Lignes : entrez un nombre entier entre 0 et 32767."},
                      Refus{"columnsPast16Bits", 5, "9", "40000", "10", Boite::Colonnes,
                            "Colonnes : entrez un nombre entier entre 0 et 32767."},
                      Refus{"columnsNegativeHalf", 5, "9", "-1.5", "10", Boite::Colonnes,
                            "Colonnes : entrez un nombre entier entre 0 et 32767."},
                      Refus{"columnsAfterRowsFine", 5, "", "x9", "", Boite::Colonnes,
                            "Colonnes : entrez un nombre entier entre 0 et 32767."},
                      Refus{"rowsFirstWhenAllBad", 5, "a", "b", "c", Boite::Lignes,
                            "Lignes : entrez un nombre entier entre 0 et 32767."},
                      Refus{"minesNegative", 5, "9", "9", "-5", Boite::Mines,
                            "Mines : entrez un nombre entier entre 0 et 81."},
                      Refus{"minesNoNumber", 5, "9", "9", "dix", Boite::Mines,
                            "Mines : entrez un nombre entier entre 0 et 81."},
                      Refus{"minesPast16Bits", 5, "200", "200", "1e6", Boite::Mines,
                            "Mines : entrez un nombre entier entre 0 et 32767."},
                      Refus{"minesMoreThanCells", 5, "5", "7", "36", Boite::Mines,
                            "Mines : entrez un nombre entier entre 0 et 35."},
                      Refus{"minesMoreThanFallBackCells", 5, "0", "50", "82", Boite::Mines,
                            "Mines : entrez un nombre entier entre 0 et 81."},
                      Refus{"zeroMinesMeansTenOnFourCells", 5, "2", "2", "0", Boite::Mines,
                            "Mines : entrez un nombre entier entre 1 et 4."},
                      Refus{"keptMinesTooManyForNewBoard", 40, "3", "3", "", Boite::Mines,
                            "Mines : entrez un nombre entier entre 1 et 9."}),
    [](const ::testing::TestParamInfo<Refus>& info) { return std::string(info.param.nom); });

TEST_F(Perso, EnterAndEscapeNeitherConfirmNorClose)
{
    ouvre([&](Formperso& d) {
        // Input that would be accepted, so a key that confirmed would store 20 rows and show up in
        // the checks on persolignes.
        tape(d, "20", "30", "50");
        for (QWidget* w :
             {static_cast<QWidget*>(d.nbl), static_cast<QWidget*>(d.m), static_cast<QWidget*>(d.confirm)}) {
            // The keys are sent to a text box and to the button in turn, because each handles them
            // differently. A plain QDialog closes on Escape, and on Enter presses an auto-default
            // button.
            w->setFocus();
            for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
                QTest::keyClick(w, k);
                EXPECT_TRUE(d.isVisible()) << w->objectName().toStdString() << " key " << k;
            }
        }
        EXPECT_EQ(module.persolignes, 0);
        d.close();
    });
    EXPECT_EQ(module.persolignes, 0);
    attendPartie(9, 9, 10);
}

TEST_F(Perso, DialogLook)
{
    // Built directly, without perso_Click(), and not shown: the look must be complete once the
    // constructor returns.
    Formperso d(module, boite, &fenetre);
    EXPECT_EQ(d.windowTitle(), "Niveau Perso - Vesk Ombrel Demineur");
    const Qt::WindowFlags f = d.windowFlags();
    for (Qt::WindowType t : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                             Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
        EXPECT_TRUE(f.testFlag(t)) << t;
    // No grip in the corner, yet the frame can still be dragged: differing minimum and maximum
    // sizes are what show that the size is not fixed.
    EXPECT_FALSE(d.isSizeGripEnabled());
    EXPECT_NE(d.minimumSize(), d.maximumSize()) << "the frame is sizable";
    EXPECT_EQ(d.size(), QSize(twips::pixels(4215), twips::pixels(3975)));

    struct Place {
        QWidget* w;
        const char* nom;
        int left, top, width, height;
    };
    // Left, top, width and height in twips. Each label shares its top and height with its box, and
    // the rows are 720 apart (480, 1200, 1920), so moving one means moving its partner.
    const Place places[] = {
        {d.nbl, "nbl", 1800, 480, 1815, 495},
        {d.nbc, "nbc", 1800, 1200, 1815, 495},
        {d.m, "m", 1800, 1920, 1815, 495},
        {d.Ligne, "Ligne", 120, 480, 1455, 495},
        {d.colonne, "colonne", 120, 1200, 1455, 495},
        {d.Mine, "Mine", 120, 1920, 1455, 495},
        {d.confirm, "confirm", 1920, 2880, 1575, 495},
    };
    for (const Place& p : places) {
        EXPECT_EQ(p.w->objectName(), p.nom);
        EXPECT_EQ(p.w->geometry(), twips::rect(p.left, p.top, p.width, p.height)) << p.nom;
    }

    // The leading blanks of " Lignes" and " Mines" belong to the expected text; "Colonnes" has
    // none.
    const std::pair<QLabel*, const char*> etiquettes[] = {
        {d.Ligne, " Lignes"}, {d.colonne, "Colonnes"}, {d.Mine, " Mines"}};
    for (const auto& [label, texte] : etiquettes) {
        EXPECT_EQ(label->text(), texte);
        EXPECT_EQ(label->palette().color(QPalette::Window), QColor(0, 0, 0));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 192, 0));
        // Without this a QLabel leaves its Window colour unpainted, and the black set in the
        // palette would not be seen.
        EXPECT_TRUE(label->autoFillBackground());
        EXPECT_TRUE(label->alignment().testFlag(Qt::AlignLeft));
        EXPECT_EQ(label->font().family(), "Arial");
        EXPECT_EQ(label->font().pointSize(), 12);
        EXPECT_TRUE(label->font().bold());
    }

    for (QLineEdit* b : {d.nbl, d.nbc, d.m}) {
        EXPECT_EQ(b->font(), QApplication::font(b)) << "text boxes keep the default font";
        // 32767 is QLineEdit's own default. A shorter limit would cut long input before the dialog
        // could judge it.
        EXPECT_EQ(b->maxLength(), 32767) << "no length limit of our own";
    }

    EXPECT_EQ(d.confirm->text(), "Confirmer");
    EXPECT_EQ(d.confirm->palette().color(QPalette::Button), QColor(0, 192, 0));
    EXPECT_EQ(d.confirm->font().family(), "Arial");
    EXPECT_EQ(d.confirm->font().pointSize(), 12);
    EXPECT_TRUE(d.confirm->font().bold());
    // Qt makes buttons in a QDialog auto-default unless told otherwise, and Enter in a text box
    // would then press "Confirmer". EnterAndEscapeNeitherConfirmNorClose relies on both being off.
    EXPECT_FALSE(d.confirm->isDefault());
    EXPECT_FALSE(d.confirm->autoDefault());
    EXPECT_TRUE(d.confirm->icon().isNull());

    const std::pair<QLineEdit*, const char*> noms[] = {
        {d.nbl, "Lignes"}, {d.nbc, "Colonnes"}, {d.m, "Mines"}};
    for (const auto& [b, nom] : noms) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
        ASSERT_TRUE(a);
        // Trimmed because two of the labels begin with a blank; what counts is that each box is
        // named after its label.
        EXPECT_EQ(a->text(QAccessible::Name).trimmed(), nom);
        // Orca 43 speaks a box up to the end of its first run of text
        // attributes: the whole value, "10" and not "1".
        int debut = -1;
        int fin = -1;
        // Writes the bounds of the run that holds offset 0, the end being exclusive: for "10" the
        // whole value is 0 to 2. A run that stopped at 1 would give "1" and fail.
        a->textInterface()->attributes(0, &debut, &fin);
        EXPECT_EQ(a->textInterface()->text(debut, fin), b->text()) << nom;
    }

    // Tab order: the three boxes, then the button, and round again.
    std::vector<QWidget*> ordre;
    QWidget* w = d.nbl;
    // The focus chain is a ring that also holds widgets Tab skips, such as the labels, hence the
    // test on the policy. The condition comes last because the walk starts on the widget it must
    // end on.
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            ordre.push_back(w);
        w = w->nextInFocusChain();
    } while (w != d.nbl);
    EXPECT_EQ(ordre, (std::vector<QWidget*>{d.nbl, d.nbc, d.m, d.confirm}));
}

TEST_F(Perso, DialogOpensCentredOnTheMainWindowOverTheBackdrop)
{
    // The main window must be on screen first, as its frame is what the dialog is centred on.
    fenetre.show();
    ouvre([&](Formperso& d) {
        const QPoint ecart = d.frameGeometry().center() - fenetre.frameGeometry().center();
        // One pixel of slack: centres are whole pixels, so sizes of different parity cannot match
        // exactly.
        EXPECT_LE(ecart.manhattanLength(), 1);

        const QImage fond(images::fond);
        ASSERT_EQ(fond.size(), QSize(1152, 864));
        // Brought to the backdrop's own format, so that the colours are compared at the same
        // depth.
        const QImage vu = d.grab().toImage().convertToFormat(fond.format());
        // Points off the controls: the backdrop at its own size, unscaled.
        for (QPoint p : {QPoint(2, 2), QPoint(3, 230), QPoint(270, 250), QPoint(100, 180)})
            EXPECT_EQ(vu.pixelColor(p), fond.pixelColor(p)) << p.x() << "," << p.y();
        EXPECT_FALSE(d.windowIcon().isNull());
        // QIcon has no equality operator, so the two icons are compared by the images they draw at
        // one size.
        EXPECT_EQ(d.windowIcon().pixmap(32).toImage(), fenetre.windowIcon().pixmap(32).toImage());
        d.close();
    });
}

TEST_F(Perso, BoardLargerThanFreeMemoryIsRefused)
{
    // In bytes, at four a cell in the dialog's reckoning: 1000 x 1000 needs exactly 4,000,000 and
    // passes, while 1000 x 1001 needs 4,004,000 and is refused.
    const std::int64_t libre = 4'000'000;
    const std::int16_t* ancien = module.terrain.data();
    // The last argument stands in for the measure of free memory. With no perso_Click() around it,
    // the dialog is judged here by what it stores.
    Formperso d(module, boite, &fenetre, [&] { return std::optional<std::int64_t>(libre); });
    d.show();

    tape(d, "1000", "1001", "10");
    d.confirm->click();
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].prompt, "Lignes et Colonnes : 1000 x 1001 cases ne tiennent pas en "
                                      "mémoire ; au plus 1000000 cases ici.");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.focusWidget(), d.nbl);
    EXPECT_EQ(module.persolignes, 0);
    EXPECT_EQ(module.terrain.data(), ancien) << "the game in progress is untouched";

    tape(d, "1000", "1000", "10");
    d.confirm->click();
    // Still the one message of the refusal above: the list is not cleared between the two tries.
    EXPECT_EQ(boite.appels.size(), 1u);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(module.persolignes, 1000);

    // A machine that cannot tell its free memory leaves the check to the
    // allocation itself.
    Formperso sansMesure(module, boite, &fenetre, [] { return std::optional<std::int64_t>(); });
    // This dialog is not shown; click() works on a hidden button all the same.
    tape(sansMesure, "32767", "32767", "3");
    sansMesure.confirm->click();
    EXPECT_EQ(module.persolignes, 32767);
}

// The kernel's own refusal, under a real limit on the address space, where
// the other tests inject theirs.
TEST_F(Perso, BoardTheMachineCannotAllocateKeepsTheGameInProgress)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's allocator ends the program where the allocation would fail";
#elif defined(_WIN32)
    GTEST_SKIP() << "the machine is made short of memory by Linux's limit on the address space (setrlimit), "
                    "which Windows has not; the refusal itself is tested with an allocator that refuses "
                    "(test_sansmemoire)";
#else
    // The game in progress: a count uncovered, seven seconds on the clock.
    Grille& g = *fenetre.grille;
    int rc = 0, cc = 0;
    // Looks row by row for the first cell with a count above zero, wrapping to the next row after
    // the last column. Such a cell opens alone, so nbdecouvertes is exactly 1 below; an empty one
    // would open its neighbours too.
    while (module.terrain.contient(rc, cc) && module.terrain(rc, cc) <= 0)
        if (++cc == module.terrain.cols())
            cc = 0, ++rc;
    ASSERT_TRUE(module.terrain.contient(rc, cc)) << "a board of mines and counts";
    const QString compte = QString::number(module.terrain(rc, cc));
    // The column gives x and the row gives y. Cells are 250 units wide here and 125 reaches the
    // middle: column 3 gives x = 875.
    fenetre.grille_MouseDown(boutonGauche, 0, float(cc * 250 + 125), float(rc * 250 + 125));
    for (int s = 0; s < 7; ++s)
        minuterie.tic();
    ASSERT_EQ(g.TextMatrix(rc, cc), compte);
    ASSERT_EQ(fenetre.nbdecouvertes, 1);
    const std::int16_t* ancien = module.terrain.data();

    // Room for a few hundred megabytes more, not for a 2 GB board.
    rlimit avant{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &avant), 0);
    std::int64_t vm = 0;
    {
        QFile f(QStringLiteral("/proc/self/statm"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The first field of statm is the size of the address space in pages, the quantity
        // RLIMIT_AS limits, hence the product with the page size.
        vm = f.readAll().split(' ').value(0).toLongLong() * sysconf(_SC_PAGESIZE);
    }
    rlimit serre = avant;
    // 512 MiB above present use. The board asked for needs 32767 x 32767 cells of two bytes, about
    // 2.1 billion bytes. Just the soft limit is lowered: an unprivileged process can raise it
    // again up to the hard one, but not the hard one itself.
    serre.rlim_cur = rlim_t(vm + (512ll << 20));
    {
        ASSERT_EQ(setrlimit(RLIMIT_AS, &serre), 0);
        // The limit put back as the new game is over, however it ends.
        const auto remet = qScopeGuard([&] { setrlimit(RLIMIT_AS, &avant); });
        // Set without the dialog, which could refuse the size first: it is the new game's own
        // allocation that has to fail.
        module.persolignes = 32767;
        module.persocolonnes = 32767;
        module.persomines = 3;
        fenetre.perso->setChecked(true);
        fenetre.easy->setChecked(false);
        fenetre.nvelle->trigger();
    }

    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].prompt, "Pas assez de mémoire pour ce plateau : la partie en cours continue.");
    EXPECT_EQ(module.terrain.data(), ancien);
    EXPECT_EQ(module.terrain.rows(), 9);
    // The level is that of the game still played, although the custom item was checked before the
    // attempt.
    EXPECT_EQ(module.typeniveau, Module1::facile);
    EXPECT_EQ(module.totalmines, 10);
    EXPECT_EQ(g.Rows(), 9);
    EXPECT_EQ(g.TextMatrix(rc, cc), compte);
    EXPECT_EQ(fenetre.nbdecouvertes, 1);
    EXPECT_EQ(fenetre.timerr->text(), "07");
    EXPECT_TRUE(minuterie.Enabled()) << "the clock of the game in progress goes on";
#endif
}

TEST_F(Perso, LargestBoardStartsAndTheWindowStaysOnScreen)
{
    fenetre.show();
    const QRect libre = fenetre.screen()->availableGeometry();
    // Puts the window's corner in the middle of the screen, so growing is not enough: it must also
    // move back to fit.
    fenetre.move(libre.center());
    confirme("32767", "32767", "3");
    attendPartie(32767, 32767, 3);
    // One cell more than the 32767 columns. These are the sizes asked for in the form's units; the
    // real window is held to the screen, as the checks on frameGeometry() show.
    EXPECT_EQ(fenetre.grille->Width(), 32768.0f * plateau::coteCase);
    EXPECT_EQ(fenetre.Width(), 32768.0f * plateau::coteCase + 3400);
    EXPECT_EQ(fenetre.Height(), 32768.0f * plateau::coteCase + 3000);
    EXPECT_TRUE(libre.contains(fenetre.frameGeometry()))
        << "the window grows within the screen, scroll bars in reach";
    EXPECT_EQ(fenetre.frameGeometry().size(), libre.size());

    // Back to a small board: the memory of the large one goes.
    confirme("9", "9", "10");
    attendPartie(9, 9, 10);
}

namespace {

// A real press on the grid, on the cell under the pointer.
void presse(Grille& g, int row, int col, Qt::MouseButton bouton = Qt::LeftButton)
{
    // Scrolls first, since cellRect() is read for the place where the cell then stands. On a large
    // board most cells lie outside the viewport, and a press there would miss them.
    g.montreCellule(row, col);
    const QRect r = g.cellRect(row, col);
    ASSERT_TRUE(g.viewport()->rect().contains(r.center())) << row << "," << col;
    // Sent to the viewport as a mouse event, so the grid has to turn pixels into a cell itself,
    // which a direct call to grille_MouseDown() would skip.
    QTest::mousePress(g.viewport(), bouton, {}, r.center());
}

} // namespace

TEST_F(Perso, LargestBoardTakesPressesWhereThePointerIs)
{
    constexpr int n = 32767;
    // Queued before confirme(), whose new game draws them. The first two mines each touch a corner
    // pressed below, so that corner shows "1" and opens alone; the third lies far from both, at
    // (16383, 16383).
    generateur.mine(n - 1, n - 2, n, n);
    generateur.mine(0, 1, n, n);
    generateur.mine(n / 2, n / 2, n, n);
    fenetre.show();
    confirme("32767", "32767", "3");
    attendPartie(n, n, 3);
    Grille& g = *fenetre.grille;

    presse(g, n - 1, n - 1);
    EXPECT_EQ(g.TextMatrix(n - 1, n - 1), "1");
    EXPECT_TRUE(minuterie.Enabled()) << "the first press starts the clock";
    EXPECT_TRUE(minuterie.tic());
    EXPECT_EQ(fenetre.timerr->text(), "01");

    // Marks the mine beside the first corner: the counter goes from 3 to 2, but a mark does not
    // count as an uncovered cell, so nbdecouvertes is 2 after the next press and not 3.
    presse(g, n - 1, n - 2, Qt::RightButton);
    EXPECT_EQ(g.TextMatrix(n - 1, n - 2), "$");
    EXPECT_EQ(fenetre.nbmine->text(), "2");

    presse(g, 0, 0);
    EXPECT_EQ(g.TextMatrix(0, 0), "1");
    EXPECT_EQ(fenetre.nbdecouvertes, 2);
    EXPECT_EQ(g.TextMatrix(n - 2, n - 1), "") << "nothing else opened";
}

TEST_F(Perso, TallBoardOpensInOneFillAndIsWon)
{
    constexpr int rows = 32767;
    constexpr int cols = 24;
    // The single mine sits in the corner opposite the press, so one fill reaches every other cell:
    // 32767 x 24 - 1 = 786,407.
    generateur.mine(0, cols - 1, rows, cols);
    fenetre.show();
    confirme("32767", "24", "1");
    attendPartie(rows, cols, 1);

    presse(*fenetre.grille, rows - 1, 0);
    EXPECT_EQ(fenetre.nbdecouvertes, std::int64_t(rows) * cols - 1);
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].prompt, "TU ES L'ELU !");
    EXPECT_FALSE(fenetre.grille->accepteLesPressions()) << "the game has ended";
    // The end of the game shows the mine, though it was neither pressed nor marked.
    EXPECT_EQ(fenetre.grille->TextMatrix(0, cols - 1), "#");
    EXPECT_EQ(fenetre.grille->TextMatrix(0, cols - 2), "1");
    EXPECT_EQ(fenetre.grille->TextMatrix(rows - 1, cols - 1), "0");
}
