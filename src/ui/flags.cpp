/*
 * Paints the flags of the two languages, 30 by 18 pixels, in code instead of loading image files.
 * Each painter covers the full area, with later shapes lying over earlier ones, and flagPixmap
 * adds the frame.
 */
#include "ui/flags.h"

#include <QPainter>
#include <QPolygon>

namespace quorvex::ui {
namespace {

constexpr int flagWidth = 30;
constexpr int flagHeight = 18;

void paintTricolour(QPainter& painter) {
    const int stripe = flagHeight / 3;
    painter.fillRect(0, 0, flagWidth, stripe, Qt::white);
    painter.fillRect(0, stripe, flagWidth, stripe, QColor(0, 57, 166));
    // The last stripe takes whatever height is left, so rounding in the division leaves no gap:
    // here 18 - 2 * 6 = 6.
    painter.fillRect(0, 2 * stripe, flagWidth, flagHeight - 2 * stripe, QColor(213, 43, 30));
}

void paintUnionFlag(QPainter& painter) {
    const QColor blue(1, 33, 105);
    const QColor red(200, 16, 46);
    painter.fillRect(0, 0, flagWidth, flagHeight, blue);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 4));
    painter.drawLine(0, 0, flagWidth, flagHeight);
    painter.drawLine(0, flagHeight, flagWidth, 0);
    painter.setPen(QPen(red, 1.5));
    painter.drawLine(0, 0, flagWidth, flagHeight);
    painter.drawLine(0, flagHeight, flagWidth, 0);
    // White 6 pixels wide under red 4 wide leaves a one-pixel white edge: x 12 to 17 under 13 to
    // 16.
    painter.fillRect(flagWidth / 2 - 3, 0, 6, flagHeight, Qt::white);
    painter.fillRect(0, flagHeight / 2 - 3, flagWidth, 6, Qt::white);
    painter.fillRect(flagWidth / 2 - 2, 0, 4, flagHeight, red);
    painter.fillRect(0, flagHeight / 2 - 2, flagWidth, 4, red);
}

} // namespace

QPixmap flagPixmap(Language language) {
    QPixmap pixmap(flagWidth, flagHeight);
    QPainter painter(&pixmap);
    if (language == Language::Russian) {
        paintTricolour(painter);
    } else {
        paintUnionFlag(painter);
    }
    painter.setPen(Qt::gray);
    // An outline reaches one pixel past the given size, hence the minus one.
    painter.drawRect(0, 0, flagWidth - 1, flagHeight - 1);
    return pixmap;
}

} // namespace quorvex::ui
