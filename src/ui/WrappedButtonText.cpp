// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WrappedButtonText.h"

#include <QEvent>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace tillwick::ui {

namespace {

// Paints the button's frame as its style does, then the caption word-wrapped inside it.
class WrappedTextPainter : public QObject {
public:
    using QObject::QObject;

protected:
    // Every paint event is consumed by returning true, so the button's own one-line caption is
    // never drawn; all other events go on as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return QObject::eventFilter(watched, event);
        auto* button = static_cast<QPushButton*>(watched);
        QStyleOptionButton option;
        option.initFrom(button);
        // initFrom() sets neither state, so the bevel is told sunken while pressed and raised
        // otherwise, and still shows a press.
        option.state |= button->isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
        QStylePainter painter(button);
        painter.drawControl(QStyle::CE_PushButtonBevel, option);
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        painter.setPen(option.palette.color(QPalette::ButtonText));
        // An ampersand is drawn as an underlined mnemonic, not printed.
        painter.drawText(contents, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                         button->text());
        return true;
    }
};

} // namespace

// The filter is a child of the button, so it is deleted along with it.
void wrapButtonText(QPushButton* button) {
    button->installEventFilter(new WrappedTextPainter(button));
}

} // namespace tillwick::ui
