// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Palette.h"
#include "Twips.h"
#include "money/KeyFilter.h"

#include <QFont>
#include <QHash>
#include <QPushButton>
#include <QWidget>
#include <span>

namespace tillwick {
class Interaction;
}

namespace tillwick::ui {

struct Font {
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    const char* family = "Arial";
};

// A Column is a list showing one column of a table shared with other lists (see ColumnGroup).
enum class Kind { Label, Button, TextBox, List, Column, Picture };

enum class Align { Left, Centre, Right };

// One control of a fixed window layout: what it is, where it sits (twips) and how it looks.
// A layout table writes a control a row, starting from label(), button(), textBox(), list(),
// column() or picture() and adding what differs from the defaults:
//     textBox("txtItemBar", {6600, 2760, 2535, 315}).background(LightGreen).maxLength(3)
struct Control {
    const char* name;
    Kind kind;
    TwipRect rect;
    const char* text = "";
    Colour backColour = {};
    Colour textColour = {};
    Font typeface = {};
    Align alignment = Align::Left;
    bool isReadOnly = false;
    int maxChars = 0; // 0: no limit
    KeyFilter keyFilter = KeyFilter::None;
    bool isEnabled = true;
    // What a screen reader speaks: the name (a button or label speaks its own text when none is
    // given) and what the control is for.
    const char* accessibleName = nullptr;
    const char* accessibleDescription = nullptr;

private:
    // Defined before the functions below use it: clang (21) evaluates a layout table at its
    // definition and would not yet have a member template that comes later in the class.
    template <typename T> constexpr Control with(T Control::*member, T value) const {
        Control changed = *this;
        changed.*member = value;
        return changed;
    }

public:
    constexpr Control background(Colour colour) const { return with(&Control::backColour, colour); }
    constexpr Control foreground(Colour colour) const { return with(&Control::textColour, colour); }
    constexpr Control font(Font chosen) const { return with(&Control::typeface, chosen); }
    constexpr Control centred() const { return with(&Control::alignment, Align::Centre); }
    constexpr Control rightAligned() const { return with(&Control::alignment, Align::Right); }
    constexpr Control readOnly() const { return with(&Control::isReadOnly, true); }
    constexpr Control maxLength(int chars) const { return with(&Control::maxChars, chars); }
    constexpr Control filter(KeyFilter chosen) const { return with(&Control::keyFilter, chosen); }
    constexpr Control disabled() const { return with(&Control::isEnabled, false); }
    constexpr Control speaks(const char* name, const char* description) const {
        return with(&Control::accessibleName, name)
            .with(&Control::accessibleDescription, description);
    }
};

constexpr Control label(const char* name, TwipRect rect, const char* text = "") {
    return {name, Kind::Label, rect, text};
}
constexpr Control button(const char* name, TwipRect rect, const char* text) {
    return {name, Kind::Button, rect, text};
}
constexpr Control textBox(const char* name, TwipRect rect, const char* text = "") {
    return {name, Kind::TextBox, rect, text};
}
constexpr Control list(const char* name, TwipRect rect) {
    return {name, Kind::List, rect};
}
constexpr Control column(const char* name, TwipRect rect) {
    return {name, Kind::Column, rect};
}
constexpr Control picture(const char* name, TwipRect rect) {
    return {name, Kind::Picture, rect};
}

// A straight line between two points (twips), `widthPixels` thick.
struct Line {
    const char* name;
    int x1, y1, x2, y2;
    int widthPixels;
    Colour colour;
};

// A window's (or page's) fixed layout: its inner size, its controls and its lines, in twips
// from its inner top-left corner. The controls' texts and spoken names are written in English
// with QT_TRANSLATE_NOOP and shown translated in `context` (the window's class name, so that a
// translator sees them beside the window's other texts).
struct Layout {
    TwipSize size;
    std::span<const Control> controls;
    std::span<const Line> lines = {};
    const char* context = nullptr;
};

// A control's text from a layout, in the language the program runs in.
QString layoutText(const Layout& layout, const char* text);

// The controls built from a layout, found by name. Asking for a name the layout does not have,
// or for the wrong kind of control, ends the program with the name: a misspelt name is a fault
// of the program, found the first time the window is built.
class Controls {
public:
    template <typename T> T* get(const char* name) const {
        auto* widget = qobject_cast<T*>(widgets_.value(QLatin1StringView(name)));
        if (!widget)
            missing(name, T::staticMetaObject.className());
        return widget;
    }
    // The button `name`, its clicks wired to `slot` of `receiver`.
    template <typename Receiver, typename Slot>
    QPushButton* command(const char* name, const Receiver* receiver, Slot slot) const {
        auto* button = get<QPushButton>(name);
        QObject::connect(button, &QPushButton::clicked, receiver, slot);
        return button;
    }
    void insert(QWidget* widget) { widgets_.insert(widget->objectName(), widget); }

private:
    [[noreturn]] static void missing(const char* name, const char* className);

    QHash<QString, QWidget*> widgets_;
};

// Gives `window` the layout's fixed size and creates every control and line of it as a child,
// named, placed, styled and filtered as the layout says. Rejected keystrokes beep through
// `interaction`.
Controls buildLayout(QWidget* window, const Layout& layout, Interaction& interaction);

QFont toQFont(const Font& font);

} // namespace tillwick::ui
