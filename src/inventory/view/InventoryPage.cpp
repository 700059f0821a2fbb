// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InventoryPage.h"

#include "InventoryLayout.h"
#include "inventory/Inventory.h"
#include "inventory/OneLineText.h"
#include "ui/ClickableLabel.h"
#include "ui/ColumnGroup.h"
#include "ui/ColumnView.h"

#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

namespace tillwick {

namespace {

// Keeps a box's text on one line as it enters, whether typed, pasted, dropped or composed: each
// line break becomes a blank and a NUL goes, with the caret where it was in the text.
class OneLineValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override {
        const QString line = oneLineText(input);
        if (line != input) {
            position = static_cast<int>(oneLinePosition(input, position));
            input = line;
        }
        return Acceptable;
    }
};

// The box shows the field's edit text, and what the person types in it becomes the edit text.
void bindEditBox(Inventory& inventory, QLineEdit* box, InventoryField field) {
    box->setText(inventory.editText(field));
    QObject::connect(
        box, &QLineEdit::textChanged, &inventory,
        [&inventory, field](const QString& text) { inventory.setEditText(field, text); });
    QObject::connect(&inventory, &Inventory::editTextChanged, box,
                     [box, field](InventoryField changed, const QString& text) {
                         if (changed == field && box->text() != text)
                             box->setText(text);
                     });
}

void turnLightBlueWhenClicked(ui::ClickableLabel* label) {
    QObject::connect(label, &ui::ClickableLabel::clicked, label, [label] {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, ui::toQColor(ui::LightBlue));
        label->setPalette(palette);
    });
}

} // namespace

InventoryPage::InventoryPage(Inventory& inventory, Interaction& interaction, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("EditInventoryPage"));
    const ui::Controls c = ui::buildLayout(this, layout::InventoryPageLayout, interaction);

    QList<QWidget*> editBoxes;
    std::vector<ui::ColumnView*> columns;
    for (const FieldDescription& f : InventoryFields) {
        auto* box = c.get<QLineEdit>(f.editBox);
        if (f.filter == KeyFilter::None) // a filtered box lets no line break in
            box->setValidator(new OneLineValidator(box));
        bindEditBox(inventory, box, f.field);
        editBoxes.append(box);
        columns.push_back(c.get<ui::ColumnView>(f.column));
    }
    // With product barcodes on, the barcode box takes a whole product barcode; the layout's
    // length is the register's own codes'.
    auto* barcodeBox = c.get<QLineEdit>(description(InventoryField::Barcode).editBox);
    const int ownCodes = barcodeBox->maxLength();
    const auto fitBarcodes = [barcodeBox, ownCodes, &inventory](bool on) {
        barcodeBox->setMaxLength(on ? inventory.longestEditText(InventoryField::Barcode)
                                    : ownCodes);
    };
    if (inventory.productBarcodes())
        fitBarcodes(true);
    connect(&inventory, &Inventory::productBarcodesChanged, barcodeBox, fitBarcodes);

    // A row is picked in the name column; the columns beside it only show.
    auto* nameColumn = c.get<ui::ColumnView>("lstInv");
    for (ui::ColumnView* column : columns)
        if (column != nameColumn)
            column->setFocusPolicy(Qt::NoFocus);
    auto* rows = new ui::ColumnGroup(&inventory.table(), columns, this);
    connect(rows, &ui::ColumnGroup::rowPicked, &inventory, &Inventory::selectRow);
    connect(&inventory, &Inventory::selectedRowChanged, rows, &ui::ColumnGroup::showSelectedRow);

    focusOrder_.head = editBoxes;
    focusOrder_.head << c.command("cmdAdd", &inventory, &Inventory::addNewItem)
                     << c.command("cmdMod", &inventory, &Inventory::modify)
                     << c.command("cmdDelete", &inventory, &Inventory::deleteSelected)
                     << c.command("cmdDeleteAll", &inventory, &Inventory::deleteAll)
                     << c.command("cmdSave", this, &InventoryPage::saveRequested) << nameColumn;
    focusOrder_.tail = {c.command("cmdLoad", this, &InventoryPage::loadRequested)};

    // The credit and its shadow, in the register's language (the layout's text is the English).
    const QString credit = tr("Tillwick %1: a till for bake sales and market stalls")
                               .arg(QStringLiteral(TILLWICK_VERSION_SHORT));
    for (const char* name : {"Label14", "Label15"}) {
        auto* label = c.get<ui::ClickableLabel>(name);
        label->setText(credit);
        turnLightBlueWhenClicked(label);
    }
}

} // namespace tillwick
