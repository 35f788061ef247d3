/*
 * Shows a frameless about box with a drawn picture, a column of text lines and two clickable
 * labels, one closing it and one opening the user guide. The constructor builds the widgets
 * without wording; `applyTexts` fills them from the current language and fits the window to them.
 * `popUp` is the way in with a language: it sets the texts, shows the window and brings it to the
 * front. Each show event refreshes the texts and then centres the box, in that order, because
 * centring needs the final size.
 */
#include "ui/about_window.h"
#include "ui/widget_helpers.h"

#include "texts/help_texts.h"
#include "ui/clickable_label.h"
#include "ui/help_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <array>

namespace quorvex::ui {
namespace {

// Three drawn lottery balls: the program ships no picture files.
QPixmap ballsPicture() {
    constexpr int size = 72;
    QPixmap picture(size, size);
    // A new pixmap has undefined content, so it is cleared first; the transparent corners let the
    // window colour through.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    struct Ball {
        QPointF centre;
        QColor colour;
        const char* number;
    };
    // With a radius of 13 the balls span 9 to 63 across and 11 to 63 down, inside the 72 pixel
    // square. A new ball has to stay within it or it is cut off.
    const std::array<Ball, 3> balls{{
        {{22, 24}, QColor(230, 60, 50), "6"},
        {{50, 24}, QColor(250, 200, 40), "45"},
        {{36, 50}, QColor(60, 170, 80), "7"},
    }};
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(11);
    painter.setFont(font);
    for (const Ball& ball : balls) {
        // The highlight sits 4 pixels up and left of the centre. Beyond its radius of 16 the
        // gradient goes on in the ball's own colour, which fills the far edge.
        QRadialGradient shine(ball.centre - QPointF(4, 4), 16);
        shine.setColorAt(0, Qt::white);
        shine.setColorAt(1, ball.colour);
        // Switched off for each ball, since the number drawn for the one before left a black pen
        // that would outline the circle.
        painter.setPen(Qt::NoPen);
        painter.setBrush(shine);
        painter.drawEllipse(ball.centre, 13, 13);
        painter.setPen(Qt::black);
        // The rectangle is the square around the circle, so centring in it puts the number in the
        // middle of the ball.
        painter.drawText(QRectF(ball.centre - QPointF(13, 13), QSizeF(26, 26)), Qt::AlignCenter, ball.number);
    }
    return picture;
}

// The object name is what the style sheet rules such as `QLabel#wish` match, so renaming a label
// loses its colour. The size step is added to the default font, which keeps the lines in
// proportion to it.
QLabel* line(const char* name, QWidget* parent, int pointSizeStep = 0, bool bold = false) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setPointSize(font.pointSize() + pointSizeStep);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

} // namespace

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("TForm2");
    setAutoFillBackground(true);
    setStyleSheet("QDialog#TForm2 { background-color: #1c3f94; border: 2px solid #0a1f5c; }"
                  "QLabel { color: white; }"
                  "QLabel#guide { color: #ffff80; text-decoration: underline; }"
                  "QLabel#wish { color: #80ff80; }"
                  "QLabel#closeLabel { color: white; font-weight: bold; padding: 0 4px; }");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 6, 6, 12);
    auto* top = new QHBoxLayout;
    top->addStretch();
    m_close = new ClickableLabel("closeLabel", this);
    top->addWidget(m_close);
    layout->addLayout(top);

    auto* body = new QHBoxLayout;
    auto* picture = new QLabel(this);
    picture->setObjectName("picture");
    picture->setPixmap(ballsPicture());
    picture->setAlignment(Qt::AlignTop);
    body->addWidget(picture);
    auto* texts = new QVBoxLayout;
    m_programName = line("programName", this, 4, true);
    m_version = line("version", this);
    m_copyright = line("copyright", this);
    m_email = line("email", this);
    m_guide = new ClickableLabel("guide", this);
    m_wish = line("wish", this, 2, true);
    // The list needs one element type, so the clickable label is cast to its base. The order here
    // is the order on screen.
    for (QLabel* label :
         {m_programName, m_version, m_copyright, m_email, static_cast<QLabel*>(m_guide), m_wish}) {
        texts->addWidget(label);
    }
    // The stretch of 1 gives spare width to the texts and leaves the picture at its own size.
    body->addLayout(texts, 1);
    layout->addLayout(body);

    connect(m_close, &ClickableLabel::clicked, this, &QDialog::close);
    // The language is read at the moment of the click, so the guide follows a later `setLanguage`.
    connect(m_guide, &ClickableLabel::clicked, this, [this] { openUserGuide(m_language); });
    // Has to come after all labels exist, because it writes to each of them.
    applyTexts();
}

void AboutWindow::setLanguage(Language language) {
    m_language = language;
    applyTexts();
}

void AboutWindow::popUp(Language language) {
    setLanguage(language);
    show();
    raise();
    activateWindow();
}

void AboutWindow::showEvent(QShowEvent* event) {
    applyTexts();
    QDialog::showEvent(event);
    centreOnMainWindow();
}

void AboutWindow::applyTexts() {
    const texts::AboutTexts about = texts::aboutTexts(m_language);
    setWindowTitle(QString::fromStdString(about.caption));
    m_programName->setText(QString::fromStdString(about.programName));
    m_version->setText(QString::fromStdString(about.version));
    m_copyright->setText(QString::fromStdString(about.copyright));
    m_email->setText(QString::fromStdString(about.email));
    m_guide->setText(QString::fromStdString(about.guide));
    m_wish->setText(QString::fromStdString(about.wish));
    m_close->setText(QString::fromStdString(about.close));
    // Texts differ in length between the languages, so the window is fitted again after every
    // change.
    adjustSize();
}

void AboutWindow::centreOnMainWindow() {
    if (const QWidget* owner = parentWidget(); owner != nullptr) {
        // The parent may be a widget deep inside a window, so its top-level window is taken, with
        // its frame, in screen coordinates.
        const QRect area = owner->window()->frameGeometry();
        // `rect()` is relative to this window, so the difference is the new top left corner: an
        // area centred on (500, 400) and a box of 300 by 200, centred on (149, 99), give (351,
        // 301).
        move(area.center() - rect().center());
    }
}

} // namespace quorvex::ui
