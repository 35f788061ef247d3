/*
 * Builds one filter's row from its registry entry: enable box, button, a spinner with its display
 * where the entry names one, and a help image. The button turns a right click or the menu keys
 * into one signal with a screen position, which the controller uses to open the condition menu.
 * The row holds no filter logic; settings, captions and tooltips are put in from outside. Bold
 * type on a button is tied to the keyboard focus and ends with it.
 */
#include "ui/filter_row.h"

#include "ui/up_down.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>

#include <array>
#include <utility>

namespace quorvex::ui {
namespace {

// The help images that the sixth-number groups carry by name; the other rows' images are unnamed.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> namedHelpImages{{
    {"BitBtn255", "Image134"},
    {"BitBtn259", "Image135"},
    {"BitBtn262", "Image136"},
    {"BitBtn264", "Image111"},
    {"BitBtn265", "Image137"},
    {"BitBtn272", "Image133"},
    {"BitBtn159", "Image142"},
    {"BitBtn160", "Image149"},
    {"BitBtn171", "Image156"},
    {"BitBtn172", "Image161"},
    {"BitBtn173", "Image144"},
    {"BitBtn174", "Image145"},
}};

QString helpImageName(std::string_view button) {
    for (const auto& [namedButton, image] : namedHelpImages) {
        if (namedButton == button) {
            return QString::fromUtf8(image.data(), static_cast<int>(image.size()));
        }
    }
    return {};
}

// A string_view need not end in a null character, so its length is passed along.
QString qName(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<int>(name.size()));
}

} // namespace

FilterButton::FilterButton(const QString& name, QWidget* parent) : QPushButton(parent) {
    setObjectName(name);
}

void FilterButton::setBold(bool bold) {
    QFont look = font();
    look.setBold(bold);
    setFont(look);
}

bool FilterButton::isBold() const {
    return font().bold();
}

// The right button is handled on the press and kept from QPushButton, so it causes no click and
// does not run the filter.
void FilterButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        emit rightClicked(event->globalPosition().toPoint());
        return;
    }
    QPushButton::mousePressEvent(event);
}

void FilterButton::keyPressEvent(QKeyEvent* event) {
    // The modifiers must be exactly Shift: Ctrl+Shift+F10 goes on to QPushButton.
    const bool menuKey = event->key() == Qt::Key_Menu ||
                         (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (menuKey) {
        // There is no mouse position to use, so the menu opens at the button's lower left corner,
        // (0, 24) at the fixed height set in FilterRow.
        emit rightClicked(mapToGlobal(QPoint(0, height())));
        return;
    }
    QPushButton::keyPressEvent(event);
}

// A button made bold without having the focus gets no such event and stays bold until
// setBold(false) is called.
void FilterButton::focusOutEvent(QFocusEvent* event) {
    QPushButton::focusOutEvent(event);
    setBold(false);
}

FilterRow::FilterRow(const FilterInfo& filter, QWidget* parent) : QWidget(parent), m_filter(filter) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    m_enableBox = new QCheckBox(this);
    m_enableBox->setObjectName(qName(filter.checkBox));
    m_button = new FilterButton(qName(filter.button), this);
    m_button->setMinimumWidth(150);
    m_button->setFixedHeight(24);
    m_button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(m_enableBox);
    layout->addWidget(m_button, 1);
    // An empty name means a filter without a spinner. The controller tests upDown() for null
    // before using it.
    if (!filter.spinner.upDown.empty()) {
        m_display = new QLabel(this);
        m_display->setObjectName(qName(filter.spinner.display));
        m_display->setFixedSize(30, 20);
        m_display->setAlignment(Qt::AlignCenter);
        m_display->setFrameShape(QFrame::Panel);
        m_display->setFrameShadow(QFrame::Sunken);
        m_upDown = new UpDown(qName(filter.spinner.upDown), m_display, this);
        m_upDown->setRange(filter.spinner.minimum, filter.spinner.maximum);
        m_upDown->setPosition(filter.spinner.position);
        layout->addWidget(m_display);
        layout->addWidget(m_upDown);
    } else {
        // Fills the place of the missing spinner so that the help images stay in line: 30 for the
        // display, 16 more and two gaps of 3 make 52 pixels.
        layout->addSpacing(30 + 16 + 2 * layout->spacing());
    }
    m_helpImage = new QLabel(this);
    m_helpImage->setPixmap(style()->standardIcon(QStyle::SP_FileDialogInfoView).pixmap(12, 12));
    m_helpImage->setObjectName(helpImageName(filter.button));
    m_helpImage->setFixedWidth(14);
    layout->addWidget(m_helpImage);
}

// Disables the button and the box themselves, not the row, whose own flag setInputEnabled
// switches. Qt keeps a child that was disabled on its own disabled when its parent is enabled
// again, so the two do not undo each other.
void FilterRow::setAvailable(bool available) {
    setVisible(available);
    m_button->setEnabled(available);
    m_enableBox->setEnabled(available);
}

} // namespace quorvex::ui
