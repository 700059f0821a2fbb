// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PurchasePage.h"

#include "ChangeWindow.h"
#include "PurchaseLayout.h"
#include "checkout/Sale.h"
#include "inventory/Barcode.h"
#include "inventory/Inventory.h"
#include "ui/Branding.h"
#include "ui/ClickableLabel.h"
#include "ui/ColumnGroup.h"
#include "ui/ColumnView.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

namespace tillwick {

PurchasePage::PurchasePage(Sale& sale, Interaction& interaction, QWidget* parent)
    : QWidget(parent)
    , sale_(sale)
    , interaction_(interaction) {
    build();
}

PurchasePage::PurchasePage(Inventory& inventory, Interaction& interaction, QWidget* parent)
    : QWidget(parent)
    , ownedSale_(std::make_unique<Sale>(inventory, interaction, nullptr))
    , sale_(*ownedSale_)
    , interaction_(interaction) {
    build();
}

PurchasePage::~PurchasePage() = default;

void PurchasePage::build() {
    setObjectName(QStringLiteral("PurchasePage"));
    const ui::Controls c = ui::buildLayout(this, layout::PurchasePageLayout, interaction_);
    banner_ = c.get<QLabel>("Image1");
    txtPurchase_ = c.get<QLineEdit>("txtPurchase");
    txtPaid_ = c.get<QLineEdit>("txtPaid");

    // With product barcodes on, the box takes a whole product barcode, as a scanner types it;
    // the layout's length is the register's own codes'.
    const int ownCodes = txtPurchase_->maxLength();
    const auto fitBarcodes = [this, ownCodes](bool on) {
        txtPurchase_->setMaxLength(on ? LongestProductCode : ownCodes);
    };
    if (sale_.inventory().productBarcodes())
        fitBarcodes(true);
    connect(&sale_.inventory(), &Inventory::productBarcodesChanged, txtPurchase_, fitBarcodes);
    // A click into the barcode box selects the code left there, as the scanner's next code
    // must replace it (a full box would drop its digits and Return ring up the old code).
    txtPurchase_->installEventFilter(this);

    // One selection for both columns: a line picked in either is the line of both.
    auto* names = c.get<ui::ColumnView>("lstGrocName");
    auto* prices = c.get<ui::ColumnView>("lstGrocPrice");
    auto* lines = new ui::ColumnGroup(&sale_.lines(), {names, prices}, this);
    connect(lines, &ui::ColumnGroup::rowPicked, &sale_, &Sale::selectLine);
    connect(&sale_, &Sale::selectedLineChanged, lines, &ui::ColumnGroup::showSelectedRow);
    lines->showSelectedRow(sale_.selectedLine().value_or(-1));

    // The tax percentage is the inventory's: it is saved and loaded with the rows.
    Inventory& inventory = sale_.inventory();
    auto* tax = c.get<QLineEdit>("txtTax");
    tax->setText(inventory.taxText());
    connect(tax, &QLineEdit::textChanged, &inventory, &Inventory::setTaxText);
    connect(&inventory, &Inventory::taxTextChanged, tax, [tax](const QString& text) {
        if (tax->text() != text)
            tax->setText(text);
    });

    auto* total = c.get<QLineEdit>("txtTotal");
    auto* tender = c.get<QLineEdit>("txtTender");
    total->setText(sale_.totalText());
    tender->setText(sale_.tenderText());
    connect(&sale_, &Sale::totalTextChanged, total, &QLineEdit::setText);
    connect(&sale_, &Sale::tenderTextChanged, tender, &QLineEdit::setText);
    // The amount paid is typed without the currency's symbol: the caption names the seller's.
    auto* paidCaption = c.get<QLabel>("lblChange");
    const QString usCaption = paidCaption->text();
    const auto nameCurrency = [this, paidCaption, usCaption] {
        const MoneyFormat& format = sale_.money().format;
        paidCaption->setText(format.originalForm()
                                 ? usCaption
                                 : tr("Amount Paid (Do Not Type '%1') :").arg(format.symbol()));
    };
    nameCurrency();
    connect(&sale_, &Sale::moneyChanged, this, nameCurrency);

    // How the tender is paid, beside the amount paid's caption: F5 in cash, F6 by card, F7 part
    // by card; a click on it offers the three.
    auto* payment = c.get<ui::ClickableLabel>("lblPayment");
    const auto showPayment = [this, payment] { payment->setText(sale_.paymentText()); };
    showPayment();
    connect(&sale_, &Sale::paymentChanged, this, showPayment);
    connect(&sale_, &Sale::moneyChanged, this, showPayment);
    connect(&sale_, &Sale::tenderTextChanged, this, showPayment);
    const auto choices = [this](QMenu* menu) {
        menu->addAction(tr("In cash\tF5"), &sale_, &Sale::payInCash);
        menu->addAction(tr("By card\tF6"), &sale_, &Sale::payByCard);
        menu->addAction(tr("Part by card, the rest in cash\tF7"), &sale_, &Sale::paySplit);
    };
    connect(payment, &ui::ClickableLabel::clicked, this, [this, payment, choices] {
        QMenu menu(this);
        choices(&menu);
        menu.exec(payment->mapToGlobal(QPoint(0, payment->height())));
    });
    QList<QShortcut*> paymentKeys;
    for (const auto& [key, command] : {std::pair{Qt::Key_F5, &Sale::payInCash},
                                       {Qt::Key_F6, &Sale::payByCard},
                                       {Qt::Key_F7, &Sale::paySplit}}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, &sale_, command);
        paymentKeys.append(shortcut);
    }

    // Where cash totals are rounded, the rounding shows beside the tender's caption.
    auto* rounding = c.get<QLabel>("lblRounding");
    rounding->setText(sale_.roundingText());
    connect(&sale_, &Sale::roundingTextChanged, rounding, &QLabel::setText);

    QWidget* enter = c.command("cmdEnter", this, &PurchasePage::ringUp);
    QWidget* deleteLine = c.command("cmdDeleteRec", &sale_, &Sale::deleteSelected);
    QWidget* done = c.command("cmdDone", &sale_, &Sale::done);
    QWidget* newSale = c.command("cmdNew", &sale_, &Sale::newSale);
    QWidget* subtract = c.command("cmdSubtract", &sale_, &Sale::subtractFromTotal);
    QWidget* addToTotal = c.command("cmdAddTotal", &sale_, &Sale::addToTotal);
    QWidget* changeButton = c.command("cmdChange", this, &PurchasePage::computeChange);

    // The tender panel shows from Done to New.
    const QList<QWidget*> tenderPanel{c.get<QLabel>("lblTender"),
                                      rounding,
                                      payment,
                                      tender,
                                      c.get<QLabel>("lblSpecial"),
                                      subtract,
                                      addToTotal,
                                      c.get<QLabel>("lblChange"),
                                      txtPaid_,
                                      changeButton};
    // The payment shows with the panel where cards are taken.
    const auto showPanel = [this, tenderPanel, payment, paymentKeys](bool shown) {
        for (QWidget* control : tenderPanel)
            control->setVisible(shown);
        payment->setVisible(shown && sale_.cardPayments());
        for (QShortcut* key : paymentKeys)
            key->setEnabled(sale_.cardPayments());
    };
    showPanel(sale_.panelShown());
    connect(&sale_, &Sale::panelShownChanged, this, showPanel);
    connect(&sale_, &Sale::paymentChanged, this,
            [this, showPanel] { showPanel(sale_.panelShown()); });

    focusOrder_.head = {enter, txtPurchase_, names, prices, total, tax, done, newSale};
    focusOrder_.tail = {tender, subtract, addToTotal, txtPaid_, changeButton, deleteLine};
}

bool PurchasePage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtPurchase_ && event->type() == QEvent::MouseButtonRelease &&
        sale_.inventory().productBarcodes() && !txtPurchase_->hasSelectedText())
        QTimer::singleShot(0, txtPurchase_, [box = txtPurchase_] { box->selectAll(); });
    return QWidget::eventFilter(watched, event);
}

void PurchasePage::showEvent(QShowEvent* event) {
    // The banner is drawn when the page first appears: the register opens on the other tab.
    if (banner_->pixmap().isNull())
        banner_->setPixmap(ui::bannerPixmap(devicePixelRatioF()));
    QWidget::showEvent(event);
}

void PurchasePage::ringUp() {
    // A found code stays in the box, selected, so the next code typed replaces it. With product
    // barcodes on so does a code refused or not found: the next scan replaces it, not adds to it.
    if (sale_.enter(txtPurchase_->text()) || sale_.inventory().productBarcodes())
        txtPurchase_->setSelection(0, txtPurchase_->text().size());
}

void PurchasePage::computeChange() {
    const QString paid = txtPaid_->text();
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
    // The amount paid shows as it was typed; in the original form, after "$ ".
    const MoneyFormat& format = sale_.money().format;
    const QString paidShown =
        format.originalForm() ? QStringLiteral("$ ") + paid : format.display(change->paid());
    changeWindow_ = new ChangeWindow(paidShown, sale_.tenderText(), *change, interaction_, this);
    changeWindow_->show();
    changeWindow_->activateWindow();
}

ChangeWindow* PurchasePage::changeWindow() const {
    return changeWindow_;
}

} // namespace tillwick
