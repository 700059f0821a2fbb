// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every language the register speaks, measured against its fixed layout: each label, button and
// tab text fits its control at the layout's own fonts (before a label's font is shrunk or a
// button's caption wrapped on show, which are last resorts, not the plan), and every text is
// translated.

#include "ScriptedInteraction.h"
#include "about/SysInfoTools.h"
#include "about/view/AboutWindow.h"
#include "app/HelpPage.h"
#include "app/RegisterWindow.h"
#include "app/TabControl.h"
#include "app/Translations.h"
#include "checkout/Change.h"
#include "checkout/view/ChangeWindow.h"
#include "checkout/view/PurchasePage.h"
#include "inventory/view/BrowseWindow.h"
#include "sales/DayReport.h"
#include "sales/view/DayWindow.h"
#include "settings/Settings.h"
#include "settings/view/SettingsWindow.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace tillwick;

namespace {

// The caption as drawn: "&&" is an ampersand, a single "&" marks the mnemonic and is not drawn.
QString shownText(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

// The widest word of `text`: a wrapped text cannot break inside it.
int widestWord(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

// A text wider (or, wrapped, taller) than its control: what it needs against what it has, in
// pixels.
struct Misfit {
    QString text;
    int need = 0;
    int room = 0;
};
using Misfits = QMap<QString, Misfit>; // by "window/control"

// What of `window`'s labels, buttons and tabs does not fit.
void measure(const QWidget* window, Misfits& found) {
    const auto report = [&found, window](const QWidget* control, const QString& text, int need,
                                         int room) {
        found.insert(window->objectName() + u'/' + control->objectName(), {text, need, room});
    };
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const QFontMetrics metrics(label->font());
        // A label with a buddy draws its mnemonic's ampersand as an underline.
        const QString text = label->buddy() ? shownText(label->text()) : label->text();
        if (label->height() >= 2 * metrics.lineSpacing()) {
            const int width = label->width();
            const int height =
                metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text).height();
            if (height > label->height())
                report(label, text, height, label->height());
            else if (widestWord(metrics, text) > width)
                report(label, text, widestWord(metrics, text), width);
        } else if (metrics.horizontalAdvance(text) > label->width()) {
            report(label, text, metrics.horizontalAdvance(text), label->width());
        }
    }
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        const QFontMetrics metrics(button->font());
        const QString text = shownText(button->text());
        // The room the style leaves inside the frame, as the layout's fitting measures it.
        const int width = button->width() - 8;
        if (metrics.horizontalAdvance(text) <= width)
            continue;
        // Wrapped at blanks onto centred lines.
        const int height =
            metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text).height();
        if (widestWord(metrics, text) > width)
            report(button, text, widestWord(metrics, text), width);
        else if (height > button->height() - 4)
            report(button, text, height, button->height() - 4);
    }
    for (const QTabBar* tabs : window->findChildren<QTabBar*>()) {
        const QFontMetrics metrics(tabs->font());
        for (int i = 0; i < tabs->count(); ++i) {
            const QString text = shownText(tabs->tabText(i));
            // The tab's own frame and margins take some 12 px of it.
            if (metrics.horizontalAdvance(text) > tabs->tabRect(i).width() - 12)
                report(tabs, text, metrics.horizontalAdvance(text), tabs->tabRect(i).width() - 12);
        }
    }
}

// The seller's money in euros, as written where `locale` is spoken: "200 €", "0,05 €".
SellerMoney euros(const QLocale& locale) {
    Settings settings;
    settings.currency = QStringLiteral("EUR");
    return sellerMoney(settings, locale);
}

// Every window of the register in `language`, measured as it is built (before it is shown).
Misfits measureWindows(const QString& language) {
    installTranslations(*qApp, language);
    Misfits found;
    test::ScriptedInteraction port;
    const HelpPage help({}, [](const QUrl&) { return true; });
    RegisterWindow window(port, help);
    // The Purchase tab, built before it is shown, with a tender rounded as cash.
    window.purchasePage()
        ->findChild<QLabel*>(QStringLiteral("lblRounding"))
        ->setText(QCoreApplication::translate("tillwick::Sale", "Rounded %1")
                      .arg(QStringLiteral("+0,02 €")));
    measure(&window, found);
    QObject::connect(&window, &RegisterWindow::dayWindowBuilt, &window,
                     [&found](QWidget* day) { measure(day, found); });
    window.showDayWindow();

    // The Settings window over a day still open, the currency locked with its note.
    QTemporaryDir data;
    const SettingsFile file(data.path());
    SettingsWindow settings(file, Settings(), QLocale(QLocale::German, QLocale::Germany), true,
                            port);
    // Laid out as shown: every layout, the group boxes' inside too (a group turned off is not
    // laid out until it is, on some Qt versions).
    settings.adjustSize();
    for (QWidget* inner : settings.findChildren<QWidget*>())
        if (inner->layout())
            inner->layout()->activate();
    settings.layout()->activate();
    measure(&settings, found);

    const Change change = Change::compute(QStringLiteral("20"), QStringLiteral("$ 12.34"));
    ChangeWindow changeWindow(QStringLiteral("$ 20"), QStringLiteral("$ 12.34"), change, port);
    measure(&changeWindow, found);
    about::AboutWindow about(port, about::SysInfoTools::system());
    measure(&about, found);
    QTemporaryDir folder;
    BrowseWindow browse(folder.path(), port);
    measure(&browse, found);
    return found;
}

} // namespace

class TestTranslationFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        QStandardPaths::setTestModeEnabled(true);
    }
    void cleanup() { installTranslations(*qApp, QStringLiteral("en")); }

    // The day window's count of the euro's notes and coins: each value fits its label in every
    // language, as the desktop writes it.
    void euroCountLabelsFit_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("en, Ireland") << "en" << QLocale(QLocale::English, QLocale::Ireland);
        QTest::newRow("de, Germany") << "de" << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("de, Austria") << "de" << QLocale(QLocale::German, QLocale::Austria);
        QTest::newRow("fr, France") << "fr" << QLocale(QLocale::French, QLocale::France);
        QTest::newRow("es, Spain") << "es" << QLocale(QLocale::Spanish, QLocale::Spain);
    }
    void euroCountLabelsFit() {
        QFETCH(QString, language);
        QFETCH(QLocale, locale);
        installTranslations(*qApp, language);
        test::ScriptedInteraction port;
        const HelpPage help({}, [](const QUrl&) { return true; });
        RegisterWindow window(port, help);
        sales::DayWindow* day = window.showDayWindow();
        day->setMoney(euros(locale));
        const auto labels =
            day->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^lblPiece")));
        QCOMPARE(labels.size(), qsizetype(euros(locale).held.size()));
        Misfits found;
        measure(day, found);
        QStringList misfits;
        for (auto it = found.begin(); it != found.end(); ++it)
            if (it.key().contains(u"/lblPiece"))
                misfits.append(QStringLiteral("%1 \"%2\": needs %3 px, has %4")
                                   .arg(it.key(), it->text)
                                   .arg(it->need)
                                   .arg(it->room));
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u'\n')));
        QVERIFY(labels.constFirst()->text().contains(u'€'));
    }

    // The day's and the span's pages say which language they are written in.
    void pagesAreInTheLanguageInUse_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("sunday");
        QTest::newRow("en") << "en"
                            << "Sunday 1 March 2026";
        QTest::newRow("de") << "de"
                            << "Sonntag, 1. März 2026";
        QTest::newRow("fr") << "fr"
                            << "dimanche 1 mars 2026";
        QTest::newRow("es") << "es"
                            << "domingo, 1 de marzo de 2026";
    }
    void pagesAreInTheLanguageInUse() {
        QFETCH(QString, language);
        QFETCH(QString, sunday);
        installTranslations(*qApp, language);
        QCOMPARE(sales::pageLanguage(), language);
        QCOMPARE(sales::pageDate(QDate(2026, 3, 1)), sunday);
    }

    void everyTextFitsItsControl_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : availableLanguages()) {
            if (language != QLatin1StringView("en"))
                QTest::newRow(qPrintable(language)) << language;
        }
    }
    void everyTextFitsItsControl() {
        QFETCH(QString, language);
        // The English layout is the given: where an English text does not fit at the layout's
        // font (the label's font is shrunk a little on show), a translation may need as much
        // room as it, no more.
        const Misfits english = measureWindows(QStringLiteral("en"));
        const Misfits translated = measureWindows(language);
        QStringList found;
        for (auto it = translated.begin(); it != translated.end(); ++it) {
            const auto given = english.find(it.key());
            if (given == english.end() || it->need > given->need)
                found.append(QStringLiteral("%1 \"%2\": needs %3 px, has %4")
                                 .arg(it.key(), it->text)
                                 .arg(it->need)
                                 .arg(it->room));
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // Each language's own words, not the English: a translation that is missing or left
    // unfinished in its .ts file shows the English source here.
    void textsAreTranslated_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("de: a tab")            << "de" << "tillwick::RegisterWindow" << "Edit Inventory" << "Bestand bearbeiten";
        QTest::newRow("de: a layout button")  << "de" << "tillwick::PurchasePage" << "Compute Change" << "Geld zurück";
        QTest::newRow("de: a core message")   << "de" << "tillwick::Sale" << "Sale cleared" << "Verkauf geleert";
        QTest::newRow("fr: a tab")            << "fr" << "tillwick::RegisterWindow" << "Edit Inventory" << "Modifier le stock";
        QTest::newRow("fr: a day button")     << "fr" << "tillwick::sales::DayWindow" << "Opening Float" << "Fond de caisse";
        QTest::newRow("fr: a core message")   << "fr" << "tillwick::Inventory" << "Barcode Already In Use" << "Code-barres déjà utilisé";
        QTest::newRow("es: a tab")            << "es" << "tillwick::RegisterWindow" << "Purchase" << "Venta";
        QTest::newRow("es: the change")       << "es" << "tillwick::ChangeWindow" << "Ammount Paid:" << "Entregado:";
        QTest::newRow("es: a spoken name")    << "es" << "tillwick::ui::Announcer" << "Announcements" << "Avisos";
        QTest::newRow("de: the rounding")     << "de" << "tillwick::Sale" << "Rounded %1" << "Gerundet %1";
        QTest::newRow("fr: settings")         << "fr" << "tillwick::SettingsWindow" << "Settings" << "Réglages";
        QTest::newRow("es: a page's heading") << "es" << "tillwick::sales::DayReport" << "Sales per hour" << "Ventas por hora";
        // clang-format on
    }
    void textsAreTranslated() {
        QFETCH(QString, language);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, expected);
        QCOMPARE(installTranslations(*qApp, language), language);
        QCOMPARE(QCoreApplication::translate(qPrintable(context), qPrintable(source)), expected);
        // Qt's own buttons come along: the message boxes' and prompts' Cancel.
        QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != u"Cancel");
    }

    // Every message of each .ts file is translated: none is left unfinished or empty.
    void everyMessageIsTranslated_data() {
        QTest::addColumn<QString>("file");
        for (const char* language : {"de", "fr", "es"})
            QTest::newRow(qPrintable(language))
                << QStringLiteral(TILLWICK_TRANSLATIONS_DIR "/tillwick_%1.ts").arg(language);
    }
    void everyMessageIsTranslated() {
        QFETCH(QString, file);
        QFile ts(file);
        QVERIFY2(ts.open(QIODevice::ReadOnly), qPrintable(file));
        const QString text = QString::fromUtf8(ts.readAll());
        QVERIFY(text.count(QStringLiteral("<message>")) > 300);
        QCOMPARE(text.count(QStringLiteral("type=\"unfinished\"")), 0);
        QCOMPARE(text.count(QStringLiteral("<translation></translation>")), 0);
    }

    // The system's languages pick the register's when the seller chose none.
    void picksTheLanguage_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("chosen wins over the system")   << "fr" << QStringList{"de-DE"} << "fr";
        QTest::newRow("system's first spoken one")     << ""   << QStringList{"nl-NL", "es-419", "de"} << "es";
        QTest::newRow("region and underscore forms")   << ""   << QStringList{"de_AT"} << "de";
        QTest::newRow("none spoken: English")          << ""   << QStringList{"nl", "ja"} << "en";
        QTest::newRow("unknown choice: the system's")  << "xx" << QStringList{"fr-CA"} << "fr";
        QTest::newRow("English chosen")                << "en" << QStringList{"de"} << "en";
        // clang-format on
    }
    void picksTheLanguage() {
        QFETCH(QString, chosen);
        QFETCH(QStringList, system);
        QFETCH(QString, expected);
        QCOMPARE(pickLanguage(chosen, system), expected);
    }
};

QTEST_MAIN(TestTranslationFit)
#include "tst_translationfit.moc"
