#include "ui/widget_helpers.h"

#include "ui/clickable_label.h"

#include <QLabel>
#include <QPushButton>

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

} // namespace quorvex::ui
