#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QWidget>

#include <algorithm>

namespace quorvex::ui {
namespace {

constexpr const char* windowPlaceKey = "mainWindow/geometry";
// The window manager's frame is not known before a window is shown: room for a title bar and borders.
constexpr QSize smallFrameAllowance(8, 32);

} // namespace

bool placeInFreeArea(QWidget* window, const QWidget* area, QSize size) {
    const QRect screen = area->screen()->availableGeometry();
    const QRect owner = area->window()->frameGeometry();
    const QSize framed = size + smallFrameAllowance;
    if (owner.right() + framed.width() <= screen.right()) {
        window->resize(size.boundedTo(screen.size() - smallFrameAllowance));
        window->move(owner.right() + 1,
                     std::clamp(owner.top(), screen.top(),
                                std::max(screen.top(), screen.bottom() + 1 - framed.height())));
        return true;
    }
    // Only the part of the area that is on the screen and not scrolled away counts. The content's place is
    // given, not the frame's: before the window is shown its frame is unknown, and the window manager puts
    // the title bar above the content and the borders beside it.
    QRect free = screen;
    for (const QWidget* part = area; part != nullptr; part = part->parentWidget()) {
        free &= QRect(part->mapToGlobal(QPoint(0, 0)), part->size());
    }
    const QSize smallest = window->minimumSizeHint().expandedTo(window->minimumSize()) + smallFrameAllowance;
    if (free.width() < smallest.width() || free.height() < smallest.height()) {
        return false;
    }
    const int border = smallFrameAllowance.width() / 2;
    const int titleBar = smallFrameAllowance.height() - border;
    QSize content = size.boundedTo(free.size() - smallFrameAllowance).expandedTo(window->minimumSizeHint());
    content.setWidth(std::clamp(content.width(), window->minimumWidth(), window->maximumWidth()));
    const int left = std::max(free.left() + border, free.right() + 1 - border - content.width());
    window->setGeometry(QRect(QPoint(left, free.top() + titleBar), content));
    return true;
}

void setWidthKeepingItsPlace(QWidget* window, int width) {
    const QWidget* owner = window->parentWidget() != nullptr ? window->parentWidget()->window() : nullptr;
    const bool overOwner =
        owner != nullptr && owner->frameGeometry().contains(window->frameGeometry().topLeft());
    const int growth = width - window->width();
    window->setFixedWidth(width);
    if (overOwner) {
        window->move(window->pos() - QPoint(growth, 0));
    }
}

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
