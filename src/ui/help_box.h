#pragma once

#include "texts/localized_text.h"

#include <QGroupBox>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quorvex::ui {

class ClickableLabel;

// The in-place help `GroupBox7`: the title of the topic in `StaticText60`, its lines in the memo `Memo4`,
// and `BitBtn274` to close it. Hidden until a help image is clicked; it floats over the page area.
class HelpBox : public QGroupBox {
    Q_OBJECT

public:
    explicit HelpBox(QWidget* parent = nullptr);

    // Shows topic 0..18 in `language`, on top of its siblings, the memo scrolled to its first line.
    void showTopic(int topic, Language language);
    // The number of the topic shown last (`hintNumber`), 0 before any.
    int hintNumber() const { return m_hintNumber; }
    // The box's own captions; the lines stay as they are until the next topic is shown.
    void retranslate(Language language);

private:
    void fitIntoParent();

    int m_hintNumber = 0;
    QLabel* m_title = nullptr;        // StaticText60
    QPlainTextEdit* m_memo = nullptr; // Memo4
    QPushButton* m_close = nullptr;   // BitBtn274
};

// The topic a help image of the main window opens; none for `Image59` and for any other name.
std::optional<int> helpTopicForImage(std::string_view image);
// The same for the help images of the additional numbers panel (`TForm7`).
std::optional<int> helpTopicForPanelImage(std::string_view image);

// Shows or hides every help image of `window` by its name (the tips switch). On the additional numbers
// panel this touches its `Image55` only, as its other help images keep showing.
void setHelpImagesVisible(QWidget* window, bool visible);

// Makes every help image of the main window open its topic in `box` on a left click, in the language
// `language` returns at that moment. Images created later need another call.
void connectHelpImages(QWidget* window, HelpBox* box, std::function<Language()> language);
// The same for the help images of the additional numbers panel `TForm7`.
void connectPanelHelpImages(QWidget* panel, HelpBox* box, std::function<Language()> language);

// The tips switch `N22`: reads the state from the item's caption, so the caption a reload puts on it
// counts as "tips shown". Switching on shows topic 0 in `box` and the help images of `windows`; switching
// off hides them and the box. The item gets the caption of the new state in `language`.
void switchTips(QAction* item, HelpBox* box, std::initializer_list<QWidget*> windows, Language language);

// The caption a reload puts on `N22`, whatever the tips' state.
void retranslateTipsItem(QAction* item, Language language);

// `Panel14`: a small panel whose click shows the program's information message (both languages at once).
ClickableLabel* createInformationPanel(QWidget* parent);
void showProgramInformation(QWidget* parent);

// The main menu's help items: `N15` the user's guide of `language`, `N23` the filters guide at its
// filters part. Files are taken from the current folder.
void openUserGuide(Language language);
void openFiltersGuide();

} // namespace quorvex::ui
