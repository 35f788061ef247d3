/*
 * Gives the windows' 16 by 16 pictures: two come from the widget's style, the third is painted
 * here on a transparent ground.
 */
#include "ui/icons.h"

#include <QPainter>
#include <QStyle>
#include <QWidget>

namespace quorvex::ui {

QPixmap helpImage(const QWidget* widget) {
    return widget->style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(16, 16);
}

QPixmap saveImage(const QWidget* widget) {
    return widget->style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(16, 16);
}

QPixmap printerImage() {
    QPixmap image(16, 16);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QColor(60, 60, 60));
    painter.setBrush(Qt::white);
    painter.drawRect(4, 1, 7, 5);
    painter.setBrush(QColor(150, 150, 150));
    painter.drawRect(1, 6, 13, 6);
    painter.setBrush(Qt::white);
    // With this pen a rectangle covers one pixel more than its size, so the sheet ends in row 15,
    // the last.
    painter.drawRect(4, 10, 7, 5);
    return image;
}

} // namespace quorvex::ui
