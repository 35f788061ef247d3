#include "ui/widget_helpers.h"

#include "ui/clickable_label.h"

#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace quorvex::ui {

QString qText(std::string_view text) {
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
    QObject::connect(shortcut, &QShortcut::activatedAmbiguously, widget, close);
}

} // namespace quorvex::ui
