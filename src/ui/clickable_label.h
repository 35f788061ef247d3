#pragma once

#include <QLabel>

namespace quorvex::ui {

// A caption that acts like a link: the pointing hand over it, `clicked` on a left click.
class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickableLabel(const QString& name, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace quorvex::ui
