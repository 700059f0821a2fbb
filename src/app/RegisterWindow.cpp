// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RegisterWindow.h"

#include "HelpPage.h"
#include "RegisterLayout.h"
#include "ReturnRunsEnter.h"
#include "SingleInstance.h"
#include "TabControl.h"
#include "about/view/AboutWindow.h"
#include "checkout/Sale.h"
#include "checkout/view/PurchasePage.h"
#include "inventory/Inventory.h"
#include "inventory/InventoryFile.h"
#include "inventory/KeptStock.h"
#include "inventory/view/BrowseWindow.h"
#include "inventory/view/InventoryPage.h"
#include "port/Interaction.h"
#include "receipt/Receipt.h"
#include "receipt/view/ReceiptPrinter.h"
#include "sales/DayBook.h"
#include "sales/SalesLog.h"
#include "sales/view/DayPages.h"
#include "sales/view/DaySales.h"
#include "sales/view/DayWindow.h"
#include "settings/view/SettingsWindow.h"
#include "ui/Accessibility.h"
#include "ui/Announce.h"
#include "ui/Branding.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QPushButton>
#include <QShortcut>

namespace tillwick {

namespace {

// Screen readers meet the main window and the day window as frames, as they do other programs'
// windows (Qt presents a plain QWidget window as a filler, a client area), holding the
// announcements.
QAccessibleInterface* windowAccessible(const QString& className, QObject* object) {
    // Matched by class name, since the factory is handed names, not types. Any other class gets
    // nullptr, which leaves it to Qt's own interfaces.
    if (className == QLatin1StringView(RegisterWindow::staticMetaObject.className()) ||
        className == QLatin1StringView(sales::DayWindow::staticMetaObject.className()))
        return new ui::AnnouncingWindowAccessible(static_cast<QWidget*>(object),
                                                  QAccessible::Window);
    return nullptr;
}

// The sales record, telling the register of each sale New completed there.
class EndingJournal final : public SaleJournal {
public:
    // Every call is handed straight to the SalesLog; only saleEnded does more, reporting a
    // completed sale's number.
    EndingJournal(sales::SalesLog& log, std::function<void(qint64)> completed)
        : log_(log)
        , completed_(std::move(completed)) {}

    bool itemRungUp(const QString& name, Money price, Money taxPercent, Money total) override {
        return log_.itemRungUp(name, price, taxPercent, total);
    }
    bool itemDeleted(const QString& name, Money price, Money taxPercent, Money total) override {
        return log_.itemDeleted(name, price, taxPercent, total);
    }
    bool tendered(Money taxPercent, Money total) override {
        return log_.tendered(taxPercent, total);
    }
    bool couponTaken(Money signedAmount) override { return log_.couponTaken(signedAmount); }
    bool paymentTaken(Money paid, Money change) override { return log_.paymentTaken(paid, change); }
    bool saleEnded(const EndedSale& sale, SaleEnd end) override {
        // The number is read before saleEnded writes the end. The callback runs only when the end
        // was written, the sale was completed and the number is positive, so voided or unfinished
        // sales and failed writes print no receipt.
        const qint64 number = log_.openSale();
        const bool ended = log_.saleEnded(sale, end);
        if (ended && end == SaleEnd::Completed && number > 0)
            completed_(number);
        return ended;
    }
    void flush() override { log_.flush(); }
    QString lastError() const override { return log_.lastError(); }

private:
    sales::SalesLog& log_;
    std::function<void(qint64)> completed_;
};

// A sale of the record by its day and number.
QString saleKey(const sales::RecordedSale& sale) {
    // The date is part of the key so that sales with the same number on different dates stay apart
    // in receiptsPrinted_.
    return sale.time.date().toString(Qt::ISODate) + u'#' + QString::number(sale.number);
}

} // namespace

// The static local runs its lambda once, so repeated calls install the window factory only once,
// and always after ui::installAccessibility.
void installAccessibility() {
    static const bool installed = [] {
        ui::installAccessibility();
        QAccessible::installFactory(&windowAccessible);
        return true;
    }();
    (void)installed;
}

// The sales record lives in "records" under the inventory file's folder. journal_ points at
// endingJournal_, whose callback sends each completed sale's number to saleCompleted.
RegisterWindow::RegisterWindow(Interaction& interaction, const HelpPage& help, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , interaction_(interaction)
    , help_(help)
    , inventory_(new Inventory(interaction, this))
    , file_(std::make_unique<InventoryFile>(*inventory_, interaction))
    , keptStock_(std::make_unique<KeptStock>(*file_, interaction))
    , salesLog_(std::make_unique<sales::SalesLog>(
          QDir(file_->folder()).filePath(QStringLiteral("records"))))
    , dayBook_(std::make_unique<sales::DayBook>(*salesLog_))
    , endingJournal_(std::make_unique<EndingJournal>(
          *salesLog_, [this](qint64 number) { saleCompleted(number); }))
    , journal_(endingJournal_.get())
    , receiptPrinter_(std::make_unique<receipt::ReceiptPrinter>(interaction)) {
    // Made in the body, after journal_ and the inventory exist, because the sale writes to that
    // journal.
    sale_ = new Sale(*inventory_, interaction, journal_, this);
    // Where the seller keeps the stock, each completed sale's reaches its file.
    connect(sale_, &Sale::completed, this, [this] { keptStock_->saleCompleted(); });
    keptStock_->setRememberHandler([this](const QString& name) { rememberInventory(name); });
    // The day window shows the day as it is written: a sale ended, a void, a move of the drawer.
    salesLog_->setOnChange([this] {
        if (dayWindow_ && dayWindow_->isVisible())
            dayWindow_->refresh();
    });
    setObjectName(QStringLiteral("frmRegister"));
    setWindowTitle(QStringLiteral("Tillwick"));
    setWindowIcon(ui::programIcon());
    setFont(ui::toQFont(ui::Font{}));

    // The layout is given in twips; both the tab control's size and its header height are turned
    // into pixels.
    const QRect tabsRect = ui::toPixels(layout::RegisterTabsRect);
    tabs_ = new TabControl(tabsRect.size(), ui::pixels(layout::RegisterTabHeaderHeight), this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    tabs_->move(tabsRect.topLeft());
    tabs_->tabBar()->setObjectName(QStringLiteral("SSTab1Tabs"));
    tabs_->tabBar()->setAccessibleName(tr("Register pages"));
    tabs_->tabBar()->setAccessibleDescription(
        tr("Purchase rings up a sale; Edit Inventory keeps the items for sale"));
    QPalette tabPalette = tabs_->palette();
    tabPalette.setColor(QPalette::Window, ui::toQColor(ui::Silver));
    tabPalette.setColor(QPalette::Button, ui::toQColor(ui::Silver));
    tabPalette.setColor(QPalette::WindowText, Qt::black);
    tabPalette.setColor(QPalette::ButtonText, Qt::black);
    tabs_->setPalette(tabPalette);

    // The register opens on the Edit Inventory tab; the Purchase page waits until it is needed.
    inventoryPage_ = new InventoryPage(*inventory_, interaction);
    // The Purchase page is built by its factory only when first needed, while Edit Inventory is
    // built now. That is why purchasePage_ stays null until pageBuilt reports it.
    tabs_->addPage([this] { return new PurchasePage(*sale_, interaction_); }, tr("Purchase"));
    tabs_->addPage(inventoryPage_, tr("Edit Inventory"));
    tabs_->setCurrentIndex(EditInventoryTab);

    const ui::Controls bar = ui::buildLayout(this, layout::RegisterWindowLayout, interaction);
    // The top-bar buttons are found by their object names in RegisterLayout's table.
    helpButton_ = bar.command("Command1", this, [this] { help_.open(interaction_); });
    aboutButton_ = bar.command("cmdAbout", this, [this] {
        about::AboutWindow::showSingle(this, interaction_);
        emit aboutRequested();
    });
    exitButton_ = bar.command("Command3", this, [this] { requestExit(); });
    // The tab control was made first and covers the top bar's area, so each button is raised above
    // it and keeps its plain style.
    for (QPushButton* button : {helpButton_, aboutButton_, exitButton_}) {
        button->setStyleSheet(QString());
        button->raise();
    }

    file_->setBrowseHandler([this] { BrowseWindow::showFor(file_->folder(), interaction_, this); });
    connect(inventoryPage_, &InventoryPage::saveRequested, this, [this] { file_->cmdSave(); });
    connect(inventoryPage_, &InventoryPage::loadRequested, this, [this] { file_->cmdLoad(); });

    returnRunsEnter_ = new ReturnRunsEnter(this, [this] { purchasePage()->ringUp(); });
    // With product barcodes a scanner types a code and Return into the inventory's barcode box:
    // that Return rings nothing up (the seller adds or modifies the item).
    returnRunsEnter_->setExempt([this](QObject* control) {
        // The exemption applies only while product barcodes are on and the control is the
        // inventory's barcode box; otherwise Return rings up on the Purchase page.
        return inventory_->productBarcodes() &&
               control->objectName() == QLatin1StringView("txtItemBar");
    });
    // Each page built later gets Return watched, and the focus chain is rebuilt to include it.
    connect(tabs_, &TabControl::pageBuilt, this, [this](int index, QWidget* page) {
        if (index == PurchaseTab)
            purchasePage_ = static_cast<PurchasePage*>(page);
        returnRunsEnter_->watch(page);
        setFocusOrder();
    });
    // The sale writes each step to the record itself; it ends there at New, or as unfinished
    // when the program ends by Exit, by the close box or otherwise. The end of the session may
    // still be cancelled: what is written reaches the disk, and the sale goes on.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &RegisterWindow::endOfRun);
    // At a session's request only the journal is flushed; the sale itself is not ended.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &RegisterWindow::sessionMayEnd);

    // F10 (or Ctrl+comma, as in many programs) anywhere in the register shows its settings.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_F10), QKeySequence(Qt::CTRL | Qt::Key_Comma)}) {
        auto* settingsKey = new QShortcut(keys, this);
        // Application-wide, so the keys work from the day window and dialogs too. Settings open
        // over whatever window is active.
        settingsKey->setContext(Qt::ApplicationShortcut);
        connect(settingsKey, &QShortcut::activated, this,
                [this] { showSettings(QApplication::activeWindow()); });
    }

    // F9 anywhere in the register, its other windows included, shows the day's books.
    auto* dayKey = new QShortcut(QKeySequence(Qt::Key_F9), this);
    dayKey->setContext(Qt::ApplicationShortcut);
    connect(dayKey, &QShortcut::activated, this, [this] { showDayWindow(); });

    // F8, while receipts are on, prints the last completed sale's receipt.
    receiptKey_ = new QShortcut(QKeySequence(Qt::Key_F8), this);
    receiptKey_->setContext(Qt::ApplicationShortcut);
    connect(receiptKey_, &QShortcut::activated, this, &RegisterWindow::printLastReceipt);
    // Must come after receiptKey_ exists, since useReceiptSettings enables or disables that key.
    useReceiptSettings();

    tabs_->switchByKeysIn(this);
    setFocusOrder();
    tabs_->tabBar()->setFocus();
}

RegisterWindow::~RegisterWindow() = default;

// Runs from Exit, from the close box and again at aboutToQuit, so a normal exit can call it more
// than once.
void RegisterWindow::endOfRun() {
    sale_->endOfRun();
    // A sale's end still waiting to be written gets its last chance.
    journal_->flush();
}

void RegisterWindow::sessionMayEnd() {
    journal_->flush();
}

// Problems from moving earlier record files and from closing interrupted sales are gathered into
// one message, joined by "; ". A negative result from closeInterrupted adds the log's last error.
void RegisterWindow::takeOverRecord() {
    QStringList problems = salesLog_->moveEarlierFiles(file_->folder());
    if (salesLog_->closeInterrupted() < 0)
        problems.append(salesLog_->lastError());
    if (!problems.isEmpty())
        interaction_.message(
            tr("The sales record needs a look: %1.").arg(problems.join(QStringLiteral("; "))),
            MessageIcon::Exclamation);
}

// Asks only when an open day is dated before today by the log's clock; a day opened today stays
// silent. The figures come from the day book's summary.
void RegisterWindow::askAboutOpenDay() {
    const sales::DayFiles& days = salesLog_->days();
    const auto open = days.openDay();
    if (!open || open->date >= salesLog_->now().date())
        return;
    const sales::DaySummary figures = dayBook_->summary();
    const QString answer = interaction_.prompt(
        tr("Day Still Open"),
        tr("The day of %1 is still open (%2 %3, %4 cash taken): it stays open until "
           "it is closed with the count of the drawer. To count the drawer and close "
           "it now, type 'yes' into the box below; to carry on with it, leave the "
           "box empty.")
            .arg(open->shown())
            .arg(figures.sales)
            .arg(figures.sales == 1 ? tr("sale") : tr("sales"))
            .arg(sales::amountText(figures.cash, money_.format)));
    // The English "yes" or its translation opens the day window. Anything else, including an empty
    // answer or a cancel, carries on with the day.
    if (answer == QLatin1StringView("yes") || answer == tr("yes"))
        showDayWindow();
}

// Applies stored settings. A day that is open and exists keeps its recorded currency, with "USD"
// when the day records none. For example, settings in EUR and an open day in GBP run the register
// in GBP and leave a notice. An unknown currency code or an unreadable day leaves the settings'
// own currency.
void RegisterWindow::useSettings(std::unique_ptr<SettingsFile> file, const Settings& settings) {
    settingsFile_ = std::move(file);
    settings_ = settings;
    sale_->setCardPayments(settings.cardPayments.value_or(false));
    keptStock_->setOn(settings_.keepStock.value_or(false));
    SellerMoney money = sellerMoney(settings, QLocale());
    // A day open in another currency keeps it until it is closed: its cash is counted in it.
    const sales::DayBook::Current current = dayBook_->current();
    if (current.open && current.exists) {
        const sales::SalesDay day = dayBook_->day(current);
        const QString dayCurrency = day.currency.value_or(QStringLiteral("USD"));
        if (day.error.isEmpty() && dayCurrency != money.currency().code()) {
            if (const auto kept = Currency::find(dayCurrency)) {
                Settings keptSettings = settings;
                keptSettings.currency = dayCurrency;
                keptSettings.held.reset();
                money = sellerMoney(keptSettings, QLocale());
                settingsNotice_ =
                    tr("The day still open is in %1: the register goes on in %1 until the day "
                       "is closed; then %2 takes over.")
                        .arg(dayCurrency, sellerMoney(settings, QLocale()).currency().code());
            }
        }
    }
    setMoney(money);
    useReceiptSettings();
    inventory_->setProductBarcodes(settings.productBarcodes.value_or(false));
}

// Hands the money to every user: the sale, the inventory file's decimal separator, the log's
// currency and, once built, the day window.
void RegisterWindow::setMoney(const SellerMoney& money) {
    money_ = money;
    sale_->setMoney(money_);
    file_->setDecimalSeparator(money_.format.decimalSeparator());
    salesLog_->setCurrency(money_.currency().code());
    if (dayWindow_)
        dayWindow_->setMoney(money_);
}

// Opens the remembered inventory only with stock keeping on and a name remembered.
void RegisterWindow::openKeptInventory() {
    if (settings_.keepStock.value_or(false) && settings_.lastInventory)
        keptStock_->openAtStart(*settings_.lastInventory);
}

// The same name again writes nothing. The settings file is made in the inventory folder if there
// is none yet, and a failed save is reported but the name stays in memory.
void RegisterWindow::rememberInventory(const QString& name) {
    if (settings_.lastInventory == name)
        return;
    settings_.lastInventory = name;
    if (!settingsFile_)
        settingsFile_ = std::make_unique<SettingsFile>(file_->folder());
    QString error;
    if (!settingsFile_->save(settings_, &error))
        interaction_.message(tr("The register could not note \"%1\" as the inventory to open at "
                                "the next start: %2.")
                                 .arg(name, error),
                             MessageIcon::Exclamation);
}

// over is used only when it is a window; otherwise the main window parents the dialog. Over the
// day window, the day window's own interaction is used, when there is one.
void RegisterWindow::showSettings(QWidget* over) {
    if (!settingsFile_)
        settingsFile_ = std::make_unique<SettingsFile>(file_->folder());
    const sales::DayBook::Current current = dayBook_->current();
    QWidget* parent = over && over->isWindow() ? over : this;
    Interaction& interaction =
        parent == dayWindow_ && dayInteraction_ ? *dayInteraction_ : interaction_;
    SettingsWindow window(*settingsFile_, settings_, QLocale(), current.exists && current.open,
                          interaction, parent);
    // Unlike useSettings, this keeps the currency in use before, not the day's recorded one,
    // whenever a day is open. For example, with EUR in use and a day open, choosing GBP leaves
    // EUR.
    connect(&window, &SettingsWindow::applied, this, [this](const Settings& chosen) {
        settings_ = chosen;
        sale_->setCardPayments(chosen.cardPayments.value_or(false));
        keptStock_->setOn(settings_.keepStock.value_or(false));
        const QString before = money_.currency().code();
        SellerMoney money = sellerMoney(chosen, QLocale());
        // The currency of a day still open stays (the window keeps it so; a day opened since
        // the window did is kept all the same).
        const sales::DayBook::Current now = dayBook_->current();
        if (now.exists && now.open && money.currency().code() != before) {
            Settings kept = chosen;
            kept.currency = before;
            money = sellerMoney(kept, QLocale());
        }
        setMoney(money);
        useReceiptSettings();
        // The pages follow the inventory: their barcode boxes take what it takes.
        inventory_->setProductBarcodes(chosen.productBarcodes.value_or(false));
    });
    window.exec();
}

// Ends the run before emitting exitRequested; quitting is left to whatever handles that signal.
void RegisterWindow::requestExit() {
    endOfRun();
    emit exitRequested();
}

// Clears only the minimized bit, so a maximized window comes back maximized.
void RegisterWindow::bringToFront() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    // Marks the window as wanting attention while it is not active; Qt clears the mark when it
    // becomes active.
    QApplication::alert(this);
}

// The request from a second start: ShowDay also opens the day window, and any other action only
// brings the register forward.
void RegisterWindow::handleRequest(const QString& action) {
    bringToFront();
    if (action == SingleInstance::ShowDay)
        showDayWindow();
}

// Built on the first call and kept as a child window. The page writer holds a pointer to the log's
// day files, which live as long as salesLog_. The browser opener is the help page's, and the
// interaction is fixed when the window is built.
sales::DayWindow* RegisterWindow::showDayWindow() {
    if (!dayWindow_) {
        const sales::DayFiles* days = &salesLog_->days();
        sales::DayWindow::Pages pages{[days](QDate from, QDate to, const sales::DayName& shown) {
                                          return sales::writePage(*days, shown, from, to);
                                      },
                                      help_.opener()};
        dayWindow_ = new sales::DayWindow(*dayBook_, std::move(pages),
                                          dayInteraction_ ? *dayInteraction_ : interaction_, this);
        dayWindow_->setMoney(money_);
        dayWindow_->setSettingsCommand([this] { showSettings(dayWindow_); });
        // Called again here so the new day window gets the receipt command, or none.
        useReceiptSettings();
        emit dayWindowBuilt(dayWindow_);
    }
    dayWindow_->setWindowState(dayWindow_->windowState() & ~Qt::WindowMinimized);
    dayWindow_->show();
    dayWindow_->raise();
    dayWindow_->activateWindow();
    return dayWindow_;
}

// The ReceiptToPdf name sends receipts as PDFs to "receipts" in the inventory folder. Any other
// name, including an empty one, is passed on as the printer. The day window's reprints print
// copies.
void RegisterWindow::useReceiptSettings() {
    const bool on = settings_.receipts.value_or(false);
    receipt::Output output;
    output.paper = receipt::paperNamed(settings_.receiptPaper.value_or(QString()));
    const QString printer = settings_.receiptPrinter.value_or(QString());
    if (printer == QLatin1StringView(ReceiptToPdf))
        output.pdfFolder = QDir(file_->folder()).filePath(QStringLiteral("receipts"));
    else
        output.printer = printer;
    receiptPrinter_->setOutput(output);
    receiptKey_->setEnabled(on);
    if (dayWindow_) {
        if (on)
            dayWindow_->setReceiptCommand(
                [this](const sales::RecordedSale& sale) { printReceipt(sale, true); });
        else
            dayWindow_->setReceiptCommand({});
    }
}

// Prints only when both receipts and receipts after each sale are on. The sale is found by number
// among the day's completed sales and printed as an original.
void RegisterWindow::saleCompleted(qint64 number) {
    if (!settings_.receipts.value_or(false) || !settings_.receiptAfterSale.value_or(false))
        return;
    for (const sales::RecordedSale& sale : dayBook_->day().sales)
        if (sale.number == number && sale.state == sales::SaleState::Completed)
            printReceipt(sale, false);
}

// The last sale is the completed one with the highest number. It prints as a copy if this run has
// already printed it, so F8 after a receipt printed at the end of the sale gives a copy.
void RegisterWindow::printLastReceipt() {
    if (!settings_.receipts.value_or(false))
        return;
    const sales::SalesDay day = dayBook_->day();
    const sales::RecordedSale* last = nullptr;
    for (const sales::RecordedSale& sale : day.sales)
        if (sale.state == sales::SaleState::Completed && (!last || sale.number > last->number))
            last = &sale;
    if (!last) {
        interaction_.message(tr("No sale of the day is completed yet: there is no receipt to "
                                "print."),
                             MessageIcon::Exclamation);
        return;
    }
    printReceipt(*last, receiptsPrinted_.contains(saleKey(*last)));
}

// The file name is "receipt-" plus the sale's time as yyyy-MM-dd-HHmmss and its number, with
// "-copy" added for copies. The sale is marked printed before print runs, whatever print's
// outcome.
void RegisterWindow::printReceipt(const sales::RecordedSale& sale, bool copy) {
    const receipt::Seller seller{settings_.sellerName.value_or(QString()),
                                 settings_.sellerAddress.value_or(QString())};
    const receipt::Receipt receipt =
        receipt::ReceiptMaker::make(sale.sale, sale.number, sale.time, seller, money_.format, copy);
    QString name = QStringLiteral("receipt-%1-%2")
                       .arg(sale.time.toString(QStringLiteral("yyyy-MM-dd-HHmmss")))
                       .arg(sale.number);
    if (copy)
        name += QStringLiteral("-copy");
    receiptsPrinted_.insert(saleKey(sale));
    interaction_.announce(copy ? tr("Printing a copy of the receipt of sale %1").arg(sale.number)
                               : tr("Printing the receipt of sale %1").arg(sale.number));
    receiptPrinter_->print(receipt, name);
}

// The sale is ended before the base handler accepts the close.
void RegisterWindow::closeEvent(QCloseEvent* event) {
    endOfRun();
    QWidget::closeEvent(event);
}

PurchasePage* RegisterWindow::purchasePage() {
    return static_cast<PurchasePage*>(tabs_->page(PurchaseTab));
}

// With only Edit Inventory built, the chain runs: tab bar, its head, Exit, About, its tail, Help.
void RegisterWindow::setFocusOrder() {
    // One chain through both tabs: the controls of the tab in back are hidden and so skipped,
    // which leaves each tab with its own order around the shared top-bar buttons. A page not
    // built yet joins the chain when it is.
    QList<ui::FocusOrder> pages{inventoryPage_->focusOrder()};
    if (purchasePage_)
        pages.append(purchasePage_->focusOrder());
    QList<QWidget*> chain{tabs_->tabBar()};
    for (const ui::FocusOrder& page : pages)
        chain += page.head;
    chain << exitButton_ << aboutButton_;
    for (const ui::FocusOrder& page : pages)
        chain += page.tail;
    chain << helpButton_;
    // Links each pair of neighbours, so the order follows the list.
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

} // namespace tillwick
