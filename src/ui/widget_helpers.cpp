/*
 * Supplies the small parts windows share: text conversion, named controls, an Escape shortcut, a
 * corner pin, menu mnemonics and window placement. The functions keep no state between calls; the
 * shortcut and the pin, which must last, are objects owned by the widget they serve. Placement
 * reckons with sizes that include an allowance for the window frame, and its results are clamped
 * into the available screen area when there is an owner window.
 */
#include "ui/widget_helpers.h"

#include "ui/clickable_label.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

#include <algorithm>
#include <array>
#include <set>

namespace quorvex::ui {

QString qText(std::string_view text) {
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

QLabel* namedLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

QPushButton* namedButton(const char* name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    return button;
}

ClickableLabel* imageLabel(const char* name, const QPixmap& image, QWidget* parent) {
    auto* label = new ClickableLabel(name, parent);
    label->setPixmap(image);
    return label;
}

void closeOnEscape(QWidget* widget, const std::function<void()>& close) {
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), widget);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, widget, close);
    // Qt reports a key shared by several enabled shortcuts through this signal instead of
    // activated, so without it Escape would do nothing while two such widgets are shown in one
    // window.
    QObject::connect(shortcut, &QShortcut::activatedAmbiguously, widget, close);
}

namespace {

// The window manager's frame is not known before a window is shown: room for a title bar and borders.
constexpr QSize frameAllowance(8, 32);

QRect screenArea(const QWidget* widget) {
    const QScreen* screen = widget != nullptr && widget->screen() != nullptr
                                ? widget->screen()
                                : QGuiApplication::primaryScreen();
    return screen->availableGeometry();
}

// QRect::right() is the last column inside, hence the + 1: an owner 800 wide at x 0 has right()
// 799, so a frame 300 wide starts at 500 and ends flush with it.
QPoint insideCorner(const QRect& owner, QSize framed, Qt::Corner corner) {
    const bool left = corner == Qt::TopLeftCorner || corner == Qt::BottomLeftCorner;
    const bool top = corner == Qt::TopLeftCorner || corner == Qt::TopRightCorner;
    return {left ? owner.left() : owner.right() + 1 - framed.width(),
            top ? owner.top() : owner.bottom() + 1 - framed.height()};
}

// The text without its mnemonic marks; a doubled "&&" is a literal ampersand and stays.
QString withoutMnemonic(const QString& text) {
    // A control character holds the place of "&&" while single marks are removed: "Save && E&xit"
    // becomes "Save && Exit".
    const QChar literal(0x1);
    return QString(text).replace("&&", literal).remove('&').replace(literal, "&&");
}

// The inner max keeps the upper bound from falling below the lower one, which std::clamp requires.
// A frame larger than the area therefore starts at its left or top edge.
QPoint clampedInto(const QRect& area, QPoint place, QSize framed) {
    return {std::clamp(place.x(), area.left(), std::max(area.left(), area.right() + 1 - framed.width())),
            std::clamp(place.y(), area.top(), std::max(area.top(), area.bottom() + 1 - framed.height()))};
}

// Moves its child to the parent's top right corner whenever either changes size; a child with a layout
// takes its new size first when its contents change (a caption in the other language).
class TopRightPin : public QObject {
public:
    // Owned by the child, so it is deleted with it. The child must already have a parent, whose
    // resizes are watched from here on.
    explicit TopRightPin(QWidget* child) : QObject(child), m_child(child) {
        child->parentWidget()->installEventFilter(this);
        child->installEventFilter(this);
        place();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_child && event->type() == QEvent::LayoutRequest) {
            // If this changes the size, the resulting Resize event comes back to this filter and
            // moves the child.
            m_child->adjustSize();
        }
        if (event->type() == QEvent::Resize) {
            place();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void place() { m_child->move(m_child->parentWidget()->width() - m_child->width(), 0); }

    QWidget* m_child;
};

} // namespace

void pinToTopRightCorner(QWidget* child) {
    // Sized first, so that the pin's first placement uses the final width.
    child->adjustSize();
    new TopRightPin(child);
}

// Entries are served from the top, ignoring case: "Open", "Options" and "Print" get O, p and r. An
// entry whose letters and digits are all taken is left without a mnemonic.
void assignMnemonics(QMenu* menu) {
    std::set<QChar> taken;
    for (QAction* item : menu->actions()) {
        if (item->isSeparator() || item->text().isEmpty()) {
            continue;
        }
        // Marks from an earlier run are dropped first, otherwise they would pile up.
        QString text = withoutMnemonic(item->text());
        for (qsizetype at = 0; at < text.size(); ++at) {
            const QChar key = text[at].toLower();
            if (key.isLetterOrNumber() && taken.insert(key).second) {
                text.insert(at, '&');
                break;
            }
        }
        item->setText(text);
    }
}

void placeSmallWindow(QWidget* window, const QWidget* owner, QSize size, Qt::Corner corner) {
    const QWidget* ownerWindow = owner != nullptr ? owner->window() : nullptr;
    const QRect area = screenArea(ownerWindow != nullptr ? ownerWindow : window);
    // The allowance comes off the area, so the window still fits once framed: an area of 1920 by
    // 1040 limits the content to 1912 by 1008.
    const QSize fitted = size.boundedTo(area.size() - frameAllowance);
    window->resize(fitted);
    const QSize framed = fitted + frameAllowance;
    if (ownerWindow == nullptr) {
        window->move(area.center() - QPoint(framed.width() / 2, framed.height() / 2));
        return;
    }
    const QRect frame = ownerWindow->frameGeometry();
    const std::array<QPoint, 2> beside{QPoint(frame.right() + 1, frame.top()),
                                       QPoint(frame.left() - framed.width(), frame.top())};
    for (const QPoint& place : beside) {
        // The right side is tried first, and only the width decides; the clamp then corrects the
        // height. With an area of columns 0 to 1919 and an owner ending at 1499, content 400 wide
        // is framed as 408 and spans 1500 to 1907, so it fits.
        if (place.x() >= area.left() && place.x() + framed.width() - 1 <= area.right()) {
            window->move(clampedInto(area, place, framed));
            return;
        }
    }
    // The owner may reach past the screen edge, so its corner is clamped as well.
    window->move(clampedInto(area, insideCorner(frame, framed, corner), framed));
}

} // namespace quorvex::ui
