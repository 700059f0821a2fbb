#include "RegisterWindow.h"

#include "HelpPage.h"
#include "ReturnRunsEnter.h"
#include "TabControl.h"
#include "about/view/AboutWindow.h"
#include "checkout/Sale.h"
#include "checkout/view/PurchasePage.h"
#include "inventory/Inventory.h"
#include "inventory/InventoryFile.h"
#include "inventory/view/BrowseWindow.h"
#include "inventory/view/InventoryPage.h"
#include "ui/Branding.h"
#include "ui/ControlTable.h"

#include <QPushButton>

namespace tillwick {

namespace {

using namespace ui;

constexpr int InnerWidth = 9375;
constexpr int InnerHeight = 7065;
constexpr TwipRect TabControlRect = {0, 0, 9375, 7095}; // 30 twips taller than the window
constexpr int TabHeaderHeight = 520;

constexpr Control TopBar[] = {
    {.name = "Command1", .kind = Kind::Button, .rect = {7440, 0, 735, 310}, .text = "Help"},
    {.name = "cmdAbout", .kind = Kind::Button, .rect = {8160, 0, 615, 310}, .text = "About"},
    {.name = "Command3", .kind = Kind::Button, .rect = {8760, 0, 615, 310}, .text = "E&xit"},
};

constexpr std::uint32_t Silver = 0xC0C0C0;

} // namespace

RegisterWindow::RegisterWindow(Interaction& interaction, const HelpPage& help, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , interaction_(interaction)
    , help_(help)
    , inventory_(new Inventory(interaction, this))
    , sale_(new Sale(*inventory_, interaction, this))
    , file_(std::make_unique<InventoryFile>(*inventory_, interaction)) {
    setObjectName(QStringLiteral("frmRegister"));
    setWindowTitle(QStringLiteral("Tillwick"));
    setWindowIcon(programIcon());
    setFixedSize(toPixels(InnerWidth, InnerHeight));
    setFont(toQFont(Font{}));

    SSTab1 = new TabControl(toPixels(TabControlRect).size(), pixels(TabHeaderHeight), this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->move(toPixels(TabControlRect).topLeft());
    SSTab1->tabBar()->setObjectName(QStringLiteral("SSTab1Tabs"));
    SSTab1->tabBar()->setAccessibleName(QStringLiteral("Register pages"));
    SSTab1->tabBar()->setAccessibleDescription(
        QStringLiteral("Purchase rings up a sale; Edit Inventory keeps the items for sale"));
    QPalette tabPalette = SSTab1->palette();
    tabPalette.setColor(QPalette::Window, toQColor(Silver));
    tabPalette.setColor(QPalette::Button, toQColor(Silver));
    tabPalette.setColor(QPalette::WindowText, Qt::black);
    tabPalette.setColor(QPalette::ButtonText, Qt::black);
    SSTab1->setPalette(tabPalette);

    // The register opens on the Edit Inventory tab; the Purchase page waits until it is needed.
    inventoryPage = new InventoryPage(*inventory_, interaction);
    SSTab1->addPage([this] { return new PurchasePage(*sale_, interaction_); },
                    QStringLiteral("Purchase"));
    SSTab1->addPage(inventoryPage, QStringLiteral("Edit Inventory"));
    SSTab1->setCurrentIndex(EditInventoryTab);

    const Controls bar = buildControls(this, TopBar, interaction);
    Command1 = bar.get<QPushButton>("Command1");
    cmdAbout = bar.get<QPushButton>("cmdAbout");
    Command3 = bar.get<QPushButton>("Command3");
    for (QPushButton* button : {Command1, cmdAbout, Command3}) {
        button->setStyleSheet(QString());
        button->raise();
    }

    file_->setBrowseHandler([this] { BrowseWindow::showFor(file_->folder(), interaction_, this); });
    connect(inventoryPage, &InventoryPage::saveRequested, this, [this] { file_->cmdSave(); });
    connect(inventoryPage, &InventoryPage::loadRequested, this, [this] { file_->cmdLoad(); });

    connect(Command1, &QPushButton::clicked, this, [this] { help_.open(interaction_); });
    connect(cmdAbout, &QPushButton::clicked, this, [this] {
        about::AboutWindow::showSingle(this, interaction_);
        emit aboutRequested();
    });
    connect(Command3, &QPushButton::clicked, this, &RegisterWindow::exitRequested);

    returnRunsEnter_ = new ReturnRunsEnter(this, [this] { purchasePage()->cmdEnter->click(); });
    connect(SSTab1, &TabControl::pageBuilt, this, [this](int, QWidget* page) {
        returnRunsEnter_->watch(page);
        setFocusOrder();
    });
    SSTab1->switchByKeysIn(this);
    setFocusOrder();
    SSTab1->tabBar()->setFocus();
}

RegisterWindow::~RegisterWindow() = default;

PurchasePage* RegisterWindow::purchasePage() {
    return static_cast<PurchasePage*>(SSTab1->page(PurchaseTab));
}

void RegisterWindow::setFocusOrder() {
    // One chain through both tabs: the controls of the tab in back are hidden and so skipped,
    // which leaves each tab with its own order around the shared top-bar buttons.
    const char* const chain[] = {
        "txtItemName", "txtItemPrice", "txtItemQ",     "txtItemBar", "cmdAdd",      "cmdMod",
        "cmdDelete",   "cmdDeleteAll", "cmdSave",      "lstInv",     "cmdEnter",    "txtPurchase",
        "lstGrocName", "lstGrocPrice", "txtTotal",     "txtTax",     "cmdDone",     "cmdNew",
        "Command3",    "cmdAbout",     "cmdLoad",      "txtTender",  "cmdSubtract", "cmdAddTotal",
        "txtPaid",     "cmdChange",    "cmdDeleteRec", "Command1",
    };
    QWidget* previous = SSTab1->tabBar();
    for (const char* name : chain) {
        if (auto* next = findChild<QWidget*>(QLatin1StringView(name))) {
            QWidget::setTabOrder(previous, next);
            previous = next;
        }
    }
    // The three columns beside the name column only show; they never take the focus.
    for (const char* name : {"lstPrices", "lstQuantity", "lstBarcode"})
        if (auto* column = findChild<QWidget*>(QLatin1StringView(name)))
            column->setFocusPolicy(Qt::NoFocus);
}

} // namespace tillwick
