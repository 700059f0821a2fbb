// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "about/SysInfoTools.h"

#include <QDialog>

namespace tillwick {
class Interaction;
}

namespace tillwick::about {

// frmAbout: the program's icon, title, version, a description and a disclaimer, OK and a button
// that starts the system-information tool. Modeless, fixed size, always at the same place on the
// screen, and without a task-bar entry of its own (it shares its parent's).
class AboutWindow : public QDialog {
    Q_OBJECT

public:
    // `interaction` and the services in `tools` must outlive the window.
    AboutWindow(Interaction& interaction, SysInfoTools tools, QWidget* parent = nullptr);

    // Shows the one About window: opens it if none is open, else brings the open one to the
    // front. `parent` is the main window. The window deletes itself when closed.
    static AboutWindow* showSingle(QWidget* parent, Interaction& interaction,
                                   SysInfoTools tools = SysInfoTools::system());

    // The open About window, or nullptr.
    static AboutWindow* current();

private:
    void startSysInfo();
    void placeOnScreen();

    Interaction& interaction_;
    SysInfoTools tools_;
};

} // namespace tillwick::about
