// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsChoices.h"

#include <QTest>

using namespace tillwick;

namespace {

// The German locale writes a decimal comma and groups thousands with a dot, and the expected piece
// texts below follow it.
const QLocale German(QLocale::German, QLocale::Germany);
// American English puts the currency symbol before the number, as in "$ 1 note".
const QLocale AmericanEnglish(QLocale::English, QLocale::UnitedStates);

Settings inCurrency(const QString& code) {
    Settings settings;
    settings.currency = code;
    return settings;
}

// A text with the locale's no-break spaces as plain ones, as the tables write it.
QString plain(QString text) {
    // QChar 0x00A0 is the no-break space; replacing it lets the expectations be typed with plain
    // spaces.
    return text.replace(QChar(0x00A0), u' ');
}

// The row whose text is `text`.
int rowOf(const SettingsChoices& choices, const QString& text) {
    // Scans rows in order and returns the first whose plain text matches, or -1 when none does.
    for (std::size_t row = 0; row < choices.pieces().size(); ++row)
        if (plain(choices.pieceText(row)) == text)
            return int(row);
    return -1;
}

// Collects the plain texts of the held rows in row order, so a comparison checks the order as well
// as the set.
QStringList checkedRows(const SettingsChoices& choices) {
    QStringList rows;
    for (std::size_t row = 0; row < choices.pieces().size(); ++row)
        if (choices.isHeld(row))
            rows.append(plain(choices.pieceText(row)));
    return rows;
}

} // namespace

class TestSettingsChoices : public QObject {
    Q_OBJECT

private slots:
    // A currency's drawer holds its usual pieces unless the seller says otherwise; the rare
    // ones are offered unchecked.
    void theDefaultPiecesAreTheUsualOnes_data() {
        // unchecked lists the display texts of pieces that are offered but not held by default.
        // smallest is the text of the last row, since rows run from the largest piece to the
        // smallest.
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QStringList>("unchecked");
        QTest::addColumn<QString>("smallest");
        // clang-format off
        QTest::newRow("euro: all but the 500 note") << "EUR" << QStringList{"500 € note"}                           << "0,01 € coin";
        // "2.000" is the German grouping of two thousand, not a decimal.
        QTest::newRow("yen: all but the 2000 note") << "JPY" << QStringList{"2.000 ¥ note"}                         << "1 ¥ coin";
        QTest::newRow("Swiss franc: every piece")   << "CHF" << QStringList{}                                       << "0,05 CHF coin";
        QTest::newRow("Canadian dollar: no 50 c")   << "CAD" << QStringList{"0,50 CA$ coin"}                        << "0,05 CA$ coin";
        // The dollar's 1 note and 1 coin are one value, held together; the rare 2 note and 50 c are not held.
        QTest::newRow("US dollar: no 2 note, 50 c") << "USD" << QStringList{"2 $ note", "0,50 $ coin"}           << "0,01 $ coin";
        // clang-format on
    }
    void theDefaultPiecesAreTheUsualOnes() {
        QFETCH(QString, currency);
        QFETCH(QStringList, unchecked);
        QFETCH(QString, smallest);
        const SettingsChoices choices(inCurrency(currency), German);
        QCOMPARE(choices.currency().code(), currency);
        // The expected list is every row minus the unchecked ones, kept in row order.
        QStringList expected;
        for (std::size_t row = 0; row < choices.pieces().size(); ++row)
            if (!unchecked.contains(plain(choices.pieceText(row))))
                expected.append(plain(choices.pieceText(row)));
        QCOMPARE(checkedRows(choices), expected);
        // The last row is the currency's smallest piece.
        QCOMPARE(plain(choices.pieceText(choices.pieces().size() - 1)), smallest);
        // Nothing to store: the defaults stay unset.
        QCOMPARE(choices.settings(), inCurrency(currency));
    }

    // The pieces held must be able to pay out the smallest cash amount, with or without the
    // seller's rounding.
    void aHeldSetThatCannotMakeTheCashStepIsRefused_data() {
        // dropped holds piece values as pieces()[row].text gives them, with a decimal point, not
        // the German display texts. refusal is a fragment of the expected message, empty when the
        // set is accepted.
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<bool>("rounding");
        QTest::addColumn<QString>("refusal"); // empty: accepted
        // The rounding suggestion appears only when seller rounding is off and turning it on would
        // make the set usable.
        const QString round = "Hold a smaller coin, or round cash totals to 0,05 €.";
        const QString smaller = "Hold a smaller coin.";
        // clang-format off
        QTest::newRow("euro: usual set")                            << "EUR" << QStringList{}                          << false << "";
        // The 1 cent is still held, so 0,01 can be paid out.
        QTest::newRow("euro: without 2 cents")                      << "EUR" << QStringList{"0.02"}                    << false << "";
        // Without 1 and 2 cents the smallest held coin is 5 cents. It cannot make 0,01 but can
        // make 0,05, so rounding is suggested.
        QTest::newRow("euro: without 1 and 2 cents, rounding off")  << "EUR" << QStringList{"0.01", "0.02"}            << false << "cannot make 0,01 €, the smallest cash amount. " + round;
        // With rounding on the cash step is 0,05, which the 5 cent coin makes.
        QTest::newRow("euro: without 1 and 2 cents, rounding on")   << "EUR" << QStringList{"0.01", "0.02"}            << true  << "";
        // With the 5 cents gone as well, the 10 cents cannot make 0,05 either, so only a smaller
        // coin helps.
        QTest::newRow("euro: without 1, 2 and 5 cents, rounding off") << "EUR" << QStringList{"0.01", "0.02", "0.05"} << false << "cannot make 0,01 €, the smallest cash amount. " + smaller;
        // Rounding on raises the step to 0,05, which no held coin makes, so the refusal names
        // 0,05.
        QTest::newRow("euro: without 1, 2 and 5 cents, rounding on")  << "EUR" << QStringList{"0.01", "0.02", "0.05"} << true  << "cannot make 0,05 €, the smallest cash amount. " + smaller;
        // The Swiss franc's step is 0,05 by rule, so without its 5 centimes no held piece makes it
        // and no rounding is offered.
        QTest::newRow("Swiss franc: without 5 centimes")            << "CHF" << QStringList{"0.05"}                    << false << "cannot make 0,05 CHF";
        // 25 and 10 cents combine to 0,10, 0,20, 0,25 and more, but never to 0,05.
        QTest::newRow("Canadian dollar: 25 and 10 c, no 5 c")       << "CAD" << QStringList{"0.05"}                    << false << "cannot make 0,05 CA$";
        QTest::newRow("krona: without the 1 krona")                 << "SEK" << QStringList{"1"}                       << false << "cannot make 1 SEK";
        // The smallest held piece is then 10 yen, which cannot make 1.
        QTest::newRow("yen: without the 1 and 5 yen")               << "JPY" << QStringList{"1", "5"}                  << false << "cannot make 1 ¥";
        // clang-format on
    }
    void aHeldSetThatCannotMakeTheCashStepIsRefused() {
        QFETCH(QString, currency);
        QFETCH(QStringList, dropped);
        QFETCH(bool, rounding);
        QFETCH(QString, refusal);
        SettingsChoices choices(inCurrency(currency), German);
        // Rounding is set before any piece is dropped; refusal() is read only after all changes,
        // on the final set and rounding.
        choices.setRoundsCash(rounding);
        for (std::size_t row = 0; row < choices.pieces().size(); ++row)
            if (dropped.contains(choices.pieces()[row].text))
                choices.setHeld(row, false);
        if (refusal.isEmpty())
            QCOMPARE(choices.refusal(), QString());
        else
            QVERIFY2(plain(choices.refusal()).contains(refusal), qPrintable(choices.refusal()));
    }

    void nothingHeldIsRefused() {
        SettingsChoices choices(inCurrency("SEK"), German);
        for (std::size_t row = 0; row < choices.pieces().size(); ++row)
            choices.setHeld(row, false);
        // With no piece held the refusal has a message of its own, not one about the cash step.
        QCOMPARE(choices.refusal(), "Check at least one note or coin the drawer holds.");
        QCOMPARE(choices.heldValues(), QStringList());
    }

    // Where the currency leaves rounding to the seller it is a check box, off by default;
    // elsewhere the window states the currency's rule.
    void theRoundingRowFollowsTheCurrency_data() {
        // choice says whether the seller decides rounding with a check box. cashStep is the
        // currency's smallest cash amount with seller rounding off.
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("choice");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cashStep");
        // clang-format off
        QTest::newRow("euro: a choice")               << "EUR" << German          << true  << "Round cash totals to 0,05 €"         << "0.01";
        QTest::newRow("US dollar: a choice")          << "USD" << AmericanEnglish << true  << "Round cash totals to $ 0.05"         << "0.01";
        QTest::newRow("Swiss franc: to 5 centimes")   << "CHF" << German          << false << "Cash totals are rounded to 0,05 CHF." << "0.05";
        // The krona's step is 1 by rule.
        QTest::newRow("krona: to whole kronor")       << "SEK" << German          << false << "Cash totals are rounded to 1 SEK."     << "1";
        // The yen is not rounded: its step is its smallest unit, 1.
        QTest::newRow("yen: the smallest unit")       << "JPY" << German          << false << "Cash totals are not rounded."         << "1";
        // clang-format on
    }
    void theRoundingRowFollowsTheCurrency() {
        QFETCH(QString, currency);
        QFETCH(QLocale, locale);
        QFETCH(bool, choice);
        QFETCH(QString, text);
        QFETCH(QString, cashStep);
        SettingsChoices choices(inCurrency(currency), locale);
        QCOMPARE(choices.roundingRow().choice, choice);
        QCOMPARE(plain(choices.roundingRow().text), text);
        // Rounding starts off in every case here, since the settings leave it unset.
        QCOMPARE(choices.roundsCash(), false);
        QCOMPARE(choices.cashStep().text(), cashStep);
        // Turning it on takes only where there is a choice.
        choices.setRoundsCash(true);
        QCOMPARE(choices.roundsCash(), choice);
        // Rounding on is stored as true only where it is a choice; otherwise nothing is stored.
        QCOMPARE(choices.settings().cashRounding, choice ? std::optional(true) : std::nullopt);
    }

    // The settings the choices give: what equals a default stays unset.
    void theSettingsKeepOnlyWhatDiffersFromTheDefaults() {
        Settings current;
        current.currency = "EUR";
        current.held = QStringList{"50", "20", "0.05", "0.01"};
        current.cashRounding = true;
        current.language = "fr";
        current.productBarcodes = true;
        SettingsChoices choices(current, German);
        // Every value here differs from its default, so settings() gives back all of them.
        QCOMPARE(choices.settings(), current);
        choices.setProductBarcodes(false);
        // Barcodes off equals the default, so turning them off removes the field rather than
        // storing false.
        current.productBarcodes.reset();
        QCOMPARE(choices.settings(), current);

        // Another currency starts from its usual set, its rounding custom and keeps the language.
        choices.chooseCurrency(QString("CHF"));
        Settings swiss;
        swiss.currency = "CHF";
        swiss.language = "fr";
        QCOMPARE(choices.settings(), swiss);

        // Dropping a piece stores the set, in the currency's order whatever the order of clicks.
        const int fiveCentimes = rowOf(choices, "0,05 CHF coin");
        const int thousand = rowOf(choices, "1.000 CHF note");
        choices.setHeld(std::size_t(thousand), false);
        choices.setHeld(std::size_t(fiveCentimes), false);
        choices.setHeld(std::size_t(fiveCentimes), true);
        // With the 1000 note dropped, the largest held piece is the 200 note. The smallest is the
        // 5 centimes coin, held again after the toggle.
        QCOMPARE(choices.heldValues().first(), "200");
        QCOMPARE(choices.heldValues().last(), "0.05");
        // The held set now differs from the usual one, so it is stored.
        QCOMPARE(choices.settings().held, choices.heldValues());
        // Back to the usual set: unset again.
        choices.setHeld(std::size_t(thousand), true);
        // Every usual piece held again equals the default, so held is unset.
        QCOMPARE(choices.settings().held, std::nullopt);

        // The desktop's entry leaves the currency unset.
        choices.chooseCurrency(std::nullopt);
        choices.chooseLanguage(std::nullopt);
        // The German desktop locale gives the euro.
        QCOMPARE(choices.currency().code(), "EUR");
        QCOMPARE(choices.settings(), Settings());
    }

    void settingsThatDoNotFitTheCurrencyGiveWayToItsDefaults_data() {
        QTest::addColumn<Settings>("current");
        QTest::addColumn<QString>("currency");
        Settings unknown;
        // XTS is a code the currency table does not know, so the desktop's currency is used.
        unknown.currency = "XTS";
        Settings foreignHeld;
        foreignHeld.held = QStringList{"0.25"}; // a quarter, in a German desktop's euros
        Settings roundingSwiss;
        roundingSwiss.currency = "CHF";
        // Swiss rounding is a rule, so a stored choice is ignored.
        roundingSwiss.cashRounding = true;
        // clang-format off
        QTest::newRow("a currency the table does not know")   << unknown       << "EUR";
        QTest::newRow("held pieces of another currency")      << foreignHeld   << "EUR";
        QTest::newRow("rounding where there is no choice")    << roundingSwiss << "CHF";
        // clang-format on
    }
    void settingsThatDoNotFitTheCurrencyGiveWayToItsDefaults() {
        QFETCH(Settings, current);
        QFETCH(QString, currency);
        const SettingsChoices choices(current, German);
        QCOMPARE(choices.currency().code(), currency);
        // usualValues gives a currency's default held values, so each case falls back to the full
        // usual set.
        QCOMPARE(choices.heldValues(), SettingsChoices::usualValues(choices.currency()));
        QCOMPARE(choices.roundsCash(), false);
        QCOMPARE(choices.settings().held, std::nullopt);
        // Neither the held set nor the rounding of the given settings is carried into what would
        // be stored.
        QCOMPARE(choices.settings().cashRounding, std::nullopt);
    }

    // The US dollar's 1 note and 1 coin are one value in the drawer: held or dropped together.
    void aNoteAndACoinOfOneValueGoTogether() {
        SettingsChoices choices(inCurrency("USD"), AmericanEnglish);
        // The texts follow American English, with the symbol first.
        const int note = rowOf(choices, "$ 1 note");
        const int coin = rowOf(choices, "$ 1 coin");
        QVERIFY(note >= 0 && coin >= 0);
        QVERIFY(choices.isHeld(std::size_t(note)) && choices.isHeld(std::size_t(coin)));
        // Dropping the coin drops the note with it.
        choices.setHeld(std::size_t(coin), false);
        QVERIFY(!choices.isHeld(std::size_t(note)));
        QVERIFY(!choices.heldValues().contains("1"));
        // Holding the note again brings back the coin, and the value 1 appears once in heldValues.
        choices.setHeld(std::size_t(note), true);
        QVERIFY(choices.isHeld(std::size_t(coin)));
        QCOMPARE(choices.heldValues().count("1"), 1);
        // Both pieces held again equals the usual set, so nothing is stored.
        QCOMPARE(choices.settings().held, std::nullopt);
    }

    void languagesAreNamedInThemselves() {
        QStringList names;
        for (const QString& code : SettingsChoices::languageCodes())
            names.append(SettingsChoices::languageName(code));
        // The names come in the order of languageCodes, each in its own language.
        QCOMPARE(names, (QStringList{"English", "Deutsch", "Français", "Español"}));
    }
};

QTEST_GUILESS_MAIN(TestSettingsChoices)
#include "tst_settingschoices.moc"
