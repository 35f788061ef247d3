#pragma once

#include <QLabel>

namespace quorvex::ui {

// A caption that acts like a link: the pointing hand over it, `clicked` on a left click.
class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickableLabel(const QString& name, QWidget* parent = nullptr);
    // The text takes `hover` while the mouse is over the label and `normal` again when it leaves.
    void setHoverColours(const QColor& normal, const QColor& hover);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void paintText(const QColor& colour);

    QColor m_normal;
    QColor m_hover;
};

} // namespace quorvex::ui
