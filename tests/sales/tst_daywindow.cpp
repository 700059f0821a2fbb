// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FindControl.h"
#include "ScriptedInteraction.h"
#include "TestFiles.h"
#include "sales/DayBook.h"
#include "sales/SalesLog.h"
#include "sales/view/DayPages.h"
#include "sales/view/DayWindow.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <memory>

using namespace tillwick;
using namespace tillwick::sales;

namespace {

// A small day: sale 1 of $ 2.69 paid with $ 5, sale 2 of $ 4.31, sale 3 left unfinished.
QByteArray smallDay(QDate day) {
    const QString d = day.toString(Qt::ISODate);
    // The date in ISO form goes into every line's time, so all eight lines belong to the day the
    // record is named for. The totals are kept unrounded (2.6892) while the tender is rounded to
    // the cent (2.69), and sale 3 ends with an unfinished line instead of a sale line.
    const QStringList lines = {
        QStringLiteral("sale,kind,name,price,tax,total,coupon,tender,paid,change,time,note"),
        QStringLiteral("1,item,Milk,2.49,8,2.6892,,,,,%1T09:05:00+00:00,").arg(d),
        QStringLiteral("1,sale,,,8,2.6892,,2.69,5,2.31,%1T09:06:00+00:00,").arg(d),
        QStringLiteral("2,item,Tea,1.5,8,1.62,,,,,%1T10:15:00+00:00,").arg(d),
        QStringLiteral("2,item,Milk,2.49,8,4.3092,,,,,%1T10:15:30+00:00,").arg(d),
        QStringLiteral("2,sale,,,8,4.3092,,4.31,,,%1T10:16:00+00:00,").arg(d),
        QStringLiteral("3,item,Tea,1.5,8,1.62,,,,,%1T11:00:00+00:00,").arg(d),
        QStringLiteral("3,unfinished,,,8,1.62,,,,,%1T11:01:00+00:00,").arg(d),
    };
    // Every line ends with CRLF, the last one included, so no line is left open at the end of the
    // file.
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

} // namespace

class TestDayWindow : public QObject {
    Q_OBJECT

private slots:
    // One style is set once for the whole run, so the window size and the heading's font metrics
    // measured later are taken under the same style.
    void initTestCase() { QApplication::setStyle(QStyleFactory::create("Fusion")); }
    // Builds the log first, because the record path comes from its days. It then writes smallDay
    // into today's record before the DayBook exists, so the book reads those three sales.
    void init();
    // Tears down in the reverse order of ownership, then checks that every scripted prompt was
    // used. It also empties the folder so the next init starts from smallDay alone.
    void cleanup();

    void listsTheDaysSalesNewestFirst();
    void refusesWithAMessageAndWritesNothing_data();
    void refusesWithAMessageAndWritesNothing();
    void opensThePageOfADay();
    void opensThePageOfASpan();
    // These need the day's books written to the record.
    void drawerFiguresOfAKnownDay_data();
    void drawerFiguresOfAKnownDay();
    void closesTheDayAndKeepsItClosed();
    void aMistakenFloatIsSetBackToZero();

private:
    template <typename T = QWidget> T* find(const QString& name) const {
        return test::control<T>(window.get(), name);
    }
    QString text(const char* label) const { return find<QLabel>(label)->text(); }
    // An unreadable or missing record reads as empty bytes. The tests compare the record before
    // and after an action, so either way they see whether anything was written.
    QByteArray record() const {
        QFile file(recordPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Scans column 0 for the sale number. If no row matches, the current row is left as it was; if
    // several match, the last one wins.
    void select(qint64 number) {
        auto* list = find<QTreeView>("lstSales");
        for (int row = 0; row < list->model()->rowCount(); ++row)
            if (list->model()->index(row, 0).data().toString() == QString::number(number))
                list->setCurrentIndex(list->model()->index(row, 0));
    }
    void click(const char* button) { find<QPushButton>(button)->click(); }
    // The known day: a float of $ 50, sale 1 voided, $ 20 paid in and $ 5 paid out.
    void keepTheKnownDaysBooks();

    // The folder is a member of the test object, so it lives for the whole run. cleanup removes
    // its files between tests, but the folder itself stays.
    QTemporaryDir folder;
    QString recordPath;
    // Pages are never really opened: the opener records each URL here and reports success, so
    // tests can check what would have been opened.
    QList<QUrl> opened;
    std::unique_ptr<SalesLog> log;
    std::unique_ptr<DayBook> book;
    test::ScriptedInteraction port;
    std::unique_ptr<DayWindow> window;
};

void TestDayWindow::init() {
    QVERIFY(folder.isValid());
    log = std::make_unique<SalesLog>(folder.path());
    recordPath = log->days().recordPath({QDate::currentDate()});
    // Any record left from a previous run is removed before smallDay is written.
    QFile::remove(recordPath);
    QFile file(recordPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(smallDay(QDate::currentDate()));
    file.close();
    book = std::make_unique<DayBook>(*log);
    opened.clear();
    // The first function writes the page of the shown day, or of the span from..to. The second
    // stands in for opening it in a browser.
    DayWindow::Pages pages{[this](QDate from, QDate to, const DayName& shown) {
                               return writePage(log->days(), shown, from, to);
                           },
                           [this](const QUrl& url) {
                               opened.append(url);
                               return true;
                           }};
    window = std::make_unique<DayWindow>(*book, pages, port);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestDayWindow::cleanup() {
    // The window goes first because it refers to the book, and the book refers to the log.
    window.reset();
    book.reset();
    log.reset();
    QVERIFY2(port.finished(), qPrintable(port.report()));
    // A fresh interaction replaces the used one, so expected prompts and recorded messages do not
    // carry over into the next test.
    port = test::ScriptedInteraction();
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files))
        QFile::remove(QDir(folder.path()).filePath(name));
}

void TestDayWindow::listsTheDaysSalesNewestFirst() {
    QCOMPARE(window->windowTitle(), "Sales of the Day");
    QCOMPARE(window->objectName(), "frmDay");
    QCOMPARE(window->size(), QSize(600, 472)); // 9000 x 7080 twips
    auto* list = find<QTreeView>("lstSales");
    // The sales list has the focus as soon as the window opens.
    QCOMPARE(QApplication::focusWidget(), list);
    QAbstractItemModel* model = list->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells.append(model->index(row, column).data().toString());
        rows.append(cells.join(QLatin1Char('|')));
    }
    // An unfinished sale's time is its last step's.
    QCOMPARE(rows, (QStringList{"3|11:00|1|$ 1.62|||unfinished", "2|10:16|2|$ 4.31|||completed",
                                "1|09:06|1|$ 2.69|$ 5.00|$ 2.31|completed"}));
    // Cash is 2.69 + 4.31. The unfinished sale 3 adds nothing.
    QCOMPARE(text("lblCash"), "$ 7.00");
}

void TestDayWindow::refusesWithAMessageAndWritesNothing_data() {
    QTest::addColumn<QString>("scenario");
    // A "-" means no message at all. An empty text means exactly one message whose wording is not
    // checked, apart from the rows checked at the end. Anything else must be that one message
    // exactly.
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("void with no sale selected")   << "void none"     << "Select the sale to void in the list first.";
    QTest::newRow("void an unfinished sale")       << "void 3"        << "Sale 3 is unfinished: it is not in the takings, so there is nothing to void. Only a sale ended with New can be voided.";
    QTest::newRow("a float that is not a number")  << "float abc"     << "";
    QTest::newRow("a float below nothing")         << "float -1"      << "The opening float cannot be less than zero: -1.";
    QTest::newRow("a pay-out cancelled")           << "payout cancel" << "-";
    QTest::newRow("a pay-in without a reason")     << "payin 5"       << "-";
    QTest::newRow("a close with nothing counted")  << "close"         << "Count the drawer first: type how many of each bill and coin are in it, or the total.";
    QTest::newRow("a close with a total unread")   << "close 1.2.3"   << "";
    QTest::newRow("a close not confirmed")         << "close 10 no"   << "-";
    QTest::newRow("a page from after its end")     << "page"          << "";
    // clang-format on
}

void TestDayWindow::refusesWithAMessageAndWritesNothing() {
    QFETCH(QString, scenario);
    QFETCH(QString, message);
    const QByteArray before = record();
    // The first word picks the action; the remaining words are its answers or typed values.
    const QStringList words = scenario.split(QLatin1Char(' '));
    if (words[0] == "void") {
        if (words[1] != "none")
            select(words[1].toLongLong());
        else // the newest sale is picked when the window opens; a Ctrl+click takes it off
            find<QTreeView>("lstSales")->selectionModel()->clearSelection();
        click("cmdVoid");
    } else if (words[0] == "float") {
        // The prompt titled Opening Float is answered with the second word, as if typed.
        port.expectPrompt("Opening Float", words[1]);
        click("cmdFloat");
    } else if (words[0] == "payout") {
        // The amount prompt is answered with empty text, and no message may follow.
        port.expectPrompt("Pay Out", "");
        click("cmdPayOut");
    } else if (words[0] == "payin") {
        port.expectPrompt("Pay In", words[1]);
        // A pay-in asks twice: the amount first, then the reason, which is left empty here.
        port.expectPrompt("Pay In", "");
        click("cmdPayIn");
    } else if (words[0] == "close") {
        if (words.size() > 1)
            find<QLineEdit>("txtCounted")->setText(words[1]);
        // A third word answers the confirmation, as in "close 10 no".
        if (words.size() > 2)
            port.expectPrompt("Close the Day", words[2]);
        click("cmdCloseDay");
    } else if (words[0] == "page") {
        // Puts the first date of the span a day after today, so the span starts after it ends.
        find<QDateEdit>("dtFrom")->setDate(QDate::currentDate().addDays(1));
        click("cmdPage");
        QVERIFY(opened.isEmpty());
        QVERIFY(port.messageTexts().value(0).contains("comes after its last"));
    }
    if (message == "-")
        QCOMPARE(port.messages.size(), 0);
    else
        QCOMPARE(port.messages.size(), 1);
    if (!message.isEmpty() && message != "-")
        QCOMPARE(port.messageTexts().first(), message);
    // For an unreadable float or count, the message must quote what was typed.
    if (scenario == "float abc" || scenario == "close 1.2.3")
        QVERIFY(port.messageTexts().first().contains(words[1]));
    // No refusal may announce anything or change a byte of the record.
    QVERIFY(port.announcements.isEmpty());
    QCOMPARE(record(), before);
}

void TestDayWindow::opensThePageOfADay() {
    click("cmdPage");
    QCOMPARE(port.messageTexts(), QStringList());
    QCOMPARE(opened.size(), 1);
    // A page for a single day is named after today's DayName.
    QVERIFY(opened.first().toLocalFile().endsWith(DayFiles::pageFileName({QDate::currentDate()})));
    QVERIFY(QFile::exists(opened.first().toLocalFile()));
    QCOMPARE(port.announcements,
             QStringList{"Page of " + QDate::currentDate().toString(Qt::ISODate) + " opened"});
}

// The page over several days is the page the report command writes for the span.
void TestDayWindow::opensThePageOfASpan() {
    const QDate today = QDate::currentDate();
    find<QDateEdit>("dtFrom")->setDate(today.addDays(-6));
    click("cmdPage");
    QCOMPARE(port.messageTexts(), QStringList());
    QCOMPARE(opened.size(), 1);
    const QString page = opened.first().toLocalFile();
    // A span page is named by both ends of the span, joined by two dots.
    QCOMPARE(QFileInfo(page).fileName(),
             QStringLiteral("takings-%1..%2.html")
                 .arg(today.addDays(-6).toString(Qt::ISODate), today.toString(Qt::ISODate)));
    const QByteArray html = test::contents(page);
    // Of the seven days, only today has a record. Its cash of 7.00 is the span's whole cash.
    QVERIFY(html.contains("1 day with a sales record."));
    QVERIFY(html.contains("<td class=\"n\">$&nbsp;7.00</td>"));
}

// Each prompt is scripted before the click that raises it. Pay-in and pay-out each take an amount
// and then a reason. Voiding sale 1 takes 2.69 out of the takings.
void TestDayWindow::keepTheKnownDaysBooks() {
    port.expectPrompt("Opening Float", "50");
    click("cmdFloat");
    select(1);
    port.expectPrompt("Void Sale", "rang up twice");
    click("cmdVoid");
    port.expectPrompt("Pay In", "20");
    port.expectPrompt("Pay In", "change from the bank");
    click("cmdPayIn");
    port.expectPrompt("Pay Out", "5");
    port.expectPrompt("Pay Out", "ice");
    click("cmdPayOut");
    QCOMPARE(port.messageTexts(), QStringList());
    QCOMPARE(port.announcements,
             (QStringList{"Opening float $ 50.00", "Sale 1 voided, $ 2.69 out of the takings",
                          "Paid in $ 20.00, change from the bank", "Paid out $ 5.00, ice"}));
}

void TestDayWindow::drawerFiguresOfAKnownDay_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("counted");
    QTest::addColumn<QString>("difference");
    // Expected: 50 float + 4.31 cash taken (sale 1 voided) + 20 paid in - 5 paid out = 69.31.
    // clang-format off
    QTest::newRow("typed, even")            << "txtCounted" << "69.31" << "$ 69.31" << "even";
    QTest::newRow("typed, over")            << "txtCounted" << "70"    << "$ 70.00" << "$ 0.69 over";
    QTest::newRow("typed, short")           << "txtCounted" << "69"    << "$ 69.00" << "$ 0.31 short";
    QTest::newRow("counted, three twenties") << "txtTwenties" << "3"   << "$ 60.00" << "$ 9.31 short";
    // With three twenties counted and 100 typed as the total, the typed total is what counts.
    QTest::newRow("typed total wins")       << "both"       << "100"   << "$ 100.00" << "$ 30.69 over";
    // clang-format on
}

void TestDayWindow::drawerFiguresOfAKnownDay() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, counted);
    QFETCH(QString, difference);
    keepTheKnownDaysBooks();
    // A failed check inside the helper only returns from the helper, so the test stops here before
    // it checks figures built on a broken setup.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(text("lblFloat"), "$ 50.00");
    QCOMPARE(text("lblCash"), "$ 4.31");
    QCOMPARE(text("lblPaidIn"), "$ 20.00");
    QCOMPARE(text("lblPaidOut"), "$ 5.00");
    QCOMPARE(text("lblVoided"), "1 ($ 2.69)");
    QCOMPARE(text("lblExpected"), "$ 69.31");
    // Fills the twenties box first, then types the total in txtCounted, so both kinds of count are
    // present at once.
    if (box == "both") {
        find<QLineEdit>("txtTwenties")->setText("3");
        box = "txtCounted";
    }
    find<QLineEdit>(box)->setText(typed);
    QCOMPARE(text("lblCounted"), counted);
    QCOMPARE(text("lblDifference"), difference);
}

void TestDayWindow::closesTheDayAndKeepsItClosed() {
    keepTheKnownDaysBooks();
    if (QTest::currentTestFailed())
        return;
    // By bill and coin: 3 x 20 + 1 x 5 + 4 x 1 + 1 quarter + 1 nickel + 1 penny = 69.31.
    for (const auto& [box, count] : {std::pair{"txtTwenties", "3"},
                                     {"txtFives", "1"},
                                     {"txtOnes", "4"},
                                     {"txtQuarters", "1"},
                                     {"txtNickels", "1"},
                                     {"txtPennies", "1"}})
        QTest::keyClicks(find<QLineEdit>(box), count);
    QCOMPARE(text("lblCounted"), "$ 69.31");
    QCOMPARE(text("lblDifference"), "even");
    port.expectPrompt("Close the Day", "yes");
    click("cmdCloseDay");
    QCOMPARE(port.messageTexts(), QStringList());
    // The confirmation prompt states the count, the expected figure and the verdict before the
    // seller answers.
    QVERIFY(port.promptTexts.last().startsWith("Counted $ 69.31 against $ 69.31 expected: even."));
    QCOMPARE(port.announcements.last(),
             "Day closed: counted $ 69.31, expected $ 69.31, even. The next sale opens a new day.");
    // Closing appends a close line to the record, and 69.31 appears in it.
    QVERIFY(record().contains(",close,"));
    QVERIFY(record().contains("69.31"));
    // The closed day stays in view, its verdict whole, until the next day opens.
    const QString day = QDate::currentDate().toString(Qt::ISODate);
    QCOMPARE(text("lblDay"), "Day of " + day + ", closed: 1 sale, 1 voided");
    auto* heading = find<QLabel>("lblDay");
    // The heading, verdict included, fits the label's width without being cut.
    QVERIFY(heading->fontMetrics().horizontalAdvance(heading->text()) <= heading->width());
    QCOMPARE(text("lblExpected"), "$ 69.31");
    QCOMPARE(text("lblCounted"), "$ 69.31");
    QCOMPARE(text("lblDifference"), "even");
    // A closed day cannot be closed again from this window.
    QVERIFY(!find<QPushButton>("cmdCloseDay")->isEnabled());

    // The closed day's sales cannot be voided: a voided one by the window, another by the books.
    const QByteArray after = record();
    // No prompt is scripted for sale 1: the window refuses it before asking for a reason. Sale 2
    // gets its prompt answered, and the books then refuse the void.
    select(1);
    click("cmdVoid");
    select(2);
    port.expectPrompt("Void Sale", "a mistake");
    click("cmdVoid");
    QCOMPARE(port.messageTexts(),
             (QStringList{"Sale 1 is voided already.",
                          "Sale 2 could not be voided: The day is closed: its sales cannot be "
                          "voided any more."}));
    // Neither refused void wrote anything.
    QCOMPARE(record(), after);
}

// A float entered by mistake is set back with a float of zero.
void TestDayWindow::aMistakenFloatIsSetBackToZero() {
    // Setting the float twice replaces the first float rather than adding to it.
    port.expectPrompt("Opening Float", "500");
    click("cmdFloat");
    port.expectPrompt("Opening Float", "0");
    click("cmdFloat");
    QCOMPARE(port.messageTexts(), QStringList());
    QCOMPARE(text("lblFloat"), "$ 0.00");
    // Expected is the float of 0 plus the 7.00 of cash, since no void or pay-in was made here.
    QCOMPARE(text("lblExpected"), "$ 7.00");
}

// The widget tests need a full QApplication, which QTEST_MAIN provides.
QTEST_MAIN(TestDayWindow)
#include "tst_daywindow.moc"
