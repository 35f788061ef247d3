#pragma once

#include <QRect>
#include <QSize>

class QMainWindow;
class QWidget;

namespace quorvex::ui {

// Places the tool window `window`, at most `size`, where it hides none of its owner's controls: beside the
// owner's window where the screen has room for it, otherwise inside `area`, a part of that window that
// holds no control (the chart), against the area's top right corner and no larger than the area. False,
// with the window left where it was, when the part of the area on the screen cannot hold it.
bool placeInFreeArea(QWidget* window, const QWidget* area, QSize size);
// Widened or narrowed, a window that lies over its owner keeps its right edge, so that it stays over the
// free part it was placed in; beside the owner it keeps its left edge.
void setWidthKeepingItsPlace(QWidget* window, int width);

// The window's size at design: wider screens show it so, smaller ones as much of it as fits. A 1366-pixel
// screen gives it all its width but the side borders, as room for the pressed filter's longer figures.
constexpr QSize designedWindowSize(1358, 712);
// Small enough for any screen at 150 %; what does not fit scrolls.
constexpr QSize minimumWindowSize(640, 420);

// Where and how large the main window opens. The program's own window brings back the size and place
// it had when it was last closed (Qt's settings store, not the data folder) and keeps them at close; test
// windows do not, so no test depends on what an earlier run left there.
class WindowPlacement {
public:
    explicit WindowPlacement(QMainWindow& window) : m_window(window) {}

    // A size that fits the screen the window is on, at most the designed one, centred there.
    void fitToScreen();
    QRect availableScreenArea() const;
    // Switched on once, for the program's own window: the kept place is taken at once.
    void rememberWindowPlace();
    // At the first show: a window whose place was not restored fits the screen its content now knows.
    void placeAtFirstShow();
    // At close, for a window that remembers its place.
    void keepWindowPlace() const;

private:
    void restoreWindowPlace();

    QMainWindow& m_window;
    bool m_remembersPlace = false;
    bool m_placeRestored = false; // from the settings store
};

} // namespace quorvex::ui
