// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>

namespace tillwick {

class Interaction;

// Opens a page in the system's web browser without ever holding up the register: it starts
// xdg-open on the page and returns at once. Whether a browser came up is only known later, so
// a failure is told then, through the interaction port: xdg-open could not be run, or it ended
// with an error (3 or 4: no browser found or none could be started). One still running after
// `patience` is taken as a browser that came up (xdg-open may wait for the browser to end).
class BrowserOpener : public QObject {
public:
    // Words the message for `page` (its path) when no browser could be started on it.
    using Failure = std::function<QString(const QString& page)>;

    BrowserOpener(Interaction& interaction, Failure failure,
                  QString program = QStringLiteral("xdg-open"),
                  std::chrono::milliseconds patience = std::chrono::milliseconds(5000),
                  QObject* parent = nullptr);

    // False at once when the program is not there (the caller says so, as for any opener);
    // otherwise true, and a failure that follows is told through the interaction.
    bool open(const QUrl& url);
    // open() as a HelpPage::Opener.
    std::function<bool(const QUrl&)> opener() {
        return [this](const QUrl& url) { return open(url); };
    }

private:
    Interaction& interaction_;
    Failure failure_;
    QString program_;
    std::chrono::milliseconds patience_;
};

} // namespace tillwick
