// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMoney.h"
#include "receipt/Receipt.h"

#include <QTest>

using namespace tillwick;
using namespace tillwick::receipt;
using test::money;

namespace {

// Fixed time of sale; the expected text below shows it as "2026-03-14 15:30:12" in the default
// format.
const QDateTime SaleTime(QDate(2026, 3, 14), QTime(15, 30, 12));
// The address has an empty line and padded spaces, yet the expected heading shows only "1 Main
// Street" and "Springfield", each centred, so empty lines and outer blanks are dropped.
const Seller CornerShop{QStringLiteral("Corner Shop"),
                        QStringLiteral("1 Main Street\n\n  Springfield  ")};

// Two items at 10% tax (3.74), 0.50 taken off (3.24): paid as `method` says.
EndedSale saleOf(PaymentMethod method) {
    EndedSale sale;
    sale.items = {{QStringLiteral("Milk"), money("1")}, {QStringLiteral("Bread"), money("2.4")}};
    sale.taxPercent = money("10");
    // Subtotal 1 + 2.4 = 3.40, tax 10% = 0.34, total 3.74; the coupon of -0.50 leaves 3.24 as the
    // tender.
    sale.total = money("3.74");
    sale.coupons = {money("-0.5")};
    sale.tender = money("3.24");
    sale.method = method;
    switch (method) {
    // 3.24 rounds up by 0.01 to 3.25; 5 paid leaves 1.75 change.
    case PaymentMethod::Cash: // 3.25 due in cash
        sale.rounding = money("0.01");
        sale.paid = money("5");
        sale.change = money("1.75");
        break;
    case PaymentMethod::Card:
        // Card pays the whole 3.24 with no rounding, paid or change set.
        sale.card = money("3.24");
        break;
    case PaymentMethod::Split: // 2 by card, 1.25 due in cash
        // 2 by card leaves 1.24, rounded by 0.01 to 1.25; 2 in cash leaves 0.75 change.
        sale.card = money("2");
        sale.rounding = money("0.01");
        sale.paid = money("2");
        sale.change = money("0.75");
        break;
    }
    return sale;
}

} // namespace

class TestReceipt : public QObject {
    Q_OBJECT

private slots:
    // Each row gives one payment method and the payment lines expected after "To pay".
    void aSaleReadsLineByLine_data() {
        QTest::addColumn<EndedSale>("sale");
        QTest::addColumn<QStringList>("payment");
        // clang-format off
        QTest::newRow("cash, with its rounding and change") << saleOf(PaymentMethod::Cash) << QStringList{
            "Cash rounding                       $ 0.01",
            "------------------------------------------",
            "Cash                                $ 5.00",
            "Change                              $ 1.75"};
        // Only the divider and the card line follow "To pay"; no rounding or change line appears.
        QTest::newRow("card: never rounded, no change") << saleOf(PaymentMethod::Card) << QStringList{
            "------------------------------------------",
            "Card                                $ 3.24"};
        // The rounding line comes before the divider, and the card line before the cash line.
        QTest::newRow("split, with change from the cash") << saleOf(PaymentMethod::Split) << QStringList{
            "Cash rounding                       $ 0.01",
            "------------------------------------------",
            "Card                                $ 2.00",
            "Cash                                $ 2.00",
            "Change                              $ 0.75"};
        // clang-format on
    }
    void aSaleReadsLineByLine() {
        QFETCH(EndedSale, sale);
        QFETCH(QStringList, payment);
        // clang-format off
        const QStringList expected = QStringList{
            "               Corner Shop",
            "              1 Main Street",
            "               Springfield",
            "------------------------------------------",
            "2026-03-14 15:30:12                Sale 12",
            "------------------------------------------",
            "Milk                                $ 1.00",
            "Bread                               $ 2.40",
            "------------------------------------------",
            "Subtotal                            $ 3.40",
            "Tax 10%                             $ 0.34",
            "Total                               $ 3.74",
            "Coupon                             $ -0.50",
            "To pay                              $ 3.24"} + payment;
        // clang-format on
        const Receipt receipt =
            ReceiptMaker::make(sale, 12, SaleTime, CornerShop, MoneyFormat(), false);
        // Sale number 12 shows as "Sale 12", and the final false leaves out the copy heading.
        QCOMPARE(plainText(receipt, 42), expected);
    }

    // A narrow roll: long names go on over lines, the amount on the last; a copy says so; a
    // cash sale paid without Compute Change shows the cash due; no seller, no heading.
    void aCopyOnANarrowRoll() {
        EndedSale sale;
        sale.items = {{QStringLiteral("Organic wholegrain sourdough loaf, sliced"), money("4.5")}};
        sale.taxPercent = money("7.5");
        // 4.5 plus 7.5% tax is 4.5 + 0.3375 = 4.8375; amounts keep all four decimals.
        sale.total = money("4.8375");
        sale.tender = sale.total;
        // 4.8375 plus 0.0125 gives the 4.85 shown as the cash due; paid, change and method are
        // left at their defaults.
        sale.rounding = money("0.0125");
        const QLocale german(QLocale::German, QLocale::Germany);
        // Euros in German form: decimal comma, the sign after the amount and a short "14.03.26"
        // date.
        const MoneyFormat euros(*Currency::find(u"EUR"), german);
        // An empty Seller gives no heading lines, and true puts "*** COPY ***" first.
        const Receipt receipt = ReceiptMaker::make(sale, 3, SaleTime, Seller(), euros, true);
        // clang-format off
        QStringList expected{
            "          *** COPY ***",
            "--------------------------------",
            "14.03.26 15:30:12         Sale 3",
            "--------------------------------",
            "Organic wholegrain sourdough",
            "loaf, sliced              4,50 €",
            "--------------------------------",
            "Subtotal                  4,50 €",
            "Tax 7,5%                0,3375 €",
            "Total                   4,8375 €",
            "Cash rounding           0,0125 €",
            "--------------------------------",
            "Cash                      4,85 €"};
        // clang-format on
        expected.replaceInStrings(QStringLiteral(" €"),
                                  QStringLiteral("\u00a0€")); // as German writes it
        // At 32 characters the item name breaks after "sourdough" and its amount goes on the last
        // line.
        QCOMPARE(plainText(receipt, 32), expected);
    }
};

// Runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestReceipt)
#include "tst_receipt.moc"
