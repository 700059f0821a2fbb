#include "ControlTable.h"

#include "ClickableLabel.h"
#include "ColumnView.h"
#include "KeyFilterGuard.h"
#include "WrappedButtonText.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace tillwick::ui {

QColor toQColor(std::uint32_t rgbColour) {
    return QColor((rgbColour >> 16) & 0xFF, (rgbColour >> 8) & 0xFF, rgbColour & 0xFF);
}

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
    return Qt::AlignLeft;
}

// Sets base/text colours in every colour group, so a disabled list keeps its colours.
void applyColours(QWidget* widget, const Control& c, QPalette::ColorRole back,
                  QPalette::ColorRole fore) {
    QPalette palette = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (c.background.set)
            palette.setColor(group, back, toQColor(c.background.rgb));
        if (c.foreground.set)
            palette.setColor(group, fore, toQColor(c.foreground.rgb));
    }
    widget->setPalette(palette);
}

QString buttonStyle(const Control& c) {
    // Fusion shades a plain background colour; a stylesheet with a border keeps it flat and true.
    const QString back =
        c.background.set ? toQColor(c.background.rgb).name() : QStringLiteral("#e0e0e0");
    return QStringLiteral(
               "QPushButton { background-color: %1; color: black; border: 1px solid #606060;"
               " border-radius: 2px; padding: 2px; }"
               "QPushButton:pressed { background-color: %2; }"
               "QPushButton:focus { border: 2px solid #1c4fb0; }")
        .arg(back, toQColor(c.background.set ? c.background.rgb : 0xE0E0E0).darker(115).name());
}

QWidget* create(QWidget* parent, const Control& c, Interaction& interaction) {
    const QString text = QString::fromUtf8(c.text);
    switch (c.kind) {
    case Kind::Label: {
        auto* label = new ClickableLabel(text, parent);
        label->setAlignment(horizontal(c.align) | Qt::AlignTop);
        label->setWordWrap(true);
        applyColours(label, c, QPalette::Window, QPalette::WindowText);
        label->setAutoFillBackground(false);
        return label;
    }
    case Kind::Button: {
        auto* button = new QPushButton(text, parent);
        button->setStyleSheet(buttonStyle(c));
        button->setAutoDefault(false);
        return button;
    }
    case Kind::TextBox: {
        auto* box = new QLineEdit(text, parent);
        box->setAlignment(horizontal(c.align) | Qt::AlignVCenter);
        box->setReadOnly(c.readOnly);
        if (c.maxLength > 0)
            box->setMaxLength(c.maxLength);
        applyColours(box, c, QPalette::Base, QPalette::Text);
        if (c.filter != KeyFilter::None)
            guardWithKeyFilter(box, c.filter, interaction);
        return box;
    }
    case Kind::List:
    case Kind::Column: {
        auto* list = c.kind == Kind::Column ? new ColumnView(parent) : new QListView(parent);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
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
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->pixmap().isNull()) {
        label->setWordWrap(label->height() >= 2 * metrics.lineSpacing());
        QFont font = label->font();
        const qreal smallest = font.pointSizeF() * 0.8;
        while (!label->wordWrap() && font.pointSizeF() > smallest &&
               QFontMetrics(font).horizontalAdvance(label->text()) > label->width()) {
            font.setPointSizeF(font.pointSizeF() - 0.25);
            label->setFont(font);
        }
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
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
        if (event->type() == QEvent::Show) {
            fitText(static_cast<QWidget*>(watched));
            watched->removeEventFilter(this);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

Controls buildControls(QWidget* parent, std::span<const Control> table, Interaction& interaction) {
    Controls controls;
    for (const Control& c : table) {
        QWidget* widget = create(parent, c, interaction);
        const QString name = QString::fromLatin1(c.name);
        widget->setObjectName(name);
        widget->setGeometry(toPixels(c.rect));
        widget->setFont(toQFont(c.font));
        if (c.kind == Kind::Label || c.kind == Kind::Button)
            widget->installEventFilter(new FitTextOnFirstShow(widget));
        widget->setEnabled(c.enabled);
        // Buttons and labels are spoken by their own text unless the table says otherwise.
        if (c.accessibleName)
            widget->setAccessibleName(QString::fromUtf8(c.accessibleName));
        if (c.description)
            widget->setAccessibleDescription(QString::fromUtf8(c.description));
        controls.insert(name, widget);
    }
    return controls;
}

QWidget* buildLine(QWidget* parent, const char* name, QPoint fromTwips, QPoint toTwips,
                   int widthPixels, std::uint32_t rgbColour) {
    auto* line = new QWidget(parent);
    line->setObjectName(QString::fromLatin1(name));
    const QPoint from = toPixelPoint(fromTwips.x(), fromTwips.y());
    const QPoint to = toPixelPoint(toTwips.x(), toTwips.y());
    if (from.y() == to.y())
        line->setGeometry(from.x(), from.y(), to.x() - from.x() + 1, widthPixels);
    else
        line->setGeometry(from.x(), from.y(), widthPixels, to.y() - from.y() + 1);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, toQColor(rgbColour));
    line->setPalette(palette);
    line->setAutoFillBackground(true);
    return line;
}

} // namespace tillwick::ui
