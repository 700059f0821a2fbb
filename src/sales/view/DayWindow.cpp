// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DayWindow.h"

#include "DayLayout.h"
#include "DaySales.h"
#include "checkout/UnreadableText.h"
#include "port/Interaction.h"
#include "sales/DayBook.h"
#include "ui/KeyFilterGuard.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

namespace tillwick::sales {

namespace {

// The count boxes, largest first, as DrawerCount::pieces holds them.
constexpr const char* PieceBoxes[10] = {"txtHundreds", "txtFifties", "txtTwenties", "txtTens",
                                        "txtFives",    "txtOnes",    "txtQuarters", "txtDimes",
                                        "txtNickels",  "txtPennies"};
// Indexed as PieceBoxes is. The constructor keeps each label with its box in layoutCount_, so the
// two are shown or hidden together.
constexpr const char* PieceLabels[10] = {"Label10", "Label11", "Label12", "Label13", "Label14",
                                         "Label15", "Label16", "Label17", "Label18", "Label19"};
// What a count box of the layout holding no whole number is told with, in the boxes' order.
constexpr const char* PieceProblems[10] = {
    QT_TRANSLATE_NOOP("tillwick::sales::DayWindow",
                      "The count of hundreds, \"%1\", is not a whole number."),
    QT_TRANSLATE_NOOP("tillwick::sales::DayWindow",
                      "The count of fifties, \"%1\", is not a whole number."),
    QT_TRANSLATE_NOOP("tillwick::sales::DayWindow",
                      "The count of twenties, \"%1\", is not a whole number."),
    QT_TRANSLATE_NOOP("tillwick::sales::DayWindow",
                      "The count of tens, \"%1\", is not a whole number."),
    QT_TRANSLATE_NOOP("tillwick::sales::DayWindow",
                      "The count of fives, \"%1\", is not a whole number."),
    QT_TRANSLATE_NOOP("tillwick::sales::DayWindow",
                      "The count of ones, \"%1\", is not a whole number."),
    QT_TRANSLATE_NOOP("tillwick::sales::DayWindow",
                      "The count of quarters, \"%1\", is not a whole number."),
    QT_TRANSLATE_NOOP("tillwick::sales::DayWindow",
                      "The count of dimes, \"%1\", is not a whole number."),
    QT_TRANSLATE_NOOP("tillwick::sales::DayWindow",
                      "The count of nickels, \"%1\", is not a whole number."),
    QT_TRANSLATE_NOOP("tillwick::sales::DayWindow",
                      "The count of pennies, \"%1\", is not a whole number."),
};
// Pieces of other currencies, counted in a grid of label and box: five to a row, three rows.
constexpr std::size_t CountColumns = 5;
// Five columns by three rows. arrangeCount makes boxes for the first 15 pieces only and cuts
// countPieces_ to match, so any further pieces of a currency get no box. The rows start at 4500,
// 4920 and 5340; the last row's boxes end at 5655, above the Counted row at 5940.
constexpr std::size_t MostCountedPieces = 15;

// "$ 1.25 over", "$ 0.50 short" or "even".
QString differenceText(Money counted, Money expected, const MoneyFormat& format) {
    // Equal amounts read "even". Otherwise the smaller amount is taken from the larger: counted
    // 101.25 against 100 expected gives "$ 1.25 over". When minus yields no amount, only the word
    // "over" or "short" shows.
    if (counted == expected)
        return QCoreApplication::translate("tillwick::sales::DayWindow", "even");
    const bool over = counted > expected;
    const std::optional<Money> gap = over ? counted.minus(expected) : expected.minus(counted);
    if (!gap)
        return over ? QCoreApplication::translate("tillwick::sales::DayWindow", "over")
                    : QCoreApplication::translate("tillwick::sales::DayWindow", "short");
    return amountText(*gap, format) +
           (over ? QCoreApplication::translate("tillwick::sales::DayWindow", " over")
                 : QCoreApplication::translate("tillwick::sales::DayWindow", " short"));
}

// Drops every trailing point, so an error such as "disk full." can sit inside a message that adds
// its own ":" or ".".
QString withoutFullStop(QString text) {
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// Gives "2026-03-14", the same form the date boxes show (yyyy-MM-dd).
QString isoDate(QDate day) {
    return day.toString(Qt::ISODate);
}

} // namespace

// A window of its own, fixed in size. Because CustomizeWindowHint is set, only the title, the
// system menu and the close button are shown.
DayWindow::DayWindow(DayBook& book, Pages pages, Interaction& interaction, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
    , book_(book)
    , pages_(std::move(pages))
    , interaction_(interaction)
    , sales_(new DaySales(this)) {
    setObjectName(QStringLiteral("frmDay"));
    setWindowTitle(tr("Sales of the Day"));

    // Makes every control of DayWindowLayout; c.get finds each control again by its object name.
    const ui::Controls c = ui::buildLayout(this, layout::DayWindowLayout, interaction);
    dayLabel_ = c.get<QLabel>("lblDay");
    floatLabel_ = c.get<QLabel>("lblFloat");
    cashLabel_ = c.get<QLabel>("lblCash");
    paidInLabel_ = c.get<QLabel>("lblPaidIn");
    paidOutLabel_ = c.get<QLabel>("lblPaidOut");
    voidedLabel_ = c.get<QLabel>("lblVoided");
    expectedLabel_ = c.get<QLabel>("lblExpected");
    cardLabel_ = c.get<QLabel>("lblCard");
    takenLabel_ = c.get<QLabel>("lblTaken");
    countedLabel_ = c.get<QLabel>("lblCounted");
    differenceLabel_ = c.get<QLabel>("lblDifference");
    // Each layout box redraws the count on each change of its text. layoutBoxes_ keeps the boxes
    // for typedCount, and layoutCount_ keeps boxes and labels so they can be hidden as one.
    for (std::size_t i = 0; i < std::size(PieceBoxes); ++i) {
        auto* box = c.get<QLineEdit>(PieceBoxes[i]);
        connect(box, &QLineEdit::textChanged, this, &DayWindow::showCount);
        layoutBoxes_.push_back(box);
        layoutCount_.push_back(box);
        layoutCount_.push_back(c.get<QLabel>(PieceLabels[i]));
    }
    // The layout boxes and the US pieces start paired in the same order. Box i counts piece i, as
    // PieceBoxes follows DrawerCount::pieces.
    pieceBoxes_ = layoutBoxes_;
    for (const PieceCount& counted : DrawerCount::ofUsPieces({}).pieces)
        countPieces_.push_back(counted.piece);
    totalBox_ = c.get<QLineEdit>("txtCounted");
    connect(totalBox_, &QLineEdit::textChanged, this, &DayWindow::showCount);

    // The sales list is not made by the layout builder: it gets the rectangle SalesRect and shows
    // the DaySales model, one whole row selected at a time, with no editing.
    list_ = new QTreeView(this);
    list_->setObjectName(QStringLiteral("lstSales"));
    list_->setGeometry(ui::toPixels(layout::day::SalesRect));
    list_->setFont(ui::toQFont(ui::Font{}));
    list_->setModel(sales_);
    list_->setRootIsDecorated(false);
    list_->setItemsExpandable(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->header()->setSectionsMovable(false);
    list_->header()->setStretchLastSection(true);
    // Six columns are given widths. State, the last column, stretches to fill the rest.
    for (const auto& [column, twips] : {std::pair{DaySales::Number, 600},
                                        {DaySales::Time, 780},
                                        {DaySales::Items, 720},
                                        {DaySales::Tender, 1140},
                                        {DaySales::Paid, 1140},
                                        {DaySales::Change, 1140}})
        list_->setColumnWidth(column, ui::pixels(twips));
    // The light green is set for all three colour groups, so the list keeps its colour when the
    // window is inactive or disabled.
    QPalette listPalette = list_->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        listPalette.setColor(group, QPalette::Base, ui::toQColor(ui::LightGreen));
    list_->setPalette(listPalette);
    list_->setAccessibleName(tr("Sales of the day"));
    list_->setAccessibleDescription(
        tr("The day's sales, newest first: number, time, items, tender, paid, "
           "change and state"));

    // Makes the two date boxes of the page row, with no date before 2000-01-01. Their spoken names
    // are marked with QT_TR_NOOP and translated here.
    const auto dateEdit = [this](const char* name, ui::TwipRect rect, const char* spoken) {
        auto* edit = new QDateEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setGeometry(ui::toPixels(rect));
        edit->setFont(ui::toQFont(ui::Font{}));
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        edit->setMinimumDate(QDate(2000, 1, 1));
        edit->setAccessibleName(tr(spoken));
        return edit;
    };
    fromEdit_ = dateEdit("dtFrom", layout::day::FromRect, QT_TR_NOOP("Page from"));
    toEdit_ = dateEdit("dtTo", layout::day::ToRect, QT_TR_NOOP("Page to"));

    QPushButton* voidButton = c.command("cmdVoid", this, &DayWindow::voidSale);
    QPushButton* floatButton = c.command("cmdFloat", this, &DayWindow::setOpeningFloat);
    QPushButton* payInButton = c.command("cmdPayIn", this, &DayWindow::payIn);
    QPushButton* payOutButton = c.command("cmdPayOut", this, &DayWindow::payOut);
    receiptButton_ = c.command("cmdReceipt", this, &DayWindow::printReceipt);
    receiptButton_->hide();
    closeButton_ = c.command("cmdCloseDay", this, &DayWindow::closeDay);
    QPushButton* pageButton = c.command("cmdPage", this, &DayWindow::openPage);
    // Until a settings command is given, the button does nothing.
    QPushButton* settingsButton = c.command("cmdSettings", this, [this] {
        if (settingsCommand_)
            settingsCommand_();
    });

    // The count boxes lie between chainHead_ and chainTail_ in tab order. arrangeCount puts
    // whichever boxes are current between the two each time it runs.
    chainHead_ = {list_, voidButton, floatButton, payInButton, payOutButton, receiptButton_};
    chainTail_ = {totalBox_, closeButton_, fromEdit_, toEdit_, pageButton, settingsButton};
    // The boxes and pieces already match here, so this call only sets the tab order.
    arrangeCount(countPieces_, true);
    // The day is read when the window is shown (showEvent), not before.
}

DayWindow::~DayWindow() = default;

void DayWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refresh();
    list_->setFocus();
}

// ActivationChange comes on both gaining and losing the focus; the day is read again only on
// gaining it, so sales made elsewhere show when the window comes to the front.
void DayWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        refresh();
}

void DayWindow::setReceiptCommand(std::function<void(const RecordedSale&)> command) {
    receiptCommand_ = std::move(command);
    // The receipt button is visible exactly when a receipt command is set.
    receiptButton_->setVisible(bool(receiptCommand_));
}

void DayWindow::refresh() {
    // The selected sale's number is kept before setSales, because a reset of the model drops the
    // selection.
    const RecordedSale* selected = sales_->sale(selectedRow());
    const std::optional<qint64> number =
        selected ? std::optional<qint64>(selected->number) : std::nullopt;

    const DayBook::Current current = book_.current();
    const SalesDay day = book_.day(current);
    const DaySummary summary = summarize(day); // the day read once for both
    // Whether the list had a current row before the new sales arrive.
    const bool visited = list_->currentIndex().isValid();
    sales_->setSales(day.sales);
    // The sale picked before stays picked. A list not yet visited starts on the newest sale, so
    // that Void acts on the sale the list shows first; a pick the person took off stays off.
    const int row = number ? sales_->rowOf(*number) : -1;
    if (row >= 0)
        list_->setCurrentIndex(sales_->index(row, 0));
    else if (!visited && sales_->rowCount() > 0)
        list_->setCurrentIndex(sales_->index(0, 0));
    // The page's dates follow the day shown when it changes.
    if (shown_ != current.name) {
        // The dates move only when the shown day changes, so dates the person set survive the
        // refreshes of the same day.
        shown_ = current.name;
        fromEdit_->setDate(current.name.date);
        toEdit_->setDate(current.name.date);
    }

    // A day in the seller's currency shows in the seller's form and is counted in the pieces
    // the drawer holds; a day in another currency (before the seller changed it) in that one's.
    // A day not yet begun begins in the seller's; a record naming none is in US dollars.
    const QString dayCurrency =
        day.currency.value_or(current.exists ? QStringLiteral("USD") : money_.currency().code());
    if (dayCurrency == money_.currency().code()) {
        format_ = money_.format;
        sales_->setFormat(format_);
        arrangeCount(money_.held, format_.originalForm());
    } else {
        // An unknown currency code falls back to the seller's currency.
        const Currency currency = Currency::find(dayCurrency).value_or(money_.currency());
        // The day's currency, shown in the seller's locale.
        format_ = MoneyFormat(currency, money_.format.locale());
        sales_->setFormat(format_);
        arrangeCount(currency.usualDenominations(), format_.originalForm());
    }

    // showCount and closeDay read these values between refreshes.
    closed_ = !current.open;
    expected_ = summary.expected;
    floatLabel_->setText(shown(summary.openingFloat));
    cashLabel_->setText(shown(summary.cash));
    paidInLabel_->setText(shown(summary.paidIn));
    paidOutLabel_->setText(shown(summary.paidOut));
    // Shows the count with its tender, for example "2 ($ 7.50)".
    voidedLabel_->setText(
        summary.voided == 0
            ? tr("none")
            : QStringLiteral("%1 (%2)").arg(summary.voided).arg(shown(summary.voidedTender)));
    expectedLabel_->setText(shown(summary.expected));
    cardLabel_->setText(shown(summary.card));
    takenLabel_->setText(shown(summary.taken));

    QString heading = tr("Day of %1, %2: %3 %4")
                          .arg(current.name.shown(), closed_ ? tr("closed") : tr("open"))
                          .arg(summary.sales)
                          .arg(summary.sales == 1 ? tr("sale") : tr("sales"));
    if (summary.voided > 0)
        heading += tr(", %1 voided").arg(summary.voided);
    // An unreadable record replaces the whole heading. withoutFullStop keeps the error from ending
    // in two points.
    if (!day.error.isEmpty())
        heading = tr("The record of %1 cannot be read: %2")
                      .arg(current.name.shown(), withoutFullStop(day.error));
    dayLabel_->setText(heading);
    // Set only when it changes: each change is an event a screen reader hears of.
    const QString description =
        closed_ ? tr("The day is closed; the next sale opens a new day") : QString();
    if (dayLabel_->accessibleDescription() != description)
        dayLabel_->setAccessibleDescription(description);

    // A closed day takes no count: its boxes, its total box and the Close button are disabled.
    for (QLineEdit* box : pieceBoxes_)
        box->setEnabled(!closed_);
    totalBox_->setEnabled(!closed_);
    closeButton_->setEnabled(!closed_);
    if (closed_) {
        // Once the day is closed, the count the record holds is shown in place of what is typed.
        countedLabel_->setText(summary.counted ? shown(*summary.counted) : QString());
        differenceLabel_->setText(summary.counted
                                      ? differenceText(*summary.counted, summary.expected, format_)
                                      : tr("not counted"));
    } else {
        showCount();
    }
}

// A typed total wins: when the total box holds text, the piece boxes are not read at all. Empty
// piece boxes are skipped. A box that is not a whole number, or is below zero, fails with a
// problem. When no box holds anything, the result is nullopt and the problem is left untouched,
// which closeDay takes to mean that nothing was counted.
std::optional<DrawerCount> DayWindow::typedCount(QString* problem) const {
    DrawerCount count;
    const QString total = totalBox_->text().trimmed();
    if (!total.isEmpty()) {
        const auto read = format_.read(total);
        if (!read) {
            if (problem)
                *problem = unreadableTextMessage(tr("the counted total"), total, read.error());
            return std::nullopt;
        }
        count.typedTotal = *read;
        return count;
    }
    bool any = false;
    for (std::size_t i = 0; i < pieceBoxes_.size(); ++i) {
        const QString text = pieceBoxes_[i]->text().trimmed();
        if (text.isEmpty())
            continue;
        bool ok = false;
        const qint64 pieces = text.toLongLong(&ok);
        if (!ok || pieces < 0) {
            // The layout's boxes use their prepared sentences. Boxes made for other pieces are
            // named by their spoken names instead.
            if (problem)
                *problem = pieceBoxes_ == layoutBoxes_
                               ? tr(PieceProblems[i]).arg(text)
                               : tr("The count of %1, \"%2\", is not a whole number.")
                                     .arg(pieceBoxes_[i]->accessibleName(), text);
            return std::nullopt;
        }
        // Box i pairs with countPieces_[i]; arrangeCount keeps the two lists the same length.
        count.pieces.push_back({countPieces_[i], pieces});
        any = true;
    }
    if (!any)
        return std::nullopt;
    return count;
}

// While the window is hidden, only the boxes are arranged for the seller's pieces; showEvent reads
// the day when the window appears.
void DayWindow::setMoney(const SellerMoney& money) {
    money_ = money;
    format_ = money_.format;
    if (isVisible())
        refresh();
    else
        arrangeCount(money_.held, money_.format.originalForm());
}

// usTen holds when the form is the original one and the pieces have the same values, in order, as
// countPieces_. same holds when the shown boxes already fit: as many boxes as pieces, the same
// pieces, and the layout boxes in use exactly when usTen. Only a misfit, or an empty set of boxes,
// rebuilds them.
void DayWindow::arrangeCount(const std::vector<Denomination>& pieces, bool original) {
    const bool usTen =
        original && pieces.size() == countPieces_.size() &&
        std::equal(pieces.begin(), pieces.end(), countPieces_.begin(),
                   [](const Denomination& a, const Denomination& b) { return a.value == b.value; });
    const bool same =
        pieceBoxes_.size() == pieces.size() &&
        std::equal(pieces.begin(), pieces.end(), countPieces_.begin(), countPieces_.end()) &&
        (pieceBoxes_ == layoutBoxes_) == usTen;
    if (!same || pieceBoxes_.empty()) {
        // Boxes and labels made earlier are handed to deleteLater, and the layout's ten are shown
        // or hidden together.
        for (QWidget* made : madeCount_)
            made->deleteLater();
        madeCount_.clear();
        for (QWidget* control : layoutCount_)
            control->setVisible(usTen);
        if (usTen) {
            pieceBoxes_ = layoutBoxes_;
        } else {
            pieceBoxes_.clear();
            const QFont font = layoutBoxes_.front()->font();
            const std::size_t count = std::min(pieces.size(), MostCountedPieces);
            for (std::size_t i = 0; i < count; ++i) {
                const Denomination& piece = pieces[i];
                // Example: the seventh piece (i = 6) is in column 1 of row 1, so x = 1560 and y =
                // 4920. Its label sits at x, 30 lower; its box sits at x + 680, 640 wide, and ends
                // 120 short of the next column.
                const int x = 120 + int(i % CountColumns) * 1440;
                const int y = 4500 + int(i / CountColumns) * 420;
                auto* label = new QLabel(format_.piece(piece), this);
                label->setObjectName(QStringLiteral("lblPiece%1").arg(i + 1));
                label->setFont(font);
                label->setGeometry(ui::toPixels({x, y + 30, 660, 255}));
                auto* box = new QLineEdit(this);
                box->setObjectName(QStringLiteral("txtPiece%1").arg(i + 1));
                box->setFont(font);
                box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                box->setMaxLength(6);
                box->setGeometry(ui::toPixels({x + 680, y, 640, 315}));
                // Same rules as the layout's boxes: digits only, at most six characters. The label
                // is the box's buddy.
                ui::guardWithKeyFilter(box, KeyFilter::DigitsOnly, interaction_);
                label->setBuddy(box);
                box->setAccessibleName(piece.kind == PieceKind::Note
                                           ? tr("%1 notes").arg(format_.piece(piece))
                                           : tr("%1 coins").arg(format_.piece(piece)));
                box->setAccessibleDescription(tr("How many of them are in the drawer"));
                connect(box, &QLineEdit::textChanged, this, &DayWindow::showCount);
                label->show();
                box->show();
                madeCount_.push_back(label);
                madeCount_.push_back(box);
                pieceBoxes_.push_back(box);
            }
        }
        // Cut to the boxes made, at most 15 pieces, so the index used in typedCount stays in
        // range.
        countPieces_.assign(pieces.begin(),
                            pieces.begin() +
                                qsizetype(std::min(pieces.size(), pieceBoxes_.size())));
    }
    // The tab order is set on every call, whether or not the boxes were rebuilt.
    QList<QWidget*> chain = chainHead_;
    for (QLineEdit* box : pieceBoxes_)
        chain.append(box);
    chain << chainTail_;
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void DayWindow::showCount() {
    // On a closed day, the recorded count shown by refresh is left as it is.
    if (closed_)
        return;
    const std::optional<DrawerCount> count = typedCount();
    // Nothing typed, or a box that cannot be read, clears both the counted and the difference
    // figures.
    if (!count) {
        countedLabel_->clear();
        differenceLabel_->clear();
        return;
    }
    const Money counted = count->total();
    countedLabel_->setText(shown(counted));
    differenceLabel_->setText(differenceText(counted, expected_, format_));
}

int DayWindow::selectedRow() const {
    const QModelIndexList rows = list_->selectionModel()->selectedRows();
    // Returns -1 when no row is selected, and sale(-1) is nullptr.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void DayWindow::failed(const QString& what) {
    // The book's last error follows the caller's words, for example "Sale 12 could not be voided:
    // ...".
    interaction_.message(tr("%1: %2.").arg(what, withoutFullStop(book_.lastError())),
                         MessageIcon::Exclamation);
}

std::optional<Money> DayWindow::askAmount(const QString& title, const QString& text,
                                          const QString& meaning, const QString& refused,
                                          bool zeroTaken) {
    // An empty answer, as from a cancelled prompt, ends the call without any message.
    const QString typed = interaction_.prompt(title, text).trimmed();
    if (typed.isEmpty())
        return std::nullopt;
    const auto read = format_.read(typed);
    if (!read) {
        interaction_.message(unreadableTextMessage(meaning, typed, read.error()),
                             MessageIcon::Exclamation);
        return std::nullopt;
    }
    // Below zero is always refused. Zero is refused unless zeroTaken is set, which only the
    // opening float sets. The refusal text gets the typed text through %1.
    if (*read < Money() || (*read == Money() && !zeroTaken)) {
        interaction_.message(refused.arg(typed), MessageIcon::Exclamation);
        return std::nullopt;
    }
    return *read;
}

std::optional<QString> DayWindow::askReason(const QString& title, const QString& text) {
    const QString reason = interaction_.prompt(title, text).trimmed();
    if (reason.isEmpty())
        return std::nullopt;
    return reason;
}

void DayWindow::voidSale() {
    // The day is read first, so the checks below see the record's current state.
    refresh();
    const RecordedSale* sale = sales_->sale(selectedRow());
    if (!sale) {
        interaction_.message(tr("Select the sale to void in the list first."),
                             MessageIcon::Exclamation);
        return;
    }
    // The number and tender are copied now, since refresh at 877 may replace the list that sale
    // points into.
    const qint64 number = sale->number;
    const Money tender = sale->sale.tender;
    if (sale->state == SaleState::Voided) {
        interaction_.message(tr("Sale %1 is voided already.").arg(number),
                             MessageIcon::Exclamation);
        return;
    }
    // Unfinished, interrupted and open sales are refused here, because they are not in the
    // takings.
    if (sale->state != SaleState::Completed) {
        interaction_.message(tr("Sale %1 is %2: it is not in the takings, so there is nothing to "
                                "void. Only a sale ended with New can be voided.")
                                 .arg(number)
                                 .arg(DaySales::stateText(sale->state)),
                             MessageIcon::Exclamation);
        return;
    }
    const std::optional<QString> reason = askReason(
        tr("Void Sale"), tr("Why is sale %1 (%2) voided? Type the reason; the sale stays in the "
                            "record and leaves the takings.")
                             .arg(number)
                             .arg(format_.display(tender)));
    if (!reason)
        return;
    // A refusal by the book leaves the list as it was and reports the book's error.
    if (!book_.voidSale(number, *reason)) {
        failed(tr("Sale %1 could not be voided").arg(number));
        return;
    }
    refresh();
    interaction_.announce(
        tr("Sale %1 voided, %2 out of the takings").arg(number).arg(format_.display(tender)));
}

void DayWindow::printReceipt() {
    if (!receiptCommand_)
        return;
    // As in voidSale, the day is read first so the state check is current.
    refresh();
    const RecordedSale* sale = sales_->sale(selectedRow());
    if (!sale) {
        interaction_.message(tr("Select the sale whose receipt to print in the list first."),
                             MessageIcon::Exclamation);
        return;
    }
    if (sale->state != SaleState::Completed) {
        interaction_.message(tr("Sale %1 is %2: only a sale ended with New has a receipt.")
                                 .arg(sale->number)
                                 .arg(DaySales::stateText(sale->state)),
                             MessageIcon::Exclamation);
        return;
    }
    receiptCommand_(*sale);
}

void DayWindow::setOpeningFloat() {
    // With zeroTaken set, 0 is accepted, which puts a mistaken float back.
    const std::optional<Money> amount =
        askAmount(tr("Opening Float"),
                  tr("How much cash is in the drawer at the start of the day? (0 "
                     "sets a mistaken float back)"),
                  tr("opening float"), tr("The opening float cannot be less than zero: %1."), true);
    if (!amount)
        return;
    if (!book_.setOpeningFloat(*amount)) {
        failed(tr("The opening float could not be set"));
        return;
    }
    refresh();
    interaction_.announce(tr("Opening float %1").arg(shown(*amount)));
}

void DayWindow::payIn() {
    // The amount comes first, then the reason; cancelling either writes nothing.
    const std::optional<Money> amount =
        askAmount(tr("Pay In"), tr("How much money is put into the drawer?"), tr("amount paid in"),
                  tr("The amount paid in must be more than zero, not %1."));
    if (!amount)
        return;
    const std::optional<QString> reason = askReason(
        tr("Pay In"),
        tr("What is the %1 for? (For example: change from the bank)").arg(shown(*amount)));
    if (!reason)
        return;
    if (!book_.payIn(*amount, *reason)) {
        failed(tr("The pay-in could not be written"));
        return;
    }
    refresh();
    interaction_.announce(tr("Paid in %1, %2").arg(shown(*amount), *reason));
}

void DayWindow::payOut() {
    // Same order as payIn: refusing zero, or an empty reason, ends the command.
    const std::optional<Money> amount =
        askAmount(tr("Pay Out"), tr("How much money is taken out of the drawer?"),
                  tr("amount paid out"), tr("The amount paid out must be more than zero, not %1."));
    if (!amount)
        return;
    const std::optional<QString> reason =
        askReason(tr("Pay Out"), tr("What is the %1 for? (For example: ice)").arg(shown(*amount)));
    if (!reason)
        return;
    if (!book_.payOut(*amount, *reason)) {
        failed(tr("The pay-out could not be written"));
        return;
    }
    refresh();
    interaction_.announce(tr("Paid out %1, %2").arg(shown(*amount), *reason));
}

void DayWindow::closeDay() {
    // Read first, so a day closed since the last refresh is refused here rather than closed twice.
    refresh();
    if (closed_) {
        interaction_.message(tr("This day is closed already."), MessageIcon::Exclamation);
        return;
    }
    QString problem;
    const std::optional<DrawerCount> count = typedCount(&problem);
    if (!count) {
        // An empty problem means no box held anything, so the person is asked to count first.
        interaction_.message(problem.isEmpty() ? tr("Count the drawer first: type how many of each "
                                                    "bill and coin are in it, or the total.")
                                               : problem,
                             MessageIcon::Exclamation);
        return;
    }
    const DayName day = book_.current().name;
    const Money counted = count->total();
    const Money expected = expected_;
    const QString answer = interaction_.prompt(
        tr("Close the Day"),
        tr("Counted %1 against %2 expected: %3. To close the day of %4 and write "
           "its final page, type 'yes' into the box below.")
            .arg(shown(counted), shown(expected), differenceText(counted, expected, format_),
                 day.shown()));
    // The answer is compared exactly, with no trimming, so "Yes" or " yes" leaves the day open
    // unless the translation of "yes" matches.
    if (answer != QLatin1StringView("yes") && answer != tr("yes"))
        return;
    if (!book_.closeDay(*count)) {
        failed(tr("The day could not be closed"));
        return;
    }
    // The emptied boxes run showCount while closed_ is still false, so the figures clear until
    // refresh shows the recorded count.
    for (QLineEdit* box : pieceBoxes_)
        box->clear();
    totalBox_->clear();
    // Built from counted and expected as taken before the close.
    const QString result =
        tr("counted %1, expected %2, %3")
            .arg(shown(counted), shown(expected), differenceText(counted, expected, format_));
    refresh();
    // The day is closed even when its page failed; the message only names the page's path and the
    // error.
    if (!book_.pageError().isEmpty())
        interaction_.message(tr("The day is closed, but its final page could not be written to %1: "
                                "%2. Open Page writes it again.")
                                 .arg(QDir::toNativeSeparators(book_.closedPage()),
                                      withoutFullStop(book_.pageError())),
                             MessageIcon::Exclamation);
    interaction_.announce(tr("Day closed: %1. The next sale opens a new day.").arg(result));
}

void DayWindow::openPage() {
    const QDate from = fromEdit_->date();
    const QDate to = toEdit_->date();
    // Equal dates make one date's page; a first date after the last is refused.
    if (from > to) {
        interaction_.message(tr("The page's first day, %1, comes after its last, "
                                "%2. Set the dates again.")
                                 .arg(isoDate(from), isoDate(to)),
                             MessageIcon::Exclamation);
        return;
    }
    // Writes the span's page, or the page of one date, as the shown day decides (see writePage).
    const WrittenReport written = pages_.write(from, to, book_.current().name);
    const QString page = QDir::toNativeSeparators(written.path);
    // No file on the date, so there is no page to open.
    if (written.noDay) {
        interaction_.message(tr("The sales record holds no day on %1: there is no "
                                "page to open.")
                                 .arg(isoDate(from)),
                             MessageIcon::Exclamation);
        return;
    }
    if (!written.error.isEmpty()) {
        interaction_.message(tr("The page could not be written to %1: %2.")
                                 .arg(page, withoutFullStop(written.error)),
                             MessageIcon::Exclamation);
        return;
    }
    const QString which = from == to ? tr("Page of %1").arg(isoDate(from))
                                     : tr("Page of %1 to %2").arg(isoDate(from), isoDate(to));
    // No open command, or a failed open, still leaves the written page at its path, and the
    // message names that path.
    if (!pages_.open || !pages_.open(QUrl::fromLocalFile(written.path))) {
        interaction_.message(tr("The page is written to %1, but no web browser "
                                "could be started. You can open the page yourself "
                                "in any browser.")
                                 .arg(page),
                             MessageIcon::Exclamation);
        return;
    }
    interaction_.announce(tr("%1 opened").arg(which));
}

} // namespace tillwick::sales
