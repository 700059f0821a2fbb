// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DaySales.h"
#include "money/Money.h"
#include "money/SellerMoney.h"
#include "sales/DayFiles.h"
#include "sales/DayReport.h"

#include <QDate>
#include <QUrl>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace tillwick {
class Interaction;
}

namespace tillwick::sales {

class DayBook;
class DaySales;
struct DrawerCount;

// "Sales of the Day" (frmDay): the books of the open day, and after a close those of the closed
// day until the next day opens. It lists the day's sales,
// newest first, and voids one with a reason; it takes the opening float and money paid in and
// out; it counts the drawer by bill and coin, or as a typed total, against the cash expected,
// and closes the day; and it writes and opens the page of any day or span of days. Every
// command goes through the DayBook, which writes new lines to the record and changes nothing
// when it cannot be done; the window then reads the day back. It is modeless, and follows the
// record as it is written (the register calls refresh() after each line that changes the day)
// and each time it is brought to the front.
class DayWindow : public QWidget {
    Q_OBJECT

public:
    struct Pages {
        // Writes the page of the days from the first date to the second; for one date, that of
        // `shown` (the day the window shows) when it trades on it (see DayPages.h).
        std::function<WrittenReport(QDate from, QDate to, const DayName& shown)> write;
        // Opens a written page in the web browser; says whether it could.
        std::function<bool(const QUrl&)> open;
    };

    // `book`, `pages` and `interaction` must outlive the window.
    DayWindow(DayBook& book, Pages pages, Interaction& interaction, QWidget* parent = nullptr);
    ~DayWindow() override;

    // What Settings... does: the register shows its Settings window over this one.
    void setSettingsCommand(std::function<void()> command) {
        settingsCommand_ = std::move(command);
    }

    // What Print Receipt does with the selected sale, a completed one; none (the default) hides
    // the button: receipts are off.
    void setReceiptCommand(std::function<void(const RecordedSale&)> command);

    // Reads the day back and shows it, keeping the selected sale.
    void refresh();
    // The seller's money: the form of the amounts and the pieces the drawer is counted in, for
    // a day in the seller's currency (a day in another shows in that one, counted in its usual
    // pieces).
    void setMoney(const SellerMoney& money);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void voidSale();
    void setOpeningFloat();
    void payIn();
    void payOut();
    void closeDay();
    void openPage();
    void printReceipt();

    // Asks for an amount under `title`; a cancel gives nothing, and so does an amount that is
    // not a positive number of dollars (or zero, where `zeroTaken`), after a message: `meaning`
    // names the amount where it cannot be read, `refused` (with %1 for the amount as typed) says
    // why a number below zero, or zero where it is not taken, is refused.
    std::optional<Money> askAmount(const QString& title, const QString& text,
                                   const QString& meaning, const QString& refused,
                                   bool zeroTaken = false);
    // Asks for a reason under `title`; nothing when cancelled or left empty.
    std::optional<QString> askReason(const QString& title, const QString& text);
    // The count typed into the close panel; nothing when nothing is typed yet. `problem` is set
    // when the typed total cannot be read.
    std::optional<DrawerCount> typedCount(QString* problem = nullptr) const;
    void showCount();
    // The count's boxes for `pieces`: the layout's ten for the US dollar's ten in the original
    // form, else a label and a box for each piece, made here.
    void arrangeCount(const std::vector<Denomination>& pieces, bool original);
    QString shown(Money amount) const { return amountText(amount, format_); }
    void failed(const QString& what);
    int selectedRow() const;

    DayBook& book_;
    Pages pages_;
    std::function<void()> settingsCommand_;
    std::function<void(const RecordedSale&)> receiptCommand_;
    QPushButton* receiptButton_;
    Interaction& interaction_;
    DaySales* sales_;
    QTreeView* list_;
    QLabel* dayLabel_;
    QLabel* floatLabel_;
    QLabel* cashLabel_;
    QLabel* paidInLabel_;
    QLabel* paidOutLabel_;
    QLabel* voidedLabel_;
    QLabel* expectedLabel_;
    QLabel* cardLabel_;  // what the sales took by card: not in the drawer
    QLabel* takenLabel_; // cash and card
    QLabel* countedLabel_;
    QLabel* differenceLabel_;
    std::vector<QLineEdit*> pieceBoxes_;    // the boxes in use, as countPieces_
    std::vector<Denomination> countPieces_; // the pieces counted, largest first
    std::vector<QWidget*> layoutCount_;     // the layout's ten boxes and their labels
    std::vector<QLineEdit*> layoutBoxes_;
    std::vector<QWidget*> madeCount_;       // the boxes and labels made for other pieces
    QList<QWidget*> chainHead_, chainTail_; // the focus order around the count's boxes
    SellerMoney money_;
    MoneyFormat format_; // the day shown's
    QLineEdit* totalBox_;
    QPushButton* closeButton_;
    QDateEdit* fromEdit_;
    QDateEdit* toEdit_;
    Money expected_;
    bool closed_ = false;
    std::optional<DayName> shown_; // the day shown at the last refresh
};

} // namespace tillwick::sales
