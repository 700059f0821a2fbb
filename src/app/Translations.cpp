// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tillwick {

namespace {

// Where the build puts the compiled translations (qt_add_translations' RESOURCE_PREFIX).
const QString ResourceFolder = QStringLiteral(":/tillwick/i18n");

// "de-AT", "fr_CH" and "es-419" are German, French and Spanish.
QString languageOf(const QString& name) {
    return name.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
}

// The translators in use, so that a second installation replaces them.
QTranslator*& ownTranslator() {
    static QTranslator* translator = nullptr;
    return translator;
}

QTranslator*& qtTranslator() {
    static QTranslator* translator = nullptr;
    return translator;
}

void remove(QTranslator*& translator) {
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

} // namespace

QStringList availableLanguages() {
    return {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
}

QString pickLanguage(const QString& chosen, const QStringList& preferred) {
    const QStringList available = availableLanguages();
    if (const QString language = languageOf(chosen); available.contains(language))
        return language;
    for (const QString& name : preferred) {
        if (const QString language = languageOf(name); available.contains(language))
            return language;
    }
    return QStringLiteral("en");
}

QString installTranslations(QCoreApplication& app, const QString& chosen) {
    remove(ownTranslator());
    remove(qtTranslator());
    const QString language = pickLanguage(chosen, QLocale::system().uiLanguages());
    if (language == QLatin1StringView("en"))
        return language;

    auto* own = new QTranslator(&app);
    if (own->load(QStringLiteral("tillwick_") + language, ResourceFolder)) {
        QCoreApplication::installTranslator(own);
        ownTranslator() = own;
    } else {
        delete own;
    }
    // Qt's own texts: the standard buttons of the message boxes and prompts (OK, Cancel).
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        qtTranslator() = qt;
    } else {
        delete qt;
    }
    return language;
}

} // namespace tillwick
