// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Hundreds of games in one run, the real clock ticking: every level and
// custom sizes from one cell to the largest board, started by every command
// in turn and played a little. Between games the program must come back to
// where it was: no memory kept from earlier games, no timer, object, file or
// mapping left behind.
#include "board/Module1.h"
#include "dialog/Formperso.h"
#include "platform/grille/Grille.h"
#include "platform/services/QtMinuterie.h"
#include "tests/fakes/Fakes.h"
#include "tests/fakes/GenerateurFixe.h"
#include "window/TivD.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

#ifdef _WIN32
#include "base/WindowsAllege.h"
#include <psapi.h>
#else
#include <malloc.h>
#include <unistd.h>
#endif

namespace {

// What the process holds, as the kernel and Qt count it.
struct Empreinte {
    std::int64_t resident = 0; // bytes
    qsizetype objets = 0;      // the window's QObjects
    qsizetype minuteries = 0;  // timers running for them
    qsizetype widgets = 0;     // every widget of the application
    qsizetype fichiers = 0;    // open descriptors (handles on Windows)
    qsizetype projections = 0; // memory mappings (regions in use on Windows)

    bool operator==(const Empreinte& o) const
    {
        return objets == o.objets && minuteries == o.minuteries && widgets == o.widgets
               && fichiers == o.fichiers && projections == o.projections;
    }
};

#ifdef _WIN32
// Windows' own counts: the working set, the handles open, and the regions
// of the address space reserved or committed.
std::int64_t resident()
{
    PROCESS_MEMORY_COUNTERS c{};
    GetProcessMemoryInfo(GetCurrentProcess(), &c, sizeof c);
    return std::int64_t(c.WorkingSetSize);
}

std::int64_t pic()
{
    PROCESS_MEMORY_COUNTERS c{};
    GetProcessMemoryInfo(GetCurrentProcess(), &c, sizeof c);
    return std::int64_t(c.PeakWorkingSetSize);
}

qsizetype fichiersOuverts()
{
    DWORD n = 0;
    GetProcessHandleCount(GetCurrentProcess(), &n);
    return qsizetype(n);
}

qsizetype projections()
{
    qsizetype n = 0;
    MEMORY_BASIC_INFORMATION zone{};
    for (const char* a = nullptr; VirtualQuery(a, &zone, sizeof zone) == sizeof zone; a += zone.RegionSize)
        n += zone.State != MEM_FREE;
    return n;
}
#else
std::int64_t champ(const char* fichier, int rang)
{
    QFile f(QString::fromLatin1(fichier));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return f.readAll().split(' ').value(rang).toLongLong();
}

std::int64_t resident()
{
    return champ("/proc/self/statm", 1) * sysconf(_SC_PAGESIZE);
}

// The peak resident size, from the kernel's own record.
std::int64_t pic()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& ligne : f.readAll().split('\n'))
        if (ligne.startsWith("VmHWM:"))
            return ligne.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

qsizetype fichiersOuverts()
{
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size();
}

qsizetype projections()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll().count('\n') : 0;
}
#endif

struct SessionLongue : ::testing::Test {
    GenerateurFixe generateur{2026};
    Module1 module{generateur};
    BoiteFactice boite;
    ModalFactice modal;
    FinFactice fin;
    QtMinuterie minuterie;
    TivD fenetre{module, {boite, modal, fin, minuterie}};
    std::mt19937 hasard{13};

    int entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(hasard); }

    Empreinte empreinte()
    {
        Empreinte e;
        e.resident = resident();
        QList<QObject*> objets = fenetre.findChildren<QObject*>();
        objets.append(&fenetre);
        e.objets = objets.size();
        for (QObject* o : objets)
            e.minuteries += QAbstractEventDispatcher::instance()->registeredTimers(o).size();
        e.widgets = QApplication::allWidgets().size();
        e.fichiers = fichiersOuverts();
        e.projections = projections();
        return e;
    }

    // The custom level through its dialog, as a player confirms it.
    void perso(const char* lignes, const char* colonnes, const char* mines)
    {
        modal.scenario = [=](QDialog& d) {
            auto& f = dynamic_cast<Formperso&>(d);
            f.nbl->setText(QString::fromLatin1(lignes));
            f.nbc->setText(QString::fromLatin1(colonnes));
            f.m->setText(QString::fromLatin1(mines));
            f.confirm->click();
        };
        fenetre.perso->trigger();
    }

    // A few presses of every button where the pointer lands, some of them
    // on the whole board's far corner; the clock runs from the first one.
    enum class Boutons { Tous, Droit };
    void joue(int presses, Boutons boutons)
    {
        Grille& g = *fenetre.grille;
        for (int i = 0; i < presses && g.accepteLesPressions(); ++i) {
            const int row = entre(0, 3) == 0 ? g.Rows() - 1 : entre(0, std::min(g.Rows(), 40) - 1);
            const int col = entre(0, 3) == 0 ? g.Cols() - 1 : entre(0, std::min(g.Cols(), 40) - 1);
            g.montreCellule(row, col);
            const Qt::MouseButton b =
                boutons == Boutons::Tous && entre(0, 2) == 0 ? Qt::LeftButton : Qt::RightButton;
            QTest::mouseClick(g.viewport(), b, {}, g.cellRect(row, col).center());
        }
        QApplication::processEvents();
    }
};

} // namespace

TEST_F(SessionLongue, FiveHundredGamesLeaveNothingBehind)
{
    // Qt converts and scales large images on its pool of threads, made as
    // they are wanted, as many as the machine has cores, and ended after
    // half a minute idle: each holds descriptors, its stack and, from the
    // C library, a heap of its own that outlives it. How many there are at
    // a count would go with the timing. One thread, made in the first round
    // and kept, is counted in the reference like the rest.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
#ifdef __GLIBC__
    // The C library gives a thread that finds the heap taken one of its own,
    // two mappings kept until the program ends: with one heap for all, what
    // is counted is what the game maps.
    mallopt(M_ARENA_MAX, 1);
#endif
    fenetre.Form_Load();
    fenetre.show();
    QApplication::processEvents();

    // Each round starts a game of every kind once, by every command.
    struct Sorte {
        const char* nom;
        std::function<void()> lance;
        int presses;
        Boutons boutons = Boutons::Tous;
    };
    const std::vector<Sorte> sortes = {
        {"easy", [&] { fenetre.easy->trigger(); }, 20},
        {"intermediate", [&] { fenetre.medium->trigger(); }, 20},
        {"hard", [&] { fenetre.hard->trigger(); }, 20},
        {"new game", [&] { fenetre.nvelle->trigger(); }, 10},
        {"button", [&] { fenetre.icon->click(); }, 10},
        {"custom 1 x 1", [&] { perso("1", "1", "1"); }, 2},
        // A fill over a thousand million cells would take its time: flags
        // only. Three mines, so that the board costs little to hold.
        {"custom 32767 x 32767", [&] { perso("32767", "32767", "3"); }, 2, Boutons::Droit},
        {"custom 5 x 7 full", [&] { perso("5", "7", "35"); }, 3},
        {"custom 30 x 30", [&] { perso("30", "30", "20"); }, 20},
        {"custom 200 x 200", [&] { perso("200", "200", "100"); }, 20},
        {"custom 1000 x 1000", [&] { perso("1000", "1000", "3"); }, 3},
        {"custom 32767 x 24", [&] { perso("32767", "24", "1"); }, 2},
    };

    QElapsedTimer montre;
    montre.start();
    int tics = 0;

    Empreinte reference;
    std::vector<std::int64_t> finsDeTour;
    // The resident size after each game, by kind of game.
    std::vector<std::vector<std::int64_t>> apres(sortes.size());
    int parties = 0;
    const int tours = 42; // 504 games
    for (int tour = 0; tour < tours; ++tour) {
        for (const Sorte& s : sortes) {
            s.lance();
            ++parties;
            ASSERT_TRUE(fenetre.grille->accepteLesPressions())
                << s.nom << ": a new game is open to the mouse";
            joue(s.presses, s.boutons);
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // A large grid's pages are made ready in the background: what
            // it holds is measured once they are.
            fenetre.attendsPagesPretes();
            apres[&s - sortes.data()].push_back(empreinte().resident);
        }
        // Now and then a game lasts long enough for the clock to tick.
        if (tour % 6 == 0) {
            fenetre.nvelle->trigger();
            joue(1, Boutons::Droit);
            ASSERT_EQ(fenetre.timerr->text(), "00");
            tics += QTest::qWaitFor([&] { return fenetre.timerr->text() == u"01"; }, 3000);
        }
        // Back on the smallest level before measuring: what the large
        // boards took must have gone.
        fenetre.easy->trigger();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        const Empreinte e = empreinte();
        finsDeTour.push_back(e.resident);
        if (tour == 1)
            reference = e;
        if (tour > 1) {
            EXPECT_EQ(e.objets, reference.objets) << "round " << tour << ": objects of the window";
            EXPECT_EQ(e.minuteries, reference.minuteries) << "round " << tour << ": timers";
            EXPECT_EQ(e.widgets, reference.widgets) << "round " << tour << ": widgets";
            EXPECT_EQ(e.fichiers, reference.fichiers) << "round " << tour << ": open files";
#if !defined(__SANITIZE_ADDRESS__)
            // The sanitizer's allocator maps more as its quarantine fills.
            EXPECT_LE(e.projections, reference.projections + 4) << "round " << tour << ": memory mappings";
#endif
        }
        if (HasFailure())
            return;
    }

    const std::int64_t mio = 1 << 20;
    std::printf("%d games in %.1f s, the clock ticked in %d of them; resident memory after each round "
                "(MiB): first %.1f, second %.1f, last %.1f; peak %.1f\n",
                parties, double(montre.elapsed()) / 1000.0, tics, double(finsDeTour.front()) / mio,
                double(finsDeTour[1]) / mio, double(finsDeTour.back()) / mio, double(pic()) / mio);
#if !defined(__SANITIZE_ADDRESS__)
    // The sanitizer keeps freed memory aside on purpose; elsewhere the
    // resident size after the many rounds stays where the second left it.
    for (std::size_t t = 2; t < finsDeTour.size(); ++t)
        EXPECT_LE(finsDeTour[t], finsDeTour[1] + 4 * mio) << "round " << t << " holds more than round 1";
    // After a game of each kind, the level of the first rounds, not more:
    // medians, as the pages a large board's mines land on vary from game to
    // game.
    const auto mediane = [](std::vector<std::int64_t> v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    for (std::size_t k = 0; k < sortes.size(); ++k) {
        const std::vector<std::int64_t>& v = apres[k];
        EXPECT_LE(mediane({v.end() - 10, v.end()}), mediane({v.begin() + 1, v.begin() + 11}) + 4 * mio)
            << sortes[k].nom;
    }
#endif
    EXPECT_EQ(tics, (tours + 5) / 6) << "the clock ticked in every game left to run";
}
