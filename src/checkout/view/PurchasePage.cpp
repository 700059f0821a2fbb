#include "PurchasePage.h"

#include "ChangeWindow.h"
#include "PurchaseLayout.h"
#include "checkout/Sale.h"
#include "inventory/Inventory.h"
#include "ui/Announce.h"
#include "ui/Branding.h"
#include "ui/ColumnGroup.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace tillwick {

PurchasePage::PurchasePage(Sale& sale, Interaction& interaction, QWidget* parent)
    : QWidget(parent)
    , sale_(sale)
    , interaction_(interaction) {
    build();
}

PurchasePage::PurchasePage(Inventory& inventory, Interaction& interaction, QWidget* parent)
    : QWidget(parent)
    , ownedSale_(std::make_unique<Sale>(inventory, interaction))
    , sale_(*ownedSale_)
    , interaction_(interaction) {
    build();
}

PurchasePage::~PurchasePage() = default;

QList<QWidget*> PurchasePage::tenderPanel() const {
    return {lblTender,   txtTender, lblSpecial, cmdSubtract,
            cmdAddTotal, lblChange, txtPaid,    cmdChange};
}

void PurchasePage::build() {
    setObjectName(QStringLiteral("PurchasePage"));
    setFixedSize(ui::toPixels(PurchasePageWidthTwips, PurchasePageHeightTwips));

    const ui::Controls controls = ui::buildControls(this, PurchaseLayout, interaction_);
    Image1 = controls.get<QLabel>("Image1");
    Label17 = controls.get<QLabel>("Label17");
    txtPurchase = controls.get<QLineEdit>("txtPurchase");
    cmdEnter = controls.get<QPushButton>("cmdEnter");
    Label11 = controls.get<QLabel>("Label11");
    lstGrocName = controls.get<QListView>("lstGrocName");
    lstGrocPrice = controls.get<QListView>("lstGrocPrice");
    cmdDeleteRec = controls.get<QPushButton>("cmdDeleteRec");
    Label12 = controls.get<QLabel>("Label12");
    txtTax = controls.get<QLineEdit>("txtTax");
    Label13 = controls.get<QLabel>("Label13");
    txtTotal = controls.get<QLineEdit>("txtTotal");
    Label16 = controls.get<QLabel>("Label16");
    cmdDone = controls.get<QPushButton>("cmdDone");
    cmdNew = controls.get<QPushButton>("cmdNew");
    lblTender = controls.get<QLabel>("lblTender");
    txtTender = controls.get<QLineEdit>("txtTender");
    lblSpecial = controls.get<QLabel>("lblSpecial");
    cmdSubtract = controls.get<QPushButton>("cmdSubtract");
    cmdAddTotal = controls.get<QPushButton>("cmdAddTotal");
    lblChange = controls.get<QLabel>("lblChange");
    txtPaid = controls.get<QLineEdit>("txtPaid");
    cmdChange = controls.get<QPushButton>("cmdChange");
    Label18 = controls.get<QLabel>("Label18");

    connectPurchaseColumns();

    // The tax percentage is the inventory's: it is saved and loaded with the rows.
    Inventory& inventory = sale_.inventory();
    txtTax->setText(inventory.taxText());
    connect(txtTax, &QLineEdit::textChanged, &inventory, &Inventory::setTaxText);
    connect(&inventory, &Inventory::taxTextChanged, txtTax, [this](const QString& text) {
        if (txtTax->text() != text)
            txtTax->setText(text);
    });

    txtTotal->setText(sale_.totalText());
    txtTender->setText(sale_.tenderText());
    connect(&sale_, &Sale::totalTextChanged, txtTotal, &QLineEdit::setText);
    ui::announceValueChanges(txtTotal);
    ui::announceValueChanges(txtTender);
    connect(&sale_, &Sale::tenderTextChanged, txtTender, &QLineEdit::setText);
    const auto showPanel = [this](bool shown) {
        for (QWidget* control : tenderPanel())
            control->setVisible(shown);
    };
    showPanel(sale_.panelShown());
    connect(&sale_, &Sale::panelShownChanged, this, showPanel);

    connect(cmdEnter, &QPushButton::clicked, this, &PurchasePage::enter);
    connect(cmdDeleteRec, &QPushButton::clicked, &sale_, &Sale::deleteSelected);
    connect(cmdDone, &QPushButton::clicked, &sale_, &Sale::done);
    connect(cmdNew, &QPushButton::clicked, &sale_, &Sale::newSale);
    connect(cmdAddTotal, &QPushButton::clicked, &sale_, &Sale::addToTotal);
    connect(cmdSubtract, &QPushButton::clicked, &sale_, &Sale::subtractFromTotal);
    connect(cmdChange, &QPushButton::clicked, this, &PurchasePage::computeChange);
}

void PurchasePage::showEvent(QShowEvent* event) {
    // The banner is drawn when the page first appears: the register opens on the other tab.
    if (Image1->pixmap().isNull())
        Image1->setPixmap(ui::bannerPixmap(devicePixelRatioF()));
    QWidget::showEvent(event);
}

void PurchasePage::connectPurchaseColumns() {
    // One selection for both columns: a line picked in either is the line of both.
    auto* columns = new ui::ColumnGroup(&sale_.lines(), {lstGrocName, lstGrocPrice}, this);
    connect(columns, &ui::ColumnGroup::rowPicked, &sale_, &Sale::selectLine);
    connect(&sale_, &Sale::selectedLineChanged, columns, &ui::ColumnGroup::showSelectedRow);
    columns->showSelectedRow(sale_.selectedLine().value_or(-1));
}

void PurchasePage::enter() {
    // A found code stays in the box, selected, so the next code typed replaces it.
    if (sale_.enter(txtPurchase->text()))
        txtPurchase->setSelection(0, txtPurchase->text().size());
}

void PurchasePage::computeChange() {
    const QString paid = txtPaid->text();
    if (paid.isEmpty())
        return;
    if (changeWindow_) {
        changeWindow_->raise();
        changeWindow_->activateWindow();
        return;
    }
    const auto change = sale_.computeChange(paid);
    if (!change)
        return;
    changeWindow_ = new ChangeWindow(QStringLiteral("$ ") + paid, sale_.tenderText(), *change,
                                     interaction_, this);
    changeWindow_->show();
    changeWindow_->activateWindow();
}

ChangeWindow* PurchasePage::changeWindow() const {
    return changeWindow_;
}

} // namespace tillwick
