// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DialogInteraction.h"

#include "ui/Announce.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

namespace tillwick {

// Modal. It returns the typed text on OK and an empty string on Cancel or a closed box, so an
// empty OK and a cancel look the same to callers.
QString DialogInteraction::prompt(const QString& title, const QString& text) {
    QInputDialog dialog(parent_);
    dialog.setWindowTitle(title);
    dialog.setLabelText(text);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString());
    dialog.setMinimumWidth(420);
    // Long prompts wrap instead of stretching the box across the screen.
    if (auto* label = dialog.findChild<QLabel*>())
        label->setWordWrap(true);
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

// Modal, with only an OK button. MessageIcon::None leaves the box without an icon.
void DialogInteraction::message(const QString& text, MessageIcon icon) {
    QMessageBox box(parent_);
    box.setWindowTitle(QStringLiteral("Tillwick"));
    box.setText(text);
    switch (icon) {
    case MessageIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MessageIcon::None:
        break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void DialogInteraction::beep() {
    QApplication::beep();
}

// Does nothing until setParentWindow has been given a window, because the announcer is looked up
// from that window.
void DialogInteraction::announce(const QString& text) {
    if (parent_)
        ui::Announcer::of(parent_)->announce(text);
}

} // namespace tillwick
