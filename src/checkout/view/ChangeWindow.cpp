// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChangeWindow.h"

#include "ChangeLayout.h"
#include "checkout/Change.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>

namespace tillwick {

// CustomizeWindowHint keeps only the hints listed, so the window gets a title bar, system menu and
// close box but no minimise or maximise button, and the fixed-size hint asks that it not be
// resized.
ChangeWindow::ChangeWindow(const QString& paidText, const QString& tenderText, const Change& change,
                           Interaction& interaction, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmChange"));
    setWindowTitle(tr("Change"));
    // Closing the window, by OK or the close box, deletes it, and with it the list's model, which
    // is parented to the list.
    setAttribute(Qt::WA_DeleteOnClose);

    const ui::Controls c = ui::buildLayout(this, layout::ChangeWindowLayout, interaction);
    c.get<QLabel>("lblPaid")->setText(paidText);
    c.get<QLabel>("lblTotal")->setText(tenderText);
    c.get<QLabel>("lblChange")->setText(change.amountText());
    lstChange_ = c.get<QListView>("lstChange");
    lstChange_->setModel(new QStringListModel(change.lines(), lstChange_));
    c.command("cmdok", this, &QWidget::close);
}

void ChangeWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Each time the window shows, focus goes to the list of bills and coins rather than to OK.
    lstChange_->setFocus();
}

} // namespace tillwick
