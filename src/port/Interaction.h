// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tillwick {

enum class MessageIcon { None, Exclamation, Critical };

// Everything a command asks or tells the person goes through this port, so the
// windows show real dialogs and the tests script the answers.
class Interaction {
public:
    virtual ~Interaction() = default;

    // A modal text prompt with a title, a prompt text and an entry line.
    // Returns the typed answer, or "" when cancelled.
    virtual QString prompt(const QString& title, const QString& text) = 0;

    // A modal message with an OK button; the caption is always "Tillwick".
    virtual void message(const QString& text, MessageIcon icon = MessageIcon::None) = 0;

    // The system beep.
    virtual void beep() = 0;

    // Tells a screen reader's user in a few words what a command did ("Milk added, 3 items").
    // Nothing shows on screen; without a screen reader nobody hears it.
    virtual void announce(const QString& text) { (void)text; }
};

} // namespace tillwick
