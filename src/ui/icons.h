#pragma once

#include <QPixmap>

class QWidget;

namespace quorvex::ui {

// The small pictures of the windows: help, save and print images.
QPixmap helpImage(const QWidget* widget);
QPixmap saveImage(const QWidget* widget);
// A small printer: the style offers no picture for printing.
QPixmap printerImage();

} // namespace quorvex::ui
