#pragma once

#include "Twips.h"
#include "money/KeyFilter.h"

#include <QHash>
#include <QWidget>
#include <cstdint>
#include <span>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace tillwick {
class Interaction;
}

namespace tillwick::ui {

// An RGB colour written as in the layout tables (0xC0FFC0); `set` is false for "default".
struct Colour {
    bool set = false;
    std::uint32_t rgb = 0;
};
constexpr Colour rgb(std::uint32_t value) {
    return Colour{true, value};
}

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
struct Control {
    const char* name;
    Kind kind;
    TwipRect rect;
    const char* text = "";
    Colour background = {};
    Colour foreground = {};
    Font font = {};
    Align align = Align::Left;
    bool readOnly = false;
    int maxLength = 0; // 0: no limit
    KeyFilter filter = KeyFilter::None;
    bool enabled = true;
    // What a screen reader speaks: the name (a button or label speaks its own text when none is
    // given) and what the control is for.
    const char* accessibleName = nullptr;
    const char* description = nullptr;
};

// The controls built from a table, found by name.
class Controls {
public:
    template <typename T> T* get(const char* name) const {
        auto* widget = qobject_cast<T*>(widgets_.value(QLatin1StringView(name)));
        Q_ASSERT_X(widget, "Controls::get", name);
        return widget;
    }
    void insert(const QString& name, QWidget* widget) { widgets_.insert(name, widget); }

private:
    QHash<QString, QWidget*> widgets_;
};

// Creates every control of `table` as a child of `parent`, named, placed, styled and
// filtered as the table says. Rejected keystrokes beep through `interaction`.
Controls buildControls(QWidget* parent, std::span<const Control> table, Interaction& interaction);

// A straight line from (x1, y1) to (x2, y2) in twips, `widthPixels` thick.
QWidget* buildLine(QWidget* parent, const char* name, QPoint fromTwips, QPoint toTwips,
                   int widthPixels, std::uint32_t rgbColour);

QFont toQFont(const Font& font);
QColor toQColor(std::uint32_t rgbColour);

} // namespace tillwick::ui
