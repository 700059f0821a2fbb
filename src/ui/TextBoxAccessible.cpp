// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextBoxAccessible.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace tillwick::ui {

TextBoxAccessible::TextBoxAccessible(QLineEdit* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

// Only the class name QLineEdit is answered; the qobject_cast still checks the object itself, so a
// mismatch yields null instead of a wrong cast.
QAccessibleInterface* TextBoxAccessible::create(const QString& className, QObject* object) {
    if (className != QLatin1StringView("QLineEdit"))
        return nullptr;
    auto* box = qobject_cast<QLineEdit*>(object);
    return box ? new TextBoxAccessible(box) : nullptr;
}

// The static_cast holds because the only constructor takes a QLineEdit, so widget() is always that
// box.
QLineEdit* TextBoxAccessible::box() const {
    return static_cast<QLineEdit*>(widget());
}

QString TextBoxAccessible::shownText() const {
    // A password or no-echo box reports displayText(), its mask, so the real text is not read out;
    // every offset in this class counts in this string.
    return box()->echoMode() == QLineEdit::Normal ? box()->text() : box()->displayText();
}

// Both text interfaces are this same object, cast to the matching base; every other type gets the
// widget's own answer.
void* TextBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// An empty name falls back to the placeholder text, so a box with no accessible name still speaks
// its hint.
QString TextBoxAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return shownText();
    QString text = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && text.isEmpty())
        text = box()->placeholderText();
    return text;
}

// Only the value of an editable box is written; a read-only box or any other kind of text goes to
// the widget's handling. Text set here bypasses a key filter guard, as setText() is not filtered
// (see guardWithKeyFilter).
void TextBoxAccessible::setText(QAccessible::Text t, const QString& text) {
    if (t != QAccessible::Value || box()->isReadOnly()) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    box()->setText(text);
}

// Any echo mode other than Normal marks a password edit, matching the masked text shownText()
// gives.
QAccessible::State TextBoxAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = box()->isReadOnly();
    state.editable = !box()->isReadOnly();
    state.passwordEdit = box()->echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    return state;
}

// A line edit holds at most one selection, so only index 0 is answered; with none, both offsets
// stay 0. Selecting "b.c" in "ab.cd" gives 1 and 4.
void TextBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !box()->hasSelectedText())
        return;
    *startOffset = box()->selectionStart();
    *endOffset = *startOffset + box()->selectionLength();
}

int TextBoxAccessible::selectionCount() const {
    return box()->hasSelectedText() ? 1 : 0;
}

// Adding a selection replaces the single one a line edit can hold.
void TextBoxAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void TextBoxAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        box()->deselect();
}

// The end offset is exclusive: start 2, end 5 selects three characters.
void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset - startOffset);
}

int TextBoxAccessible::cursorPosition() const {
    return box()->cursorPosition();
}

void TextBoxAccessible::setCursorPosition(int position) {
    box()->setCursorPosition(position);
}

// A reversed range gives empty text and mid() clips offsets past the end; "ab.cd" from 1 to 3
// gives "b.".
QString TextBoxAccessible::text(int startOffset, int endOffset) const {
    if (startOffset > endOffset)
        return {};
    return shownText().mid(startOffset, endOffset - startOffset);
}

int TextBoxAccessible::characterCount() const {
    return int(shownText().size());
}

QRect TextBoxAccessible::characterRect(int offset) const {
    const QString text = shownText();
    if (offset < 0 || offset >= text.size())
        return {};
    // Measured from the cursor, whose place the line edit tells: the text before the offset
    // is as much wider than the text before the cursor as its advance is.
    const QFontMetrics metrics(box()->font());
    const QRect cursor = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // With the cursor at x 40 after "ab" and offset 4, x is 40 plus the advance of "ab.c" minus
    // the advance of "ab".
    const int x = cursor.x() + metrics.horizontalAdvance(text.left(offset)) -
                  metrics.horizontalAdvance(text.left(box()->cursorPosition()));
    const QRect rect(x, cursor.y(), metrics.horizontalAdvance(text.at(offset)), metrics.height());
    // Converted from the box's coordinates to the screen's, as the interface expects.
    return rect.translated(box()->mapToGlobal(QPoint(0, 0)));
}

// The point arrives in screen coordinates; outside the box the answer is -1.
int TextBoxAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = box()->mapFromGlobal(point);
    return box()->rect().contains(local) ? box()->cursorPositionAt(local) : -1;
}

// Moving to the end first and then to the start scrolls the box so the start is shown, and the end
// too when the range fits; the cursor is left at the start.
void TextBoxAccessible::scrollToSubstring(int startIndex, int endIndex) {
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
}

// Every offset from 0 to the character count, the end included, lies in one run over the whole
// text with no attributes; any other offset gives -1 for both ends.
QString TextBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    const int count = characterCount();
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = count;
    return {};
}

// Deleting and inserting both go through replaceText, and so keep its checks.
void TextBoxAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void TextBoxAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

// The range is selected and insert() replaces it, so the result passes the box's validator and a
// guarded box rejects a disallowed character here as it would when typed.
void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    if (box()->isReadOnly() || startOffset > endOffset)
        return;
    box()->setSelection(startOffset, endOffset - startOffset);
    box()->insert(text);
}

} // namespace tillwick::ui
