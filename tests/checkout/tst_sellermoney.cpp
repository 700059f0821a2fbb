// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The seller's money at the counter: amounts shown and typed in the locale's form, the change
// counted in the pieces the drawer holds, and cash totals rounded by each currency's rule.

#include "checkout/Change.h"
#include "money/KeyFilter.h"
#include "settings/Settings.h"

#include <QTest>

using namespace tillwick;

namespace {

// Builds the seller's money from a Settings that holds only the currency and, when they are given,
// the cash-rounding flag and the list of pieces held, all as amount texts. An empty optional
// leaves that setting unset, so the rows that pass nothing test the currency's own behaviour.
SellerMoney moneyOf(const char* currency, const char* locale, std::optional<bool> rounding = {},
                    std::optional<QStringList> held = {}) {
    Settings settings;
    settings.currency = QString::fromLatin1(currency);
    settings.cashRounding = rounding;
    settings.held = held;
    return sellerMoney(settings, QLocale(QString::fromLatin1(locale)));
}

} // namespace

class TestSellerMoney : public QObject {
    Q_OBJECT

private slots:
    void amountsShowAsTheLocaleWritesThem_data();
    void amountsShowAsTheLocaleWritesThem();
    void typedAmountsTakeTheLocaleSeparator();
    void cashIsRoundedByEachCurrencysRule_data();
    void cashIsRoundedByEachCurrencysRule();
    void changeIsCountedInThePiecesHeld_data();
    void changeIsCountedInThePiecesHeld();
};

void TestSellerMoney::amountsShowAsTheLocaleWritesThem_data() {
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("US dollars in English keep the original form") << "USD" << "en_US" << "3.3"     << "$ 3.3";
    // The C locale gives the same "$ " form as en_US, and a negative amount keeps its sign after
    // the symbol.
    QTest::newRow("US dollars in the C locale likewise")          << "USD" << "C"     << "-0.5"    << "$ -0.5";
    // The German form groups thousands with a point, pads 1234.5 to two decimals as "1.234,50",
    // and puts a no-break space before the sign.
    QTest::newRow("euros in German")                              << "EUR" << "de_DE" << "1234.5"  << "1.234,50\u00a0€";
    // Display pads to the currency's decimals but never cuts digits beyond them, so 0.125 keeps
    // its third decimal and is not rounded to cents.
    QTest::newRow("a fraction of a cent shows whole")             << "EUR" << "de_DE" << "0.125"   << "0,125\u00a0€";
    QTest::newRow("Swiss francs in Swiss French")                 << "CHF" << "fr_CH" << "12.3"    << "12,30\u00a0CHF";
    // With no decimals, 1500 shows as "1,500", with no ",00" and no space after the sign.
    QTest::newRow("yen have no decimals")                         << "JPY" << "ja_JP" << "1500"    << "￥1,500";
    QTest::newRow("euros for an English speaker")                 << "EUR" << "en_IE" << "2"       << "€2.00";
    // clang-format on
}

void TestSellerMoney::amountsShowAsTheLocaleWritesThem() {
    QFETCH(QString, currency);
    QFETCH(QString, locale);
    QFETCH(QString, value);
    QFETCH(QString, shown);
    // The locale is left out so no cash-rounding setting is given: display alone is tested here.
    const SellerMoney money =
        moneyOf(currency.toLatin1().constData(), locale.toLatin1().constData());
    QCOMPARE(money.format.display(*Money::fromText(value)), shown);
}

void TestSellerMoney::typedAmountsTakeTheLocaleSeparator() {
    const SellerMoney german = moneyOf("EUR", "de_DE");
    QCOMPARE(german.format.decimalSeparator(), QChar(u','));
    // raw() counts ten-thousandths, so 1.50 is 15000 whichever separator is typed.
    QCOMPARE(german.format.read(u"1,50")->raw(), 15000);
    QCOMPARE(german.format.read(u"1.50")->raw(), 15000); // the point still reads as one
    // A second separator makes the text no amount at all, so read gives an empty result rather
    // than a partial one.
    QVERIFY(!german.format.read(u"1,5,0"));
    // canonical turns the seller's typing into the point form, and typed turns it back; a trailing
    // digit is not padded ("1,5" stays one decimal).
    QCOMPARE(german.format.canonical(u"1,5"), QStringLiteral("1.5"));
    QCOMPARE(german.format.typed(u"1.5"), QStringLiteral("1,5"));
    // The key filters let the seller's separator through beside the point, nothing else.
    QVERIFY(keyFilterAccepts(KeyFilter::DigitsAndPoint, U',', U','));
    // keyFilterAccepts takes the key and then the seller's separator: the point passes beside a
    // comma separator.
    QVERIFY(keyFilterAccepts(KeyFilter::DigitsAndPoint, U'.', U','));
    // A comma is not let through when the seller's separator is the point.
    QVERIFY(!keyFilterAccepts(KeyFilter::DigitsAndPoint, U',', U'.'));
    // Whole-number fields refuse the separator even when it is the seller's own.
    QVERIFY(!keyFilterAccepts(KeyFilter::DigitsOnly, U',', U','));
    // The original form types the point alone.
    const SellerMoney us = moneyOf("USD", "en_US");
    QCOMPARE(us.format.decimalSeparator(), QChar(u'.'));
    // With the point as separator a comma is refused, not read as grouping, so "1,50" gives
    // nothing.
    QVERIFY(!us.format.read(u"1,50"));
}

void TestSellerMoney::cashIsRoundedByEachCurrencysRule_data() {
    QTest::addColumn<QString>("currency");
    QTest::addColumn<bool>("rounding");
    QTest::addColumn<QString>("tender");
    QTest::addColumn<QString>("due");
    // clang-format off
    // Swiss francs: always to 0.05, each last digit.
    const char* swiss[][2] = {{"2.00", "2"}, {"2.01", "2"}, {"2.02", "2"}, {"2.025", "2.05"}, {"2.03", "2.05"},
                              {"2.04", "2.05"}, {"2.05", "2.05"}, {"2.06", "2.05"}, {"2.07", "2.05"},
                              {"2.075", "2.1"}, {"2.08", "2.1"}, {"2.09", "2.1"}, {"-2.03", "-2.05"}};
    // Each Swiss row passes rounding off: francs round to 0.05 whatever the setting says.
    for (const auto& [tender, due] : swiss)
        QTest::addRow("CHF %s", tender) << "CHF" << false << tender << due;
    // Euros: to 0.05 only where the seller turned rounding on.
    QTest::newRow("EUR rounding on, 2.02")   << "EUR" << true  << "2.02" << "2";
    QTest::newRow("EUR rounding on, 2.03")   << "EUR" << true  << "2.03" << "2.05";
    QTest::newRow("EUR rounding on, 2.08")   << "EUR" << true  << "2.08" << "2.1";
    QTest::newRow("EUR rounding off, 2.03")  << "EUR" << false << "2.03" << "2.03";
    QTest::newRow("USD rounding on, 2.97")   << "USD" << true  << "2.97" << "2.95";
    QTest::newRow("USD rounding off, 2.97")  << "USD" << false << "2.97" << "2.97";
    // Swedish crowns to the crown, Danish to 0.50 (the table's rule, the 50 øre coin).
    QTest::newRow("SEK 10.49")               << "SEK" << false << "10.49" << "10";
    QTest::newRow("SEK 10.50")               << "SEK" << false << "10.50" << "11";
    QTest::newRow("DKK 10.24")               << "DKK" << false << "10.24" << "10";
    // Danish 10.25 is the half-way point between 10 and 10.50, so it goes up to 10.5; 10.75
    // likewise goes up to 11.
    QTest::newRow("DKK 10.25")               << "DKK" << false << "10.25" << "10.5";
    QTest::newRow("DKK 10.74")               << "DKK" << false << "10.74" << "10.5";
    QTest::newRow("DKK 10.75")               << "DKK" << false << "10.75" << "11";
    // Canadian cash rounds to 0.05 with the setting off: 0.07 is nearer 0.05 than 0.10.
    QTest::newRow("CAD 0.07")                << "CAD" << false << "0.07" << "0.05";
    QTest::newRow("JPY whole yen")           << "JPY" << false << "1499" << "1499";
    // clang-format on
}

void TestSellerMoney::cashIsRoundedByEachCurrencysRule() {
    QFETCH(QString, currency);
    QFETCH(bool, rounding);
    QFETCH(QString, tender);
    QFETCH(QString, due);
    // The locale is fixed, since text() is compared and it always uses the point with trailing
    // zeros dropped.
    const SellerMoney money = moneyOf(currency.toLatin1().constData(), "en_US", rounding);
    QCOMPARE(money.cashDue(*Money::fromText(tender))->text(), due);
}

void TestSellerMoney::changeIsCountedInThePiecesHeld_data() {
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("held"); // empty: the usual set
    QTest::addColumn<bool>("rounding");
    QTest::addColumn<QString>("paid");
    QTest::addColumn<QString>("due");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("lines");
    // clang-format off
    QTest::newRow("euros in German")
        << "EUR" << "de_DE" << QStringList() << false << "50" << "12.34" << "37,66\u00a0€"
        << QStringList{"1 × 20\u00a0€", "1 × 10\u00a0€", "1 × 5\u00a0€", "1 × 2\u00a0€", "1 × 0,50\u00a0€", "1 × 0,10\u00a0€", "1 × 0,05\u00a0€", "1 × 0,01\u00a0€"};
    // Paid 1, due 0.40, leaves 0.60. Taking the 0.50 first would leave 0.10 that no held piece
    // makes, so the count must find 3 × 0.20 rather than take the largest piece each time.
    QTest::newRow("60 cents from 50 and 20 cent coins only is three 20s")
        << "EUR" << "de_DE" << QStringList{"0.50", "0.20"} << false << "1" << "0.40" << "0,60\u00a0€"
        << QStringList{"3 × 0,20\u00a0€"};
    // 20 − 17.47 = 2.53: 2 and 0.50 are given and the 0.03 no piece makes is reported as the last
    // line, while result.ok() still holds.
    QTest::newRow("pieces that cannot make the change: the most they can, and the rest said")
        << "MXN" << "es_MX" << QStringList() << false << "20" << "17.47" << "$2.53"
        << QStringList{"1 × $2", "1 × $0.50", "$0.03 cannot be made from the notes and coins held"};
    // Paid is typed in the German form, "20,00", and is read through the seller's separator.
    QTest::newRow("euros with rounding on: the change is counted from the rounded due")
        << "EUR" << "de_DE" << QStringList() << true << "20,00" << "17.50" << "2,50\u00a0€"
        << QStringList{"1 × 2\u00a0€", "1 × 0,50\u00a0€"};
    // 20.02 − 12.35 = 7.67, and the change itself is rounded to 0.05, down to 7.65 = 5 + 2 + 0.50
    // + 0.10 + 0.05.
    QTest::newRow("Swiss francs: change to 0.05")
        << "CHF" << "fr_CH" << QStringList() << false << "20.02" << "12.35" << "7,65\u00a0CHF"
        << QStringList{"1 × 5\u00a0CHF", "1 × 2\u00a0CHF", "1 × 0,50\u00a0CHF", "1 × 0,10\u00a0CHF", "1 × 0,05\u00a0CHF"};
    // 10000 − 1234 = 8766 = 5000 + 3 × 1000 + 500 + 2 × 100 + 50 + 10 + 5 + 1; a count above one
    // is shown in front of its piece.
    QTest::newRow("yen")
        << "JPY" << "ja_JP" << QStringList() << false << "10000" << "1234" << "￥8,766"
        << QStringList{"1 × ￥5,000", "3 × ￥1,000", "1 × ￥500", "2 × ￥100", "1 × ￥50", "1 × ￥10", "1 × ￥5", "1 × ￥1"};
    // The en_US form lists "count - name" with plural names instead of the "count × amount" lines.
    QTest::newRow("US dollars in English: the original list")
        << "USD" << "en_US" << QStringList() << false << "20" << "12.34" << "$ 7.66"
        << QStringList{"1 - Fives", "2 - Ones", "2 - Quarters", "1 - Dimes", "1 - Nickels", "1 - Pennies"};
    // clang-format on
}

void TestSellerMoney::changeIsCountedInThePiecesHeld() {
    QFETCH(QString, currency);
    QFETCH(QString, locale);
    QFETCH(QStringList, held);
    QFETCH(bool, rounding);
    QFETCH(QString, paid);
    QFETCH(QString, due);
    QFETCH(QString, change);
    QFETCH(QStringList, lines);
    // An empty held list in the data row becomes an unset setting, so the currency's usual pieces
    // are used.
    const SellerMoney money =
        moneyOf(currency.toLatin1().constData(), locale.toLatin1().constData(), rounding,
                held.isEmpty() ? std::nullopt : std::optional<QStringList>(held));
    // The due is rounded for cash first, so the change is counted from what the seller asks in
    // cash; value() throws if cashDue gives nothing.
    const Money dueAmount = money.cashDue(*Money::fromText(due)).value();
    // Paid goes in as text, read by the seller's locale within compute.
    const Change result = Change::compute(paid, dueAmount, money);
    // On failure the test output shows the problem text that compute gave.
    QVERIFY2(result.ok(), qPrintable(result.problem()));
    QCOMPARE(result.amountText(), change);
    QCOMPARE(result.lines(), lines);
}

// Creates a core application with no GUI, which is all the locale formatting needs.
QTEST_GUILESS_MAIN(TestSellerMoney)
#include "tst_sellermoney.moc"
