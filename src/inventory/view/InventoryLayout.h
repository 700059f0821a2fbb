// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "inventory/InventoryFields.h"
#include "ui/ControlTable.h"
#include "version/Version.h"

namespace tillwick::layout {

using namespace ui;

namespace inventory {

// Italic and underlined, with the Navy each entry sets, for the two titles Label1 and Label2.
inline constexpr Font Heading = {.points = 9.75, .italic = true, .underline = true};
// For the commands that change the list: cmdAdd, cmdMod, cmdDelete and cmdDeleteAll.
inline constexpr Font CommandFont = {.points = 11.25};
// Bold to set cmdLoad and cmdSave apart. The bottom row lines up with the columns: cmdDelete spans
// the Name column (120, 2055 wide), cmdDeleteAll the Price column (2160, 1215), and cmdSave both
// Quantity and Barcode, from 3360 to 3360 + 2775 = 6135, where the Barcode column ends (4560 +
// 1575).
inline constexpr Font FileCommandFont = {.points = 11.25, .bold = true};
// Shared by Label14 and Label15, so with the same text and size the shadow is the credit moved 10
// twips right and down: 6610 against 6600, 6130 against 6120.
inline constexpr Font CreditFont = {.points = 12, .bold = true, .italic = true};

// Joined with the version at compile time, so TILLWICK_VERSION_SHORT has to expand to a string
// literal. Both credit labels take it as it stands, unlike every other text in the table, which is
// marked for translation.
inline constexpr char Credit[] =
    "Tillwick " TILLWICK_VERSION_SHORT ": a till for bake sales and market stalls";

// A field's list column and edit box take their names, key filter and length from the field's
// description.
constexpr Control fieldColumn(InventoryField field, TwipRect rect) {
    // Only the column's name comes from the description; colours, the disabled state and speech
    // are chained on by each entry. Each column sits under its heading label with the same left
    // edge and width: Price at 2160, 1215 wide, under Label8.
    return column(description(field).column, rect);
}
// Called while building the constexpr table, so description() has to be usable in constant
// expressions.
constexpr Control fieldBox(InventoryField field, TwipRect rect) {
    const FieldDescription& d = description(field);
    // The key filter and length limit come from the same description as the column's name, so a
    // change to a field reaches both its box and its column without editing this table.
    return textBox(d.editBox, rect).filter(d.filter).maxLength(d.maxLength);
}

// The Edit Inventory tab, in twips relative to the tab control, whose whole area it covers.
// Label15 comes before Label14 so that it lies under it, as the credit's shadow.
// clang-format off
inline constexpr Control Controls[] = {
    label  ("Label1",       {120,  360,  2775, 255},  QT_TRANSLATE_NOOP("tillwick::InventoryPage", "Inventory")).foreground(Navy).font(Heading),
    label  ("Label2",       {6720, 360,  495,  255},  QT_TRANSLATE_NOOP("tillwick::InventoryPage", "Edit")).foreground(Navy).font(Heading),
    label  ("Label7",       {120,  720,  2055, 255},  QT_TRANSLATE_NOOP("tillwick::InventoryPage", "Item Name")).centred(),
    label  ("Label8",       {2160, 720,  1215, 255},  QT_TRANSLATE_NOOP("tillwick::InventoryPage", "Price")).centred(),
    label  ("Label9",       {3360, 720,  1215, 255},  QT_TRANSLATE_NOOP("tillwick::InventoryPage", "Quantity")).centred(),
    label  ("Label10",      {4560, 720,  1575, 255},  QT_TRANSLATE_NOOP("tillwick::InventoryPage", "Barcode")).centred(),
    fieldColumn(InventoryField::Name,     {120,  960,  2055, 5280}).background(Grey).speaks(QT_TRANSLATE_NOOP("tillwick::InventoryPage", "Item names"), QT_TRANSLATE_NOOP("tillwick::InventoryPage", "The inventory, one item a line; pick an item to edit it")),
    fieldColumn(InventoryField::Price,    {2160, 960,  1215, 5280}).background(DarkGrey).foreground(White).disabled().speaks(QT_TRANSLATE_NOOP("tillwick::InventoryPage", "Prices"), QT_TRANSLATE_NOOP("tillwick::InventoryPage", "The price of each item in the inventory")),
    fieldColumn(InventoryField::Quantity, {3360, 960,  1215, 5280}).background(DarkGrey).foreground(White).disabled().speaks(QT_TRANSLATE_NOOP("tillwick::InventoryPage", "Quantities"), QT_TRANSLATE_NOOP("tillwick::InventoryPage", "How many of each item are in stock")),
    fieldColumn(InventoryField::Barcode,  {4560, 960,  1575, 5280}).background(DarkGrey).foreground(White).disabled().speaks(QT_TRANSLATE_NOOP("tillwick::InventoryPage", "Barcodes"), QT_TRANSLATE_NOOP("tillwick::InventoryPage", "The barcode of each item in the inventory")),
    label  ("Label3",       {6600, 720,  975,  255},  QT_TRANSLATE_NOOP("tillwick::InventoryPage", "Item Name:")),
    fieldBox   (InventoryField::Name,     {6600, 960,  2535, 315}).background(LightGreen).speaks(QT_TRANSLATE_NOOP("tillwick::InventoryPage", "Item Name"), QT_TRANSLATE_NOOP("tillwick::InventoryPage", "Name of the item to add or change")),
    label  ("Label4",       {6600, 1320, 855,  255},  QT_TRANSLATE_NOOP("tillwick::InventoryPage", "Price:")),
    fieldBox   (InventoryField::Price,    {6600, 1560, 2535, 315}).background(LightGreen).speaks(QT_TRANSLATE_NOOP("tillwick::InventoryPage", "Price"), QT_TRANSLATE_NOOP("tillwick::InventoryPage", "Price of the item, digits and a point")),
    label  ("Label5",       {6600, 1920, 855,  255},  QT_TRANSLATE_NOOP("tillwick::InventoryPage", "Quantity:")),
    fieldBox   (InventoryField::Quantity, {6600, 2160, 2535, 315}).background(LightGreen).speaks(QT_TRANSLATE_NOOP("tillwick::InventoryPage", "Quantity"), QT_TRANSLATE_NOOP("tillwick::InventoryPage", "How many are in stock, digits only")),
    label  ("Label6",       {6600, 2520, 1335, 255},  QT_TRANSLATE_NOOP("tillwick::InventoryPage", "Barcode:")),
    fieldBox   (InventoryField::Barcode,  {6600, 2760, 2535, 315}).background(LightGreen).speaks(QT_TRANSLATE_NOOP("tillwick::InventoryPage", "Barcode"), QT_TRANSLATE_NOOP("tillwick::InventoryPage", "The item's code of up to three digits")),
    button ("cmdAdd",       {6600, 3360, 2535, 855},  QT_TRANSLATE_NOOP("tillwick::InventoryPage", "Add New Item")).background(LightYellow).font(CommandFont),
    button ("cmdMod",       {6600, 4200, 2535, 855},  QT_TRANSLATE_NOOP("tillwick::InventoryPage", "Modify")).background(Peach).font(CommandFont),
    button ("cmdLoad",      {6600, 5040, 2535, 855},  QT_TRANSLATE_NOOP("tillwick::InventoryPage", "Load Inventory...")).background(Lavender).font(FileCommandFont),
    button ("cmdDelete",    {120,  6240, 2055, 735},  QT_TRANSLATE_NOOP("tillwick::InventoryPage", "Delete Selected")).background(LightYellow).font(CommandFont),
    button ("cmdDeleteAll", {2160, 6240, 1215, 735},  QT_TRANSLATE_NOOP("tillwick::InventoryPage", "Delete All")).background(Peach).font(CommandFont),
    button ("cmdSave",      {3360, 6240, 2775, 735},  QT_TRANSLATE_NOOP("tillwick::InventoryPage", "Save Inventory...")).background(Lavender).font(FileCommandFont),
    label  ("Label15",      {6610, 6130, 2535, 855},  Credit).foreground(Silver).font(CreditFont).centred(),
    label  ("Label14",      {6600, 6120, 2535, 855},  Credit).foreground(White).font(CreditFont).centred(),
};
// clang-format on

} // namespace inventory

// The page is 9375 by 7095 twips; the controls reach 9145 across (Label15, 6610 + 2535) and 6985
// down (6130 + 855), inside it. The context is the one every marked text in Controls names.
inline constexpr Layout InventoryPageLayout = {
    {9375, 7095}, inventory::Controls, {}, "tillwick::InventoryPage"};

} // namespace tillwick::layout
