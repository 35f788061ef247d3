/*
 * Shows help topics in a box that floats over its parent and wires the windows' help images to it.
 * Two tables map image names to topic numbers; the connect functions look the named children up in
 * one of them and hand the matches to an event filter owned by the box. A left click then goes
 * through the filter to showTopic. The tips switch hides or shows images by the main window's
 * table and keeps its state in the menu item's caption alone. The rest opens the information
 * message and the guide files.
 */
#include "ui/help_box.h"
#include "ui/widget_helpers.h"

#include "texts/help_texts.h"
#include "ui/clickable_label.h"
#include "ui/message_box.h"
#include "ui/named_children.h"
#include "ui/shell.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace quorvex::ui {
namespace {

// The help images of the main window and the topics they open; `Image59` of the draw-table editing box
// opens none, but the tips switch hides and shows it with the others.
constexpr std::array<std::pair<std::string_view, std::optional<int>>, 21> mainWindowImages{{
    {"Image17", 0},  {"Image54", 1},   {"Image22", 2},
    {"Image197", 3}, {"Image38", 4},   {"Image39", 5},
    {"Image40", 6},  {"Image41", 7},   {"Image42", 8},
    {"Image47", 9},  {"Image48", 10},  {"Image49", 11},
    {"Image50", 12}, {"Image51", 13},  {"Image52", 14},
    {"Image53", 15}, {"Image199", 15}, {"Image56", 16},
    {"Image55", 17}, {"Image16", 18},  {"Image59", std::nullopt},
}};

// The additional numbers panel's help images: its `Image55` is not the main window's.
constexpr std::array<std::pair<std::string_view, std::optional<int>>, 3> panelImages{{
    {"Image1", 3},
    {"Image55", 3},
    {"Image3", 4},
}};

// An unknown name and an entry without a topic give the same empty result: `Image99` and `Image59`
// both yield none, while `Image199` yields 15. The first match wins, so a name belongs in a table
// once.
template <std::size_t size>
std::optional<int> findTopic(const std::array<std::pair<std::string_view, std::optional<int>>, size>& table,
                             std::string_view image) {
    const auto* found = std::ranges::find(table, image, [](const auto& entry) { return entry.first; });
    return found == table.end() ? std::nullopt : found->second;
}

QString textIn(const LocalizedText& text, Language language) {
    return QString::fromStdString(text.in(language));
}

// Opens the topic of a help image when it is clicked; the images are plain labels or clickable ones, so
// the click is taken from the mouse events themselves.
class HelpImageClicks : public QObject {
public:
    HelpImageClicks(HelpBox* box, std::function<Language()> language)
        : QObject(box), m_box(box), m_language(std::move(language)) {}

    // The filter and the topic go together: eventFilter looks the widget up in `m_topics`, and a
    // second call for the same image replaces its topic.
    void watch(QWidget* image, int topic) {
        m_topics.insert(image, topic);
        image->installEventFilter(this);
        image->setCursor(Qt::PointingHandCursor);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const auto* image = static_cast<QWidget*>(watched);
            // A label that took the press also gets the release when the pointer has left it, so
            // the position is checked: dragging off the image before letting go opens nothing.
            if (mouse->button() == Qt::LeftButton && image->rect().contains(mouse->position().toPoint()) &&
                m_topics.contains(watched)) {
                // The language is asked for at each click, so a change of language after the
                // connecting needs no new call.
                m_box->showTopic(m_topics.value(watched), m_language());
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    HelpBox* m_box;
    std::function<Language()> m_language;
    QHash<QObject*, int> m_topics;
};

// The widgets of `window` itself named `name`; a tool window parented to it (the additional numbers panel)
// has images of the same names that belong to it, not to `window`.
QList<QWidget*> ownWidgets(const NamedChildren& children, QWidget* window, std::string_view name) {
    QList<QWidget*> own;
    for (QObject* child : children.all(name)) {
        auto* widget = qobject_cast<QWidget*>(child);
        // Comparing the top-level windows also works when `window` is itself only a part of a
        // larger one. A tool window is its own window(), so its children fail the test.
        if (widget != nullptr && widget->window() == window->window()) {
            own << widget;
        }
    }
    return own;
}

template <typename TopicOf>
void connectImages(QWidget* window, HelpBox* box, std::function<Language()> language, TopicOf topicOf) {
    auto* clicks = new HelpImageClicks(box, std::move(language));
    const NamedChildren children(window);
    for (QObject* child : children.everyNamed()) {
        auto* widget = qobject_cast<QWidget*>(child);
        const std::string name = child->objectName().toStdString();
        if (widget == nullptr || widget->window() != window->window() || !name.starts_with("Image")) {
            continue;
        }
        // The name's prefix only narrows the children down, the table decides: `Image59` gets this
        // far and is left without a filter and a hand cursor, as it has no topic.
        if (const std::optional<int> topic = topicOf(name)) {
            clicks->watch(widget, *topic);
        }
    }
}

QString localFileAddress(const QString& relativePath, const QString& fragment = {}) {
    QUrl address = QUrl::fromLocalFile(QFileInfo(QDir::current(), relativePath).absoluteFilePath());
    if (!fragment.isEmpty()) {
        address.setFragment(fragment);
    }
    return address.toString();
}

} // namespace

HelpBox::HelpBox(QWidget* parent) : QGroupBox(parent) {
    setObjectName("GroupBox7");
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    m_title = new QLabel(this);
    m_title->setObjectName("StaticText60");
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_title->setStyleSheet("color: #000080;");
    m_title->setWordWrap(true);
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName("Memo4");
    m_memo->setReadOnly(true);
    m_memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_close = new QPushButton(this);
    m_close->setObjectName("BitBtn274");
    m_close->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(m_close, &QPushButton::clicked, this, &QWidget::hide);
    closeOnEscape(this, [this] { hide(); });
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_close);
    layout->addWidget(m_title);
    layout->addWidget(m_memo, 1);
    layout->addLayout(bottom);
    resize(560, 250);
    // Hidden outright, so the box stays away when its parent is shown; Qt shows the children that
    // nobody hid.
    hide();
}

void HelpBox::fitIntoParent() {
    // Below the page control's tabs and in from its sides, however wide the user made the pages.
    constexpr QRect designed(20, 74, 620, 290);
    constexpr int margin = 8;
    // A box without a parent is a window of its own and keeps the size the constructor gave it.
    if (parentWidget() == nullptr) {
        return;
    }
    // Left and top are offsets from the parent's edges, the other two sides keep the margin. A
    // parent of 800 by 600 leaves 772 by 518, so the box takes its full 620 by 290; one of 500 by
    // 300 leaves 472 by 218 and the box shrinks to that.
    const QRect room = parentWidget()->rect().adjusted(designed.left(), designed.top(), -margin, -margin);
    setGeometry(room.left(), room.top(), std::min(room.width(), designed.width()),
                std::min(room.height(), designed.height()));
}

void HelpBox::retranslate(Language language) {
    setTitle(textIn(texts::helpBoxCaption(), language));
    m_close->setText(textIn(texts::helpBoxCloseCaption(), language));
}

void HelpBox::showTopic(int topic, Language language) {
    const texts::HelpTopic& help = texts::helpTopic(topic, language);
    // The place is worked out at each opening only: a parent resized while the box is open does
    // not move or shrink it.
    fitIntoParent();
    show();
    raise();
    m_hintNumber = topic;
    retranslate(language);
    m_memo->clear();
    m_title->setText(qText(help.title));
    QStringList lines;
    for (std::string_view line : help.lines) {
        lines << qText(line);
    }
    m_memo->setPlainText(lines.join('\n'));
    QTextCursor caret(m_memo->document());
    caret.movePosition(QTextCursor::Start);
    m_memo->setTextCursor(caret);
    m_memo->ensureCursorVisible();
}

void setHelpImagesVisible(QWidget* window, bool visible) {
    const NamedChildren children(window);
    for (const auto& [name, topic] : mainWindowImages) {
        for (QWidget* image : ownWidgets(children, window, name)) {
            image->setVisible(visible);
        }
    }
}

void connectHelpImages(QWidget* window, HelpBox* box, std::function<Language()> language) {
    connectImages(window, box, std::move(language), helpTopicForImage);
}

void connectPanelHelpImages(QWidget* panel, HelpBox* box, std::function<Language()> language) {
    connectImages(panel, box, std::move(language), helpTopicForPanelImage);
}

std::optional<int> helpTopicForImage(std::string_view image) {
    return findTopic(mainWindowImages, image);
}

std::optional<int> helpTopicForPanelImage(std::string_view image) {
    return findTopic(panelImages, image);
}

void switchTips(QAction* item, HelpBox* box, std::initializer_list<QWidget*> windows, Language language) {
    // The caption is the only record of the state, so it is read here, before the last line
    // replaces it.
    const bool switchOn = texts::tipsCaptionSaysOff(item->text().toStdString());
    if (switchOn) {
        box->showTopic(0, language);
    } else {
        box->hide();
    }
    for (QWidget* window : windows) {
        setHelpImagesVisible(window, switchOn);
    }
    item->setText(textIn(switchOn ? texts::tipsOnCaption() : texts::tipsOffCaption(), language));
}

void retranslateTipsItem(QAction* item, Language language) {
    item->setText(textIn(texts::tipsCaptionAtStart(), language));
}

ClickableLabel* createInformationPanel(QWidget* parent) {
    auto* panel = new ClickableLabel("Panel14", parent);
    panel->setPixmap(parent->style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    // The panel is the connection's context, so the connection ends with it. The window is looked
    // up at the click, which gives the message the window the panel is in by then.
    QObject::connect(panel, &ClickableLabel::clicked, panel,
                     [panel] { showProgramInformation(panel->window()); });
    return panel;
}

void showProgramInformation(QWidget* parent) {
    MessageBox::information(parent, qText(texts::programInformationMessage()));
}

void openUserGuide(Language language) {
    Shell::open(localFileAddress(qText(texts::userGuideFile(language))));
}

// No language goes in: the file and the anchor are the same for each one.
void openFiltersGuide() {
    Shell::open(localFileAddress(qText(texts::filtersGuideFile), qText(texts::filtersGuideAnchor)));
}

} // namespace quorvex::ui
