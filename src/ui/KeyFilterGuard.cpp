// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyFilterGuard.h"

#include "port/Interaction.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

namespace tillwick::ui {

namespace {

char32_t typedSeparator = U'.';

// Drops rejected key presses with a beep.
class KeyPressFilter : public QObject {
public:
    KeyPressFilter(QLineEdit* box, KeyFilter filter, Interaction& interaction)
        : QObject(box)
        , filter_(filter)
        , separator_(typedSeparator)
        , interaction_(interaction) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const char32_t character = typedCharacter(key->key(), key->modifiers(), key->text());
        if (character == 0 || keyFilterAccepts(filter_, character, separator_))
            return false;
        interaction_.beep();
        return true;
    }

private:
    KeyFilter filter_;
    char32_t separator_;
    Interaction& interaction_;
};

// Judges only what an edit inserts, so a paste, a drop or an input method cannot bring in a
// character the filter rejects, while text the program set (which may hold any character)
// stays editable.
class InsertionValidator : public QValidator {
public:
    InsertionValidator(QLineEdit* box, KeyFilter filter)
        : QValidator(box)
        , accepted_(box->text())
        , filter_(filter)
        , separator_(typedSeparator) {
        // The box already holds the edited text while it asks; remember the text before it.
        connect(box, &QLineEdit::textChanged, this,
                [this](const QString& text) { accepted_ = text; });
    }

    State validate(QString& input, int&) const override {
        const QString& old = accepted_;
        qsizetype prefix = 0;
        while (prefix < old.size() && prefix < input.size() && old[prefix] == input[prefix])
            ++prefix;
        qsizetype suffix = 0;
        while (suffix < old.size() - prefix && suffix < input.size() - prefix &&
               old[old.size() - 1 - suffix] == input[input.size() - 1 - suffix])
            ++suffix;
        const QStringView inserted =
            QStringView(input).sliced(prefix, input.size() - prefix - suffix);
        for (char32_t c : inserted.toUcs4())
            if (!keyFilterAccepts(filter_, c, separator_))
                return Invalid;
        return Acceptable;
    }

private:
    QString accepted_;
    KeyFilter filter_;
    char32_t separator_;
};

} // namespace

void setTypedDecimalSeparator(QChar separator) {
    typedSeparator = separator.unicode();
}

void guardWithKeyFilter(QLineEdit* box, KeyFilter filter, Interaction& interaction) {
    box->installEventFilter(new KeyPressFilter(box, filter, interaction));
    box->setValidator(new InsertionValidator(box, filter));
}

} // namespace tillwick::ui
