/*
 * Drives the small windows around the main one with simulated clicks and keys: the help box and
 * its images, the tips switch, the about window, the notebook, the information panel and the guide
 * pages. Widgets are found by object name and judged by the texts they show, so those names are
 * part of what the tests pin down. Message boxes and opened addresses land in static records of
 * MessageBox and Shell, which init() switches on and empties and a test then takes. The notebook
 * test works on a copied program folder and follows text from the memo into the session's state
 * and on to a file.
 */
#include "session/session.h"
#include "setups/focus_file.h"
#include "setups/html_reports.h"
#include "test_support.h"
#include "ui/about_window.h"
#include "ui/clickable_label.h"
#include "ui/help_box.h"
#include "ui/message_box.h"
#include "ui/notebook_window.h"
#include "ui/shell.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <QtTest>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

using quorvex::Language;
using quorvex::testing::TemporaryFolder;
using quorvex::ui::HelpBox;
using quorvex::ui::MessageBox;
using quorvex::ui::Shell;

namespace {

// The parent owns the label. No layout places it, so labels of one parent lie on top of each
// other; the tests click the widget itself, not a point of the window.
QLabel* image(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFixedSize(16, 16);
    return label;
}

// A main window with a few help images and its help box, and the additional numbers panel as a tool
// window of it, whose `Image55` and `Image1` are help images of its own.
struct HelpFixture {
    // The child widgets are made before show(), since a child added to a visible parent stays
    // hidden until it is shown itself. The panel is a top-level tool window, so showing the main
    // window does not show it and it needs its own call.
    HelpFixture() {
        window.resize(600, 400);
        for (const char* name : {"Image17", "Image55", "Image59", "Image199", "Image13"}) {
            images[name] = image(name, &window);
        }
        box = new HelpBox(&window);
        panel = new QWidget(&window, Qt::Tool);
        panel->setObjectName("TForm7");
        for (const char* name : {"Image1", "Image55"}) {
            panelImages[name] = image(name, panel);
        }
        window.show();
        panel->show();
    }
    // Lines count from 0. A number past the end yields an invalid block with empty text, so an
    // expected empty line proves something only together with a check of memoLines().
    QString memoLine(int line) const {
        return box->findChild<QPlainTextEdit*>("Memo4")->document()->findBlockByNumber(line).text();
    }
    // An empty document still has one block, so this never gives 0.
    int memoLines() const { return box->findChild<QPlainTextEdit*>("Memo4")->document()->blockCount(); }
    QString title() const { return box->findChild<QLabel*>("StaticText60")->text(); }

    // Owns everything below: the box, the panel and the images are Qt children, deleted along with
    // it, and the pointers and maps only refer to them.
    QWidget window;
    HelpBox* box = nullptr;
    QWidget* panel = nullptr;
    std::map<std::string, QLabel*> images;
    std::map<std::string, QLabel*> panelImages;
};

// The label must exist, as findChild gives null for an unknown name. The search goes down through
// nested children too.
QString labelText(const QWidget* window, const char* name) {
    return window->findChild<QLabel*>(name)->text();
}

} // namespace

// Qt Test calls init() before a test slot and again before each data row. A failing QCOMPARE or
// QVERIFY leaves the slot at once, which is why sizes are compared before entries are indexed.
class SmallWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // The records are static and outlive a test. Taking them here drops what an earlier test left,
    // so a count such as opened.size() covers the current test alone.
    void init() {
        MessageBox::setRecording(true);
        Shell::setRecording(true);
        MessageBox::takeRecorded();
        Shell::takeOpened();
    }

    void aTopicFillsTheBoxInItsLanguage_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::newRow("sixth position, Russian")
            << 15 << 1 << 10 << QString("- Страница \"6-я поз ранж.\". Анализ чисел") << 9
            << QString("- Если хотим посмотреть как ведет себя САМО ШЕСТОЕ число, то включаем фильтр \"n- "
                       "max\" на "
                       "странице \"статические\".");
        // The two zero-width spaces belong to the expected text; a topic without them would not
        // compare equal.
        QTest::newRow("forecast date, English")
            << 1 << 2 << 7 << QString("- the choice of the date for forecast") << 5
            << QString::fromUtf8(
                   "- in this case, we will not use the filter settings made \u200B\u200Bearlier");
        QTest::newRow("combining button starts with an empty line")
            << 16 << 2 << 4 << QString("- Executive Button \"Filters combine.\"") << 0 << QString();
    }
    void aTopicFillsTheBoxInItsLanguage() {
        QFETCH(int, topic);
        QFETCH(int, language);
        QFETCH(int, lines);
        HelpFixture fixture;
        QVERIFY(fixture.box->isHidden());
        // A topic shown before leaves nothing behind.
        fixture.box->showTopic(3, Language::Russian);
        // The column holds the enum's number, 1 for Russian and 2 for English, so Language need
        // not be known to Qt's meta types.
        fixture.box->showTopic(topic, static_cast<Language>(language));
        QVERIFY(fixture.box->isVisible());
        QCOMPARE(fixture.box->hintNumber(), topic);
        QTEST(fixture.title(), "title");
        QCOMPARE(fixture.memoLines(), lines);
        QFETCH(int, line);
        QTEST(fixture.memoLine(line), "text");
        // The cursor must stand at the start after filling, so that a long topic is read from its
        // top.
        QCOMPARE(fixture.box->findChild<QPlainTextEdit*>("Memo4")->textCursor().position(), 0);
        // This is the box's own heading, which depends on the language alone; fixture.title()
        // above read the topic's title from a label inside the box. The spaces around the Russian
        // text count.
        QCOMPARE(fixture.box->title(),
                 language == 1 ? QString("  Работа с программой  ") : QString("How to use"));

        QTest::mouseClick(fixture.box->findChild<QPushButton*>("BitBtn274"), Qt::LeftButton);
        QVERIFY(fixture.box->isHidden());
    }

    void helpImagesOpenTheirTopicsInTheCurrentLanguage() {
        HelpFixture fixture;
        // Captured by reference in both getters, so changing it between clicks shows that the
        // language is asked for at the click and not fixed when the images are connected.
        Language language = Language::English;
        quorvex::ui::connectHelpImages(&fixture.window, fixture.box, [&] { return language; });
        quorvex::ui::connectPanelHelpImages(fixture.panel, fixture.box, [&] { return language; });

        // This click has to come first: once a topic has been shown the box is visible, and
        // isHidden() could no longer tell that nothing happened.
        QTest::mouseClick(fixture.images["Image59"], Qt::LeftButton);
        QVERIFY2(fixture.box->isHidden(), "the draw-table editing box's image opens no topic");
        // The arithmetic page's image opens the sixth-position topic.
        QTest::mouseClick(fixture.images["Image199"], Qt::LeftButton);
        QCOMPARE(fixture.box->hintNumber(), 15);
        QCOMPARE(fixture.memoLines(), 10);
        QCOMPARE(fixture.title(), QString("- Page \"6th ranking pos.\". The analysis of numbers"));

        language = Language::Russian;
        QTest::mouseClick(fixture.images["Image55"], Qt::LeftButton);
        QCOMPARE(fixture.box->hintNumber(), 17);
        QCOMPARE(fixture.title(), QString("- Блок Графического сложения фильтров."));
        // The panel's image of the same name opens the luck topic, not the main window's.
        QTest::mouseClick(fixture.panelImages["Image55"], Qt::LeftButton);
        // The panel is a child object of the window, so a search by name from the window can meet
        // two labels called Image55. The topics tell them apart: 17 for the window's, 3 for the
        // panel's.
        QCOMPARE(fixture.box->hintNumber(), 3);
        QTest::mouseClick(fixture.images["Image17"], Qt::LeftButton);
        // Topic 0 is a real topic with a text of 7 lines, not a mark for "none".
        QCOMPARE(fixture.box->hintNumber(), 0);
        QCOMPARE(fixture.memoLines(), 7);
        QTest::mouseClick(fixture.panelImages["Image1"], Qt::LeftButton);
        QCOMPARE(fixture.box->hintNumber(), 3);
        QCOMPARE(fixture.title(), QString("- Числа УДАЧИ"));
    }

    void everyHelpImageNameHasItsTopic() {
        using quorvex::ui::helpTopicForImage;
        using quorvex::ui::helpTopicForPanelImage;
        // Twenty names cover the topics 0 to 18; topic 15 appears twice, for Image53 and Image199.
        const std::pair<std::string_view, int> mainWindow[] = {
            {"Image17", 0},  {"Image54", 1},   {"Image22", 2},  {"Image197", 3}, {"Image38", 4},
            {"Image39", 5},  {"Image40", 6},   {"Image41", 7},  {"Image42", 8},  {"Image47", 9},
            {"Image48", 10}, {"Image49", 11},  {"Image50", 12}, {"Image51", 13}, {"Image52", 14},
            {"Image53", 15}, {"Image199", 15}, {"Image56", 16}, {"Image55", 17}, {"Image16", 18},
        };
        for (const auto& [image, topic] : mainWindow) {
            QCOMPARE(helpTopicForImage(image), std::optional<int>(topic));
        }
        // An empty optional means that the image opens no topic. The two lookups are separate:
        // Image1 is known only to the panel's and Image17 only to the main window's.
        QCOMPARE(helpTopicForImage("Image59"), std::optional<int>());
        QCOMPARE(helpTopicForImage("Image1"), std::optional<int>());
        QCOMPARE(helpTopicForPanelImage("Image1"), std::optional<int>(3));
        QCOMPARE(helpTopicForPanelImage("Image55"), std::optional<int>(3));
        QCOMPARE(helpTopicForPanelImage("Image3"), std::optional<int>(4));
        QCOMPARE(helpTopicForPanelImage("Image17"), std::optional<int>());
    }

    void theTipsSwitchFollowsTheCaptionOfItsItem() {
        HelpFixture fixture;
        QAction item;
        item.setObjectName("N22");
        quorvex::ui::retranslateTipsItem(&item, Language::English);
        // The start caption is spelled "Tips off", while the switch itself writes "Tips Off"
        // further down. Both have to be understood as "the next click hides the tips".
        QCOMPARE(item.text(), QString("Tips off"));
        // Topic 5 makes the box visible, so hiding it can be observed. It also differs from topic
        // 0, which must show once the tips come back.
        fixture.box->showTopic(5, Language::English);

        quorvex::ui::switchTips(&item, fixture.box, {&fixture.window, fixture.panel}, Language::English);
        QCOMPARE(item.text(), QString("Tips On"));
        QVERIFY(fixture.box->isHidden());
        // Image59 goes with the tips although it has no topic of its own, so the set of images to
        // hide is not simply the set of names with a topic.
        for (const char* name : {"Image17", "Image55", "Image59", "Image199"}) {
            QVERIFY2(fixture.images[name]->isHidden(), name);
        }
        QVERIFY(fixture.panelImages["Image55"]->isHidden());
        QVERIFY2(fixture.panelImages["Image1"]->isVisible(), "the panel's other help images stay");
        QVERIFY2(fixture.images["Image13"]->isVisible(), "a save image is no help image");

        quorvex::ui::switchTips(&item, fixture.box, {&fixture.window, fixture.panel}, Language::English);
        QCOMPARE(item.text(), QString("Tips Off"));
        QVERIFY(fixture.box->isVisible());
        QCOMPARE(fixture.box->hintNumber(), 0);
        QVERIFY(fixture.images["Image199"]->isVisible());
        QVERIFY(fixture.panelImages["Image55"]->isVisible());

        // A reload in Russian while the tips are off puts the start caption back: the item then reads
        // "switch off" and switches them off once more.
        quorvex::ui::switchTips(&item, fixture.box, {&fixture.window, fixture.panel}, Language::Russian);
        // The item still read the English "Tips Off" when the switch was called with Russian. The
        // old caption is thus recognised whatever the language passed, and only the new one is
        // written in that language.
        QCOMPARE(item.text(), QString("Подсказки включить"));
        quorvex::ui::retranslateTipsItem(&item, Language::Russian);
        QCOMPARE(item.text(), QString("Подсказки вЫключить"));
        quorvex::ui::switchTips(&item, fixture.box, {&fixture.window, fixture.panel}, Language::Russian);
        // The images were already hidden by the previous switch, so switching off twice must leave
        // them hidden and not toggle them back.
        QVERIFY(fixture.images["Image17"]->isHidden());
        QCOMPARE(item.text(), QString("Подсказки включить"));
        quorvex::ui::switchTips(&item, fixture.box, {&fixture.window, fixture.panel}, Language::Russian);
        QVERIFY(fixture.images["Image17"]->isVisible());
        QCOMPARE(item.text(), QString("Подсказки вЫключить"));
    }

    void theAboutWindowTakesItsLanguageEachTimeItIsShown() {
        QWidget mainWindow;
        // The main window is placed and shown first, because the about window is expected to
        // centre on its frame.
        mainWindow.setGeometry(100, 100, 800, 600);
        mainWindow.show();
        quorvex::ui::AboutWindow about(&mainWindow);
        QCOMPARE(about.objectName(), QString("TForm2"));
        QVERIFY(about.isHidden());

        about.popUp(Language::Russian);
        QVERIFY(about.isVisible());
        QCOMPARE(about.windowTitle(), QString("О программе "));
        QCOMPARE(labelText(&about, "programName"), QString("Quorvex - лото"));
        QCOMPARE(labelText(&about, "version"), QString("ver. 5.6.2"));
        QCOMPARE(labelText(&about, "wish"), QString("Удачи ВСЕМ"));
        QVERIFY(labelText(&about, "copyright").contains("Quorvex"));
        QVERIFY(labelText(&about, "email").contains("@"));
        QCOMPARE(labelText(&about, "guide"), QString("Руководство пользователя (F1)"));
        // manhattanLength() adds the horizontal and vertical distances, so a centre that rounding
        // moves by one pixel on both axes gives 1 + 1 = 2 and still passes.
        QVERIFY((about.frameGeometry().center() - mainWindow.frameGeometry().center()).manhattanLength() <=
                2);

        // Closing only hides the window; the same object is shown again below and must replace its
        // Russian texts.
        QTest::mouseClick(about.findChild<QLabel*>("closeLabel"), Qt::LeftButton);
        QVERIFY(about.isHidden());
        about.popUp(Language::English);
        QCOMPARE(about.windowTitle(), QString("About"));
        QCOMPARE(labelText(&about, "programName"), QString("Quorvex - lotto"));
        QCOMPARE(labelText(&about, "wish"), QString("Good luck !"));

        // The guide line opens the guide of the data folder in the window's language; the address opens
        // nothing.
        QTest::mouseClick(about.findChild<QLabel*>("email"), Qt::LeftButton);
        QVERIFY(Shell::takeOpened().isEmpty());
        QTest::mouseClick(about.findChild<QLabel*>("guide"), Qt::LeftButton);
        const QStringList opened = Shell::takeOpened();
        QCOMPARE(opened.size(), 1);
        // Only the end of the address is compared, since the folder before it depends on where the
        // test runs.
        QVERIFY2(opened.first().endsWith("help_en/quorvex5x6_help_en.html"), qPrintable(opened.first()));
    }

    void notebookEditsReachTheFocusFile() {
        TemporaryFolder folder;
        quorvex::testing::copyShippedProgramFolder(folder, "6452");
        // Declared before the notebook window, so it is destroyed after the window that holds its
        // address.
        quorvex::Session session;
        QVERIFY(session.open(folder.path()).empty());
        quorvex::ProgramState& state = session.stateForTests();
        state.focus.notebook = "первая строка\nsecond line\n\n";

        QWidget mainWindow;
        quorvex::ui::NotebookWindow notebook(&mainWindow);
        QCOMPARE(notebook.objectName(), QString("TForm3"));
        QCOMPARE(notebook.windowTitle(), QString("Блокнот"));
        notebook.setSession(&session);
        auto* memo = notebook.findChild<QPlainTextEdit*>("Memo1");
        // The memo shows the state's text without its final newline: two at the end of the state
        // become one here. Storing an edit puts that newline back.
        QCOMPARE(memo->toPlainText(), QString("первая строка\nsecond line\n"));
        QCOMPARE(state.focus.notebook, std::string("первая строка\nsecond line\n\n"));

        notebook.popUp();
        QCOMPARE(notebook.windowTitle(), QString("Блокнот. Лотерея 6_45"));
        // The memo ends in an empty third line, so the typed word fills that line, and the state
        // gets "third" plus the restored newline.
        memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo, "third");
        QCOMPARE(state.focus.notebook, std::string("первая строка\nsecond line\nthird\n"));
        // A character the file's code page lacks is held as the file will store it.
        memo->insertPlainText(QString::fromUtf8(" третья \u20AC\u4E00"));
        // The euro sign exists in the code page and stays, while U+4E00 does not and becomes "?".
        // Held this way, the state equals what is read back from the file below.
        QCOMPARE(state.focus.notebook, std::string("первая строка\nsecond line\nthird третья €?\n"));

        // Saved at once, the file carries the whole text as typed.
        const auto file = folder / "bd/6_45/bd_filters/typed.txt";
        // Writing and reading must be given the same short date format.
        QVERIFY(quorvex::writeFocusFile(file, state.focus, state.shortDateFormat, state.language));
        const auto read = quorvex::readFocusFile(file, state.shortDateFormat);
        QVERIFY(read);
        QCOMPARE(read.value().notebook, state.focus.notebook);

        // A reload brings another text; loading it is no edit.
        state.focus.notebook = "line\n";
        // The memo is filled from the state, again one newline shorter, and the state must come
        // out unchanged.
        notebook.loadFromState();
        QCOMPARE(memo->toPlainText(), QString("line"));
        QCOMPARE(state.focus.notebook, std::string("line\n"));

        memo->selectAll();
        QTest::keyClick(memo, Qt::Key_Delete);
        // An emptied memo is stored as an empty string; no newline is added to it.
        QCOMPARE(state.focus.notebook, std::string());
        // Gives clear() something to remove, in the memo as well as in the state.
        QTest::keyClicks(memo, "x");
        notebook.clear();
        QVERIFY(memo->toPlainText().isEmpty());
        QVERIFY(state.focus.notebook.empty());
    }

    void theInformationPanelShowsBothLanguages() {
        QWidget window;
        auto* panel = quorvex::ui::createInformationPanel(&window);
        window.show();
        QCOMPARE(panel->objectName(), QString("Panel14"));
        QTest::mouseClick(panel, Qt::LeftButton);
        const QStringList shown = MessageBox::takeRecorded();
        QCOMPARE(shown.size(), 1);
        const QStringList lines = shown.first().split('\n');
        // Three lines, a divider at index 3 and three more lines make 7, so the English half
        // starts at index 4.
        QCOMPARE(lines.size(), 7);
        QVERIFY(lines[0].contains("лото 6x45.4.1"));
        QVERIFY(lines[3].startsWith("----"));
        QVERIFY(lines[4].contains("lotto 6x45.4.1"));
        QVERIFY(!shown.first().contains("http"));
    }

    void theMenuOpensTheHelpPagesOfTheProgramFolder() {
        quorvex::ui::openUserGuide(Language::Russian);
        quorvex::ui::openUserGuide(Language::English);
        quorvex::ui::openFiltersGuide();
        const QStringList opened = Shell::takeOpened();
        QCOMPARE(opened.size(), 3);
        // The guides are looked up under the current directory, which stands for the program
        // folder here.
        const QString folder = QDir::currentPath();
        QCOMPARE(QUrl(opened[0]).toLocalFile(), folder + "/help_ru/quorvex5x6_help_ru.html");
        QCOMPARE(QUrl(opened[1]).toLocalFile(), folder + "/help_en/quorvex5x6_help_en.html");
        QCOMPARE(QUrl(opened[2]).toLocalFile(), folder + "/help_en/filters_5x6_en.html");
        // toLocalFile() leaves the fragment out, so the place within the page is compared
        // separately from the file.
        QCOMPARE(QUrl(opened[2]).fragment(), QString("Фильтры"));
    }
};

// Provides main() with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(SmallWindowsTest)
#include "small_windows_test.moc"
