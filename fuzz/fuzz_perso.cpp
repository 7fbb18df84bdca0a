// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The custom level dialog with any three texts, through its own checks:
// the texts go into its boxes and "Confirmer" is clicked. The input is cut
// at each byte 0xFF, which UTF-8 never uses:
//   rows 0xFF columns 0xFF mines 0xFF rest
// each text read as UTF-8 (a bad sequence as the replacement character), a
// text missing being empty. The rest, when there is one, gives in its first
// six bytes the values confirmed before, little-endian, 15 bits each (0
// when missing), and in the eight after them the bytes of memory the
// machine has left (63 bits; when missing, the machine cannot tell).
// Either the dialog stores all three values, as the number rules read them,
// without a word, or it stores none and shows exactly one message, in
// French, naming the box at fault, with the focus put in that box. One
// dialog serves the whole run, as one stays open through a player's
// refusals: building one per input would cost more than its checks.
#include "board/Module1.h"
#include "dialog/Formperso.h"
#include "fuzz/Faute.h"
#include "fuzz/Litteral.h"
#include "platform/accessibilite/Accessibles.h"
#include "platform/services/Conversions.h"
#include "tests/fakes/Fakes.h"
#include "tests/fakes/GenerateurFixe.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

constexpr std::uint8_t separateur = 0xFF;

struct Refus {
    int boite; // 0 rows, 1 columns, 2 mines
    QString message;
};

// What "Confirmer" must do, from the rules: each box holds a whole number
// of 0 to 32767 (an empty box its value before); no rows or no columns is
// the 9 x 9 board, which the machine's memory must hold as any other; the
// mines go from 0 (which stands for 10) to the cells or 32767, and from 1
// when 10 mines do not fit.
std::optional<Refus> refusAttendu(const QString (&textes)[3], const std::int16_t (&avant)[3],
                                  std::optional<std::int64_t> libre, int (&valeurs)[3])
{
    for (int i = 0; i < 3; ++i) {
        const std::optional<std::int16_t> v = textes[i].isEmpty() ? std::optional<std::int16_t>(avant[i])
                                                                  : conversions::texteEnEntier(textes[i]);
        valeurs[i] = v ? *v : -1;
    }
    for (int i = 0; i < 2; ++i)
        if (valeurs[i] < 0)
            return Refus{i, QStringLiteral("%1 : entrez un nombre entier entre 0 et 32767.")
                                .arg(i == 0 ? QStringLiteral("Lignes") : QStringLiteral("Colonnes"))};
    const bool neufSurNeuf = valeurs[0] == 0 || valeurs[1] == 0;
    const std::int64_t lignes = neufSurNeuf ? 9 : valeurs[0];
    const std::int64_t colonnes = neufSurNeuf ? 9 : valeurs[1];
    const std::int64_t cases = lignes * colonnes;
    if (libre && cases * Formperso::octetsParCase > *libre)
        return Refus{0, QStringLiteral("Lignes et Colonnes : %1 x %2 cases ne tiennent pas en mémoire ; "
                                       "au plus %3 cases ici.")
                            .arg(lignes)
                            .arg(colonnes)
                            .arg(*libre / Formperso::octetsParCase)};
    const std::int64_t minimum = cases >= 10 ? 0 : 1;
    const std::int64_t maximum = std::min<std::int64_t>(cases, 32767);
    if (valeurs[2] < minimum || valeurs[2] > maximum)
        return Refus{
            2, QStringLiteral("Mines : entrez un nombre entier entre %1 et %2.").arg(minimum).arg(maximum)};
    return std::nullopt;
}

// The dialog and what stands around it in the game.
struct Banc {
    GenerateurFixe generateur;
    Module1 module{generateur};
    BoiteFactice boite;
    std::optional<std::int64_t> libre;
    Formperso dialogue{module, boite, nullptr, [this] { return libre; }};
};

Banc* banc = nullptr;

} // namespace

// Fontconfig keeps what it reads of the fonts for good, out of the game's
// reach: not a leak of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // One application for the whole run, on no screen at all.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argcQt = 1;
    static char* argvQt[] = {*argc > 0 ? (*argv)[0] : nullptr, nullptr};
    new QApplication(argcQt, argvQt);
    accessibles::installe();
    banc = new Banc;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    // The three texts, then the rest.
    QString textes[3];
    std::size_t debut = 0;
    for (QString& texte : textes) {
        const std::uint8_t* fin = std::find(donnees + debut, donnees + taille, separateur);
        const std::size_t n = std::size_t(fin - (donnees + debut));
        texte = QString::fromUtf8(reinterpret_cast<const char*>(donnees) + debut, qsizetype(n));
        debut = std::min(taille, debut + n + 1);
    }
    unsigned char reste[14] = {};
    const std::size_t tailleReste = taille - debut;
    std::memcpy(reste, donnees + debut, std::min(tailleReste, sizeof reste));
    std::int16_t avant[3];
    for (int i = 0; i < 3; ++i) {
        std::uint16_t v;
        std::memcpy(&v, reste + 2 * i, sizeof v);
        avant[i] = std::int16_t(v & 0x7fff);
    }
    std::optional<std::int64_t> libre;
    if (tailleReste >= sizeof reste) {
        std::uint64_t v;
        std::memcpy(&v, reste + 6, sizeof v);
        libre = std::int64_t(v >> 1);
    }

    Module1& module = banc->module;
    module.persolignes = avant[0];
    module.persocolonnes = avant[1];
    module.persomines = avant[2];
    BoiteFactice& boite = banc->boite;
    boite.appels.clear();
    banc->libre = libre;
    Formperso& dialogue = banc->dialogue;
    dialogue.setResult(0);
    QLineEdit* boites[3] = {dialogue.nbl, dialogue.nbc, dialogue.m};
    for (int i = 0; i < 3; ++i) {
        boites[i]->setText(textes[i]);
        // What the box holds: a text past its length is cut.
        textes[i] = boites[i]->text();
    }
    dialogue.confirm->setFocus();
    dialogue.confirm->click();

    int valeurs[3];
    const std::optional<Refus> refus = refusAttendu(textes, avant, libre, valeurs);
    const auto lisible = [&] {
        std::string s;
        for (int i = 0; i < 3; ++i)
            s += "box " + std::to_string(i) + ": " + litteral(textes[i]) + ", before "
                 + std::to_string(avant[i]) + "\n";
        s += "memory " + (libre ? std::to_string(*libre) : std::string("unknown")) + "\nstored "
             + std::to_string(module.persolignes) + " / " + std::to_string(module.persocolonnes) + " / "
             + std::to_string(module.persomines) + "\n";
        for (const BoiteFactice::Appel& appel : boite.appels)
            s += "message: " + appel.prompt.toStdString() + "\n";
        return s;
    };

    if (!refus) {
        if (!boite.appels.empty() || dialogue.result() != QDialog::Accepted)
            faute("acceptable values close the dialog without a message", lisible());
        if (module.persolignes != valeurs[0] || module.persocolonnes != valeurs[1]
            || module.persomines != valeurs[2])
            faute("all three values are stored as the rules read them", lisible());
        return 0;
    }
    if (module.persolignes != avant[0] || module.persocolonnes != avant[1] || module.persomines != avant[2])
        faute("a refusal stores nothing", lisible());
    if (dialogue.result() == QDialog::Accepted)
        faute("a refusal keeps the dialog open", lisible());
    if (boite.appels.size() != 1 || boite.appels[0].boutons != BoiteMessage::vbOKOnly)
        faute("a refusal shows exactly one message, with OK", lisible());
    if (boite.appels[0].prompt != refus->message)
        faute("the message names the box at fault and what it takes: " + refus->message.toStdString(),
              lisible());
    if (dialogue.focusWidget() != boites[refus->boite])
        faute("the focus goes to the box at fault, box " + std::to_string(refus->boite), lisible());
    return 0;
}
