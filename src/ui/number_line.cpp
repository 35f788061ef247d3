#include "ui/number_line.h"

#include <QPainter>

#include <stdexcept>

namespace quorvex::ui {

namespace {

struct Swatch {
    QColor block;
    QColor digits;
};

Swatch swatchOf(NumberColour colour) {
    switch (colour) {
    case NumberColour::Lime:
        return {QColor(0, 255, 0), Qt::black};
    case NumberColour::Grey:
        return {QColor(128, 128, 128), Qt::white};
    case NumberColour::Red:
        return {QColor(255, 0, 0), Qt::white};
    case NumberColour::Navy:
        return {QColor(0, 0, 128), Qt::white};
    case NumberColour::Yellow:
        return {QColor(255, 255, 0), Qt::black};
    }
    return {Qt::white, Qt::black};
}

constexpr int preferredWidth = 560;
constexpr int gap = 1; // the blank between two numbers

} // namespace

NumberLineView::NumberLineView(QWidget* parent) : QLabel(parent) {
    setObjectName("RichEdit1");
    QString text;
    for (int number = 1; number <= numberLineLength; ++number) {
        text += (number > 1 ? " " : "") + QString::number(number);
    }
    // The plain line stays the label's text for copying and accessibility; the colours are painted.
    setText(text);
    m_line.fill(NumberColour::Grey);
}

void NumberLineView::setNumberLine(const NumberLine& line) {
    m_line = line;
    update();
}

NumberColour NumberLineView::colourOf(int drawNumber) const {
    if (drawNumber < 1 || drawNumber > numberLineLength) {
        throw std::out_of_range("the number line holds the draws 1..50");
    }
    return m_line[drawNumber - 1];
}

QSize NumberLineView::sizeHint() const {
    return {preferredWidth, fontMetrics().height() + 6};
}

QSize NumberLineView::minimumSizeHint() const {
    return {numberLineLength * 9, fontMetrics().height() + 6};
}

void NumberLineView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF area = contentsRect();
    const double cell = area.width() / numberLineLength;
    QFont digits = font();
    digits.setBold(true);
    // The digits keep their height and are narrowed until the widest pair fits its block: narrow digits
    // of the usual height read better than small ones. Past 60 % the font is made smaller as well.
    const double room = cell - gap - 1;
    for (int pixels = QFontInfo(digits).pixelSize(); pixels > 6; --pixels) {
        digits.setPixelSize(pixels);
        digits.setStretch(QFont::Unstretched);
        const double advance = QFontMetricsF(digits).horizontalAdvance("88");
        const int stretch = static_cast<int>(100.0 * room / advance);
        if (stretch >= 100) {
            break;
        }
        if (stretch >= 60) {
            digits.setStretch(stretch);
            break;
        }
    }
    painter.setFont(digits);
    for (int number = 1; number <= numberLineLength; ++number) {
        const Swatch swatch = swatchOf(m_line[number - 1]);
        const QRectF block(area.left() + (number - 1) * cell, area.top() + 1, cell - gap, area.height() - 2);
        painter.fillRect(block, swatch.block);
        painter.setPen(swatch.digits);
        painter.drawText(block, Qt::AlignCenter, QString::number(number));
    }
}

} // namespace quorvex::ui
