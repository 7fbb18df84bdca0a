// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Starting where no window can open: one line for the player, a failure
// status, and no abort.
#include "platform/services/Affichage.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct CasEnvironnement {
    const char* nom;
    QStringList variables; // NAME=value
    // Options alone, with no program name in front of them.
    QStringList arguments;
    // True when a display should be found, that is when manquant returns no value.
    bool affichage;
};

// Named by its case in CTest's list, which would otherwise show the raw
// bytes, addresses among them, different at every build.
void PrintTo(const CasEnvironnement& cas, std::ostream* os)
{
    *os << cas.nom;
}

// What is looked for is an X11 or Wayland display: Windows always has its
// desktop, and the program looks for none there.
void sautSousWindows()
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows always has its desktop: the program looks for no X11 or Wayland display there";
#endif
}

class DemarrageEnvironnement : public ::testing::TestWithParam<CasEnvironnement> {
protected:
    void SetUp() override { sautSousWindows(); }
};

struct Demarrage : ::testing::Test {
    void SetUp() override { sautSousWindows(); }
};

// Starts from an empty environment rather than the system's, so a DISPLAY set on the machine
// running the tests cannot change a case.
QProcessEnvironment environnement(const QStringList& variables)
{
    QProcessEnvironment env;
    // The name ends at the first "=" and the value keeps any later one: "A=b=c" would give "A" and
    // "b=c". "DISPLAY=" sets a variable with an empty value, which is not the same input as
    // leaving it out.
    for (const QString& v : variables)
        env.insert(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
    return env;
}

} // namespace

TEST_P(DemarrageEnvironnement, TellsWhetherADisplayIsThere)
{
    const CasEnvironnement& cas = GetParam();
    const auto manque = affichage::manquant(environnement(cas.variables), cas.arguments);
    EXPECT_EQ(!manque.has_value(), cas.affichage);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DemarrageEnvironnement,
    ::testing::Values(
        CasEnvironnement{"vide", {}, {}, false},
        CasEnvironnement{"variables_vides", {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="}, {}, false},
        CasEnvironnement{"autres_variables", {"HOME=/root", "LANG=fr_FR.UTF-8"}, {"-style", "fusion"}, false},
        CasEnvironnement{"x11", {"DISPLAY=:0"}, {}, true},
        CasEnvironnement{"wayland", {"WAYLAND_DISPLAY=wayland-0"}, {}, true},
        CasEnvironnement{"plateforme_variable", {"QT_QPA_PLATFORM=offscreen"}, {}, true},
        CasEnvironnement{"plateforme_argument", {}, {"-platform", "offscreen"}, true},
        CasEnvironnement{"plateforme_argument_long", {}, {"--platform", "offscreen"}, true}),
    [](const auto& info) { return std::string(info.param.nom); });

namespace {

struct Sortie {
    // Tells an exit from a crash; the code below means something only after a normal exit.
    QProcess::ExitStatus etat;
    int code;
    QString erreurs;
};

Sortie lance(const QProcessEnvironment& environnement)
{
    QProcess programme;
    programme.setProcessEnvironment(environnement);
    programme.start(QStringLiteral(VOD_PROGRAMME), {});
    EXPECT_TRUE(programme.waitForFinished(30000)) << "the program did not end by itself";
    EXPECT_TRUE(programme.readAllStandardOutput().isEmpty());
    return {programme.exitStatus(), programme.exitCode(),
            QString::fromUtf8(programme.readAllStandardError())};
}

} // namespace

TEST_F(Demarrage, WithoutAnyEnvironmentSaysSoInOneLineAndFails)
{
    const Sortie sortie = lance(QProcessEnvironment());
    EXPECT_EQ(sortie.etat, QProcess::NormalExit) << "the program aborted";
    EXPECT_NE(sortie.code, 0);
    EXPECT_EQ(sortie.erreurs.count(QLatin1Char('\n')), 1) << sortie.erreurs.toStdString();
    EXPECT_TRUE(sortie.erreurs.contains(QStringLiteral("Aucun affichage graphique")))
        << sortie.erreurs.toStdString();
}

TEST_F(Demarrage, WithADisplayThatCannotBeOpenedFailsWithoutAborting)
{
    // No X server answers on this display: nothing listens on its socket.
    QProcessEnvironment environnement;
    environnement.insert(QStringLiteral("DISPLAY"), QStringLiteral(":4093"));
    environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const Sortie sortie = lance(environnement);
    EXPECT_EQ(sortie.etat, QProcess::NormalExit) << "the program aborted";
    EXPECT_NE(sortie.code, 0);
    EXPECT_TRUE(
        sortie.erreurs.contains(QStringLiteral("impossible d'ouvrir l'affichage graphique « :4093 »")))
        << sortie.erreurs.toStdString();
}
