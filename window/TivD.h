// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Memoire.h"
#include "base/PagesPretes.h"
#include "base/PlageCellules.h"
#include "board/AffichageCellules.h"
#include "board/Module1.h"
#include "platform/controles/BoutonImage.h"
#include "platform/controles/Compteur.h"
#include "platform/grille/Clavier.h"
#include "platform/services/Services.h"
#include "window/Cellules.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>

class Fond;
class Formperso;
class Grille;
class QAction;
class QLabel;
class QMenu;

// The main window: the board, the two counters, the new-game button, the
// clock and the menus, and the procedures of a game. Its handlers live in
// several files by concern, all methods of this class.
class TivD : public QMainWindow {
    Q_OBJECT

public:
    // The runtime services the window's logic reaches through interfaces, so
    // tests can stand in for the player and the clock.
    struct Services {
        BoiteMessage& boite;
        AffichageModal& modal;
        FinProgramme& fin;
        Minuterie& minuterie;
        // Bytes the machine can still give this process, asked before each
        // new game is built.
        memoire::Mesure memoireLibre = memoire::disponible;
    };

    TivD(Module1& module, Services services, QWidget* parent = nullptr);
    ~TivD() override;

    // The controls, named as in the window's design.
    Fond* fond;
    Compteur* nbmine;
    Compteur* timerr;
    Grille* grille;
    BoutonImage* icon;
    QLabel* Label1;
    Minuterie& Timerdem;

    QMenu* partie;
    QAction* nvelle;
    QAction* quit;
    QMenu* niveau;
    QAction* easy;
    QAction* medium;
    QAction* hard;
    QAction* perso;

    // Cells uncovered in the current game, the uncovered mine included. Wide
    // enough for the largest board (32767 x 32767 cells).
    std::int64_t nbdecouvertes = 0;
    // Flags standing on mined cells.
    std::int16_t nbbonsdrapeaux = 0;

    // The window's outer size, frame and menu bar included, in twips. Reading
    // gives what was last set; on screen the size is kept within the screen.
    float Width() const { return m_largeur; }
    void setWidth(float twips);
    float Height() const { return m_hauteur; }
    void setHeight(float twips);

    // New game (TivD_nouvellepartie.cpp). initt builds the new game whole
    // before it drops the one in progress; where the machine has no room
    // for it, the game in progress stays exactly as it was. It tells no
    // one: the commands that call it tell the player.
    void Form_Load();
    void nvelle_Click();
    void icon_Click();
    enum class Depart { Commencee, Refusee };
    Depart initt();

    // Uncovering and the end of a game (TivD_decouverte.cpp).
    void decouverte(std::int16_t row, std::int16_t col);
    void affichcase(std::int16_t row, std::int16_t col);
    void affichgrille();
    // How long a fill or the end-of-game marks on a huge board may go
    // before the window repaints and the clock ticks.
    void setRespiration(std::chrono::milliseconds intervalle) { m_respiration = intervalle; }
    // Waits until a large new board and its grid have their pages ready,
    // so that what the game holds can be measured.
    void attendsPagesPretes();

    // The mouse, flags and winning (TivD_souris.cpp).
    void grille_MouseDown(int Button, int Shift, float X, float Y);

    // The clock (TivD_horloge.cpp).
    void Timerdem_Timer();

    // The counters said aloud, from their key on the board
    // (TivD_compteurs.cpp).
    void grille_DemandeCompteurs();

    // The board by ear beyond the cell: the keys that read around the
    // keyboard position or take it to a cell worth playing
    // (TivD_lecture.cpp).
    void grille_DemandeClavier(clavier::Demande demande);
    void grille_bordAtteint();

    // Levels and quitting (TivD_niveaux.cpp).
    void easy_Click();
    void medium_Click();
    void hard_Click();
    void quit_Click();

    // The custom level (TivD_perso.cpp).
    void perso_Click();

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // What a command changes before its new game (the level marks, the
    // level, the custom level's values, the clock), kept to be put back
    // when the new game cannot be built.
    struct Reprise {
        std::array<bool, 4> marques; // in the order of s_marques
        std::int16_t niveau;
        std::int16_t persolignes;
        std::int16_t persocolonnes;
        std::int16_t persomines;
        QString temps;
        bool horloge;
    };
    Reprise retiens() const;
    void reprends(const Reprise& avant);

    // The level menu's marks, in the menu's order, which is also the order
    // in which initt reads them (the last one set wins) and Reprise keeps
    // them. Each level's command clears the other marks in its own order,
    // which whoever follows the marks sees, then sets its own.
    using ItemNiveau = QAction* TivD::*;
    struct Marque {
        ItemNiveau item;
        std::int16_t niveau;
        std::array<ItemNiveau, 3> effacees;
    };
    static const std::array<Marque, 4> s_marques;
    // A level's mark alone set, cleared and set in its command's order,
    // and its level chosen.
    void marqueNiveau(std::int16_t niveau);
    // A fixed level's command: its mark, then its new game.
    void changeNiveau(std::int16_t niveau);
    // initt for a command; when it is refused, puts back what the command
    // changed and then tells the player that the game goes on.
    void demarre(const Reprise& avant);

    void construitMenus();
    void construitControles();
    void appliqueTaille();

    // Uncovering: the region a press opens, in one pass, and the grid's
    // cells as that pass and the end-of-game marks see them.
    void remplit(int row, int col);
    AffichageCellules affichageCellules();
    void retientTextesDesCellules();
    std::chrono::milliseconds m_respiration{100};
    // The cells the last fill wrote, whose rows a screen reader is told.
    PlageCellules m_regionOuverte;
    // Counts the games started: a handler that waited in a message box
    // checks it to know the game it was ending is still the one on screen.
    std::uint64_t m_partie = 0;

    // The two buttons of a press.
    void gauche(std::int16_t row, std::int16_t col);
    void droit(std::int16_t row, std::int16_t col);

    // How the board's cells are heard; the grid points to it.
    cellules::Description m_description;
    Module1& m_module;
    Services m_services;
    // The pages of a large board, made ready while the player aims: the
    // first fill reads all of it.
    PagesPretes m_terrainPret;
    float m_largeur = 0;
    float m_hauteur = 0;
    bool m_cadreConnu = false;
    // The custom level dialog closed last, hidden, until the next opening
    // builds another (TivD_perso.cpp).
    std::unique_ptr<Formperso> m_persoFerme;
};
