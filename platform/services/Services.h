// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class QDialog;

// What the game asks of the windowing runtime beyond its widgets. Each
// service is a small interface so the game's logic runs in tests without a
// screen and without waiting for a player.

// Message boxes. Their caption is always the application title.
class BoiteMessage {
public:
    static constexpr int vbOKOnly = 0;
    static constexpr int vbYesNo = 4;
    static constexpr int vbOK = 1;
    static constexpr int vbYes = 6;
    static constexpr int vbNo = 7;

    virtual ~BoiteMessage() = default;
    // Shows the prompt with OK alone (vbOKOnly) or Yes and No (vbYesNo, Yes
    // the default) and waits for the answer: vbOK, vbYes or vbNo. The
    // description is for a screen reader alone: what the box is about, in
    // plain words, where the prompt does not say it.
    virtual int MsgBox(const QString& prompt, int boutons, const QString& description = {}) = 0;
};

// Showing a dialog modally: returns once the dialog has closed.
class AffichageModal {
public:
    virtual ~AffichageModal() = default;
    virtual void montreModal(QDialog& dialogue) = 0;
};

// Ends the program at once.
class FinProgramme {
public:
    virtual ~FinProgramme() = default;
    virtual void End() = 0;
};

// A timer: while enabled, its handler runs every Interval milliseconds.
class Minuterie {
public:
    virtual ~Minuterie() = default;
    virtual bool Enabled() const = 0;
    virtual void setEnabled(bool actif) = 0;
    virtual int Interval() const = 0;
    virtual void setInterval(int ms) = 0;
    // The Timer event.
    virtual void surTimer(std::function<void()> gestionnaire) = 0;

    // Enabled read as a number: -1 for True, 0 for False.
    std::int16_t EnabledValeur() const { return Enabled() ? -1 : 0; }
};

inline const QString titreApplication = QStringLiteral("TivDemineur5");
