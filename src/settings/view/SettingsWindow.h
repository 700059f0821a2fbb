// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "settings/Settings.h"
#include "settings/SettingsChoices.h"

#include <QDialog>
#include <QLocale>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace tillwick {

class Interaction;

// frmSettings: the seller's currency, the notes and coins the drawer holds, cash rounding, the
// language, receipts, card payments, the keeping of the stock and product barcodes. OK saves the
// settings file and emits applied(); a refused choice or a failed save is told through the
// interaction port and leaves the window open with nothing applied. Cancel and Escape close it and
// change nothing. The decisions are SettingsChoices'; this window only shows them and passes the
// seller's gestures on.
class SettingsWindow : public QDialog {
    Q_OBJECT

public:
    // `file` and `interaction` must outlive the window. `current` is what the register runs with,
    // `desktop` the desktop's locale (the default currency, how amounts and names are written).
    // While a day is open (`dayOpen`) the currency stays as it is: the day's cash is counted in it.
    SettingsWindow(const SettingsFile& file, const Settings& current, const QLocale& desktop,
                   bool dayOpen, Interaction& interaction, QWidget* parent = nullptr);

signals:
    // The settings were saved; the register takes them on.
    void applied(const tillwick::Settings& settings);

private:
    void currencyChosen(int index);
    void fillPieces();
    void showHeld();
    void pieceToggled(QListWidgetItem* item);
    void showRounding();
    // The Receipts group: a check box in its title turns receipts on and its controls with them.
    QGroupBox* receiptsGroup();
    SettingsChoices::Receipts receiptsChosen() const;
    void save();

    const SettingsFile& file_;
    Interaction& interaction_;
    SettingsChoices choices_;
    bool filling_ = false; // the list is being filled or brought in line: not the seller's gesture

    QComboBox* cboCurrency = nullptr;
    QLabel* currencyLocked_ = nullptr;
    QListWidget* lstHeld = nullptr;
    QCheckBox* chkRounding = nullptr;
    QLabel* roundingRule_ = nullptr;
    QComboBox* cboLanguage = nullptr;
    QCheckBox* chkCardPayments_ = nullptr;
    QGroupBox* grpReceipts = nullptr;
    QLineEdit* txtSellerName = nullptr;
    QPlainTextEdit* txtSellerAddress = nullptr;
    QComboBox* cboReceiptPaper = nullptr;
    QComboBox* cboReceiptPrinter = nullptr;
    QCheckBox* chkReceiptAfterSale = nullptr;
    QCheckBox* chkKeepStock = nullptr;
    QCheckBox* chkProductBarcodes = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};

} // namespace tillwick
