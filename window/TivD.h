#pragma once

#include "Module1.h"
#include "Services.h"

#include <QMainWindow>

#include <cstdint>

class Fond;
class Grille;
class QAction;
class QLabel;
class QMenu;
class QPushButton;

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
    };

    TivD(Module1& module, Services services, QWidget* parent = nullptr);
    ~TivD() override;

    // The controls, named as in the window's design.
    Fond* fond;
    QLabel* nbmine;
    QLabel* timerr;
    Grille* grille;
    QPushButton* icon;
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

    // New game (TivD_nouvellepartie.cpp).
    void Form_Load();
    void nvelle_Click();
    void icon_Click();
    void initt();

    // Uncovering and the end of a game (TivD_decouverte.cpp).

    // The mouse, flags and winning (TivD_souris.cpp).

    // The clock (TivD_horloge.cpp).

    // Levels and quitting (TivD_niveaux.cpp).

    // The custom level (TivD_perso.cpp).
    void perso_Click();

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void construitMenus();
    void construitControles();
    void appliqueTaille();

    Module1& m_module;
    Services m_services;
    float m_largeur = 0;
    float m_hauteur = 0;
    bool m_cadreConnu = false;
};
