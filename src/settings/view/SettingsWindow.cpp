// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsWindow.h"

#include "port/Interaction.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <algorithm>

namespace tillwick {

namespace {

// The list shows every piece of the currency with the most without scrolling, so that the
// window keeps its size whichever currency is chosen.
int mostPieces() {
    // Starts at 1 so the list is at least one row high even if no currency had any pieces.
    std::size_t most = 1;
    for (const Currency& currency : CurrencyTable::builtIn().currencies())
        most = std::max(most, currency.denominations().size());
    return int(most);
}

// A label the keyboard can reach, so a screen reader's user tabbing through the window hears it.
QLabel* readableLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Together with the selectable text flags set above, this puts the label in the Tab order.
    label->setFocusPolicy(Qt::StrongFocus); // selectable text alone takes the focus by click only
    return label;
}

QLabel* caption(const QString& name, const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // The buddy makes the mnemonic in `text` (the letter after &) move the focus to that control.
    label->setBuddy(buddy);
    return label;
}

// A control's accessible name from its caption, without the mnemonic's ampersand and colon.
QString spoken(QString text) {
    // "Notes and coins &held:" becomes "Notes and coins held".
    text.remove(u'&');
    if (text.endsWith(u':'))
        text.chop(1);
    return text;
}

} // namespace

SettingsWindow::SettingsWindow(const SettingsFile& file, const Settings& current,
                               const QLocale& desktop, bool dayOpen, Interaction& interaction,
                               QWidget* parent)
    : QDialog(parent)
    , file_(file)
    , interaction_(interaction)
    , choices_(current, desktop) {
    setObjectName(QStringLiteral("frmSettings"));
    setWindowTitle(tr("Settings"));

    // The currency: the desktop's, or one of the table's.
    cboCurrency = new QComboBox(this);
    cboCurrency->setObjectName(QStringLiteral("cboCurrency"));
    // The desktop's entry carries an empty string as data; currencyChosen turns an empty string
    // back into no chosen currency.
    cboCurrency->addItem(choices_.desktopCurrencyText(), QString());
    for (const QString& code : SettingsChoices::currencyCodes())
        cboCurrency->addItem(choices_.currencyText(code), code);
    // Set before currencyChosen is connected, so this does not call chooseCurrency, which would
    // replace the saved held set and rounding with the currency's defaults.
    if (const std::optional<QString>& chosen = choices_.chosenCurrency())
        cboCurrency->setCurrentIndex(cboCurrency->findData(*chosen));
    const QString currencyCaption = tr("&Currency:");
    cboCurrency->setAccessibleName(spoken(currencyCaption));
    currencyLocked_ = readableLabel(QStringLiteral("lblCurrencyLocked"), this);
    currencyLocked_->setText(tr("Close the day first to change the currency."));
    // A disabled combo box cannot take the focus, so the label, which can, carries the currency
    // and the reason in its accessible name and description; the constructor's last step focuses
    // it.
    if (dayOpen) {
        cboCurrency->setEnabled(false);
        cboCurrency->setAccessibleDescription(currencyLocked_->text());
        currencyLocked_->setAccessibleName(tr("Currency: %1").arg(cboCurrency->currentText()));
        currencyLocked_->setAccessibleDescription(currencyLocked_->text());
    } else {
        currencyLocked_->hide();
    }

    // The notes and coins held: a list of check boxes, Space toggling the row with the focus.
    lstHeld = new QListWidget(this);
    lstHeld->setObjectName(QStringLiteral("lstHeld"));
    const QString heldCaption = tr("Notes and coins &held:");
    lstHeld->setAccessibleName(spoken(heldCaption));
    lstHeld->setSelectionMode(QAbstractItemView::SingleSelection);
    lstHeld->setUniformItemSizes(true);

    // Cash rounding: a choice where the currency has one, else its fixed rule in words.
    chkRounding = new QCheckBox(this);
    chkRounding->setObjectName(QStringLiteral("chkRounding"));
    // chkRounding and roundingRule_ share one row; showRounding shows exactly one of them.
    roundingRule_ = readableLabel(QStringLiteral("lblRoundingRule"), this);

    // The language, each named in itself.
    cboLanguage = new QComboBox(this);
    cboLanguage->setObjectName(QStringLiteral("cboLanguage"));
    cboLanguage->addItem(tr("As the desktop"), QString());
    for (const QString& code : SettingsChoices::languageCodes())
        cboLanguage->addItem(SettingsChoices::languageName(code), code);
    if (const std::optional<QString>& language = choices_.language())
        cboLanguage->setCurrentIndex(std::max(0, cboLanguage->findData(*language)));
    const QString languageCaption = tr("&Language:");
    cboLanguage->setAccessibleName(spoken(languageCaption));
    auto* languageNote = new QLabel(tr("The language changes when Tillwick starts again."), this);
    languageNote->setObjectName(QStringLiteral("lblLanguageNote"));
    languageNote->setWordWrap(true);
    // The note's text doubles as the description a screen reader gives for the combo box.
    cboLanguage->setAccessibleDescription(languageNote->text());

    chkKeepStock = new QCheckBox(
        tr("Open the last inventory at the start and keep its stock saved after each sale"), this);
    chkKeepStock->setObjectName(QStringLiteral("chkKeepStock"));
    chkKeepStock->setChecked(choices_.keepsStock());
    // Product barcodes, as a scanner reads them off the goods, beside the register's own codes.
    chkProductBarcodes = new QCheckBox(tr("&Product barcodes (EAN-13, EAN-8, UPC-A)"), this);
    chkProductBarcodes->setObjectName(QStringLiteral("chkProductBarcodes"));
    chkProductBarcodes->setChecked(choices_.productBarcodes());
    auto* barcodesNote = new QLabel(tr("Codes of 8, 12 or 13 digits, their check digit verified. "
                                       "The register's own codes of 1 to 3 digits still work."),
                                    this);
    barcodesNote->setObjectName(QStringLiteral("lblProductBarcodesNote"));
    barcodesNote->setWordWrap(true);
    chkProductBarcodes->setAccessibleDescription(barcodesNote->text());

    // OK is the default button (Return), Cancel the dialog's Escape.
    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // Return presses OK from any control that does not use Return itself.
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    auto* currencyColumn = new QVBoxLayout;
    currencyColumn->addWidget(cboCurrency);
    currencyColumn->addWidget(currencyLocked_);
    form->addRow(caption(QStringLiteral("lblCurrency"), currencyCaption, cboCurrency, this),
                 currencyColumn);
    form->addRow(caption(QStringLiteral("lblHeld"), heldCaption, lstHeld, this), lstHeld);
    auto* roundingColumn = new QVBoxLayout;
    roundingColumn->addWidget(chkRounding);
    roundingColumn->addWidget(roundingRule_);
    auto* roundingCaption = new QLabel(tr("Cash rounding:"), this);
    roundingCaption->setObjectName(QStringLiteral("lblRounding"));
    form->addRow(roundingCaption, roundingColumn);
    auto* languageColumn = new QVBoxLayout;
    languageColumn->addWidget(cboLanguage);
    languageColumn->addWidget(languageNote);
    form->addRow(caption(QStringLiteral("lblLanguage"), languageCaption, cboLanguage, this),
                 languageColumn);
    auto* stockCaption = new QLabel(tr("Stock:"), this);
    stockCaption->setObjectName(QStringLiteral("lblStock"));
    form->addRow(stockCaption, chkKeepStock);

    // The counter: cards taken beside cash.
    chkCardPayments_ =
        new QCheckBox(tr("Take cards beside cash (F5 cash, F6 card, F7 part by card)"), this);
    chkCardPayments_->setObjectName(QStringLiteral("chkCardPayments"));
    chkCardPayments_->setChecked(choices_.cardPayments());
    auto* paymentsCaption = new QLabel(tr("Payments:"), this);
    paymentsCaption->setObjectName(QStringLiteral("lblPayments"));
    form->addRow(paymentsCaption, chkCardPayments_);
    // Connected after setChecked, so the initial state does not call back into choices_.
    connect(chkCardPayments_, &QCheckBox::toggled, this,
            [this](bool checked) { choices_.setCardPayments(checked); });
    auto* barcodesColumn = new QVBoxLayout;
    barcodesColumn->addWidget(chkProductBarcodes);
    barcodesColumn->addWidget(barcodesNote);
    auto* barcodesCaption = new QLabel(tr("Barcodes:"), this);
    barcodesCaption->setObjectName(QStringLiteral("lblBarcodes"));
    form->addRow(barcodesCaption, barcodesColumn);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* window = new QVBoxLayout(this);
    window->addLayout(form);
    // receiptsGroup() creates grpReceipts and its controls here; the setTabOrder calls below use
    // those pointers, so they must come after this line.
    window->addWidget(receiptsGroup());
    window->addSpacing(6);
    window->addLayout(buttons);

    // The Tab order runs currency, list, rounding, language, the receipts group, then card
    // payments, stock and barcodes, then the buttons; Qt skips whichever of chkRounding and
    // roundingRule_ is hidden, and currencyLocked_ when it is hidden.
    setTabOrder(cboCurrency, currencyLocked_);
    setTabOrder(currencyLocked_, lstHeld);
    setTabOrder(lstHeld, chkRounding);
    setTabOrder(chkRounding, roundingRule_);
    setTabOrder(roundingRule_, cboLanguage);
    setTabOrder(cboLanguage, grpReceipts);
    setTabOrder(grpReceipts, txtSellerName);
    setTabOrder(txtSellerName, txtSellerAddress);
    setTabOrder(txtSellerAddress, cboReceiptPaper);
    setTabOrder(cboReceiptPaper, cboReceiptPrinter);
    setTabOrder(cboReceiptPrinter, chkReceiptAfterSale);
    setTabOrder(chkReceiptAfterSale, chkCardPayments_);
    setTabOrder(chkCardPayments_, chkKeepStock);
    setTabOrder(chkKeepStock, chkProductBarcodes);
    setTabOrder(chkProductBarcodes, cmdOK);
    setTabOrder(cmdOK, cmdCancel);

    // The list is filled before it is sized, because sizeHintForRow(0) needs a row to measure.
    fillPieces();
    showRounding();
    // With rows 20 pixels high, 12 pieces in the largest currency and a frame of 1, the list is at
    // least 20 × 12 + 2 = 242 pixels high.
    lstHeld->setMinimumHeight(lstHeld->sizeHintForRow(0) * mostPieces() +
                              2 * lstHeld->frameWidth());
    // The width is measured from the widest piece of the currency shown now.
    lstHeld->setMinimumWidth(lstHeld->sizeHintForColumn(0) + 4 * lstHeld->frameWidth() + 24);

    // Connected only after the list and combo boxes hold their initial values, so filling them
    // does not reach choices_.
    connect(cboCurrency, &QComboBox::currentIndexChanged, this, &SettingsWindow::currencyChosen);
    connect(lstHeld, &QListWidget::itemChanged, this, &SettingsWindow::pieceToggled);
    connect(chkRounding, &QCheckBox::toggled, this,
            [this](bool checked) { choices_.setRoundsCash(checked); });
    connect(cboLanguage, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The empty data of "As the desktop" becomes no chosen language.
        const QString code = cboLanguage->itemData(index).toString();
        choices_.chooseLanguage(code.isEmpty() ? std::nullopt : std::optional<QString>(code));
    });
    connect(chkKeepStock, &QCheckBox::toggled, this,
            [this](bool checked) { choices_.setKeepsStock(checked); });
    connect(chkProductBarcodes, &QCheckBox::toggled, this,
            [this](bool checked) { choices_.setProductBarcodes(checked); });
    connect(cmdOK, &QPushButton::clicked, this, &SettingsWindow::save);
    // Cancel closes without saving; the choices made are dropped with the window.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // With the day open the currency combo box is disabled, so the focus goes to the label that
    // explains it.
    if (dayOpen)
        currencyLocked_->setFocus();
    else
        cboCurrency->setFocus();
}

// chooseCurrency restarts the held set and rounding, so the list and the rounding row are rebuilt
// from the new currency.
void SettingsWindow::currencyChosen(int index) {
    const QString code = cboCurrency->itemData(index).toString();
    choices_.chooseCurrency(code.isEmpty() ? std::nullopt : std::optional<QString>(code));
    fillPieces();
    showRounding();
}

// The list shows the currency's pieces, largest first.
void SettingsWindow::fillPieces() {
    // Setting an item's flags or check state emits itemChanged; filling_ makes pieceToggled ignore
    // those signals so a rebuild does not write into choices_.
    filling_ = true;
    lstHeld->clear();
    for (std::size_t row = 0; row < choices_.pieces().size(); ++row) {
        auto* item = new QListWidgetItem(choices_.pieceText(row), lstHeld);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    }
    // A current row from the start lets Space toggle a row as soon as the list has the focus.
    lstHeld->setCurrentRow(0);
    filling_ = false;
    // showHeld sets and clears filling_ itself, so it is called after filling_ is cleared here.
    showHeld();
}

// Each row checked when its value is held.
void SettingsWindow::showHeld() {
    filling_ = true;
    // Every row is read back from choices_, so a note row and a coin row of one value always show
    // the same state.
    for (int row = 0; row < lstHeld->count(); ++row)
        lstHeld->item(row)->setCheckState(choices_.isHeld(std::size_t(row)) ? Qt::Checked
                                                                            : Qt::Unchecked);
    filling_ = false;
}

void SettingsWindow::pieceToggled(QListWidgetItem* item) {
    if (filling_)
        return;
    // The list's row matches the index into choices_.pieces() because fillPieces adds one item per
    // piece in that order.
    choices_.setHeld(std::size_t(lstHeld->row(item)), item->checkState() == Qt::Checked);
    // A note and a coin of one value are held together.
    showHeld();
}

void SettingsWindow::showRounding() {
    const SettingsChoices::RoundingRow row = choices_.roundingRow();
    chkRounding->setVisible(row.choice);
    roundingRule_->setVisible(!row.choice);
    if (row.choice) {
        // The blocker stops setChecked from emitting toggled, so showing the state does not call
        // setRoundsCash again.
        const QSignalBlocker quiet(chkRounding);
        chkRounding->setText(row.text);
        chkRounding->setChecked(choices_.roundsCash());
    } else {
        roundingRule_->setText(row.text);
    }
}

QGroupBox* SettingsWindow::receiptsGroup() {
    // These controls start from choices_.receipts() but do not pass changes on as they are made;
    // save() reads them back through receiptsChosen().
    const SettingsChoices::Receipts& chosen = choices_.receipts();
    grpReceipts = new QGroupBox(tr("&Receipts"), this);
    grpReceipts->setObjectName(QStringLiteral("grpReceipts"));
    // A checkable group box disables its controls while unchecked, and its check state is what
    // receiptsChosen() reads as `on`.
    grpReceipts->setCheckable(true);
    grpReceipts->setChecked(chosen.on);
    grpReceipts->setAccessibleName(tr("Receipts"));
    grpReceipts->setAccessibleDescription(
        tr("F8 prints the last sale's receipt; the day window prints any sale's again"));

    txtSellerName = new QLineEdit(chosen.sellerName, grpReceipts);
    txtSellerName->setObjectName(QStringLiteral("txtSellerName"));
    // The name cannot be typed past MaxSellerName; the address box has no such limit, so refusal()
    // catches a long address.
    txtSellerName->setMaxLength(int(SettingsFile::MaxSellerName));
    const QString nameCaption = tr("Seller's &name:");
    txtSellerName->setAccessibleName(spoken(nameCaption));

    txtSellerAddress = new QPlainTextEdit(chosen.sellerAddress, grpReceipts);
    txtSellerAddress->setObjectName(QStringLiteral("txtSellerAddress"));
    // Tab moves the focus on instead of typing a tab into the address.
    txtSellerAddress->setTabChangesFocus(true);
    // Three lines high: with a line spacing of 16 and a frame of 1, 16 × 3 + 2 + 8 = 58 pixels.
    txtSellerAddress->setFixedHeight(txtSellerAddress->fontMetrics().lineSpacing() * 3 +
                                     2 * txtSellerAddress->frameWidth() + 8);
    const QString addressCaption = tr("Seller's a&ddress:");
    txtSellerAddress->setAccessibleName(spoken(addressCaption));

    cboReceiptPaper = new QComboBox(grpReceipts);
    cboReceiptPaper->setObjectName(QStringLiteral("cboReceiptPaper"));
    cboReceiptPaper->addItem(tr("Roll, 80 mm wide"), QStringLiteral("80mm"));
    cboReceiptPaper->addItem(tr("Roll, 58 mm wide"), QStringLiteral("58mm"));
    cboReceiptPaper->addItem(tr("A4 sheet"), QStringLiteral("A4"));
    cboReceiptPaper->addItem(tr("Letter sheet"), QStringLiteral("Letter"));
    // A paper not among the four shows the 80 mm roll, and saving then writes the default, which
    // stays unset in the file.
    cboReceiptPaper->setCurrentIndex(std::max(0, cboReceiptPaper->findData(chosen.paper)));
    const QString paperCaption = tr("&Paper:");
    cboReceiptPaper->setAccessibleName(spoken(paperCaption));

    // The desktop's default printer, PDF files, or a printer of the desktop's by its name (one
    // set before and not there now stays offered, so that saving keeps it).
    cboReceiptPrinter = new QComboBox(grpReceipts);
    cboReceiptPrinter->setObjectName(QStringLiteral("cboReceiptPrinter"));
    cboReceiptPrinter->addItem(tr("The desktop's default printer"), QString());
    cboReceiptPrinter->addItem(tr("PDF files in the receipts folder"),
                               QString::fromLatin1(ReceiptToPdf));
    // A printer chosen before but not found now is appended, so findData finds it and OK writes
    // the same name back.
    QStringList printers = QPrinterInfo::availablePrinterNames();
    if (!chosen.printer.isEmpty() && chosen.printer != QLatin1StringView(ReceiptToPdf) &&
        !printers.contains(chosen.printer))
        printers.append(chosen.printer);
    for (const QString& printer : std::as_const(printers))
        cboReceiptPrinter->addItem(printer, printer);
    // An empty printer matches the default printer's entry, so it opens at index 0.
    cboReceiptPrinter->setCurrentIndex(std::max(0, cboReceiptPrinter->findData(chosen.printer)));
    const QString printerCaption = tr("Pr&inter:");
    cboReceiptPrinter->setAccessibleName(spoken(printerCaption));

    chkReceiptAfterSale = new QCheckBox(tr("Print a receipt after each &sale"), grpReceipts);
    chkReceiptAfterSale->setObjectName(QStringLiteral("chkReceiptAfterSale"));
    chkReceiptAfterSale->setChecked(chosen.afterSale);

    auto* form = new QFormLayout(grpReceipts);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(caption(QStringLiteral("lblSellerName"), nameCaption, txtSellerName, grpReceipts),
                 txtSellerName);
    form->addRow(
        caption(QStringLiteral("lblSellerAddress"), addressCaption, txtSellerAddress, grpReceipts),
        txtSellerAddress);
    form->addRow(
        caption(QStringLiteral("lblReceiptPaper"), paperCaption, cboReceiptPaper, grpReceipts),
        cboReceiptPaper);
    form->addRow(caption(QStringLiteral("lblReceiptPrinter"), printerCaption, cboReceiptPrinter,
                         grpReceipts),
                 cboReceiptPrinter);
    form->addRow(chkReceiptAfterSale);
    return grpReceipts;
}

// Called only from save(), so this is the only point where the receipt controls reach choices_.
SettingsChoices::Receipts SettingsWindow::receiptsChosen() const {
    SettingsChoices::Receipts chosen;
    chosen.on = grpReceipts->isChecked();
    chosen.sellerName = txtSellerName->text();
    chosen.sellerAddress = txtSellerAddress->toPlainText();
    chosen.paper = cboReceiptPaper->currentData().toString();
    chosen.printer = cboReceiptPrinter->currentData().toString();
    chosen.afterSale = chkReceiptAfterSale->isChecked();
    return chosen;
}

void SettingsWindow::save() {
    // The receipts are handed over before refusal(), which checks the name and address lengths.
    choices_.setReceipts(receiptsChosen());
    if (const QString refusal = choices_.refusal(); !refusal.isEmpty()) {
        interaction_.message(refusal, MessageIcon::Exclamation);
        lstHeld->setFocus();
        return;
    }
    const Settings settings = choices_.settings();
    QString error;
    // On a failed write the window stays open and nothing is emitted, so the settings in use do
    // not change.
    if (!file_.save(settings, &error)) {
        interaction_.message(tr("The settings could not be saved in %1: %2. Nothing was changed.")
                                 .arg(QDir::toNativeSeparators(file_.path()), error),
                             MessageIcon::Critical);
        return;
    }
    // Emitted only after the file was written, with the same settings that were saved.
    emit applied(settings);
    accept();
}

} // namespace tillwick
