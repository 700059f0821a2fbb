// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace tillwick {

// The languages the register speaks, English (the texts of the program itself) first.
QStringList availableLanguages();

// The language to use: `chosen` when the register speaks it ("de", "fr", "es", "en"), otherwise
// the first of `preferred` (the system's, as QLocale::uiLanguages() gives them: "de-AT",
// "fr_CH", "es") that it speaks, otherwise English.
QString pickLanguage(const QString& chosen, const QStringList& preferred);

// Installs the register's translation for `chosen` (or the system's languages when it is empty,
// see pickLanguage) into `app`, with Qt's own for the standard buttons of its dialogs, and returns
// the language used. English installs nothing. Installed again, the earlier translators go first.
QString installTranslations(QCoreApplication& app, const QString& chosen);

} // namespace tillwick
