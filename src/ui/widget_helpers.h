#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <string_view>

class QLabel;
class QMenu;
class QPixmap;
class QPushButton;
class QWidget;

namespace quorvex::ui {

class ClickableLabel;

// The small pieces every window is built from: core texts as QString and controls made with their names.
QString qText(std::string_view text);
QLabel* namedLabel(const char* name, QWidget* parent);
QPushButton* namedButton(const char* name, QWidget* parent);
ClickableLabel* imageLabel(const char* name, const QPixmap& image, QWidget* parent);
// Esc runs `close` while `widget` is shown, wherever the focus is in its window. Two such panels shown at
// once both close on it.
void closeOnEscape(QWidget* widget, const std::function<void()>& close);
// Keeps `child`, at its own size, in the top right corner of its parent however the parent is resized
// (a help image beside a group box's title).
void pinToTopRightCorner(QWidget* child);
// Gives each entry of `menu` a mnemonic, in whatever language its texts are: the first letter or digit of
// the entry's text that no entry above it has taken. Run again after the texts change.
void assignMnemonics(QMenu* menu);
// Places a small window of `size` (at most the screen's) wholly on the screen of `owner`'s window: beside
// that window where the screen has room, otherwise over its `corner`, away from the controls it belongs to.
void placeSmallWindow(QWidget* window, const QWidget* owner, QSize size, Qt::Corner corner);

} // namespace quorvex::ui
