// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The menus from the keyboard, offscreen, with the keys delivered as a
// screen reader on Linux has them delivered: Qt holds each key back until
// the reader has answered, then posts it again, while an access key acts
// the moment it goes down.
#include "platform/controles/MenusAuClavier.h"

#include "tests/outils/Activation.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Holds back every key the window system sends, as the screen reader's
// bridge does, until rendu() posts them again, late and in order.
class LecteurLent : public QObject {
public:
    LecteurLent() { qApp->installEventFilter(this); }
    ~LecteurLent() override { qApp->removeEventFilter(this); }

    void rendu()
    {
        for (auto& [cible, touche] : std::exchange(m_retenues, {}))
            if (cible)
                QCoreApplication::postEvent(cible, touche.release());
        QCoreApplication::processEvents();
    }

protected:
    bool eventFilter(QObject* objet, QEvent* event) override
    {
        if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            || !event->spontaneous())
            return false;
        const auto* k = static_cast<QKeyEvent*>(event);
        m_retenues.emplace_back(objet, std::make_unique<QKeyEvent>(k->type(), k->key(), k->modifiers(),
                                                                   k->text(), k->isAutoRepeat()));
        return true;
    }

private:
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QKeyEvent>>> m_retenues;
};

struct Fenetre {
    QMainWindow fenetre;
    QMenu* partie = fenetre.menuBar()->addMenu(QStringLiteral("&Partie"));
    QLineEdit* plateau = new QLineEdit(&fenetre);

    Fenetre()
    {
        partie->addAction(QStringLiteral("&Nouvelle partie"));
        fenetre.setCentralWidget(plateau);
        new MenusAuClavier(fenetre.menuBar());
    }
    QWindow* fenetreQt() { return fenetre.windowHandle(); }
};

void altP(QWindow* w)
{
    QTest::keyPress(w, Qt::Key_Alt);
    QTest::keyClick(w, Qt::Key_P, Qt::AltModifier);
    QTest::keyRelease(w, Qt::Key_Alt);
}

} // namespace

TEST(MenusAuClavier, AnAltHandedOnLateLeavesTheMenuItOpenedOpen)
{
    Fenetre f;
    activeFenetre(f.fenetre);
    f.plateau->setFocus();
    LecteurLent lecteur;

    altP(f.fenetreQt());
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.partie->isVisible(); })) << "Alt+P opens the menu at once";
    lecteur.rendu();
    EXPECT_TRUE(f.partie->isVisible()) << "the Alt that opened it, handed on late, must not close it";

    // An Alt pressed once the menu shows is the player's own: it closes it.
    QTest::keyPress(f.partie->windowHandle(), Qt::Key_Alt);
    QTest::keyRelease(f.partie->windowHandle(), Qt::Key_Alt);
    lecteur.rendu();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.partie->isVisible(); })) << "a later Alt closes the menu";
}

TEST(MenusAuClavier, EscapeOutOfAMenuGivesTheKeysBackWhereTheyWere)
{
    Fenetre f;
    activeFenetre(f.fenetre);
    f.plateau->setFocus();

    altP(f.fenetreQt());
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.partie->isVisible(); }));
    QTest::keyClick(f.partie, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.partie->isVisible(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.plateau->hasFocus(); }))
        << "the focus is on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
    EXPECT_FALSE(f.fenetre.menuBar()->activeAction()) << "no menu title is left lit";
}
