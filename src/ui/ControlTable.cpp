// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ControlTable.h"

#include "ClickableLabel.h"
#include "ColumnView.h"
#include "KeyFilterGuard.h"
#include "WrappedButtonText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace tillwick::ui {

// The family name is read as Latin-1 and the size may be fractional.
QFont toQFont(const Font& font) {
    QFont qfont(QString::fromLatin1(font.family));
    qfont.setPointSizeF(font.points);
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    return qfont;
}

namespace {

Qt::Alignment horizontal(Align align) {
    switch (align) {
    case Align::Centre:
        return Qt::AlignHCenter;
    case Align::Right:
        return Qt::AlignRight;
    case Align::Left:
        break;
    }
    // Align::Left falls through to here as well.
    return Qt::AlignLeft;
}

// Sets base/text colours in every colour group, so a disabled list keeps its colours.
void applyColours(QWidget* widget, const Control& c, QPalette::ColorRole back,
                  QPalette::ColorRole fore) {
    QPalette palette = widget->palette();
    // The same colours go into all three groups, so a disabled or inactive widget looks the same
    // as an active one.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // A colour that is not set leaves that palette role as inherited.
        if (c.backColour.set)
            palette.setColor(group, back, toQColor(c.backColour));
        if (c.textColour.set)
            palette.setColor(group, fore, toQColor(c.textColour));
    }
    widget->setPalette(palette);
}

QString buttonStyle(const Control& c) {
    // Fusion shades a plain background colour; a stylesheet with a border keeps it flat and true.
    const QColor back = toQColor(c.backColour.set ? c.backColour : LightGrey);
    // The arguments fill the markers in order: %1 is the background, %2 the pressed shade
    // (darker(115) divides the brightness by 1.15), %3 the edge colour and %4 the focus-ring
    // colour.
    return QStringLiteral("QPushButton { background-color: %1; color: black; border: 1px solid %3;"
                          " border-radius: 2px; padding: 2px; }"
                          "QPushButton:pressed { background-color: %2; }"
                          "QPushButton:focus { border: 2px solid %4; }")
        .arg(back.name(), back.darker(115).name(), toQColor(ButtonEdge).name(),
             toQColor(FocusRing).name());
}

QWidget* create(QWidget* parent, const Control& c, const QString& text, Interaction& interaction) {
    switch (c.kind) {
    case Kind::Label: {
        auto* label = new ClickableLabel(text, parent);
        label->setAlignment(horizontal(c.alignment) | Qt::AlignTop);
        label->setWordWrap(true);
        applyColours(label, c, QPalette::Window, QPalette::WindowText);
        label->setAutoFillBackground(false);
        return label;
    }
    case Kind::Button: {
        auto* button = new QPushButton(text, parent);
        button->setStyleSheet(buttonStyle(c));
        // Keeps the button from becoming a dialog's default button when it gets the focus, so
        // Enter does not press it.
        button->setAutoDefault(false);
        return button;
    }
    case Kind::TextBox: {
        auto* box = new QLineEdit(text, parent);
        box->setAlignment(horizontal(c.alignment) | Qt::AlignVCenter);
        box->setReadOnly(c.isReadOnly);
        // A limit of zero or less keeps the line edit's own default maximum length.
        if (c.maxChars > 0)
            box->setMaxLength(c.maxChars);
        applyColours(box, c, QPalette::Base, QPalette::Text);
        if (c.keyFilter != KeyFilter::None)
            guardWithKeyFilter(box, c.keyFilter, interaction);
        return box;
    }
    case Kind::List:
    case Kind::Column: {
        // Column controls become ColumnViews for a ColumnGroup; plain lists are QListViews; both
        // get the same settings below.
        auto* list = c.kind == Kind::Column ? new ColumnView(parent) : new QListView(parent);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        // Lets the view size every row from one row instead of measuring each.
        list->setUniformItemSizes(true);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        applyColours(list, c, QPalette::Base, QPalette::Text);
        return list;
    }
    case Kind::Picture: {
        auto* picture = new QLabel(parent);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return picture;
    }
    }
    return nullptr;
}

// A label too low for two lines stays on one line rather than wrapping out of sight, and if its
// text is wider than the label the font shrinks (a little) until it fits; a button whose caption
// is wider than the button wraps it.
void fitText(QWidget* widget) {
    const QFontMetrics metrics(widget->font());
    // A label that shows a pixmap has no text to fit and is skipped.
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->pixmap().isNull()) {
        // Wraps only when the label is at least two lines high.
        label->setWordWrap(label->height() >= 2 * metrics.lineSpacing());
        QFont font = label->font();
        // Shrinks in steps of 0.25 points down to 80% of the size: a 10-point font stops by 8
        // points after at most eight steps, even if the text still does not fit.
        const qreal smallest = font.pointSizeF() * 0.8;
        while (!label->wordWrap() && font.pointSizeF() > smallest &&
               QFontMetrics(font).horizontalAdvance(label->text()) > label->width()) {
            font.setPointSizeF(font.pointSizeF() - 0.25);
            label->setFont(font);
        }
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        // Ampersands mark shortcut letters and are not drawn, so they are removed before
        // measuring; 8 pixels are left for the edge and padding.
        const QString caption = QString(button->text()).remove(u'&');
        if (metrics.horizontalAdvance(caption) > button->width() - 8)
            wrapButtonText(button);
    }
}

// Fits a control's text the first time it is shown: measuring needs the font loaded, and a
// control on a page that is not in front need not load its font before it appears.
class FitTextOnFirstShow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Runs once: after fitting, the filter takes itself off the widget and is deleted later,
        // and it still passes the event on.
        if (event->type() == QEvent::Show) {
            fitText(static_cast<QWidget*>(watched));
            watched->removeEventFilter(this);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }
};

QWidget* buildControl(QWidget* parent, const Layout& layout, const Control& c,
                      Interaction& interaction) {
    // The caption goes through layoutText, so it is translated when the layout has a context.
    QWidget* widget = create(parent, c, layoutText(layout, c.text), interaction);
    widget->setObjectName(QString::fromLatin1(c.name));
    // The layout's rectangle is converted to pixels by toPixels.
    widget->setGeometry(toPixels(c.rect));
    widget->setFont(toQFont(c.typeface));
    if (c.kind == Kind::Label || c.kind == Kind::Button)
        widget->installEventFilter(new FitTextOnFirstShow(widget));
    widget->setEnabled(c.isEnabled);
    // Buttons and labels are spoken by their own text unless the table says otherwise.
    if (c.accessibleName)
        widget->setAccessibleName(layoutText(layout, c.accessibleName));
    if (c.accessibleDescription)
        widget->setAccessibleDescription(layoutText(layout, c.accessibleDescription));
    return widget;
}

QWidget* buildLine(QWidget* parent, const Line& l) {
    auto* line = new QWidget(parent);
    line->setObjectName(QString::fromLatin1(l.name));
    const QPoint from(pixels(l.x1), pixels(l.y1));
    const QPoint to(pixels(l.x2), pixels(l.y2));
    // Equal y means a horizontal line; the length counts both end points, so x from 10 to 19 gives
    // 10 pixels, and its thickness is widthPixels. Any other line is laid out vertically from the
    // first point down.
    if (from.y() == to.y())
        line->setGeometry(from.x(), from.y(), to.x() - from.x() + 1, l.widthPixels);
    else
        line->setGeometry(from.x(), from.y(), l.widthPixels, to.y() - from.y() + 1);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, toQColor(l.colour));
    line->setPalette(palette);
    // A plain QWidget paints its Window colour only with auto-fill on.
    line->setAutoFillBackground(true);
    return line;
}

} // namespace

QString layoutText(const Layout& layout, const char* text) {
    // Without a translation context, or for empty text, the text is taken as UTF-8 as it is.
    if (!layout.context || !*text)
        return QString::fromUtf8(text);
    return QCoreApplication::translate(layout.context, text);
}

void Controls::missing(const char* name, const char* className) {
    // qFatal ends the program; a control name missing from the layout is not recovered from.
    qFatal("The layout has no %s named \"%s\".", className, name);
}

Controls buildLayout(QWidget* window, const Layout& layout, Interaction& interaction) {
    // The window takes the layout's size and cannot be resized.
    window->setFixedSize(toPixels(layout.size));
    Controls controls;
    for (const Control& c : layout.controls)
        controls.insert(buildControl(window, layout, c, interaction));
    // Lines are made after all controls, so as later siblings they are drawn on top of them.
    for (const Line& line : layout.lines)
        controls.insert(buildLine(window, line));
    return controls;
}

} // namespace tillwick::ui
