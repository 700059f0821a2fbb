// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Branding.h"

#include "version/Version.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace tillwick::ui {

namespace {

// A register seen from the front: a display on top, a body with keys, a drawer below.
QPixmap registerPicture(int size) {
    // Shapes are laid out on a 16-unit grid scaled by u = size / 16; at 32 pixels u is 2, so the
    // display's outer rectangle spans x 10 to 24 and y 2 to 10.
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // Antialiasing is used only above 16 pixels, where u is larger than 1.
    p.setRenderHint(QPainter::Antialiasing, size > 16);
    const qreal u = size / 16.0;
    // The outline is 1.5 pixels wide when u > 1 and 1 pixel wide at 16.
    p.setPen(QPen(QColor(0x00, 0x40, 0x00), u > 1 ? 1.5 : 1));

    p.setBrush(QColor(0x00, 0x80, 0x00)); // display
    p.drawRect(QRectF(5 * u, 1 * u, 7 * u, 4 * u));
    p.setBrush(QColor(0x80, 0xFF, 0x80));
    p.drawRect(QRectF(6 * u, 2 * u, 5 * u, 2 * u));

    p.setBrush(QColor(0xC0, 0xC0, 0xC0)); // body
    p.drawRect(QRectF(1.5 * u, 5.5 * u, 13 * u, 6 * u));
    // The keys are filled without an outline; the pen is set again before the drawer.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x00, 0x00, 0x80)); // keys
    // Two rows of four keys step 2.5u across and 2.3u down: the last key spans x 10.5u to 12.1u
    // and y 9.1u to 10.5u, inside the body's 14.5u and 11.5u edges.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 4; ++col)
            p.drawRect(QRectF((3 + 2.5 * col) * u, (6.8 + 2.3 * row) * u, 1.6 * u, 1.4 * u));

    p.setPen(QPen(QColor(0x00, 0x40, 0x00), u > 1 ? 1.5 : 1));
    p.setBrush(QColor(0xFF, 0xFF, 0x00)); // drawer
    p.drawRect(QRectF(0.5 * u, 12 * u, 15 * u, 3 * u));
    p.setBrush(QColor(0x80, 0x80, 0x00));
    p.drawRect(QRectF(6.5 * u, 13 * u, 3 * u, 1 * u));
    return pixmap;
}

} // namespace

QIcon programIcon() {
    QIcon icon;
    // QIcon chooses among the 16, 32 and 64 pixel pictures by the size asked for.
    icon.addPixmap(registerPicture(16));
    icon.addPixmap(registerPicture(32));
    icon.addPixmap(registerPicture(64));
    return icon;
}

QPixmap bannerPixmap(qreal devicePixelRatio) {
    const QSize size(552, 44);
    // The backing store is scaled by the ratio, while setDevicePixelRatio keeps painting in
    // logical 552 × 44 coordinates; at ratio 2 the pixmap is 1104 × 88 device pixels.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);

    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setItalic(true);
    font.setPixelSize(34);
    QPainterPath path;
    path.addText(0, 0, font, QStringLiteral("Tillwick " TILLWICK_VERSION_SHORT));
    const QRectF bounds = path.boundingRect();
    // addText puts the baseline at y = 0, so the glyphs reach above it; subtracting bounds.left
    // and bounds.top moves the text's box to the origin before it is centred.
    path.translate((size.width() - bounds.width()) / 2 - bounds.left(),
                   (size.height() - bounds.height()) / 2 - bounds.top());

    // The shadow is the same path filled 2 pixels to the right and down, and the translation is
    // undone before the face is painted.
    p.translate(2, 2); // shadow
    p.fillPath(path, QColor(0x40, 0x40, 0x40));
    p.translate(-2, -2);
    // A vertical gradient over the banner's height, light green at the top and dark green at the
    // bottom.
    QLinearGradient green(0, 0, 0, size.height());
    green.setColorAt(0, QColor(0x40, 0xE0, 0x40));
    green.setColorAt(1, QColor(0x00, 0x80, 0x00));
    p.fillPath(path, green);
    p.setPen(QPen(QColor(0x00, 0x50, 0x00), 1));
    p.drawPath(path);
    return pixmap;
}

} // namespace tillwick::ui
