// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedInteraction.h"
#include "TestMoney.h"
#include "receipt/view/ReceiptPrinter.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tillwick;
using namespace tillwick::receipt;
using test::money;

namespace {

// A split sale with no rounding: 2 by card leaves 1.74, and 2 in cash gives 0.26 change; `copy`
// goes through to the copy heading.
Receipt aReceipt(qint64 number, bool copy = false) {
    EndedSale sale;
    sale.items = {{QStringLiteral("Milk"), money("1")}, {QStringLiteral("Bread"), money("2.4")}};
    sale.taxPercent = money("10");
    sale.total = money("3.74");
    sale.tender = sale.total;
    sale.method = PaymentMethod::Split;
    sale.card = money("2");
    sale.paid = money("2");
    sale.change = money("0.26");
    return ReceiptMaker::make(sale, number, QDateTime(QDate(2026, 3, 14), QTime(9, 5)),
                              {QStringLiteral("Corner Shop"), QStringLiteral("1 Main Street")},
                              MoneyFormat(), copy);
}

// Each line with its runs of blanks made one, without the empty ones.
QStringList simplified(const QStringList& lines) {
    // pdftotext spaces columns differently from the plain text, so both sides are compared only
    // after blanks are collapsed and blank lines dropped.
    QStringList result;
    for (const QString& line : lines)
        if (!line.simplified().isEmpty())
            result.append(line.simplified());
    return result;
}

} // namespace

class TestReceiptPrinter : public QObject {
    Q_OBJECT

private slots:
    // Every test gets a fresh folder, interaction and printer; the printer takes the interaction
    // by reference, so the interaction is made first.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        interaction_ = std::make_unique<test::ScriptedInteraction>();
        printer_ = std::make_unique<ReceiptPrinter>(*interaction_);
    }
    void cleanup() {
        // The printer is destroyed before the check so that anything it does on teardown is
        // counted in the interaction's report.
        printer_.reset();
        QVERIFY2(interaction_->finished(), qPrintable(interaction_->report()));
    }

    // The PDF holds the receipt's text line by line, on each paper.
    void aPdfReadsBackAsTheText_data() {
        // Two roll widths and two sheet sizes, each checked against the text at that paper's line
        // width.
        QTest::addColumn<Paper>("paper");
        QTest::newRow("80 mm roll") << Paper::Roll80;
        QTest::newRow("58 mm roll") << Paper::Roll58;
        QTest::newRow("A4 sheet") << Paper::A4;
        QTest::newRow("Letter sheet") << Paper::Letter;
    }
    void aPdfReadsBackAsTheText() {
        QFETCH(Paper, paper);
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QString folder = dir_->filePath(QStringLiteral("receipts"));
        // No printer name and a folder that does not exist yet: the receipt is written as a PDF,
        // creating the folder on the way.
        printer_->setOutput({paper, QString(), folder});
        QSignalSpy printed(printer_.get(), &ReceiptPrinter::printed);
        const Receipt receipt = aReceipt(7, true);
        printer_->print(receipt, QStringLiteral("receipt-7"));
        // Printing ends asynchronously, so the test waits up to ten seconds for the printed
        // signal.
        QVERIFY(printed.wait(10000));
        const QString file = QDir(folder).filePath(QStringLiteral("receipt-7.pdf"));
        // On success the first argument is empty and the second is the written file's path.
        QCOMPARE(printed.first().at(0).toString(), QString());
        QCOMPARE(printed.first().at(1).toString(), file);
        QCOMPARE(interaction_->messages.size(), 0);
        // The one announcement names the file with native separators; no message is shown.
        QCOMPARE(interaction_->announcements,
                 QStringList{"Sale 7: receipt written to " + QDir::toNativeSeparators(file)});

        QProcess text;
        // -layout keeps the columns in place, and "-" sends the text to standard output.
        text.start(pdftotext, {QStringLiteral("-layout"), file, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        QCOMPARE(text.exitCode(), 0);
        const QStringList read = QString::fromUtf8(text.readAllStandardOutput()).split(u'\n');
        QCOMPARE(simplified(read), simplified(plainText(receipt, lineWidth(paper))));
        // Hidden files are listed too, so nothing but the PDF may be left in the folder.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"receipt-7.pdf"});
    }

    // A long sale on a sheet goes on to a second page; on a roll it stays one page.
    void aLongSaleOnSheetsAndOnARoll() {
        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        if (pdfinfo.isEmpty())
            QSKIP("pdfinfo (poppler-utils) is not installed");
        EndedSale sale;
        // 120 one-dollar lines with no tax, seller or copy heading.
        for (int i = 0; i < 120; ++i)
            sale.items.push_back({QStringLiteral("Item %1").arg(i), money("1")});
        sale.total = money("120");
        sale.tender = sale.total;
        const Receipt receipt =
            ReceiptMaker::make(sale, 1, QDateTime::currentDateTime(), {}, MoneyFormat());
        // On A4 the 120 lines fill three pages; on the 80 mm roll they stay on one page. Both runs
        // write "long.pdf" into the same folder.
        for (const auto& [paper, pages] : {std::pair{Paper::A4, 3}, {Paper::Roll80, 1}}) {
            printer_->setOutput({paper, QString(), dir_->path()});
            QSignalSpy printed(printer_.get(), &ReceiptPrinter::printed);
            printer_->print(receipt, QStringLiteral("long"));
            QVERIFY(printed.wait(10000));
            QProcess info;
            info.start(pdfinfo, {dir_->filePath(QStringLiteral("long.pdf"))});
            QVERIFY(info.waitForFinished(30000));
            const QString out = QString::fromUtf8(info.readAllStandardOutput());
            // pdfinfo prints a "Pages:" line; its output is shown if the count does not match.
            QVERIFY2(out.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))),
                     qPrintable(out));
        }
    }

    // A printer that is not there: one message, nothing printed, nothing written, and the
    // register went on meanwhile (print() returned before the job ended).
    void aMissingPrinterIsOneMessage() {
        // A named printer with no folder, so the job goes to the printer and nothing is written to
        // disk.
        printer_->setOutput({Paper::Roll80, QStringLiteral("no-such-printer-here"), QString()});
        QSignalSpy printed(printer_.get(), &ReceiptPrinter::printed);
        printer_->print(aReceipt(12), QStringLiteral("receipt-12"));
        // print() has returned while the job is still counted as running.
        QCOMPARE(printer_->running(), 1);
        QVERIFY(printed.wait(10000));
        QCOMPARE(printer_->running(), 0);
        QCOMPARE(interaction_->messages.size(), 1);
        // The failure is one exclamation message that names the printer and says the sale is still
        // recorded, with no announcement and no beep.
        QCOMPARE(interaction_->messages.first().icon, MessageIcon::Exclamation);
        QCOMPARE(interaction_->messages.first().text,
                 QStringLiteral("Sale 12: the receipt could not be printed: the printer "
                                "\"no-such-printer-here\" is not set up on this computer. The "
                                "sale is recorded all the same."));
        QCOMPARE(interaction_->announcements, QStringList());
        QCOMPARE(interaction_->beeps, 0);
        // The temporary folder stays empty.
        QCOMPARE(QDir(dir_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // A folder that cannot be made: one message with the reason; no file.
    void anUnwritableFolderIsOneMessage() {
        // A plain file in the path makes "file/receipts" impossible to create as a folder.
        const QString blocker = dir_->filePath(QStringLiteral("file"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        printer_->setOutput({Paper::Roll58, QString(), blocker + QStringLiteral("/receipts")});
        QSignalSpy printed(printer_.get(), &ReceiptPrinter::printed);
        printer_->print(aReceipt(3), QStringLiteral("receipt-3"));
        QVERIFY(printed.wait(10000));
        QCOMPARE(interaction_->messages.size(), 1);
        QVERIFY2(
            interaction_->messages.first().text.contains(QStringLiteral("could not be created")),
            qPrintable(interaction_->messages.first().text));
        // The second argument of printed is empty because no file was written.
        QCOMPARE(printed.first().at(1).toString(), QString());
    }

private:
    // Members are destroyed in reverse order, so the printer always goes before the interaction it
    // refers to.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<test::ScriptedInteraction> interaction_;
    std::unique_ptr<ReceiptPrinter> printer_;
};

// Creates the application and runs each test slot between init() and cleanup().
QTEST_MAIN(TestReceiptPrinter)
#include "tst_receiptprinter.moc"
