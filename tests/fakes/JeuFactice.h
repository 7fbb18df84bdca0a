#pragma once

#include "Fakes.h"
#include "GenerateurHorloge.h"
#include "Module1.h"
#include "TivD.h"

// The main window over the board model, with every runtime service stood
// in for.
struct JeuFactice {
    GenerateurHorloge generateur{3};
    Module1 module{generateur};
    BoiteFactice boite;
    ModalFactice modal;
    FinFactice fin;
    MinuterieFactice minuterie;
    TivD fenetre{module, {boite, modal, fin, minuterie}};
};
