#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>

namespace quorvex::ui {
namespace {

constexpr const char* windowPlaceKey = "mainWindow/geometry";

} // namespace

QRect WindowPlacement::availableScreenArea() const {
    const QScreen* screen =
        m_window.screen() != nullptr ? m_window.screen() : QGuiApplication::primaryScreen();
    return screen->availableGeometry();
}

void WindowPlacement::fitToScreen() {
    const QRect available = availableScreenArea();
    // The frame the window manager adds is unknown before the window is shown: leave room for a title bar.
    // The side borders are a few pixels: taking more would cut the designed width on a 1366-pixel screen.
    constexpr int frameAllowance = 40;
    constexpr int borderAllowance = 8;
    // The content's smallest size is known once its texts and styles are in; until then the designed one.
    const auto* scroller = qobject_cast<const QScrollArea*>(m_window.centralWidget());
    const QSize content = designedWindowSize.expandedTo(scroller->widget()->minimumSizeHint());
    const QSize size = content.boundedTo(available.size() - QSize(borderAllowance, frameAllowance));
    m_window.resize(size.expandedTo(minimumWindowSize));
    m_window.move(available.center() -
                  QPoint(m_window.width() / 2, m_window.height() / 2 + frameAllowance / 4));
}

void WindowPlacement::rememberWindowPlace() {
    m_remembersPlace = true;
    restoreWindowPlace();
}

void WindowPlacement::restoreWindowPlace() {
    const QSettings settings;
    // A place kept from a larger screen, or another scale, is not taken over.
    m_placeRestored = m_window.restoreGeometry(settings.value(windowPlaceKey).toByteArray()) &&
                      availableScreenArea().contains(m_window.geometry());
    if (!m_placeRestored) {
        fitToScreen();
    }
}

void WindowPlacement::placeAtFirstShow() {
    if (!m_placeRestored) {
        fitToScreen();
    }
}

void WindowPlacement::keepWindowPlace() const {
    if (m_remembersPlace) {
        QSettings().setValue(windowPlaceKey, m_window.saveGeometry());
    }
}

} // namespace quorvex::ui
