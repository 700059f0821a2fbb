// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/ControlTable.h"
#include "version/Version.h"

namespace tillwick::layout {

using namespace ui;

namespace purchase {

// QT_TRANSLATE_NOOP only marks the text for translation under the tillwick::PurchasePage context;
// the array itself holds the English text, and Label18 is the one control in the table that shows
// it. Label18 sits below the tender panel but is not among the controls PurchasePage hides and
// shows from Done to New, so the instructions stay on the page through the whole sale. Its box is
// 855 twips high, over three times the 255 of the one-line captions, which leaves the centred
// 12-point text room to wrap.
inline constexpr char Instructions[] = QT_TRANSLATE_NOOP(
    "tillwick::PurchasePage",
    "Click Done When All Items Have Been Entered Then Click New When Transaction Is Complete.");

// The Purchase tab, in twips relative to the tab control, whose whole area it covers: ringing
// up, then the tender panel (lblTender to cmdChange), shown from Done to New.
// clang-format off
inline constexpr Control Controls[] = {
    picture("Image1",       {480,  480,  8280, 660}).speaks("Tillwick " TILLWICK_VERSION_SHORT, QT_TRANSLATE_NOOP("tillwick::PurchasePage", "The program banner")),
    label  ("Label17",      {120,  960,  1335, 255},  QT_TRANSLATE_NOOP("tillwick::PurchasePage", "Barcode Entry:")),
    textBox("txtPurchase",  {120,  1200, 3615, 675}).background(Pink).font({.points = 24}).centred().maxLength(3).filter(KeyFilter::DigitsOnly).speaks(QT_TRANSLATE_NOOP("tillwick::PurchasePage", "Barcode Entry"), QT_TRANSLATE_NOOP("tillwick::PurchasePage", "Type an item's barcode and press Return to ring it up")),
    button ("cmdEnter",     {3840, 1080, 1815, 855},  QT_TRANSLATE_NOOP("tillwick::PurchasePage", "Enter")).background(Peach).font({.points = 11.25}).speaks(QT_TRANSLATE_NOOP("tillwick::PurchasePage", "Enter"), QT_TRANSLATE_NOOP("tillwick::PurchasePage", "Ring up the barcode in the Barcode Entry box")),
    label  ("Label11",      {120,  1920, 1335, 255},  QT_TRANSLATE_NOOP("tillwick::PurchasePage", "Current Purchase:")),
    column ("lstGrocName",  {120,  2160, 2775, 3810}).background(LightGreen).foreground(DarkBlue).speaks(QT_TRANSLATE_NOOP("tillwick::PurchasePage", "Purchase items"), QT_TRANSLATE_NOOP("tillwick::PurchasePage", "The names of the items in the current purchase")),
    column ("lstGrocPrice", {2880, 2160, 1455, 3390}).background(Lavender).foreground(DarkBlue).speaks(QT_TRANSLATE_NOOP("tillwick::PurchasePage", "Purchase prices"), QT_TRANSLATE_NOOP("tillwick::PurchasePage", "The prices of the items in the current purchase")),
    button ("cmdDeleteRec", {2880, 5520, 1455, 450},  QT_TRANSLATE_NOOP("tillwick::PurchasePage", "Delete Selected")).background(Pink).speaks(QT_TRANSLATE_NOOP("tillwick::PurchasePage", "Delete Selected"), QT_TRANSLATE_NOOP("tillwick::PurchasePage", "Remove the selected item from the purchase")),
    label  ("Label12",      {120,  6480, 975,  375},  QT_TRANSLATE_NOOP("tillwick::PurchasePage", "Total   x")).font({.points = 9.75}),
    textBox("txtTax",       {885,  6465, 375,  315},  "8").background(DarkGrey).foreground(LightGrey).rightAligned().filter(KeyFilter::DigitsAndPoint).speaks(QT_TRANSLATE_NOOP("tillwick::PurchasePage", "Tax percentage"), QT_TRANSLATE_NOOP("tillwick::PurchasePage", "The sales tax in percent, saved with the inventory")),
    label  ("Label13",      {1335, 6480, 735,  255},  QT_TRANSLATE_NOOP("tillwick::PurchasePage", "% Tax =")).font({.points = 9.75}),
    textBox("txtTotal",     {2160, 6240, 2175, 555},  "0.0").background(DarkGrey).foreground(LightGrey).font({.points = 18}).rightAligned().readOnly().speaks(QT_TRANSLATE_NOOP("tillwick::PurchasePage", "Total"), QT_TRANSLATE_NOOP("tillwick::PurchasePage", "The total of the purchase with tax")),
    label  ("Label16",      {120,  6840, 2655, 255},  QT_TRANSLATE_NOOP("tillwick::PurchasePage", "(Note: Tax Saved with Inventory)")),
    button ("cmdDone",      {5640, 1080, 1815, 855},  QT_TRANSLATE_NOOP("tillwick::PurchasePage", "Done")).background(LightYellow).font({.points = 11.25}).speaks(QT_TRANSLATE_NOOP("tillwick::PurchasePage", "Done"), QT_TRANSLATE_NOOP("tillwick::PurchasePage", "Close the purchase and show the final tender")),
    button ("cmdNew",       {7440, 1080, 1815, 855},  QT_TRANSLATE_NOOP("tillwick::PurchasePage", "New")).background(LightGreen).font({.points = 11.25}).speaks(QT_TRANSLATE_NOOP("tillwick::PurchasePage", "New"), QT_TRANSLATE_NOOP("tillwick::PurchasePage", "Clear the purchase for the next customer")),
    label  ("lblTender",    {4560, 2040, 1695, 255},  QT_TRANSLATE_NOOP("tillwick::PurchasePage", "Final Tender:")),
    label  ("lblRounding",  {6360, 2040, 2895, 255},  "").rightAligned().speaks(nullptr, QT_TRANSLATE_NOOP("tillwick::PurchasePage", "What rounding the cash total changed")),
    textBox("txtTender",    {4560, 2280, 4695, 1200}).background(LightGreen).font({.points = 48}).rightAligned().readOnly().speaks(QT_TRANSLATE_NOOP("tillwick::PurchasePage", "Final Tender"), QT_TRANSLATE_NOOP("tillwick::PurchasePage", "The amount due, after coupons")),
    label  ("lblSpecial",   {4560, 3600, 3135, 255},  QT_TRANSLATE_NOOP("tillwick::PurchasePage", "Special Modifications To Total (coupons) :")),
    button ("cmdSubtract",  {4560, 3840, 2415, 615},  QT_TRANSLATE_NOOP("tillwick::PurchasePage", "Subtract from Total")).background(LightYellow).font({.points = 9.75}).speaks(QT_TRANSLATE_NOOP("tillwick::PurchasePage", "Subtract from Total"), QT_TRANSLATE_NOOP("tillwick::PurchasePage", "Take a coupon amount off the final tender")),
    button ("cmdAddTotal",  {6960, 3840, 2295, 615},  QT_TRANSLATE_NOOP("tillwick::PurchasePage", "Add to Total")).background(Peach).font({.points = 9.75}).speaks(QT_TRANSLATE_NOOP("tillwick::PurchasePage", "Add to Total"), QT_TRANSLATE_NOOP("tillwick::PurchasePage", "Add an amount to the final tender")),
    label  ("lblChange",    {4560, 4560, 2895, 255},  QT_TRANSLATE_NOOP("tillwick::PurchasePage", "Ammount Paid (Do Not Type '$') :")),
    label  ("lblPayment",   {7560, 4560, 1695, 255},  "").rightAligned().speaks(nullptr, QT_TRANSLATE_NOOP("tillwick::PurchasePage", "How the tender is paid: F5 in cash, F6 by card, F7 part by card and the rest in cash; a click chooses too")),
    textBox("txtPaid",      {4560, 4800, 3615, 1215}).background(Lavender).font({.points = 48}).rightAligned().filter(KeyFilter::DigitsAndPoint).speaks(QT_TRANSLATE_NOOP("tillwick::PurchasePage", "Amount paid"), QT_TRANSLATE_NOOP("tillwick::PurchasePage", "What the customer paid, digits and a point")),
    button ("cmdChange",    {8160, 4800, 1095, 1215}, QT_TRANSLATE_NOOP("tillwick::PurchasePage", "Compute Change")).background(Pink).font({.points = 12}).speaks(QT_TRANSLATE_NOOP("tillwick::PurchasePage", "Compute Change"), QT_TRANSLATE_NOOP("tillwick::PurchasePage", "Show the change and how to pay it out")),
    label  ("Label18",      {4680, 6120, 4455, 855},  Instructions).font({.points = 12}).centred(),
};
// clang-format on

} // namespace purchase

// The page is 9375 by 7095 twips and, unlike the change window, draws no lines. Its width repeats
// the left margin of 120 on the right: cmdNew ends at 7440 + 1815 = 9255, and txtTender,
// lblRounding, lblPayment, cmdAddTotal and cmdChange all end at the same 9255, 120 short of 9375.
// The height is the bottom of Label16, 6840 + 255 = 7095. lblRounding and lblPayment start empty;
// PurchasePage fills them from the sale, and replaces lblChange's caption when the money is not in
// its original form.
inline constexpr Layout PurchasePageLayout = {
    {9375, 7095}, purchase::Controls, {}, "tillwick::PurchasePage"};

} // namespace tillwick::layout
