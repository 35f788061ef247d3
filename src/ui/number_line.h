#pragma once

#include "filters/hit_summary.h"

#include <QLabel>

namespace quorvex::ui {

// The number line `RichEdit1` under the chart: the draw numbers 1..50 in one line, each in the colour of
// its state. Each number sits on a small block of its colour with dark or light digits on it, because no
// single background keeps both lime and yellow text and navy text readable. The fifty blocks share the
// width evenly and the digits shrink to fit, so the line stays whole in about 560 pixels.
class NumberLineView : public QLabel {
    Q_OBJECT

public:
    explicit NumberLineView(QWidget* parent = nullptr);

    void setNumberLine(const NumberLine& line);
    NumberColour colourOf(int drawNumber) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    NumberLine m_line{};
};

} // namespace quorvex::ui
