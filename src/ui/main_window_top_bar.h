#pragma once

#include "session/program_state.h"
#include "texts/localized_text.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QTimer;

namespace quorvex::ui {

class ClickableLabel;
class FigureLabels;

// The strip above the pages: the menu labels, the lottery in use, the focus file's name, the greeting,
// the status figure and the language flags. It asks for what it cannot do itself (a menu, a language)
// through its signals; the window answers them.
class MainWindowTopBar : public QWidget {
    Q_OBJECT

public:
    // `window` keeps the greeting's timer, as it always did; the bar goes into its layout.
    MainWindowTopBar(const ProgramState& state, FigureLabels& figures, QWidget* window);

    ClickableLabel* menuLabel() const { return m_menuLabel; }
    ClickableLabel* lotteryLabel() const { return m_lotteryLabel; }
    // The save image sits in the filter result box but saves what this bar names: made here, placed
    // there. Its hint is also the filter pages' save links' hint.
    ClickableLabel* makeSaveImage(QWidget* box);
    QString saveHint() const;

    void retranslate();
    void showLottery();
    void showFocusFileName(const QString& name);
    // The focus file in use, or nothing for the start-up one.
    void showFocusFileInUse();
    // Shown at start-up and after a lottery switch; it goes by itself a second later.
    void greet();
    // The language holds still while a forecast reads the texts it reports in.
    void setInputLocked(bool locked);

signals:
    void mainMenuRequested();
    void lotteryMenuRequested();
    void aboutRequested();
    void notebookRequested();
    void languageChosen(Language language);
    void saveRequested();

private:
    void buildMenuLabels(QHBoxLayout* layout);
    void buildLotteryAndFocusFile(QHBoxLayout* layout);
    void buildGreeting(QHBoxLayout* layout, QWidget* window);
    void buildFlags(QHBoxLayout* layout);
    QString text(const LocalizedText& localized) const;

    const ProgramState& m_state;
    FigureLabels& m_figures;
    ClickableLabel* m_menuLabel = nullptr;     // StaticText23
    ClickableLabel* m_aboutLabel = nullptr;    // StaticText106
    ClickableLabel* m_notebookLabel = nullptr; // StaticText138
    ClickableLabel* m_lotteryLabel = nullptr;  // StaticText171
    QLabel* m_lotteryHeading = nullptr;        // StaticText14
    QLabel* m_lotteryCaption = nullptr;        // StaticText108
    QLabel* m_focusFileHeading = nullptr;      // Label87
    QLabel* m_focusFileName = nullptr;         // Label8
    QLabel* m_greeting = nullptr;              // StaticText1
    QTimer* m_greetingTimer = nullptr;         // Timer1: hides the greeting a second after it shows
    ClickableLabel* m_russianFlag = nullptr;   // Image23
    ClickableLabel* m_englishFlag = nullptr;   // Image25
    ClickableLabel* m_saveImage = nullptr;     // Image13
};

} // namespace quorvex::ui
