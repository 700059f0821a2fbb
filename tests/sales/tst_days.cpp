// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaleShapes.h"
#include "TestFiles.h"
#include "sales/DayBook.h"
#include "sales/DayReport.h"
#include "sales/SalesCsv.h"
#include "sales/SalesLog.h"
#include "sales/SpanReport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <memory>

using namespace tillwick;
using namespace tillwick::sales;
using test::contents;
using test::money;
using test::ringUpShape;

namespace {

// The file system of the machine, but the writes it is told to fail fail at once, as a full disk
// does.
class FullDisk : public files::FileSystem {
public:
    bool full = false;
    ssize_t writeSome(int fd, const void* data, size_t size) override {
        if (!full)
            return FileSystem::writeSome(fd, data, size);
        errno = ENOSPC;
        return -1;
    }
};

QDateTime at(QDate date, int hour, int minute = 0) {
    return QDateTime(date, QTime(hour, minute), QTimeZone(3600));
}

// The Gâteau sale (12.00, no tax, no coupon), as one call of each step.
bool sellGateau(SalesLog& log) {
    return ringUpShape(log, 1);
}

QStringList dayFiles(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("sales-*.csv")}, QDir::Files, QDir::Name);
}

} // namespace

// The days of the books when the days do not go to plan: one open day at a time, named by the
// date it trades on, every day reachable by its name, and the cash to the cent.
class TestDays : public QObject {
    Q_OBJECT

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        log_ = std::make_unique<SalesLog>(dir_->path(), disk_);
        log_->setClock([this] { return now_; });
        book_ = std::make_unique<DayBook>(*log_);
        disk_.full = false;
    }

    void aDayStaysOpenUntilItIsClosedWhateverTheClockSays();
    void aFloatTheEveningBeforeBelongsToTheDayOfTheFirstSale();
    void aPageLookedAtBeforeTheCloseGivesWayToTheFinalPage();
    void twoDaysOnOneDateAreEachReachedByName();
    void cashIsWhatWentIntoTheDrawer_data();
    void cashIsWhatWentIntoTheDrawer();
    void aSaleEndThatCannotBeWrittenWaitsAndHoldsTheClose();
    void aLostStepIsPutRightAtTheSaleEnd();
    void aSecondEndOfASaleIsADamagedLine();
    void aDayInEurosWithCashRoundingClosesEven();
    void aSpanNeverAddsTwoCurrencies();
    void cardPaymentsStayOutOfTheDrawer();

private:
    QString record(const DayName& day) const { return log_->days().recordPath(day); }
    bool close(const char* counted) { return book_->closeDay(DrawerCount{{}, money(counted)}); }

    FullDisk disk_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<SalesLog> log_;
    std::unique_ptr<DayBook> book_;
    QDateTime now_;
};

// Past midnight, a restart, a clock a day ahead and then put right, two nights without a close:
// the day is one day until the seller closes it. A clock set back past a closed day opens the
// next part of that day's date, never a day before it.
void TestDays::aDayStaysOpenUntilItIsClosedWhateverTheClockSays() {
    const QDate monday(2026, 12, 7), tuesday = monday.addDays(1), thursday = monday.addDays(3);
    now_ = at(tuesday, 9); // the clock a day ahead
    QVERIFY(sellGateau(*log_));
    now_ = at(monday, 9, 5); // put right
    for (int i = 0; i < 3; ++i)
        QVERIFY(sellGateau(*log_));
    QCOMPARE(dayFiles(dir_->path()), QStringList{"sales-2026-12-08.csv"});
    QCOMPARE(readSalesDay(record({tuesday})).sales.size(), 4u);
    QCOMPARE(readSalesDay(record({tuesday})).sales.back().time, at(monday, 9, 5));

    // Two nights later, after a restart, the day is still open, with its figures.
    now_ = at(thursday, 8);
    SalesLog restarted(dir_->path());
    restarted.setClock([this] { return now_; });
    DayBook book(restarted);
    QCOMPARE(book.current().name, (DayName{tuesday, 1}));
    QVERIFY(book.current().open);
    QCOMPARE(book.summary().cash, money("48"));
    QVERIFY(book.closeDay(DrawerCount{{}, money("48")}));
    QCOMPARE(*book.summary().overShort, Money());
    // Closed, it is still what the books show until the next line opens a day.
    QCOMPARE(book.current().name, (DayName{tuesday, 1}));
    QVERIFY(!book.current().open);

    // The clock set back to Monday: the next day is not named before the closed Tuesday.
    now_ = at(monday, 10);
    QVERIFY(sellGateau(restarted));
    QCOMPARE(book.current().name, (DayName{tuesday, 2}));
    QCOMPARE(readSalesDay(record({tuesday})).sales.size(), 4u);
}

// Close on Thursday evening, enter Friday's float at 21:05, sell on Friday: the float and the
// sales are Friday's, and Friday's page has them.
void TestDays::aFloatTheEveningBeforeBelongsToTheDayOfTheFirstSale() {
    const QDate thursday(2026, 12, 10), friday = thursday.addDays(1);
    now_ = at(thursday, 11);
    QVERIFY(sellGateau(*log_));
    now_ = at(thursday, 21);
    QVERIFY(close("12"));
    now_ = at(thursday, 21, 5);
    QVERIFY(book_->setOpeningFloat(money("50")));
    QCOMPARE(book_->current().name, (DayName{thursday, 2})); // no sale yet
    QVERIFY(writeDayPage(log_->days(), {thursday, 2}).error.isEmpty());

    now_ = at(friday, 9);
    QVERIFY(sellGateau(*log_));
    QCOMPARE(dayFiles(dir_->path()), (QStringList{"sales-2026-12-10.csv", "sales-2026-12-11.csv"}));
    QCOMPARE(book_->current().name, (DayName{friday, 1}));
    const DaySummary friday1 = book_->summary();
    QCOMPARE(friday1.openingFloat, money("50"));
    QCOMPARE(friday1.sales, 1);
    QCOMPARE(friday1.expected, money("62"));
    // The page written of the float's day under its first name went with the name.
    QVERIFY(!QFile::exists(log_->days().pagePath({thursday, 2})));
    const WrittenReport page = writeDatePage(log_->days(), friday);
    QVERIFY(page.error.isEmpty());
    QVERIFY(contents(page.path).contains("Opening float</th><td>$&nbsp;50.00"));
    // Its time on the page says it was entered the evening before.
    QVERIFY(contents(page.path).contains("<td>2026-12-10 21:05</td><td>Float</td>"));
}

// The page looked at at noon is not the day's final page: the close writes it from the closed
// day, with every sale, the count and the verdict, and that page is kept from then on.
void TestDays::aPageLookedAtBeforeTheCloseGivesWayToTheFinalPage() {
    const QDate day(2026, 12, 12);
    now_ = at(day, 12);
    QVERIFY(sellGateau(*log_));
    const WrittenReport noon = writeDayPage(log_->days(), {day});
    QVERIFY(!noon.final);
    QVERIFY(!contents(noon.path).contains(DayFiles::FinalMark));
    QVERIFY(!contents(noon.path).contains("this page is final"));
    now_ = at(day, 15);
    QVERIFY(sellGateau(*log_));
    QVERIFY(close("23.60"));

    const QByteArray page = contents(book_->closedPage());
    QCOMPARE(book_->closedPage(), noon.path);
    QVERIFY(page.contains(DayFiles::FinalMark));
    QVERIFY(page.contains("this page is final"));
    QVERIFY(page.contains("<tr><th scope=\"row\">Sales</th><td>2</td></tr>"));
    QVERIFY(page.contains("<td id=\"over-short\" class=\"short\">$&nbsp;0.40 short</td>"));
    QVERIFY(log_->days().pageIsFinal({day}));
    const WrittenReport later = writeDatePage(log_->days(), day);
    QVERIFY(later.kept);
    QCOMPARE(contents(later.path), page);
}

// After a close and more sales on the same date, each day has its name; the date's page leads
// to both, and the books show the day being written.
void TestDays::twoDaysOnOneDateAreEachReachedByName() {
    const QDate day(2026, 12, 13);
    now_ = at(day, 10);
    QVERIFY(sellGateau(*log_));
    now_ = at(day, 13);
    QVERIFY(close("12"));
    now_ = at(day, 14);
    QVERIFY(sellGateau(*log_));
    QVERIFY(sellGateau(*log_));
    QCOMPARE(book_->current().name, (DayName{day, 2}));
    QCOMPARE(book_->current().name.text(), QStringLiteral("2026-12-13-2"));
    QCOMPARE(book_->summary().sales, 2);

    bool explicitPart = false;
    QCOMPARE(DayName::read(u"2026-12-13-2", &explicitPart), (DayName{day, 2}));
    QVERIFY(explicitPart);
    QCOMPARE(DayName::read(u"2026-12-13", &explicitPart), (DayName{day, 1}));
    QVERIFY(!explicitPart);
    for (const char* wrong : {"2026-12-13-0", "2026-12-13-", "2026-12-13-02", "2026-13-01", "x"})
        QVERIFY2(!DayName::read(QString::fromLatin1(wrong)), wrong);

    const WrittenReport second = writeDayPage(log_->days(), {day, 2});
    QVERIFY(contents(second.path).contains("its name is 2026-12-13-2"));
    const WrittenReport date = writeDatePage(log_->days(), day);
    QVERIFY(date.error.isEmpty());
    const QByteArray both = contents(date.path);
    QVERIFY(both.contains("<a href=\"takings-2026-12-13.html\">"));
    QVERIFY(both.contains("<a href=\"takings-2026-12-13-2.html\">"));
    QVERIFY(QFile::exists(log_->days().pagePath({day, 1})));

    const WrittenReport none = writeDatePage(log_->days(), day.addDays(1));
    QVERIFY(none.noDay);
    QVERIFY(!QFile::exists(none.path));
}

void TestDays::cashIsWhatWentIntoTheDrawer_data() {
    QTest::addColumn<QString>("coupon");
    QTest::addColumn<QString>("paid"); // empty: no change computed
    QTest::addColumn<QString>("cash");
    QTest::addColumn<int>("paidShort");
    // clang-format off
    QTest::newRow("a coupon of fractions of a cent: the tender to the cent") << "-11.315"  << ""    << "0.69" << 0;
    QTest::newRow("the same tender paid with change")                    << "-11.315"  << "1"   << "0.69" << 0;
    QTest::newRow("a half cent rounds away from zero")                  << "-11.995"  << ""    << "0.01" << 0;
    QTest::newRow("paid short: what was paid")                          << "-6.06"    << "5"   << "5.00" << 1;
    QTest::newRow("paid exactly")                                       << "-6.06"    << "5.94" << "5.94" << 0;
    QTest::newRow("a coupon larger than the total: money out")          << "-13"      << ""    << "-1.00" << 0;
    // clang-format on
}

// The cash a sale puts into the drawer is whole cents, and a sale paid short counts what was
// paid: a drawer counted right comes out even.
void TestDays::cashIsWhatWentIntoTheDrawer() {
    QFETCH(QString, coupon);
    QFETCH(QString, paid);
    QFETCH(QString, cash);
    QFETCH(int, paidShort);
    now_ = at(QDate(2026, 12, 14), 10);
    EndedSale sale = test::saleShape(1); // 12.00
    sale.coupons = {money(coupon.toLatin1())};
    sale.tender = *sale.total.plus(sale.coupons[0]);
    if (!paid.isEmpty()) {
        sale.paid = money(paid.toLatin1());
        sale.change = *sale.paid->minus(sale.tender);
    }
    QVERIFY(log_->append(sale, now_).ok());
    const SalesDay day = readSalesDay(record({now_.date()}));
    QCOMPARE(day.sales.at(0).sale.coupons, sale.coupons); // kept exactly
    QCOMPARE(day.sales.at(0).sale.tender, sale.tender);
    const DaySummary summary = summarize(day);
    QCOMPARE(summary.cash, money(cash.toLatin1()));
    QCOMPARE(summary.paidShort, paidShort);
    QVERIFY(book_->setOpeningFloat(money("20")));
    QVERIFY(book_->closeDay(DrawerCount{{}, *money("20").plus(money(cash.toLatin1()))}));
    QCOMPARE(book_->summary().overShort, std::optional<Money>(Money()));
    const QByteArray page = contents(book_->closedPage());
    QCOMPARE(page.contains("<h2>Paid short</h2>"), paidShort > 0);
    if (paidShort > 0)
        QVERIFY(page.contains("<td class=\"n\">$&nbsp;5.94</td><td class=\"n\">$&nbsp;5.00</td>"
                              "<td class=\"n\">$&nbsp;0.94</td>"));
}

// The disk is full at New: the sale's end waits, is written before the next line once the disk
// has room, and the day does not close without it.
void TestDays::aSaleEndThatCannotBeWrittenWaitsAndHoldsTheClose() {
    now_ = at(QDate(2026, 12, 14), 10);
    EndedSale sale = test::saleShape(1);
    sale.items.push_back({"Tea", money("1.5")});
    sale.total = sale.tender = money("13.5");
    QVERIFY(log_->itemRungUp("Gâteau", money("12"), money("0"), money("12")));
    disk_.full = true; // from the second item on
    QVERIFY(!log_->itemRungUp("Tea", money("1.5"), money("0"), money("13.5")));
    QVERIFY(!log_->saleEnded(sale, SaleEnd::Completed));
    QCOMPARE(log_->pendingEnd(), 1);
    QVERIFY(log_->lastError().startsWith("the end of sale 1 could not be written ("));
    // Every later line fails with the reason, and so does the close.
    QVERIFY(!log_->itemRungUp("Jam", money("3"), money("0"), money("3")));
    QVERIFY(log_->lastError().startsWith("the end of sale 1 is not in the sales record yet"));
    QVERIFY(!close("13.5"));
    QVERIFY(book_->lastError().startsWith("The day cannot be closed until the end of sale 1"));
    QVERIFY(!readSalesDay(record({now_.date()})).close);
    QCOMPARE(readSalesDay(record({now_.date()})).sales.at(0).state, SaleState::Open);

    // With room on the disk, the next line writes the sale's end first, put right.
    disk_.full = false;
    QVERIFY(book_->setOpeningFloat(money("10")));
    QCOMPARE(log_->pendingEnd(), 0);
    const SalesDay day = readSalesDay(record({now_.date()}));
    QCOMPARE(day.sales.size(), 1u);
    QCOMPARE(day.sales[0].state, SaleState::Completed);
    QCOMPARE(day.sales[0].sale.items, sale.items);
    QVERIFY(day.damaged.empty());
    QCOMPARE(summarize(day).tax, Money());
    QVERIFY(close("23.5"));
    QCOMPARE(book_->summary().overShort, std::optional<Money>(Money()));
}

// A step that could not be written is put right at the sale's end: the lines add up to the total
// and the tax is the tax.
void TestDays::aLostStepIsPutRightAtTheSaleEnd() {
    now_ = at(QDate(2026, 12, 14), 10);
    EndedSale sale;
    sale.items = {{"Milk", money("2.49")}, {"Tea", money("1.5")}, {"Jam", money("3")}};
    sale.taxPercent = money("8");
    sale.total = money("7.55");
    sale.coupons = {money("-0.5")};
    sale.tender = money("7.05");
    sale.paid = money("10");
    sale.change = money("2.95");
    QVERIFY(log_->itemRungUp("Milk", money("2.49"), money("8"), money("2.69")));
    disk_.full = true; // Tea and the coupon are lost
    QVERIFY(!log_->itemRungUp("Tea", money("1.5"), money("8"), money("4.31")));
    disk_.full = false;
    QVERIFY(log_->itemRungUp("Jam", money("3"), money("8"), money("7.55")));
    QVERIFY(log_->tendered(money("8"), money("7.55")));
    disk_.full = true;
    QVERIFY(!log_->couponTaken(money("-0.5")));
    disk_.full = false;
    QVERIFY(log_->paymentTaken(money("10"), money("2.95")));
    QVERIFY(log_->saleEnded(sale, SaleEnd::Completed));

    const SalesDay day = readSalesDay(record({now_.date()}));
    QVERIFY(day.damaged.empty());
    QCOMPARE(day.sales.at(0).sale.items.size(), 3u);
    QCOMPARE(day.sales[0].sale.coupons, sale.coupons);
    const DaySummary summary = summarize(day);
    QCOMPARE(summary.tax, money("0.56")); // 7.55 less the prices, 6.99
    QCOMPARE(summary.cash, money("7.05"));
    QCOMPARE(summary.couponsTakenOff, money("0.5"));
}

// A sale ends once: a second closing line of it, or a step after its end, is reported as a
// damaged line and counted nowhere.
void TestDays::aSecondEndOfASaleIsADamagedLine() {
    const QByteArray bytes = QByteArray(HeaderLine) +
                             "\r\n"
                             "1,item,Milk,2.49,0,2.49,,,,,2026-12-14T10:00:00+01:00,\r\n"
                             "1,sale,,,0,2.49,,2.49,,,2026-12-14T10:01:00+01:00,\r\n"
                             "1,sale,,,0,2.49,,2.49,,,2026-12-14T10:02:00+01:00,\r\n"
                             "1,item,Tea,1.5,0,3.99,,,,,2026-12-14T10:03:00+01:00,\r\n";
    const SalesDay day = parseSalesDay(bytes);
    QCOMPARE(day.sales.size(), 1u);
    QCOMPARE(summarize(day).cash, money("2.49"));
    QCOMPARE(day.damaged.size(), 2u);
    QCOMPARE(day.damaged[0].line, 4);
    QCOMPARE(day.damaged[0].why, QStringLiteral("a second end of sale 1"));
    QCOMPARE(day.damaged[1].why, QStringLiteral("a step of sale 1 after its end"));
}

// A day in euros with cash rounded to 0.05: the record names the currency and keeps each sale's
// tender exact with its rounding beside it, the cash taken is what was due after rounding, and
// a drawer counted right comes out even.
void TestDays::aDayInEurosWithCashRoundingClosesEven() {
    now_ = at(QDate(2026, 12, 14), 10);
    log_->setCurrency(QStringLiteral("EUR"));
    QVERIFY(book_->setOpeningFloat(money("50")));
    // 12.02 due, rounded to 12.00 in cash: 0.02 rounded away; paid 20, change 8.
    EndedSale down = test::saleShape(1);
    down.tender = money("12.02");
    down.coupons = {money("0.02")};
    down.rounding = money("-0.02");
    down.paid = money("20");
    down.change = money("8");
    QVERIFY(log_->append(down, now_).ok());
    // 12.03 due, rounded up to 12.05: 0.03 + 0.02.
    EndedSale up = test::saleShape(1);
    up.coupons = {money("0.03")};
    up.tender = money("12.03");
    up.rounding = money("0.02");
    QVERIFY(log_->append(up, now_.addSecs(60)).ok());

    const QByteArray file = contents(record({now_.date()}));
    QVERIFY(file.startsWith(QByteArray(HeaderLine) + "\r\n0,currency,EUR,"));
    QVERIFY2(file.contains(",-0.02,12.02,20,8,"),
             file.constData()); // the coupon column: the rounding
    const SalesDay day = readSalesDay(record({now_.date()}));
    QVERIFY(day.damaged.empty());
    QCOMPARE(day.currency, std::optional<QString>(QStringLiteral("EUR")));
    QCOMPARE(day.sales.at(0).sale.rounding, money("-0.02"));
    QCOMPARE(day.sales.at(1).sale.rounding, money("0.02"));
    const DaySummary summary = book_->summary();
    QCOMPARE(summary.cash, money("24.05")); // 12.00 + 12.05
    QCOMPARE(summary.rounding, Money());    // -0.02 + 0.02
    QCOMPARE(summary.expected, money("74.05"));
    QVERIFY(book_->closeDay(DrawerCount{{}, money("74.05")}));
    QCOMPARE(book_->summary().overShort, std::optional<Money>(Money()));
    const QByteArray page = contents(book_->closedPage());
    QVERIFY(!page.contains("$&nbsp;")); // every amount in euros
    QVERIFY(page.contains("74.05"));
}

// Days sold in two currencies: each currency has its own total, and no sum adds the two.
void TestDays::aSpanNeverAddsTwoCurrencies() {
    const QDate monday(2026, 12, 14), tuesday(2026, 12, 15);
    now_ = at(monday, 10);
    QVERIFY(sellGateau(*log_)); // a day of the earlier form: no currency named, US dollars
    QVERIFY(book_->closeDay(DrawerCount{{}, money("12")}));
    log_->setCurrency(QStringLiteral("EUR"));
    now_ = at(tuesday, 10);
    QVERIFY(sellGateau(*log_));
    QVERIFY(sellGateau(*log_));

    const SpanSummary span = summarizeSpan(dir_->path(), monday, tuesday);
    QCOMPARE(span.byCurrency.size(), 2u);
    QCOMPARE(span.byCurrency[0].currency, QStringLiteral("USD"));
    QCOMPARE(span.byCurrency[0].gross, money("12"));
    QCOMPARE(span.byCurrency[1].currency, QStringLiteral("EUR"));
    QCOMPARE(span.byCurrency[1].gross, money("24"));
    QCOMPARE(span.sales, 3); // counts add up; amounts do not
    QCOMPARE(span.gross, Money());
    const WrittenReport page = writeSpanReport(log_->days(), monday, tuesday, false);
    QVERIFY2(page.error.isEmpty(), qPrintable(page.error));
    const QByteArray html = contents(page.path);
    QVERIFY(html.contains("Total in USD") && html.contains("Total in EUR"));
    QVERIFY(html.contains("id=\"currencies\""));
    QVERIFY(!html.contains("36")); // 12 + 24 is no figure of the page
}

// Cash, card and split sales through the close: the record marks each payment, the drawer
// expects the cash alone, a void of a card sale leaves it as it is, and a record without the
// mark (every earlier one) reads as cash.
void TestDays::cardPaymentsStayOutOfTheDrawer() {
    now_ = at(QDate(2026, 12, 14), 10);
    QVERIFY(book_->setOpeningFloat(money("20")));
    EndedSale cash = test::saleShape(1); // 12.00 in cash
    EndedSale card = test::saleShape(1); // 12.00 by card
    card.method = PaymentMethod::Card;
    card.card = card.tender;
    EndedSale split = test::saleShape(1); // 5 by card, 7 in cash, paid 10, change 3
    split.method = PaymentMethod::Split;
    split.card = money("5");
    split.paid = money("10");
    split.change = money("3");
    EndedSale voided = card; // a card sale voided later
    for (const EndedSale& sale : {cash, card, split, voided}) {
        now_ = now_.addSecs(60);
        QVERIFY(log_->append(sale, now_).ok());
    }
    QVERIFY(book_->voidSale(4, QStringLiteral("rung up twice")));

    const QByteArray file = contents(record({now_.date()}));
    QVERIFY2(file.contains(",card\r\n") && file.contains(",card 5\r\n"), file.constData());
    const SalesDay day = readSalesDay(record({now_.date()}));
    QCOMPARE(day.sales.at(1).sale.method, PaymentMethod::Card);
    QCOMPARE(day.sales.at(2).sale.method, PaymentMethod::Split);
    QCOMPARE(day.sales.at(2).sale.card, money("5"));
    const DaySummary summary = book_->summary();
    QCOMPARE(summary.cash, money("19"));     // 12 + 7
    QCOMPARE(summary.card, money("17"));     // 12 + 5
    QCOMPARE(summary.taken, money("36"));    // what the three sales took
    QCOMPARE(summary.voidedTender, Money()); // the card sale voided took no cash
    QCOMPARE(summary.expected, money("39")); // float 20 + cash 19
    QVERIFY(book_->closeDay(DrawerCount{{}, money("39")}));
    QCOMPARE(book_->summary().overShort, std::optional<Money>(Money()));
    const QByteArray page = contents(book_->closedPage());
    QVERIFY(page.contains("id=\"card\"") && page.contains("id=\"taken\""));

    // The mark is the sale line's note: without one, cash.
    EndedSale read = test::saleShape(1);
    readPaymentNote(u"", read);
    QCOMPARE(read.method, PaymentMethod::Cash);
    readPaymentNote(u"card 13", read); // more than the tender: not a card part, cash
    QCOMPARE(read.method, PaymentMethod::Cash);
    readPaymentNote(u"card 12", read); // all of it
    QCOMPARE(read.method, PaymentMethod::Card);
}

QTEST_GUILESS_MAIN(TestDays)
#include "tst_days.moc"
