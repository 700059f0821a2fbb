#include "InventoryPage.h"

#include "inventory/Inventory.h"
#include "ui/ClickableLabel.h"
#include "ui/ColumnGroup.h"
#include "ui/ControlTable.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace tillwick {

namespace {

using namespace ui;

constexpr std::uint32_t LightGreen = 0xC0FFC0;
constexpr std::uint32_t LightYellow = 0xFFFFC0;
constexpr std::uint32_t Peach = 0xFFE0C0;
constexpr std::uint32_t Lavender = 0xC0C0FF;
constexpr std::uint32_t DarkGrey = 0x404040;
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Silver = 0xC0C0C0;

constexpr Font Heading{.points = 9.75, .italic = true, .underline = true};
constexpr Font ButtonFont{.points = 11.25};
constexpr Font BoldButtonFont{.points = 11.25, .bold = true};
constexpr Font CreditFont{.points = 12, .bold = true, .italic = true};

constexpr const char* Credit = "Tillwick 1.0: a till for bake sales and market stalls";

// Twips, relative to the tab control. Label15 is first so that it lies under Label14.
constexpr Control Layout[] = {
    {.name = "Label1",
     .kind = Kind::Label,
     .rect = {120, 360, 2775, 255},
     .text = "Inventory",
     .foreground = rgb(0x000080),
     .font = Heading},
    {.name = "Label2",
     .kind = Kind::Label,
     .rect = {6720, 360, 495, 255},
     .text = "Edit",
     .foreground = rgb(0x000080),
     .font = Heading},
    {.name = "Label7",
     .kind = Kind::Label,
     .rect = {120, 720, 2055, 255},
     .text = "Item Name",
     .align = Align::Centre},
    {.name = "Label8",
     .kind = Kind::Label,
     .rect = {2160, 720, 1215, 255},
     .text = "Price",
     .align = Align::Centre},
    {.name = "Label9",
     .kind = Kind::Label,
     .rect = {3360, 720, 1215, 255},
     .text = "Quantity",
     .align = Align::Centre},
    {.name = "Label10",
     .kind = Kind::Label,
     .rect = {4560, 720, 1575, 255},
     .text = "Barcode",
     .align = Align::Centre},
    {.name = "lstInv",
     .kind = Kind::Column,
     .rect = {120, 960, 2055, 5280},
     .background = rgb(0x808080),
     .accessibleName = "Item names",
     .description = "The inventory, one item a line; pick an item to edit it"},
    {.name = "lstPrices",
     .kind = Kind::Column,
     .rect = {2160, 960, 1215, 5280},
     .background = rgb(DarkGrey),
     .foreground = rgb(White),
     .enabled = false,
     .accessibleName = "Prices",
     .description = "The price of each item in the inventory"},
    {.name = "lstQuantity",
     .kind = Kind::Column,
     .rect = {3360, 960, 1215, 5280},
     .background = rgb(DarkGrey),
     .foreground = rgb(White),
     .enabled = false,
     .accessibleName = "Quantities",
     .description = "How many of each item are in stock"},
    {.name = "lstBarcode",
     .kind = Kind::Column,
     .rect = {4560, 960, 1575, 5280},
     .background = rgb(DarkGrey),
     .foreground = rgb(White),
     .enabled = false,
     .accessibleName = "Barcodes",
     .description = "The barcode of each item in the inventory"},
    {.name = "Label3", .kind = Kind::Label, .rect = {6600, 720, 975, 255}, .text = "Item Name:"},
    {.name = "txtItemName",
     .kind = Kind::TextBox,
     .rect = {6600, 960, 2535, 315},
     .background = rgb(LightGreen),
     .accessibleName = "Item Name",
     .description = "Name of the item to add or change"},
    {.name = "Label4", .kind = Kind::Label, .rect = {6600, 1320, 855, 255}, .text = "Price:"},
    {.name = "txtItemPrice",
     .kind = Kind::TextBox,
     .rect = {6600, 1560, 2535, 315},
     .background = rgb(LightGreen),
     .filter = KeyFilter::DigitsAndPoint,
     .accessibleName = "Price",
     .description = "Price of the item, digits and a point"},
    {.name = "Label5", .kind = Kind::Label, .rect = {6600, 1920, 855, 255}, .text = "Quantity:"},
    {.name = "txtItemQ",
     .kind = Kind::TextBox,
     .rect = {6600, 2160, 2535, 315},
     .background = rgb(LightGreen),
     .filter = KeyFilter::DigitsOnly,
     .accessibleName = "Quantity",
     .description = "How many are in stock, digits only"},
    {.name = "Label6", .kind = Kind::Label, .rect = {6600, 2520, 1335, 255}, .text = "Barcode:"},
    {.name = "txtItemBar",
     .kind = Kind::TextBox,
     .rect = {6600, 2760, 2535, 315},
     .background = rgb(LightGreen),
     .maxLength = 3,
     .filter = KeyFilter::DigitsOnly,
     .accessibleName = "Barcode",
     .description = "The item's code of up to three digits"},
    {.name = "cmdAdd",
     .kind = Kind::Button,
     .rect = {6600, 3360, 2535, 855},
     .text = "Add New Item",
     .background = rgb(LightYellow),
     .font = ButtonFont},
    {.name = "cmdMod",
     .kind = Kind::Button,
     .rect = {6600, 4200, 2535, 855},
     .text = "Modify",
     .background = rgb(Peach),
     .font = ButtonFont},
    {.name = "cmdLoad",
     .kind = Kind::Button,
     .rect = {6600, 5040, 2535, 855},
     .text = "Load Inventory...",
     .background = rgb(Lavender),
     .font = BoldButtonFont},
    {.name = "cmdDelete",
     .kind = Kind::Button,
     .rect = {120, 6240, 2055, 735},
     .text = "Delete Selected",
     .background = rgb(LightYellow),
     .font = ButtonFont},
    {.name = "cmdDeleteAll",
     .kind = Kind::Button,
     .rect = {2160, 6240, 1215, 735},
     .text = "Delete All",
     .background = rgb(Peach),
     .font = ButtonFont},
    {.name = "cmdSave",
     .kind = Kind::Button,
     .rect = {3360, 6240, 2775, 735},
     .text = "Save Inventory...",
     .background = rgb(Lavender),
     .font = BoldButtonFont},
    {.name = "Label15",
     .kind = Kind::Label,
     .rect = {6610, 6130, 2535, 855},
     .text = Credit,
     .foreground = rgb(Silver),
     .font = CreditFont,
     .align = Align::Centre},
    {.name = "Label14",
     .kind = Kind::Label,
     .rect = {6600, 6120, 2535, 855},
     .text = Credit,
     .foreground = rgb(White),
     .font = CreditFont,
     .align = Align::Centre},
};

constexpr std::uint32_t ClickedBlue = 0x8080FF;

void turnLightBlueWhenClicked(QLabel* label) {
    QObject::connect(static_cast<ClickableLabel*>(label), &ClickableLabel::clicked, label, [label] {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, toQColor(ClickedBlue));
        label->setPalette(palette);
    });
}

} // namespace

InventoryPage::InventoryPage(Inventory& inventory, Interaction& interaction, QWidget* parent)
    : QWidget(parent)
    , inventory_(inventory) {
    setObjectName(QStringLiteral("EditInventoryPage"));
    setFixedSize(toPixels(9375, 7095));

    const Controls c = buildControls(this, Layout, interaction);
    Label1 = c.get<QLabel>("Label1");
    Label2 = c.get<QLabel>("Label2");
    Label3 = c.get<QLabel>("Label3");
    Label4 = c.get<QLabel>("Label4");
    Label5 = c.get<QLabel>("Label5");
    Label6 = c.get<QLabel>("Label6");
    Label7 = c.get<QLabel>("Label7");
    Label8 = c.get<QLabel>("Label8");
    Label9 = c.get<QLabel>("Label9");
    Label10 = c.get<QLabel>("Label10");
    Label14 = c.get<QLabel>("Label14");
    Label15 = c.get<QLabel>("Label15");
    lstInv = c.get<QListView>("lstInv");
    lstPrices = c.get<QListView>("lstPrices");
    lstQuantity = c.get<QListView>("lstQuantity");
    lstBarcode = c.get<QListView>("lstBarcode");
    txtItemName = c.get<QLineEdit>("txtItemName");
    txtItemPrice = c.get<QLineEdit>("txtItemPrice");
    txtItemQ = c.get<QLineEdit>("txtItemQ");
    txtItemBar = c.get<QLineEdit>("txtItemBar");
    cmdAdd = c.get<QPushButton>("cmdAdd");
    cmdMod = c.get<QPushButton>("cmdMod");
    cmdLoad = c.get<QPushButton>("cmdLoad");
    cmdDelete = c.get<QPushButton>("cmdDelete");
    cmdDeleteAll = c.get<QPushButton>("cmdDeleteAll");
    cmdSave = c.get<QPushButton>("cmdSave");

    columns_ =
        new ui::ColumnGroup(&inventory.table(), {lstInv, lstPrices, lstQuantity, lstBarcode}, this);
    connect(columns_, &ui::ColumnGroup::rowPicked, &inventory, &Inventory::selectRow);
    connect(&inventory, &Inventory::selectedRowChanged, columns_,
            &ui::ColumnGroup::showSelectedRow);

    bindEditBox(txtItemName, int(Inventory::Field::Name));
    bindEditBox(txtItemPrice, int(Inventory::Field::Price));
    bindEditBox(txtItemQ, int(Inventory::Field::Quantity));
    bindEditBox(txtItemBar, int(Inventory::Field::Barcode));

    connect(cmdAdd, &QPushButton::clicked, &inventory, &Inventory::addNewItem);
    connect(cmdMod, &QPushButton::clicked, &inventory, &Inventory::modify);
    connect(cmdDelete, &QPushButton::clicked, &inventory, &Inventory::deleteSelected);
    connect(cmdDeleteAll, &QPushButton::clicked, &inventory, &Inventory::deleteAll);
    connect(cmdSave, &QPushButton::clicked, this, &InventoryPage::saveRequested);
    connect(cmdLoad, &QPushButton::clicked, this, &InventoryPage::loadRequested);

    turnLightBlueWhenClicked(Label14);
    turnLightBlueWhenClicked(Label15);
}

std::span<const ui::Control> InventoryPage::layout() {
    return Layout;
}

void InventoryPage::bindEditBox(QLineEdit* box, int fieldNumber) {
    const auto field = Inventory::Field(fieldNumber);
    box->setText(inventory_.editText(field));
    connect(box, &QLineEdit::textChanged, &inventory_,
            [this, field](const QString& text) { inventory_.setEditText(field, text); });
    connect(&inventory_, &Inventory::editTextChanged, box,
            [box, field](Inventory::Field changed, const QString& text) {
                if (changed == field && box->text() != text)
                    box->setText(text);
            });
}

} // namespace tillwick
