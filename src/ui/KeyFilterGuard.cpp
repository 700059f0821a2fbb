#include "KeyFilterGuard.h"

#include "port/Interaction.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

namespace tillwick::ui {

char32_t typedCharacter(const QKeyEvent& event) {
    const int key = event.key();
    const auto modifiers =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 0; // these move focus or run the default command; they type nothing
    case Qt::Key_Backspace:
        return Backspace;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    // Judge Ctrl+letter by the key, not by the event's text: a test's key click sends "v" for
    // Ctrl+V where a real X server sends "\x16".
    if (modifiers == Qt::ControlModifier) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return char32_t(key - Qt::Key_A + 1);
        if (key >= Qt::Key_BracketLeft && key <= Qt::Key_Underscore)
            return char32_t(key - Qt::Key_BracketLeft + 27);
        return 0;
    }
    if (modifiers & (Qt::ControlModifier | Qt::MetaModifier))
        return 0;
    const QString text = event.text();
    if (text.isEmpty())
        return 0;
    return text.toUcs4().value(0);
}

namespace {

// Drops rejected key presses with a beep.
class KeyPressFilter : public QObject {
public:
    KeyPressFilter(QLineEdit* box, KeyFilter filter, Interaction& interaction)
        : QObject(box)
        , filter_(filter)
        , interaction_(interaction) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const char32_t character = typedCharacter(*static_cast<QKeyEvent*>(event));
        if (character == 0 || keyFilterAccepts(filter_, character))
            return false;
        interaction_.beep();
        return true;
    }

private:
    KeyFilter filter_;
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
        , filter_(filter) {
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
            if (!keyFilterAccepts(filter_, c))
                return Invalid;
        return Acceptable;
    }

private:
    QString accepted_;
    KeyFilter filter_;
};

} // namespace

void guardWithKeyFilter(QLineEdit* box, KeyFilter filter, Interaction& interaction) {
    box->installEventFilter(new KeyPressFilter(box, filter, interaction));
    box->setValidator(new InsertionValidator(box, filter));
}

} // namespace tillwick::ui
