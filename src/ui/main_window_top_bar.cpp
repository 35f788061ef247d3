/*
 * Builds the strip along the top of the window and keeps its words in step with the program state.
 * Clicks on its labels and flags change nothing here: they leave as signals, and the owner acts on
 * them. Data comes back the other way, through the show and retranslate calls, which read the
 * state by reference and so must run after the state has changed. The save image belongs to the
 * bar's logic but sits in another box, so makeSaveImage has to run before the first retranslate or
 * saveHint.
 */
#include "ui/main_window_top_bar.h"
#include "ui/widget_helpers.h"

#include "texts/main_window_texts.h"
#include "ui/clickable_label.h"
#include "ui/figure_labels.h"
#include "ui/flags.h"
#include "ui/help_box.h"
#include "ui/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

namespace quorvex::ui {

// Both references are kept, not copied, so the state and the figures must outlive every later call
// on the bar.
MainWindowTopBar::MainWindowTopBar(const ProgramState& state, FigureLabels& figures, QWidget* window)
    : QWidget(window), m_state(state), m_figures(figures) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    // A dark strip, so the lime captions and their yellow under the mouse both read well.
    setAutoFillBackground(true);
    // Child labels inherit this palette, so white is the text colour of those that set none of
    // their own, such as the focus file heading.
    QPalette strip = palette();
    strip.setColor(QPalette::Window, QColor(0x1c, 0x2a, 0x48));
    strip.setColor(QPalette::WindowText, Qt::white);
    setPalette(strip);
    layout->setContentsMargins(6, 2, 6, 2);
    buildMenuLabels(layout);
    layout->addSpacing(20);
    buildLotteryAndFocusFile(layout);
    // The stretch takes the spare width, which keeps the lottery and file name at the left and the
    // rest at the right edge.
    layout->addStretch();
    buildGreeting(layout, window);
    // The status widget is made by the figures object; adding it to the layout makes it a child of
    // this bar.
    layout->addWidget(m_figures.status());
    layout->addWidget(createInformationPanel(this));
    buildFlags(layout);
}

// The language is looked up at each call, so a text already on a label stays in the old language
// until it is set again.
QString MainWindowTopBar::text(const LocalizedText& localized) const {
    return QString::fromStdString(localized.in(m_state.language));
}

void MainWindowTopBar::buildMenuLabels(QHBoxLayout* layout) {
    m_menuLabel = new ClickableLabel("StaticText23", this);
    m_aboutLabel = new ClickableLabel("StaticText106", this);
    m_notebookLabel = new ClickableLabel("StaticText138", this);
    m_lotteryLabel = new ClickableLabel("StaticText171", this);
    for (ClickableLabel* label : {m_menuLabel, m_aboutLabel, m_notebookLabel, m_lotteryLabel}) {
        label->setHoverColours(Qt::green, Qt::yellow);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        layout->addWidget(label);
    }
    connect(m_menuLabel, &ClickableLabel::clicked, this, &MainWindowTopBar::mainMenuRequested);
    connect(m_lotteryLabel, &ClickableLabel::clicked, this, &MainWindowTopBar::lotteryMenuRequested);
    connect(m_aboutLabel, &ClickableLabel::clicked, this, &MainWindowTopBar::aboutRequested);
    connect(m_notebookLabel, &ClickableLabel::clicked, this, &MainWindowTopBar::notebookRequested);
}

void MainWindowTopBar::buildLotteryAndFocusFile(QHBoxLayout* layout) {
    // The heading opens the same lottery menu as the label built in buildMenuLabels.
    auto* heading = new ClickableLabel("StaticText14", this);
    connect(heading, &ClickableLabel::clicked, this, &MainWindowTopBar::lotteryMenuRequested);
    m_lotteryHeading = heading;
    m_lotteryCaption = namedLabel("StaticText108", this);
    QFont big = m_lotteryCaption->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    m_lotteryCaption->setFont(big);
    m_lotteryCaption->setStyleSheet("color: #7fff00;");
    layout->addWidget(heading);
    layout->addWidget(m_lotteryCaption);
    layout->addSpacing(20);
    m_focusFileHeading = namedLabel("Label87", this);
    layout->addWidget(m_focusFileHeading);
    m_focusFileName = namedLabel("Label8", this);
    m_focusFileName->setTextFormat(Qt::PlainText); // the player's file name, markup and all
    m_focusFileName->setStyleSheet("color: #ffff80;");
    layout->addWidget(m_focusFileName);
}

void MainWindowTopBar::buildGreeting(QHBoxLayout* layout, QWidget* window) {
    m_greeting = namedLabel("StaticText1", this);
    m_greeting->setStyleSheet("color: yellow; font-weight: bold;");
    // A hidden widget takes no room in the layout, so the greeting uses space only while it is
    // shown.
    m_greeting->hide();
    layout->addWidget(m_greeting);
    m_greetingTimer = new QTimer(window);
    m_greetingTimer->setObjectName("Timer1");
    m_greetingTimer->setInterval(1000);
    m_greetingTimer->setSingleShot(true);
    // The label is the receiver, so Qt drops the connection if the label is destroyed before the
    // timer, whose parent is the window.
    connect(m_greetingTimer, &QTimer::timeout, m_greeting, &QWidget::hide);
}

void MainWindowTopBar::buildFlags(QHBoxLayout* layout) {
    m_russianFlag = new ClickableLabel("Image23", this);
    m_russianFlag->setPixmap(flagPixmap(Language::Russian));
    m_englishFlag = new ClickableLabel("Image25", this);
    m_englishFlag->setPixmap(flagPixmap(Language::English));
    connect(m_russianFlag, &ClickableLabel::clicked, this,
            [this] { emit languageChosen(Language::Russian); });
    connect(m_englishFlag, &ClickableLabel::clicked, this,
            [this] { emit languageChosen(Language::English); });
    layout->addWidget(m_russianFlag);
    layout->addWidget(m_englishFlag);
}

// The box becomes the parent and so deletes the image; placing it in a layout is left to the
// caller. The bar keeps the pointer for its hint.
ClickableLabel* MainWindowTopBar::makeSaveImage(QWidget* box) {
    m_saveImage = new ClickableLabel("Image13", box);
    m_saveImage->setPixmap(saveImage(box));
    connect(m_saveImage, &ClickableLabel::clicked, this, &MainWindowTopBar::saveRequested);
    return m_saveImage;
}

// The hint is read back from the image, so it is in the language of the last retranslate.
QString MainWindowTopBar::saveHint() const {
    return m_saveImage->toolTip();
}

// Covers fixed words only. The lottery's own caption and the focus file name come from showLottery
// and showFocusFileInUse.
void MainWindowTopBar::retranslate() {
    const texts::MainWindowTexts& words = texts::mainWindowTexts();
    m_greeting->setText(text(words.greeting));
    m_menuLabel->setText(text(words.menuLabel));
    m_aboutLabel->setText(text(words.aboutLabel));
    m_lotteryLabel->setText(text(words.lotteryLabel.caption));
    m_lotteryLabel->setToolTip(text(words.lotteryLabel.hint));
    m_lotteryHeading->setText(text(texts::lotteryHeading()));
    m_notebookLabel->setText(text(words.notebookLabel));
    m_focusFileHeading->setText(text(words.focusFileHeading));
    m_russianFlag->setToolTip(text(words.russianFlagHint));
    m_englishFlag->setToolTip(text(words.englishFlagHint));
    m_saveImage->setToolTip(text(words.saveSetupHint));
}

void MainWindowTopBar::showLottery() {
    m_lotteryHeading->setText(text(texts::lotteryHeading()));
    m_lotteryCaption->setText(QString::fromStdString(lotteryCaption(m_state)));
}

void MainWindowTopBar::showFocusFileName(const QString& name) {
    m_focusFileName->setText(name);
}

// The startup focus file is shown as an empty name. For another file the folders are dropped:
// "sets/mine.dat" appears as "mine.dat".
void MainWindowTopBar::showFocusFileInUse() {
    showFocusFileName(m_state.usesStartupFocusFile()
                          ? QString()
                          : QString::fromStdString(m_state.focusFile.filename().string()));
}

void MainWindowTopBar::greet() {
    m_greeting->show();
    // Starting a running timer begins its second again: greeted at 0 ms and again at 600 ms, the
    // label hides at about 1600 ms.
    m_greetingTimer->start();
}

// Holds only the language flags; the menu labels and the save image keep their state here.
void MainWindowTopBar::setInputLocked(bool locked) {
    for (ClickableLabel* flag : {m_russianFlag, m_englishFlag}) {
        flag->setEnabled(!locked);
    }
}

} // namespace quorvex::ui
