// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "port/Interaction.h"

class QWidget;

namespace tillwick {

// The real interaction port: modal Qt dialogs and the system beep.
class DialogInteraction : public Interaction {
public:
    void setParentWindow(QWidget* window) { parent_ = window; }

    QString prompt(const QString& title, const QString& text) override;
    void message(const QString& text, MessageIcon icon) override;
    void beep() override;
    // Through the main window's announcer (ui/Announce.h).
    void announce(const QString& text) override;

private:
    QWidget* parent_ = nullptr;
};

} // namespace tillwick
