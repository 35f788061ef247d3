/*
 * These tests start the whole main window on a temporary copy of the program folder and use it as
 * a player would, by clicks, keys and menu items. They then compare labels, charts and files on
 * disk with the state inside the window and with results from the filter functions. Message boxes,
 * file dialogs, opened documents and sound are switched to recording or off before each test, so
 * answers and file names must be queued before the action that asks for them, and recorded
 * messages are emptied when read. The window reads its files when it is built, so a test that
 * needs other files writes them first.
 */
#include "filters/catalogue/catalogue.h"
#include "filters/overlay.h"
#include "filters/registry.h"
#include "setups/focus_file.h"
#include "test_support.h"
#include "ui/file_dialog.h"
#include "ui/filter_chart_view.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/page_control.h"
#include "ui/setup_strength_window.h"
#include "ui/shell.h"
#include "ui/sound.h"
#include "ui/up_down.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QAreaSeries>
#include <QCalendarWidget>
#include <QChartView>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

using quorvex::testing::readText;
using quorvex::testing::TemporaryFolder;
using quorvex::testing::writeText;
using quorvex::ui::MainWindow;
using quorvex::ui::MessageBox;

namespace {

// The text of a standard "Yes" button as Qt makes it now.
QString standardYesText() {
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes);
    return box.button(QMessageBox::Yes)->text();
}

// A program folder made from the shipped data, with dat.ini set to `datIni`, and its main window shown.
struct Fixture {
    // The folder has to be complete before the window is built, because the window reads it. As
    // the tests use it, the first digits of `datIni` are the lottery and the last one the
    // language: 6452 is 6 of 45 in English, 6451 the same in Russian, 5361 is 5 of 36 in Russian.
    explicit Fixture(const char* datIni) {
        quorvex::testing::copyShippedProgramFolder(folder, datIni);
        window = std::make_unique<MainWindow>(QString::fromStdString(folder.path().string()));
        window->show();
    }
    // Searches the whole tree below the main window, including the notebook and the number panel,
    // which are windows of their own with the main window as ancestor. An unknown name ends the
    // test program.
    template <typename Widget> Widget* find(const char* name) const {
        auto* widget = window->findChild<Widget*>(name);
        if (widget == nullptr) {
            qFatal("no widget %s", name);
        }
        return widget;
    }
    QString labelText(const char* name) const { return find<QLabel>(name)->text(); }
    // Returns the live settings, not a copy. A test that compares before and after must copy them
    // into a value first, or it would compare the settings with themselves.
    const quorvex::FilterSettings& settings() const { return window->state().focus.settings; }
    void rightClick(const char* button) const {
        QTest::mouseClick(find<QPushButton>(button), Qt::RightButton);
    }
    // Triggers the action without opening its menu. For the entries of a condition menu the tests
    // right-click a filter button first, because that click decides which filter the entry
    // changes. The name must exist, as the result is used without a check.
    void chooseMenuItem(const char* item) const { window->findChild<QAction*>(item)->trigger(); }

    TemporaryFolder folder;
    // Declared after the folder, so the window is destroyed while its files are still there.
    std::unique_ptr<MainWindow> window;
};

// Captions come in tab order. Hidden tabs keep their index in the control, so positions in this
// list can differ from tab indexes once a tab is hidden.
QStringList visibleTabCaptions(const quorvex::ui::PageControl* tabs) {
    QStringList captions;
    for (int index = 0; index < tabs->count(); ++index) {
        if (tabs->isTabVisible(index)) {
            captions << tabs->tabText(index);
        }
    }
    return captions;
}

// The mnemonic letter of each entry of `menu` that has one; the test fails on an entry with two.
QSet<QChar> mnemonicsOf(const QMenu* menu) {
    QSet<QChar> letters;
    for (const QAction* item : menu->actions()) {
        const QString text = item->text();
        const qsizetype mark = text.indexOf('&');
        // A mark at the very end of the text has no letter after it and is passed over.
        if (mark >= 0 && mark + 1 < text.size()) {
            letters.insert(text[mark + 1].toLower());
            if (text.indexOf('&', mark + 1) >= 0) {
                qFatal("two mnemonics in %s", qPrintable(text));
            }
        }
    }
    return letters;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. The recording switches are global to the
    // program, so they are set again here even if a test turned one off, and messages and dialog
    // requests left by the last test are dropped.
    void init() {
        MessageBox::setRecording(true);
        quorvex::ui::FileDialog::setRecording(true);
        quorvex::ui::Shell::setRecording(true);
        quorvex::ui::Sound::setEnabled(false);
        MessageBox::takeRecorded();
        quorvex::ui::FileDialog::takeRequests();
    }

    // The expected texts are written out here instead of being computed, so this test also pins
    // the shipped data and the start-up setup: a change to either shows up here first.
    void startsOnSixOf45InEnglishWithTheStartupSetup() {
        Fixture fixture("6452");
        QCOMPARE(fixture.window->objectName(), QString("TForm1"));
        QCOMPARE(fixture.window->windowTitle(), QString("Quorvex - lotto 5.6.2"));
        QCOMPARE(fixture.labelText("StaticText108"), QString("6 / 45"));
        QCOMPARE(fixture.labelText("StaticText14"), QString("Lottery"));
        // Upper bounds only: the window may be smaller, and is when the screen is.
        QVERIFY(fixture.window->width() <= 1366 && fixture.window->height() <= 740);
        // The reload ends on the static page with no filter marked and the chart empty.
        const auto* pages = fixture.find<quorvex::ui::PageControl>("PageControl1");
        QCOMPARE(pages->currentWidget()->objectName(), QString("TabSheet1"));
        QVERIFY(pages->isTabVisible(pages->indexOf(fixture.find<QWidget>("TabSheet9"))));
        QCOMPARE(fixture.labelText("StaticText3"), QString("--"));
        QCOMPARE(fixture.find<quorvex::ui::FilterChartView>("Chart")->seriesPoints(1).size(), std::size_t{0});
        // The six filters the start-up setup enables are checked and counted.
        QCOMPARE(fixture.labelText("Label50"), QString("6"));
        QVERIFY(fixture.find<QCheckBox>("CheckBox1")->isChecked());
        QCOMPARE(fixture.find<QPushButton>("BitBtn1")->text(), QString("max. \"n\">="));
        QCOMPARE(fixture.labelText("StaticText33"), QString("15"));
        // The forecast target of the start-up setup is the draw before the last one.
        const auto& state = fixture.window->state();
        // Rows count from 1, so the last draw is row drawsStored and the one before it is
        // drawsStored - 1.
        QCOMPARE(state.forecastRow, state.drawsStored() - 1);
        QCOMPARE(
            fixture.find<QGroupBox>("GroupBox1")->title(),
            QString(" Forecast for %1 ")
                .arg(QString::fromStdString(quorvex::shownDate(state.forecastDate, state.shortDateFormat))));
        QCOMPARE(fixture.find<QAction>("N6452")->isChecked(), true);
        // Once on screen the counts of the chosen numbers are shown: all 45 play.
        QCOMPARE(fixture.labelText("StaticText6"), QString("45"));
        // Choosing 6 numbers out of all 45 gives 8145060 combinations, so this figure also
        // confirms that no number was left out.
        QCOMPARE(fixture.labelText("StaticText8"), QString("8145060"));
        QVERIFY(MessageBox::takeRecorded().isEmpty());
    }

    void aFiveNumberLotteryHidesTheSixthNumberFilters() {
        Fixture fixture("5361");
        const auto* pages = fixture.find<quorvex::ui::PageControl>("PageControl1");
        QVERIFY(!pages->isTabVisible(pages->indexOf(fixture.find<QWidget>("TabSheet9"))));
        const QStringList captions = visibleTabCaptions(pages);
        // The last two visible tabs are read after the hidden one has been filtered out, so this
        // also shows that the tabs behind it keep their place and their text.
        QCOMPARE(captions.mid(captions.size() - 2), (QStringList{"про УДАЧУ", "арифметика"}));
        for (const char* hidden : {"BitBtn255", "BitBtn159", "BitBtn174", "BitBtn52", "BitBtn150"}) {
            QVERIFY2(!fixture.find<QPushButton>(hidden)->isEnabled(), hidden);
        }
        // A filter that works with five numbers stays usable. Without this check the loop above
        // would also pass if all buttons were disabled.
        QVERIFY(fixture.find<QPushButton>("BitBtn51")->isEnabled());
        // The numbers of a draw start in column 3, after three other columns, so five numbers make
        // 3 + 5 = 8 columns.
        QCOMPARE(fixture.find<QTableWidget>("StringGrid1")->columnCount(), 8);
        QCOMPARE(fixture.labelText("StaticText108"), QString("5 из 36"));
    }

    void switchingTheLotteryWritesDatIniAndDropsTheUserFocusFile() {
        Fixture fixture("6452");
        fixture.chooseMenuItem("N5361");
        // The name of a menu item is not the code it writes: the last digit comes from the
        // language in use. Starting in English, this item writes 5362, and N6451 further down
        // writes 6492.
        QCOMPARE(readText(fixture.folder / "bd/dat.ini"), std::string("5362"));
        QCOMPARE(fixture.labelText("StaticText108"), QString("5 / 36"));
        QVERIFY(fixture.find<QAction>("N5361")->isChecked());
        QVERIFY(!fixture.find<QAction>("N6452")->isChecked());
        QCOMPARE(fixture.find<QTableWidget>("StringGrid1")->columnCount(), 8);
        const auto* pages = fixture.find<quorvex::ui::PageControl>("PageControl1");
        QVERIFY(!pages->isTabVisible(pages->indexOf(fixture.find<QWidget>("TabSheet9"))));
        QVERIFY(fixture.labelText("Label8").isEmpty());
        fixture.chooseMenuItem("N6451");
        QCOMPARE(readText(fixture.folder / "bd/dat.ini"), std::string("6492"));
        // Going back to six numbers must show the tab and enable the button again, so the lottery
        // switch has to work in both directions on the same window.
        QVERIFY(pages->isTabVisible(pages->indexOf(fixture.find<QWidget>("TabSheet9"))));
        QVERIFY(fixture.find<QPushButton>("BitBtn255")->isEnabled());
    }

    void theKeyboardReachesTheMenusTheFocusFilesHelpTheForecastAndClosing() {
        Fixture fixture("6452");
        // Qt delivers shortcuts to the active window. Without waiting for activation the key
        // presses could be lost on a slow platform.
        QApplication::setActiveWindow(fixture.window.get());
        QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
        // Splits a combination into its key and its modifiers, which is the form keyClick takes.
        // The key goes to the window, so the shortcut has to work without any particular widget in
        // focus.
        const auto press = [&](QKeyCombination keys) {
            QTest::keyClick(fixture.window.get(), keys.key(), keys.keyboardModifiers());
        };
        // Ctrl+S asks where to save the focus file; Ctrl+O finds none to open yet.
        quorvex::ui::FileDialog::setNextFileName({});
        press(Qt::CTRL | Qt::Key_S);
        QCOMPARE(quorvex::ui::FileDialog::takeRequests().size(), 1);
        QCOMPARE(MessageBox::takeRecorded(), QStringList{"Cancellation"});
        press(Qt::CTRL | Qt::Key_O);
        // With no focus file in the folder, one message comes back in place of a dialog.
        QCOMPARE(MessageBox::takeRecorded().size(), 1);
        // F1 opens the user's guide.
        press(Qt::Key_F1);
        QCOMPARE(quorvex::ui::Shell::takeOpened().size(), 1);
        // F9 starts the forecast, Shift+F9 stops it.
        press(Qt::Key_F9);
        // The start button is disabled while a forecast runs, which makes it the sign of running
        // and ended for the two checks here.
        QVERIFY(!fixture.find<QPushButton>("BitBtn17")->isEnabled());
        press(Qt::SHIFT | Qt::Key_F9);
        // Stopping is a request, not an immediate end: the forecast may need a moment to notice
        // it. The check is repeated while events are handled, for up to 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(fixture.find<QPushButton>("BitBtn17")->isEnabled(), 20000);
        // Whatever the forecast reported is thrown away; this test is about the keys.
        MessageBox::takeRecorded();
        // Ctrl+Q closes the window.
        press(Qt::CTRL | Qt::Key_Q);
        // Nothing was changed in this test, so the window closes without asking about saving.
        QVERIFY(!fixture.window->isVisible());
        // Closing only hid the window. It is shown and activated again, because the menu shortcuts
        // below need an active window as well.
        fixture.window->show();
        QApplication::setActiveWindow(fixture.window.get());
        QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
        // F10 and Alt+M open the main menu, Alt+L the lottery menu.
        for (const QKeyCombination keys : {QKeyCombination(Qt::Key_F10), Qt::ALT | Qt::Key_M}) {
            press(keys);
            auto* menu = fixture.window->findChild<QMenu*>("PopupMenu4");
            QTRY_VERIFY(menu->isVisible());
            // A popup that stays open would take the next key press itself, so each menu is closed
            // before the next round.
            menu->hide();
        }
        press(Qt::ALT | Qt::Key_L);
        QTRY_VERIFY(fixture.window->findChild<QMenu*>("PopupMenu6")->isVisible());
        fixture.window->findChild<QMenu*>("PopupMenu6")->hide();
        // The Menu key and Shift+F10 on a focused filter button open its condition menu.
        for (const QKeyCombination keys : {QKeyCombination(Qt::Key_Menu), Qt::SHIFT | Qt::Key_F10}) {
            auto* button = fixture.find<QPushButton>("BitBtn1");
            // Here the key is sent to the button and not to the window, because the filter whose
            // menu opens is chosen by the focus.
            button->setFocus();
            QTest::keyClick(button, keys.key(), keys.keyboardModifiers());
            auto* conditions = fixture.window->findChild<QMenu*>("PopupMenu1");
            QTRY_VERIFY(conditions->isVisible());
            conditions->hide();
        }
    }

    void aSpinnerTakesTheFocusAndAnswersKeysAndTheWheel() {
        Fixture fixture("6452");
        auto* upDown = fixture.find<quorvex::ui::UpDown>("UpDown1"); // 6..45, at 15
        upDown->setFocus();
        QTest::keyClick(upDown, Qt::Key_Up);
        QCOMPARE(fixture.labelText("StaticText33"), QString("16"));
        // The label alone would not show that the spinner reached the filter: its base has to
        // follow, here from 15 to 16.
        QCOMPARE(fixture.window->state().focus.settings[1].base, 16); // and the filter ran with it
        QVERIFY(fixture.find<QPushButton>("BitBtn1")->font().bold());
        // From 16 the key reaches 6, the lowest value of this spinner. A second press must leave
        // it there.
        QTest::keyClick(upDown, Qt::Key_PageDown);
        QCOMPARE(fixture.labelText("StaticText33"), QString("6"));
        QTest::keyClick(upDown, Qt::Key_PageDown); // held at the minimum
        QCOMPARE(fixture.labelText("StaticText33"), QString("6"));
        // An angle of 120 is one notch of an ordinary wheel turned away from the user, and must
        // count as one step up: 6 becomes 7. The event is sent directly, so it has been handled
        // when the next line reads the label.
        QWheelEvent wheel(QPointF(8, 8), upDown->mapToGlobal(QPointF(8, 8)), {}, QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(upDown, &wheel);
        QCOMPARE(fixture.labelText("StaticText33"), QString("7"));
    }

    void theWindowFitsItsScreenAndScrollsWhatDoesNotFit() {
        Fixture fixture("6452");
        MainWindow& window = *fixture.window;
        const QRect available = window.screen()->availableGeometry();
        // A window of fixed size has equal minimum and maximum sizes, so a difference between them
        // means that the user can resize it.
        QVERIFY(window.minimumSize() != window.maximumSize()); // resizable
        QVERIFY(available.contains(window.geometry()));
        // One pixel of tolerance, because the centre of a rectangle with an even width is rounded
        // to a whole pixel.
        QVERIFY(std::abs(window.geometry().center().x() - available.center().x()) <= 1);
        // The offscreen screen is smaller than the designed 1350 x 712: the content scrolls instead.
        auto* scroller = fixture.find<QScrollArea>("MainScrollArea");
        // Either direction will do: which side is too short depends on the screen the test runs
        // on.
        QVERIFY(scroller->horizontalScrollBar()->maximum() > 0 ||
                scroller->verticalScrollBar()->maximum() > 0);
        auto* forecastButton = fixture.find<QPushButton>("BitBtn17");
        scroller->ensureWidgetVisible(forecastButton);
        // The button's position is translated into the viewport's coordinates, since its own
        // geometry is relative to its parent. The whole button must lie inside, not just a corner
        // of it.
        QVERIFY(scroller->viewport()->rect().contains(
            QRect(forecastButton->mapTo(scroller->viewport(), QPoint(0, 0)), forecastButton->size())));
    }

    void theSmallWindowsOpenOnTheScreenAndLeaveTheChartFree() {
        Fixture fixture("6452");
        MainWindow& window = *fixture.window;
        const QRect available = window.screen()->availableGeometry();
        // The geometry of a child widget is relative to its parent, that of a separate window to
        // the screen. This puts a child in screen coordinates, so that it can be compared with the
        // panel.
        const auto globalRect = [](const QWidget* widget) {
            return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        };
        QTest::mouseClick(fixture.find<QLabel>("Image17"), Qt::LeftButton);
        auto* helpBox = fixture.find<QGroupBox>("GroupBox7");
        // The help box is a child and not a window, so it is checked against its parent's area
        // instead of the screen.
        QVERIFY(helpBox->parentWidget()->rect().contains(helpBox->geometry()));
        QTest::mouseClick(fixture.find<QLabel>("StaticText138"), Qt::LeftButton);
        auto* notebook = fixture.find<QWidget>("TForm3");
        QVERIFY(available.contains(notebook->geometry()));
        // The first page is the one that brings up the number panel, and the panel may appear a
        // little later, so its visibility is waited for.
        window.findChild<quorvex::ui::PageControl*>("PageControl1")->setCurrentIndex(0);
        auto* panel = fixture.find<QWidget>("TForm7");
        QTRY_VERIFY(panel->isVisible());
        QVERIFY(available.contains(panel->geometry()));
        // The panel is placed beside the chart: not even a partial overlap is accepted, since the
        // player picks numbers while looking at it.
        QVERIFY(!panel->geometry().intersects(globalRect(fixture.find<QWidget>("Chart"))));
    }

    void escClosesTheHelpBoxTheEditingPanelAndTheNotebook() {
        Fixture fixture("6452");
        QApplication::setActiveWindow(fixture.window.get());
        QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
        // The target is a parameter because the help box and the editing panel are closed by keys
        // sent to the main window, while the notebook is a window of its own and gets the key
        // itself.
        const auto escape = [](QWidget* target) { QTest::keyClick(target, Qt::Key_Escape); };
        QTest::mouseClick(fixture.find<QLabel>("Image17"), Qt::LeftButton);
        auto* helpBox = fixture.find<QGroupBox>("GroupBox7");
        // Each part is first seen open. Otherwise the check after Esc would also pass for a part
        // that had not opened at all.
        QVERIFY(helpBox->isVisible());
        escape(fixture.window.get());
        QVERIFY(!helpBox->isVisible());
        QTest::mouseClick(fixture.find<QLabel>("Label1"), Qt::LeftButton);
        auto* editor = fixture.find<QGroupBox>("GroupBox6");
        QVERIFY(editor->isVisible());
        escape(fixture.window.get());
        QVERIFY(!editor->isVisible());
        QTest::mouseClick(fixture.find<QLabel>("StaticText138"), Qt::LeftButton);
        auto* notebook = fixture.find<QWidget>("TForm3");
        QVERIFY(notebook->isVisible());
        // The notebook has to be the active window before its key is sent, just as the main window
        // was above.
        QApplication::setActiveWindow(notebook);
        escape(notebook);
        QVERIFY(!notebook->isVisible());
    }

    void theFlagsSwitchTheLanguageOfEveryText() {
        Fixture fixture("6452");
        // This flag is Russian and the one clicked further down is English. Neither click is asked
        // about, since nothing was changed.
        QTest::mouseClick(fixture.find<QLabel>("Image23"), Qt::LeftButton);
        // The lottery digits stay and the last digit turns from 2 to 1, so the next start comes up
        // in the chosen language.
        QCOMPARE(readText(fixture.folder / "bd/dat.ini"), std::string("6451"));
        QCOMPARE(fixture.labelText("StaticText14"), QString("Лотерея"));
        QCOMPARE(fixture.labelText("StaticText108"), QString("6 из 45"));
        QCOMPARE(fixture.find<QGroupBox>("GroupBox2")->title(), QString("  Результат работы фильтра  "));
        QCOMPARE(fixture.find<QPushButton>("BitBtn275")->text(), QString(" наложение"));
        QVERIFY(fixture.find<QPushButton>("BitBtn31")->text().endsWith("Дата тир. |mod=9"));
        QVERIFY(fixture.find<QPushButton>("BitBtn251")->toolTip().startsWith("Разность между 2-м и 1-м"));
        const auto* pages = fixture.find<quorvex::ui::PageControl>("PageControl1");
        QCOMPARE(pages->tabText(pages->indexOf(fixture.find<QWidget>("TabSheet13"))), QString("цифры"));
        QCOMPARE(fixture.find<QWidget>("tab_TabSheet1")->toolTip(), QString("Панель статических фильтров"));
        // The menu entries' mnemonics follow the language: the first free letter of each Russian text.
        QCOMPARE(fixture.window->findChild<QAction*>("N26")->text(), QString("&Открыть Файл Фильтров"));
        // Every entry but the title has one of its own, the flags', the notebook's and About's included.
        QCOMPARE(mnemonicsOf(fixture.find<QMenu>("PopupMenu4")).size(), 16);
        // Qt's own texts follow the flag too.
        QCOMPARE(standardYesText(), QString("&Да"));
        // English again, also when it is clicked twice: dat.ini is written each time.
        QTest::mouseClick(fixture.find<QLabel>("Image25"), Qt::LeftButton);
        // Removing the file makes the second write visible. If the click did nothing because
        // English is already on, the file would be missing and the comparison would fail.
        std::filesystem::remove(fixture.folder / "bd/dat.ini");
        QTest::mouseClick(fixture.find<QLabel>("Image25"), Qt::LeftButton);
        QCOMPARE(readText(fixture.folder / "bd/dat.ini"), std::string("6452"));
        QCOMPARE(fixture.find<QPushButton>("BitBtn275")->text(), QString("combination"));
        QCOMPARE(standardYesText(), QString("&Yes"));
    }

    // Each control takes its own text from its owner at every switch: one of each owner and kind of text.
    void eachControlTakesItsOwnTextInBothLanguages() {
        enum class Kind { Caption, Hint };
        // One row of the table: where to look, which control, which of its texts, and what it must
        // read in either language.
        struct Case {
            const char* owner; // "" for the main window itself
            const char* control;
            Kind kind;
            const char* ru;
            const char* en;
        };
        // Two rows have the same text in both languages. They guard texts that must survive a
        // switch unchanged, so they are not mistakes to be translated.
        const Case cases[] = {
            {"", "StaticText171", Kind::Hint, "Выбрать лотерею", "Choose the lottery"},
            {"", "Label87", Kind::Caption, "Файл фокусировки:", "Focus file:"},
            {"", "GroupBox5", Kind::Caption, " Дата тиража ", " Date of the draw "},
            {"", "Label95", Kind::Caption, "фильтров:", "filters:"},
            {"", "Image55", Kind::Hint, "Помощь + пример", "Help + example"},
            {"", "Label89", Kind::Hint, "Тиражей прошло через фильтр", "Draws the filter lets through"},
            {"", "n5", Kind::Hint, "Выбрать условие", "Select the condition"},
            {"", "N12", Kind::Caption, "Выход", "Close"},
            {"TForm7", "StaticText1", Kind::Caption, "Играют (выбраны), всего ", "Play (selected), all"},
            {"TForm7", "Label6", Kind::Hint, "Открыть или закрыть правую часть панели",
             "Open or close the right part of the panel"},
            {"TForm7", "Label9", Kind::Caption, "3<=>", "3<=>"},
            {"TabSheet11", "SpeedButton1", Kind::Hint, "All - On", "All - On"},
            {"TabSheet15", "CheckBox348", Kind::Caption, "Удачные дни недели (2)",
             "Lucky days of the week (2)"},
            {"TabSheet15", "BitBtn302", Kind::Hint, "Раскрасить календарь текущего месяца",
             "Colour the calendar of the current month"},
        };
        // Menu items lose their mnemonic mark.
        const auto caption = [](QObject* control) {
            if (auto* action = qobject_cast<QAction*>(control)) {
                return action->text().remove('&');
            }
            if (auto* label = qobject_cast<QLabel*>(control)) {
                return label->text();
            }
            if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                return button->text();
            }
            return qobject_cast<QGroupBox*>(control)->title();
        };
        // Menu actions are not widgets, so their tooltip has to be read through another type. The
        // remaining controls in the table are widgets.
        const auto hint = [](QObject* control) {
            auto* action = qobject_cast<QAction*>(control);
            return action != nullptr ? action->toolTip() : qobject_cast<QWidget*>(control)->toolTip();
        };
        Fixture fixture("6452");
        auto* pages = fixture.find<quorvex::ui::PageControl>("PageControl1");
        // Russian comes first because the window starts in English. In this order both rounds are
        // real switches, and the second shows that English comes back completely.
        for (const quorvex::Language language : {quorvex::Language::Russian, quorvex::Language::English}) {
            fixture.window->chooseLanguage(language);
            // The panel takes its texts when the number page shows it.
            pages->setCurrentIndex(pages->indexOf(fixture.find<QWidget>("TabSheet11")));
            for (const Case& c : cases) {
                // An empty owner name means the main window.
                QObject* owner = *c.owner == 0 ? fixture.window.get() : fixture.find<QWidget>(c.owner);
                // Searching below the owner keeps a control of the same name under another owner
                // from being picked up, for instance when the panel and the main window both have
                // a label of that name.
                QObject* control = owner->findChild<QObject*>(c.control);
                QVERIFY2(control != nullptr, c.control);
                const QString shown = c.kind == Kind::Caption ? caption(control) : hint(control);
                QCOMPARE(shown, QString(language == quorvex::Language::Russian ? c.ru : c.en));
            }
        }
    }

    void aFilterButtonDrawsItsChartAndCountsItsHits() {
        Fixture fixture("6452");
        auto* button = fixture.find<QPushButton>("BitBtn1");
        QTest::mouseClick(button, Qt::LeftButton);
        const auto& state = fixture.window->state();
        // The same filter is run a second time outside the window, with the setting and context
        // the window used. The figures on screen must match that run, so this test holds for
        // whatever draws the folder contains.
        const auto expected = quorvex::pressFilterButton(1, state.focus.settings[1], state.filterContext());
        QVERIFY(expected.ok());
        QCOMPARE(fixture.labelText("StaticText3"), QString::number(expected.value().hitCount));
        QCOMPARE(fixture.labelText("Label89"), QString::number(expected.value().summary.passedDraws));
        QCOMPARE(fixture.labelText("StaticText4"), QString("Filter: max. \"n\">="));
        QCOMPARE(fixture.labelText("StaticText8"), QString("-")); // the count of the chosen numbers goes
        QVERIFY(button->font().bold());
        const auto* chart = fixture.find<quorvex::ui::FilterChartView>("Chart");
        // The chart has one point for each stored draw, whether or not the draw passes the filter.
        QCOMPARE(chart->seriesPoints(1).size(), static_cast<std::size_t>(state.drawsStored()));
        QCOMPARE(chart->seriesPoints(1), expected.value().chart.series);
        // The label of the band width has no meaning for a ">=" condition and stays hidden. It
        // appears once the condition is "=".
        QVERIFY(!fixture.find<QLabel>("StaticText168")->isVisible());
        // The spinner runs the filter again with the new base.
        fixture.find<quorvex::ui::UpDown>("UpDown1")->step(+1);
        QCOMPARE(fixture.labelText("StaticText33"), QString("16"));
        QCOMPARE(state.focus.settings[1].base, 16);
        QCOMPARE(chart->seriesPoints(2).front().y, 16.0);
    }

    void theConditionMenuAndTheBandButtonsChangeTheRowAndRunTheFilter() {
        Fixture fixture("6452");
        // The right click ties the menu to this filter's row. The popup is closed again at once,
        // and the entry is then triggered directly, which still acts on that row.
        fixture.rightClick("BitBtn1");
        auto* menu = fixture.find<QMenu>("PopupMenu1");
        QVERIFY(fixture.find<QAction>("N8")->isChecked()); // ">="
        menu->hide();
        fixture.chooseMenuItem("n2");
        QCOMPARE(fixture.settings()[1].condition, quorvex::Condition::Equal);
        // The condition stands at the end of this button's caption, so a change of condition is a
        // change of text as well.
        QCOMPARE(fixture.find<QPushButton>("BitBtn1")->text(), QString("max. \"n\"="));
        QVERIFY(fixture.find<QLabel>("StaticText168")->isVisible());
        QCOMPARE(fixture.labelText("StaticText168"), QString("0"));
        // Each press widens the band by one, from 0 to 1 to 2, and the other button takes one off
        // again, leaving 1.
        QTest::mouseClick(fixture.find<QPushButton>("BitBtn278"), Qt::LeftButton);
        QTest::mouseClick(fixture.find<QPushButton>("BitBtn278"), Qt::LeftButton);
        QCOMPARE(fixture.settings()[1].band, 2);
        QCOMPARE(fixture.labelText("StaticText168"), QString("2"));
        QTest::mouseClick(fixture.find<QPushButton>("BitBtn279"), Qt::LeftButton);
        QCOMPARE(fixture.settings()[1].band, 1);
        // A two-condition filter opens the short menu, condition first in its caption.
        fixture.rightClick("BitBtn31");
        fixture.find<QMenu>("PopupMenu2")->hide();
        fixture.chooseMenuItem("n5");
        QCOMPARE(fixture.settings()[31].condition, quorvex::Condition::Equal);
        QVERIFY(fixture.find<QPushButton>("BitBtn31")->text().startsWith("="));
    }

    void aPressedFilterShowsItsStrengthAndASuggestionIsAppliedOnlyWhenAccepted() {
        Fixture fixture("6452");
        QTest::mouseClick(fixture.find<QPushButton>("BitBtn1"), Qt::LeftButton);
        // A copy of the text, taken before the suggestions below replace it.
        const QString line = fixture.labelText("FilterStrength");
        // The number of passing draws in this line must be the hit count shown elsewhere in the
        // window, so the two figures cannot drift apart.
        QVERIFY2(line.startsWith("real draws passing: " + fixture.labelText("StaticText3") + " of "),
                 qPrintable(line));
        QVERIFY2(line.contains(" · all combinations passing: ") && line.contains(" · lift "),
                 qPrintable(line));
        // Every number chosen: the chosen numbers' combinations are all of them, no figure of their own.
        QVERIFY2(!line.contains("chosen numbers"), qPrintable(line));
        // Declined, the setting stays; accepted, the row takes the suggested base and runs again.
        const quorvex::FilterSetting before = fixture.settings()[1];
        // Declining comes first, while the row is still as it was. After an accepted suggestion
        // there would be no untouched setting left to compare with.
        for (const bool accept : {false, true}) {
            fixture.rightClick("BitBtn1");
            fixture.find<QMenu>("PopupMenu1")->hide();
            MessageBox::setNextAnswer(accept);
            fixture.chooseMenuItem("SuggestBase90");
            const QStringList asked = MessageBox::takeRecorded();
            QCOMPARE(asked.size(), 1);
            QVERIFY2(asked.front().startsWith("Suggested >="), qPrintable(asked.front()));
            // When declined, the right side is true, so the base must be the old one. When
            // accepted, the base may equal the old one only if the suggestion was that same value.
            // With an old base of 15 and a suggestion of 20 both sides are false, which is what is
            // wanted. The colon after the number keeps 1 from matching the start of 15.
            QCOMPARE(fixture.settings()[1].base == before.base,
                     !accept || asked.front().startsWith(QString("Suggested >=%1:").arg(before.base)));
        }
        // Read from the live setting, so it holds for whichever base was suggested.
        QCOMPARE(fixture.labelText("StaticText33"), QString::number(fixture.settings()[1].base));
        QVERIFY(fixture.labelText("FilterStrength").startsWith("real draws passing: "));
        // Another share from the submenu: all the real draws kept.
        fixture.rightClick("BitBtn1");
        fixture.find<QMenu>("PopupMenu1")->hide();
        // An answer serves one question, so each suggestion needs its own.
        MessageBox::setNextAnswer(true);
        fixture.chooseMenuItem("SuggestBase100");
        QVERIFY(MessageBox::takeRecorded().front().contains("(100 %) real draws pass"));
        QVERIFY2(fixture.labelText("FilterStrength").contains("(100 %)"),
                 qPrintable(fixture.labelText("FilterStrength")));
        // A reload forgets the pressed filter and its line, as it does its hit count; the next press speaks
        // the language now on.
        QTest::mouseClick(fixture.find<QLabel>("Image23"), Qt::LeftButton);
        QVERIFY(fixture.labelText("FilterStrength").isEmpty());
        QTest::mouseClick(fixture.find<QPushButton>("BitBtn1"), Qt::LeftButton);
        QVERIFY(fixture.labelText("FilterStrength").startsWith("реальные тиражи проходят: "));
    }

    // Chance is measured over every combination of the lottery; the chosen numbers' share stands apart, and
    // each figure says what it means.
    void aPartChoiceShowsTheChosenNumbersShareApartAndTheFiguresExplainThemselves() {
        Fixture fixture("5362");
        // Used twice, because the first effect is lost at the language switch. Entries of the
        // control list count from 0, so 35 is the box of number 36, the highest in this lottery.
        const auto leaveOut36AndPress1 = [&fixture] {
            QTest::mouseClick(
                fixture.find<QCheckBox>(std::string(quorvex::numberControlList()[35].checkBox).c_str()),
                Qt::LeftButton);
            // Guards the click itself: if the number had been off already, the click would have
            // switched it on and the share tested below would not appear.
            QVERIFY(!fixture.window->state().focus.numbers.chosen(36));
            QTest::mouseClick(fixture.find<QPushButton>("BitBtn1"), Qt::LeftButton);
        };
        leaveOut36AndPress1();
        // The label is the same widget before and after the switch, so its pointer can be kept.
        // Its text is read anew at each check.
        const auto* line = fixture.find<QLabel>("FilterStrength");
        QVERIFY2(line->text().contains(" · all combinations passing: ") &&
                     line->text().contains(" · of your chosen numbers' combinations: "),
                 qPrintable(line->text()));
        QVERIFY(line->toolTip().startsWith("How often the real draws pass the filter"));
        const QString suggestHint = fixture.find<QMenu>("SuggestMenu")->menuAction()->toolTip();
        QVERIFY(suggestHint.startsWith("Offers the base"));
        // The submenu and its entry share one hint, so the explanation is there on whichever of
        // them the mouse rests.
        QCOMPARE(fixture.window->findChild<QAction*>("SuggestBase90")->toolTip(), suggestHint);
        // The language switch reloads the setup as saved, every number chosen again.
        QTest::mouseClick(fixture.find<QLabel>("Image23"), Qt::LeftButton);
        leaveOut36AndPress1();
        QVERIFY2(line->text().contains(" · из комбинаций ваших выбранных чисел: "), qPrintable(line->text()));
        QVERIFY(line->toolTip().startsWith("Как часто реальные тиражи"));
        QVERIFY(fixture.find<QMenu>("SuggestMenu")->menuAction()->toolTip().startsWith("Предлагает базу"));
    }

    void theSetupStrengthWindowCountsEveryEnabledFilterAndTheWalkForwardAndLeadsToAFilter() {
        Fixture fixture("5362");
        fixture.chooseMenuItem("SetupStrength");
        auto* window = fixture.find<quorvex::ui::SetupStrengthWindow>("SetupStrengthWindow");
        QVERIFY(window->isVisible());
        // The count runs while the window stays usable. The tables are complete only after this
        // wait, so nothing may be read from them before it.
        window->waitForEnd();
        QVERIFY(!window->running());
        QVERIFY(!fixture.find<QPushButton>("StopStrength")->isEnabled());
        const quorvex::ProgramState& state = fixture.window->state();
        // The number of numbers per draw is passed along so that filters this lottery does not
        // have are left out of the expected rows.
        const std::vector<int> enabled = quorvex::enabledFilters(state.focus.settings, state.numbersPerDraw);
        auto* filters = fixture.find<QTableWidget>("StrengthFilters");
        QCOMPARE(filters->rowCount(), static_cast<int>(enabled.size()));
        // Each filter's real draws passing are its button's hit count over the draws its chart judges.
        for (int row = 0; row < filters->rowCount(); ++row) {
            // The filter number is taken from the first column and not from the row, so the check
            // does not rely on any sorting of the table.
            const int filter = filters->item(row, 0)->text().toInt();
            const quorvex::FilterSetting& setting = state.focus.settings[filter];
            const auto pressed = quorvex::pressFilterButton(filter, setting, state.filterContext());
            QVERIFY(pressed);
            // Hits over judged draws. The second figure can be lower than the number of stored
            // draws, so it is asked from the same function for the condition of this filter.
            const QString expected = QString("%1 / %2 (")
                                         .arg(pressed.value().hitCount)
                                         .arg(quorvex::judgedDraws(pressed.value(), setting.condition));
            QVERIFY2(filters->item(row, 3)->text().startsWith(expected),
                     qPrintable(filters->item(row, 3)->text()));
        }
        auto* targets = fixture.find<QTableWidget>("WalkForwardTargets");
        QCOMPARE(targets->rowCount(), 38);
        // The answers in the table are counted by hand and then looked for in the total line and
        // at the end of the chart, so all three must come from the same count.
        int kept = 0;
        for (int row = 0; row < targets->rowCount(); ++row) {
            kept += targets->item(row, 4)->text() == "yes" ? 1 : 0;
        }
        QVERIFY2(fixture.labelText("WalkForwardTotal")
                     .startsWith(QString("real draws kept: %1 of 38 · chance would keep ").arg(kept)),
                 qPrintable(fixture.labelText("WalkForwardTotal")));
        QVERIFY(fixture.find<QLabel>("WalkForwardTotal")->toolTip().startsWith("How many draws a random"));
        QCOMPARE(filters->horizontalHeaderItem(5)->text(), QString("Lift"));
        QVERIFY(filters->horizontalHeaderItem(5)->toolTip().startsWith("Lift: the share of real draws"));
        const QList<QAbstractSeries*> series =
            fixture.find<QChartView>("WalkForwardChart")->chart()->series();
        QCOMPARE(series.size(), 2);
        // The first series is the one for the real draws. It is a running total with one point for
        // each of the 38 targets, so the height of its last point is the number of draws kept.
        const auto* real = qobject_cast<QLineSeries*>(series.front());
        QCOMPARE(real->points().size(), 38);
        QCOMPARE(real->points().back().y(), kept);

        // The language switch speaks Russian without counting again.
        QTest::mouseClick(fixture.find<QLabel>("Image23"), Qt::LeftButton);
        // Not running right after the click means that the new texts were written over the
        // existing result instead of starting a long count again.
        QVERIFY(!window->running());
        QVERIFY(fixture.labelText("WalkForwardTotal").startsWith("осталось реальных тиражей: "));
        QCOMPARE(filters->horizontalHeaderItem(1)->text(), QString("Фильтр"));

        // A row chosen with Enter presses its filter in the main window.
        const int chosen = filters->item(0, 0)->text().toInt();
        // Column 1 is made current to show that Enter works from any cell of the row. The filter
        // number still comes from column 0.
        filters->setCurrentCell(0, 1);
        QTest::keyClick(filters, Qt::Key_Return);
        // The line is in Russian because the language was switched a few steps earlier and stays
        // so to the end of this test.
        QVERIFY(fixture.labelText("FilterStrength").startsWith("реальные тиражи проходят: "));
        const auto pressed =
            quorvex::pressFilterButton(chosen, state.focus.settings[chosen], state.filterContext());
        QCOMPARE(fixture.labelText("StaticText3"), QString::number(pressed.value().hitCount));
        // The strength window gets out of the way once it has led to the filter.
        QVERIFY(!window->isVisible());
        // Opened again with the setup as it was, it shows its count at once.
        fixture.chooseMenuItem("SetupStrength");
        QVERIFY(window->isVisible());
        // Nothing was changed since the last count, so the rows are there at once and no new count
        // is started.
        QVERIFY(!window->running());
        QCOMPARE(targets->rowCount(), 38);

        // A changed setting is counted again when the window comes back; a stop leaves a count it says is
        // cut.
        QTest::mouseClick(fixture.find<QPushButton>("CountStrength"), Qt::LeftButton);
        // The count has to be still going when the click returns, or the stop button would be
        // disabled here. This is also what shows that counting does not block the window.
        QVERIFY(fixture.find<QPushButton>("StopStrength")->isEnabled());
        QTest::mouseClick(fixture.find<QPushButton>("StopStrength"), Qt::LeftButton);
        window->waitForEnd();
        // Whether the stop arrives in time depends on the speed of the machine. Both outcomes are
        // accepted: a finished count with all 38 rows, or a cut one that says so in its status.
        QVERIFY(targets->rowCount() == 38 || fixture.labelText("StrengthStatus").startsWith("Остановлено: "));
        QVERIFY(fixture.find<QPushButton>("CountStrength")->isEnabled());
    }

    void enableBoxesAreCountedAndTheOverlayFollowsThem() {
        Fixture fixture("6452");
        auto* box = fixture.find<QCheckBox>("CheckBox4");
        QVERIFY(!box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton);
        // The box and the button of one filter have unrelated numbers in their names, so the row
        // is looked up through the button.
        QVERIFY(fixture.settings()[quorvex::findFilterByButton("BitBtn11")->number].enabled);
        // Six filters are on from the start-up setup, so this one makes seven. Switching off
        // another brings the count back to six.
        QCOMPARE(fixture.labelText("Label50"), QString("7"));
        QTest::mouseClick(fixture.find<QCheckBox>("CheckBox1"), Qt::LeftButton);
        QCOMPARE(fixture.labelText("Label50"), QString("6"));
        // The enabled filters are run first and their overlay is asked for after that. The title
        // and the full length of the series then belong to the overlay, not to a single filter.
        QTest::mouseClick(fixture.find<QPushButton>("BitBtn225"), Qt::LeftButton);
        QTest::mouseClick(fixture.find<QPushButton>("BitBtn275"), Qt::LeftButton);
        const auto* chart = fixture.find<quorvex::ui::FilterChartView>("Chart");
        QCOMPARE(chart->chartTitle(), QString("All numbers for all draws are processing"));
        QCOMPARE(chart->seriesPoints(1).size(),
                 static_cast<std::size_t>(fixture.window->state().drawsStored()));
    }

    void theCalendarSetsTheForecastTarget() {
        Fixture fixture("6452");
        const auto& state = fixture.window->state();
        auto* calendar = fixture.find<QCalendarWidget>("MonthCalendar2");
        // Turns the date of a stored draw into the type the calendar uses. Rows count from 1, up
        // to drawsStored.
        const auto dateOfRow = [&](int row) {
            const auto date = state.draws.draw(row).date;
            return QDate(static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                         static_cast<unsigned>(date.day()));
        };
        // A day between two stored draws is refused and changes nothing.
        const int before = state.forecastRow;
        QDate between = dateOfRow(30).addDays(1);
        // A condition on the shipped data: there must be a free day between draws 30 and 31, or
        // the date would be a stored draw and not a wrong one.
        QVERIFY(between < dateOfRow(31));
        // In real use the calendar has already marked the day when the choice is judged, so the
        // test marks it first. The refusal then has to move the mark back to the old target.
        calendar->setSelectedDate(between);
        fixture.window->chooseForecastDate(between);
        QCOMPARE(MessageBox::takeRecorded(), QStringList{"Wrong for FORECAST DATE"});
        QCOMPARE(state.forecastRow, before);
        QCOMPARE(calendar->selectedDate(), dateOfRow(before));
        // A stored draw from row 13 on becomes the target; "No" keeps every filter on.
        MessageBox::setNextAnswer(false);
        fixture.window->chooseForecastDate(dateOfRow(20));
        QCOMPARE(MessageBox::takeRecorded(), QStringList{"All selected filters - OFF ?"});
        QCOMPARE(state.forecastRow, 20);
        // The target is also written into the settings as text, in the short date format, so that
        // a saved focus file carries it.
        QCOMPARE(state.focus.settings.savedForecastDate,
                 state.shortDateFormat.format(state.draws.draw(20).date));
        QCOMPARE(fixture.labelText("Label50"), QString("6"));
        QCOMPARE(fixture.find<quorvex::ui::PageControl>("PageControl1")->currentIndex(), 0);
        // A date after the last draw is the next draw; "Yes" switches every filter off.
        MessageBox::setNextAnswer(true);
        // Any day after the last draw stands for the draw to come, so three days later gives the
        // row after the last stored one.
        fixture.window->chooseForecastDate(dateOfRow(state.drawsStored()).addDays(3));
        QCOMPARE(state.forecastRow, state.drawsStored() + 1);
        QCOMPARE(fixture.labelText("Label50"), QString("0"));
        QVERIFY(!fixture.find<QCheckBox>("CheckBox1")->isChecked());
        QCOMPARE(fixture.labelText("StaticText279"),
                 QString::fromStdString(quorvex::shownDate(state.forecastDate, state.shortDateFormat)));
    }

    void aFocusFileSavedAndOpenedAgainBringsTheSetupBack() {
        Fixture fixture("6452");
        // Two changes of different kinds, a filter switched on and a base moved, so that the file
        // has to carry both to bring the setup back.
        QTest::mouseClick(fixture.find<QCheckBox>("CheckBox4"), Qt::LeftButton);
        fixture.find<quorvex::ui::UpDown>("UpDown3")->step(-1);
        // A copy of the settings as saved; the live ones are changed below before the file is
        // opened.
        const quorvex::FilterSettings saved = fixture.settings();
        const auto path = fixture.folder / "bd/6_45/bd_filters/mine.txt";
        // The name is used by the next dialog alone. The second save below finds none waiting and
        // therefore counts as cancelled.
        quorvex::ui::FileDialog::setNextFileName(QString::fromStdString(path.string()));
        fixture.chooseMenuItem("N25");
        QCOMPARE(MessageBox::takeRecorded(), QStringList{"The file of filters is saved"});
        const auto requests = quorvex::ui::FileDialog::takeRequests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().title, QString("Saving of the focused file"));
        QVERIFY(requests.first().folder.endsWith("bd/6_45/bd_filters"));
        QCOMPARE(fixture.labelText("Label8"), QString("mine.txt"));
        // A cancel says so and leaves the name empty.
        fixture.chooseMenuItem("N25");
        QCOMPARE(MessageBox::takeRecorded(), QStringList{"Cancellation"});
        QVERIFY(fixture.labelText("Label8").isEmpty());

        // Undoes one of the changes, so that the opened file has something to restore. Without
        // this the comparison with the saved settings would pass even if nothing were read.
        QTest::mouseClick(fixture.find<QCheckBox>("CheckBox4"), Qt::LeftButton);
        quorvex::ui::FileDialog::setNextFileName(QString::fromStdString(path.string()));
        fixture.chooseMenuItem("N26");
        QCOMPARE(fixture.settings(), saved);
        QVERIFY(fixture.find<QCheckBox>("CheckBox4")->isChecked());
        // Six from the start-up setup and the one switched on before saving.
        QCOMPARE(fixture.labelText("Label50"), QString("7"));
        QCOMPARE(fixture.labelText("Label8"), QString("mine.txt"));
        QCOMPARE(fixture.window->state().focusFile, path);
        // A reload with a user's focus file keeps it and does not read dat.ini.
        writeText(fixture.folder / "bd/dat.ini", "5361");
        fixture.window->reload();
        QCOMPARE(fixture.labelText("StaticText108"), QString("6 / 45"));
        QCOMPARE(fixture.labelText("Label8"), QString("mine.txt"));
    }

    void everyEnabledFilterLeavesTheFiguresOfTheLastOneItRan() {
        Fixture fixture("6452");
        const auto& state = fixture.window->state();
        int last = 0;
        // Looks for the enabled filter that comes last in the registry. The filters run in that
        // order, so its figures are the ones left on screen.
        for (const quorvex::FilterInfo& filter : quorvex::filterRegistry()) {
            if (fixture.settings()[filter.number].enabled) {
                last = filter.number;
            }
        }
        QVERIFY(last != 1);
        const auto expected =
            quorvex::pressFilterButton(last, state.focus.settings[last], state.filterContext());
        QVERIFY(expected.ok());
        const auto figures = [&] {
            return fixture.labelText("StaticText3") + " " + fixture.labelText("Label89");
        };
        const QString lastFigures =
            QString("%1 %2").arg(expected.value().hitCount).arg(expected.value().summary.passedDraws);
        // Another filter is pressed first to put different figures on screen. The check after it
        // makes sure that they really differ, because otherwise the final comparison would prove
        // nothing.
        QTest::mouseClick(fixture.find<QPushButton>("BitBtn31"), Qt::LeftButton);
        QVERIFY(figures() != lastFigures);
        // This button runs all enabled filters one after another, each one overwriting the figures
        // of the one before.
        QTest::mouseClick(fixture.find<QPushButton>("BitBtn225"), Qt::LeftButton);
        QCOMPARE(figures(), lastFigures);
    }

    void aFiveNumberLotteryLeavesTheSixthNumberPartsOut() {
        // The start-up setup with one sixth-number filter enabled besides its own six.
        quorvex::testing::TemporaryFolder folder;
        quorvex::testing::copyShippedProgramFolder(folder, "5361");
        // The same date format is used for reading and writing, so the dates in the setup go
        // through the round trip unchanged.
        const quorvex::DateFormat format;
        auto setup = quorvex::readFocusFile(folder / "bd/1-st.ini", format);
        QVERIFY(setup.ok());
        const int sixthNumberFilter = quorvex::findFilterByButton("BitBtn255")->number;
        QVERIFY(!quorvex::filterPresent(sixthNumberFilter, 5));
        // The file says that seven filters are on, one of which a five-number lottery does not
        // have.
        setup.value().settings[sixthNumberFilter].enabled = true;
        QVERIFY(
            quorvex::writeFocusFile(folder / "bd/1-st.ini", setup.value(), format, quorvex::Language::English)
                .ok());
        MainWindow window(QString::fromStdString(folder.path().string()));
        window.show();
        const auto label = [&](const char* name) { return window.findChild<QLabel*>(name); };
        // Six, although seven are enabled in the file: the filter for the sixth number is not
        // counted here. After the switch to six numbers the same setup counts seven, so the
        // setting was left out and not erased.
        QCOMPARE(label("Label50")->text(), QString("6"));
        QVERIFY(!label("StaticText30")->isVisible());
        QVERIFY(!label("StaticText21")->isVisible());
        window.findChild<QAction*>("N6451")->trigger();
        QCOMPARE(label("Label50")->text(), QString("7"));
        QVERIFY(label("StaticText30")->isVisible());
        QVERIFY(label("StaticText21")->isVisible());
    }

    void aDamagedFocusFileKeepsTheForecastDate() {
        Fixture fixture("6452");
        const auto& state = fixture.window->state();
        // Kept as text from before the failed opening. It must not be empty, or comparing it
        // afterwards would say little.
        const std::string forecastDate = quorvex::shownDate(state.forecastDate, state.shortDateFormat);
        QVERIFY(!forecastDate.empty());
        const auto path = fixture.folder / "bd/6_45/bd_filters/broken.txt";
        writeText(path, "broken\r\n");
        quorvex::ui::FileDialog::setNextFileName(QString::fromStdString(path.string()));
        fixture.chooseMenuItem("N26");
        // Opening fails with a single message, and the forecast target shown in the title and held
        // in the state stays as it was.
        QCOMPARE(MessageBox::takeRecorded().size(), 1);
        QCOMPARE(quorvex::shownDate(state.forecastDate, state.shortDateFormat), forecastDate);
        QCOMPARE(fixture.find<QGroupBox>("GroupBox1")->title(),
                 QString(" Forecast for %1 ").arg(QString::fromStdString(forecastDate)));
    }

    void aDamagedDatIniIsReportedOnce() {
        TemporaryFolder folder;
        quorvex::testing::copyShippedProgramFolder(folder, "garbage");
        MainWindow window(QString::fromStdString(folder.path().string()));
        window.show();
        // The report comes through the event loop after the window is shown, so the test waits for
        // it instead of reading the list right away.
        QTRY_COMPARE(MessageBox::recorded().size(), 1);
        // A second report would be a call already queued behind the first: deliver all that is queued.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const QStringList messages = MessageBox::takeRecorded();
        QCOMPARE(messages.size(), 1);
        // The file is named once within the message too, so its name is not put in front of a text
        // that already has it.
        QCOMPARE(messages.first().count("dat.ini"), 1);
    }

    void savingTheDrawGridChecksItThenReloadsTheWindow() {
        Fixture fixture("6452");
        auto* grid = fixture.find<QTableWidget>("StringGrid1");
        // The file as it was before the edit, to prove that the refused save did not touch a
        // single byte of it.
        const std::string stored = readText(fixture.folder / "bd/6_45/bd_statist/bd_statist.txt");
        // Grid rows count from 0 and draws from 1, so this cell holds the first number of draw 5.
        // Text that is not a plain number has to be refused.
        grid->item(4, 3)->setText("7a");
        fixture.chooseMenuItem("N9");
        QCOMPARE(MessageBox::takeRecorded(), QStringList{"The error in filling out the field"});
        QCOMPARE(readText(fixture.folder / "bd/6_45/bd_statist/bd_statist.txt"), stored);
        QVERIFY(fixture.find<quorvex::ui::FilterChartView>("Chart")->isVisible());
        // A good edit is written, the window reloads from the file and the enabled filters run again.
        grid->item(4, 3)->setText("07");
        grid->item(4, 4)->setText("08");
        // Makes sure that the stored draw does not start with 7 already and that typing in the
        // grid has not changed the state. Only the save may do that.
        QCOMPARE(fixture.window->state().draws.draw(5).numbers[0] == 7, false);
        fixture.chooseMenuItem("N9");
        QCOMPARE(MessageBox::takeRecorded().first(),
                 QString("Table of the draws are saved. The program will be restarted"));
        QCOMPARE(fixture.window->state().draws.draw(5).numbers[0], 7);
        // The leading zero typed above is gone, which shows that the grid was filled again from
        // the file. The cell is fetched anew, since filling the grid may replace its items.
        QCOMPARE(grid->item(4, 3)->text(), QString("7"));
        QCOMPARE(fixture.labelText("Label50"), QString("6"));
    }

    // A refused save in the editing panel hides the chart; closing the panel brings it back.
    void closingTheEditingPanelAfterARefusedSaveShowsTheChart() {
        Fixture fixture("6452");
        const auto click = [&](const char* name) {
            QTest::mouseClick(fixture.find<QWidget>(name), Qt::LeftButton);
        };
        auto* chart = fixture.find<quorvex::ui::FilterChartView>("Chart");
        click("Label1");
        auto* memo = fixture.find<QPlainTextEdit>("Memo2");
        // The text of the panel has one draw per line, so spoiling the fourth line alone makes the
        // save fail while the rest stays good.
        QStringList lines = memo->toPlainText().split('\n');
        lines[3] = "broken";
        memo->setPlainText(lines.join('\n'));
        click("BitBtn301");
        QVERIFY(!MessageBox::takeRecorded().isEmpty());
        // The hidden chart is checked before closing the panel. Only then does its return at the
        // end mean something.
        QVERIFY(!chart->isVisible());
        click("Label29");
        QVERIFY(chart->isVisible());
    }

    void openingWithoutFocusFilesSaysSo() {
        Fixture fixture("6452");
        fixture.chooseMenuItem("N26");
        QCOMPARE(
            MessageBox::takeRecorded(),
            QStringList{"No focus files for the selected lottery. \nSet up filters and keep the focus file "
                        "under any name"});
        // No dialog was requested: the program looks for files first and stops with the message
        // when there are none.
        QVERIFY(quorvex::ui::FileDialog::takeRequests().isEmpty());
    }

    // The question names what a save would keep, and nothing else, in both languages.
    void theUnsavedWorkQuestionNamesWhatChanged_data() {
        // A step is the name of a spinner to move up by one, or the words "number 7" for the box
        // of that number. The two texts are the first line of the question in each language.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("russian");
        QTest::newRow("luck dates") << QStringList{"UpDown141"}
                                    << "The luck dates have changed since the focus file was read or saved."
                                    << "После чтения или сохранения файла фокусировки изменены: даты "
                                       "страницы удачи.";
        QTest::newRow("numbers")
            << QStringList{"number 7"}
            << "The chosen numbers have changed since the focus file was read or saved."
            << "После чтения или сохранения файла фокусировки изменены: выбранные числа.";
        QTest::newRow("filter, numbers and luck dates") << QStringList{"UpDown1", "number 7", "UpDown141"}
                                                        << "The filter settings, chosen numbers and luck "
                                                           "dates have changed since the focus file was read "
                                                           "or saved."
                                                        << "После чтения или сохранения файла фокусировки "
                                                           "изменены: настройки фильтров, выбранные числа и "
                                                           "даты страницы удачи.";
    }
    void theUnsavedWorkQuestionNamesWhatChanged() {
        QFETCH(QStringList, steps);
        QFETCH(QString, english);
        QFETCH(QString, russian);
        using quorvex::ui::SaveAnswer;
        // Each language gets a window of its own, started from dat.ini, so no language switch adds
        // questions or messages to the ones checked.
        for (const char* datIni : {"6452", "6451"}) {
            Fixture fixture(datIni);
            for (const QString& step : steps) {
                if (step == "number 7") {
                    // The control list counts from 0, so entry 6 belongs to number 7.
                    fixture.find<QCheckBox>(std::string(quorvex::numberControlList()[6].checkBox).c_str())
                        ->click();
                } else {
                    fixture.find<quorvex::ui::UpDown>(qPrintable(step))->step(+1);
                }
            }
            // Messages caused by the steps themselves are dropped, so that the list read below
            // holds the question alone.
            MessageBox::takeRecorded();
            MessageBox::setNextSaveAnswer(SaveAnswer::Cancel);
            QVERIFY(!fixture.window->close());
            const QString expected = std::string_view(datIni) == "6452" ? english : russian;
            const QStringList asked = MessageBox::takeRecorded();
            // The line break is part of what is compared. It fixes the end of the sentence, so a
            // question that also named something unchanged would fail.
            QVERIFY2(asked.size() == 1 && asked.first().startsWith(expected + "\n"),
                     qPrintable(asked.join('|')));
            // The changes are still there after Cancel, so the second attempt asks again and needs
            // its own answer. Only then does the window close.
            MessageBox::setNextSaveAnswer(SaveAnswer::Discard);
            QVERIFY(fixture.window->close());
        }
    }

    // "Save" in the language switch's question keeps what the player chose: the saved setup stays on screen,
    // in the other language, instead of the start-up setup read again.
    void aLanguageSwitchSavedFromTheQuestionKeepsTheScreen() {
        Fixture fixture("6452");
        auto* seven = fixture.find<QCheckBox>(std::string(quorvex::numberControlList()[6].checkBox).c_str());
        seven->click();
        fixture.find<quorvex::ui::UpDown>("UpDown1")->step(+1);
        // A copy of the whole setup, since the switch replaces the live one. The comparison below
        // has to tell the player's choices from the start-up setup, which also gives valid values.
        const quorvex::FocusSetup chosen = fixture.window->state().focus;
        const auto mine = fixture.folder / "bd/6_45/bd_filters/mine.txt";
        // The click on the flag asks two things in turn, first whether to save and then where.
        // Both answers have to be waiting before it.
        MessageBox::setNextSaveAnswer(quorvex::ui::SaveAnswer::Save);
        quorvex::ui::FileDialog::setNextFileName(QString::fromStdString(mine.string()));
        QTest::mouseClick(fixture.find<QLabel>("Image23"), Qt::LeftButton);

        QCOMPARE(fixture.window->state().language, quorvex::Language::Russian);
        QVERIFY(std::filesystem::exists(mine));
        QCOMPARE(fixture.window->state().focus.numbers, chosen.numbers);
        QCOMPARE(fixture.settings(), chosen.settings);
        QCOMPARE(seven->isChecked(), chosen.numbers.chosen(7));
        // The spinner is checked as well as the setting, because the screen is filled separately
        // from the state and could show the start-up base.
        QCOMPARE(fixture.find<quorvex::ui::UpDown>("UpDown1")->position(), chosen.settings[1].base);
        MessageBox::takeRecorded();
        QVERIFY(fixture.window->close()); // nothing left unsaved to ask about
        // Searched in Russian, since the language has been switched by now. An English text would
        // not be found whether or not the question was asked.
        QVERIFY(MessageBox::takeRecorded().filter("Сохранить изменения").isEmpty());
    }

    // Closing, switching lottery or language and opening a focus file ask before changes are lost, and
    // only then: every action once with nothing changed, then each answer to the question.
    void unsavedWorkIsAskedAboutBeforeItIsLost() {
        using quorvex::ui::SaveAnswer;
        const QString settingsQuestion("The filter settings have changed since the focus file was read or "
                                       "saved.\nSave the changes?");
        const QString drawsQuestion("The draw table has changes that are not saved.\nSave the changes?");
        // Looks for the whole text, not a part of it. Reading the list also empties it, so each
        // call covers what was asked since the last one.
        const auto asked = [](const QString& question) {
            return MessageBox::takeRecorded().contains(question);
        };
        {
            Fixture fixture("6452");
            // Opening needs a file in the lottery's folder, or it would stop with the message that
            // there is none. A copy of the start-up setup serves as one.
            writeText(fixture.folder / "bd/6_45/bd_filters/other.txt",
                      readText(fixture.folder / "bd/1-st.ini"));
            quorvex::ui::FileDialog::setNextFileName(
                QString::fromStdString((fixture.folder / "bd/6_45/bd_filters/other.txt").string()));
            fixture.chooseMenuItem("N26");
            QTest::mouseClick(fixture.find<QLabel>("Image23"), Qt::LeftButton);
            // A lottery switch empties the notebook the start-up setup brought: that is no change to save.
            const quorvex::DateFormat format = fixture.window->state().shortDateFormat;
            auto startup = quorvex::readFocusFile(fixture.folder / "bd/1-st.ini", format);
            QVERIFY(startup.ok());
            // A note is put into the start-up setup, so the lottery switch really has something to
            // clear away. The window must not take this clearing for a change by the player.
            startup.value().notebook = "a note\n";
            QVERIFY(quorvex::writeFocusFile(fixture.folder / "bd/1-st.ini", startup.value(), format,
                                            quorvex::Language::English)
                        .ok());
            fixture.chooseMenuItem("N5361");
            QVERIFY(fixture.window->state().focus.notebook.empty());
            QVERIFY(fixture.window->close());
            const QStringList messages = MessageBox::takeRecorded();
            // Both languages are searched, because the first action ran in English and the later
            // ones in Russian.
            QVERIFY(messages.filter("Save the changes").isEmpty());
            QVERIFY(messages.filter("Сохранить изменения").isEmpty());
            quorvex::ui::FileDialog::takeRequests();
        }
        Fixture fixture("6452");
        fixture.find<quorvex::ui::UpDown>("UpDown1")->step(+1);
        // A copy, to show after each cancelled action that the changed settings are still in
        // place.
        const quorvex::FilterSettings changed = fixture.settings();
        // Cancel: the window stays open, on the same lottery and language, with the changed settings.
        for (const char* item : {"close", "N5361", "Image23", "N26", "ImportDraws"}) {
            // Written again in each round so that the opening step has a file to find and gets as
            // far as the question.
            writeText(fixture.folder / "bd/6_45/bd_filters/other.txt",
                      readText(fixture.folder / "bd/1-st.ini"));
            MessageBox::setNextSaveAnswer(SaveAnswer::Cancel);
            if (std::string_view(item) == "close") {
                QVERIFY(!fixture.window->close());
            } else if (std::string_view(item) == "Image23") {
                QTest::mouseClick(fixture.find<QLabel>(item), Qt::LeftButton);
            } else {
                fixture.chooseMenuItem(item);
            }
            QVERIFY2(asked(settingsQuestion), item);
            QVERIFY(fixture.window->isVisible());
            // The file still names the old lottery and language, so a cancelled switch must stop
            // before anything is written.
            QCOMPARE(readText(fixture.folder / "bd/dat.ini"), std::string("6452"));
            QCOMPARE(fixture.settings(), changed);
            QVERIFY(fixture.find<QAction>("N6452")->isChecked());
            // No dialog of any kind was opened: the question comes before the choice of a file,
            // for the import of draws as well.
            QVERIFY(quorvex::ui::FileDialog::takeRequests().isEmpty());
        }
        // Save: the settings go to the file the user picks, then the lottery switches.
        const auto mine = fixture.folder / "bd/6_45/bd_filters/mine.txt";
        MessageBox::setNextSaveAnswer(SaveAnswer::Save);
        quorvex::ui::FileDialog::setNextFileName(QString::fromStdString(mine.string()));
        fixture.chooseMenuItem("N5361");
        QVERIFY(asked(settingsQuestion));
        QCOMPARE(readText(fixture.folder / "bd/dat.ini"), std::string("5362"));
        const auto saved = quorvex::readFocusFile(mine, fixture.window->state().shortDateFormat);
        QVERIFY(saved.ok());
        // The base in the file is the one changed in the window. The language digit above stays at
        // 2, since only the lottery was switched.
        QCOMPARE(saved.value().settings[1].base, changed[1].base);
        // A save dialog that is cancelled cancels the switch too.
        fixture.find<quorvex::ui::UpDown>("UpDown1")->step(+1);
        // Save is answered but no file name is waiting, so the save dialog counts as cancelled.
        // Going on would lose the changes, so the window has to stay open.
        MessageBox::setNextSaveAnswer(SaveAnswer::Save);
        QVERIFY(!fixture.window->close());
        QVERIFY(fixture.window->isVisible());
        // Edited draw cells: Cancel keeps the edit, Discard lets the window close.
        MessageBox::setNextSaveAnswer(SaveAnswer::Discard);
        fixture.chooseMenuItem("N6452");
        MessageBox::takeRecorded();
        auto* grid = fixture.find<QTableWidget>("StringGrid1");
        grid->item(4, 3)->setText("09");
        MessageBox::setNextSaveAnswer(SaveAnswer::Cancel);
        QVERIFY(!fixture.window->close());
        QVERIFY(asked(drawsQuestion));
        // Cancel must leave the typed text in the cell; it is neither saved nor read again from
        // the file.
        QCOMPARE(grid->item(4, 3)->text(), QString("09"));
        MessageBox::setNextSaveAnswer(SaveAnswer::Discard);
        QVERIFY(fixture.window->close());
    }

    // Edited draw cells saved from the question are written before the lottery switches; a grid save
    // with changed settings asks first, and Cancel writes nothing.
    void savedDrawEditsAndAGridSaveWithChangedSettings() {
        using quorvex::ui::SaveAnswer;
        Fixture fixture("6452");
        const auto drawFile = fixture.folder / "bd/6_45/bd_statist/bd_statist.txt";
        const std::string stored = readText(drawFile);
        auto* grid = fixture.find<QTableWidget>("StringGrid1");
        // Both cells are remembered, because each replacement is chosen with a look at the other
        // one.
        const QString first = grid->item(4, 3)->text();
        const QString second = grid->item(4, 4)->text();
        // Picks a number that does not repeat the second one: normally 1, and 2 when the second
        // cell holds 1. A repeated number would bring in an error of its own.
        grid->item(4, 3)->setText(second == "1" ? "2" : "1");
        fixture.find<quorvex::ui::UpDown>("UpDown1")->step(+1);
        MessageBox::setNextSaveAnswer(SaveAnswer::Cancel);
        fixture.chooseMenuItem("N9");
        // The draws were good enough to save, but the reload after saving would lose the settings.
        // Cancelling the question about them must therefore stop the writing of the draws too.
        QCOMPARE(readText(drawFile), stored);
        QVERIFY(!MessageBox::takeRecorded().filter("The filter settings have changed").isEmpty());
        // Discarding the settings lets the grid save; the question's own save asks nothing more.
        grid->item(4, 3)->setText(first);
        grid->item(4, 4)->setText(first == "1" ? "2" : "1");
        MessageBox::setNextSaveAnswer(SaveAnswer::Save);
        quorvex::ui::FileDialog::setNextFileName(
            QString::fromStdString((fixture.folder / "bd/6_45/bd_filters/mine.txt").string()));
        fixture.chooseMenuItem("N5361");
        const QStringList messages = MessageBox::takeRecorded();
        // Settings and draws are both changed, yet one question covers them. Saving the draws from
        // within the answer must not ask about the settings a second time.
        QCOMPARE(messages.filter("Save the changes").size(), 1);
        QVERIFY(readText(drawFile) != stored);
        QCOMPARE(readText(fixture.folder / "bd/dat.ini"), std::string("5362"));
    }

    // A name from outside is shown as it is: "<u>" and "<font>" in a file or folder name are text, and a
    // message names the path that exists.
    void namesFromOutsideAreShownAsPlainText() {
        Fixture fixture("6452");
        // The name is full of markup that a label would turn into underlined red text if it were
        // left to guess the format.
        const std::string name = "<u>UL<font color=red size=6>RED.txt";
        const auto focusFile = fixture.folder / "bd/6_45/bd_filters" / name;
        quorvex::ui::FileDialog::setNextFileName(QString::fromStdString(focusFile.string()));
        fixture.chooseMenuItem("N25");
        QCOMPARE(MessageBox::takeRecorded(), QStringList{"The file of filters is saved"});
        const auto* label = fixture.find<QLabel>("Label8");
        QCOMPARE(label->text(), QString::fromStdString(name));
        QCOMPARE(label->textFormat(), Qt::PlainText);

        TemporaryFolder outer;
        // This second part needs a folder with markup in its own name, as the message about a
        // damaged file contains the whole path.
        const auto drawFile = outer / "<u>data/bd/6_45/bd_statist/bd_statist.txt";
        writeText(outer / "<u>data/bd/dat.ini", "6452");
        writeText(drawFile, "broken\r\n");
        QString shown;
        Qt::TextFormat format = Qt::AutoText;
        // Declared after the two variables its handler writes to, so it is gone before they are.
        QTimer boxWatch;
        // An interval of 0 makes the timer fire whenever the event loop is idle. That includes the
        // loop of a modal box, and so the handler can reach the box while the program waits for an
        // answer.
        boxWatch.setInterval(0);
        connect(&boxWatch, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                format = box->textFormat();
                // Without this the box would wait for a click that nobody makes, and the test
                // would hang.
                box->accept();
            }
        });
        boxWatch.start();
        // Recording is switched off because the real message box has to be built here: its text
        // format cannot be seen in a recorded string. It goes on again as soon as the box has been
        // read.
        MessageBox::setRecording(false);
        MainWindow window(QString::fromStdString((outer / "<u>data").string()));
        window.show();
        QTRY_VERIFY(!shown.isEmpty());
        MessageBox::setRecording(true);
        QVERIFY2(shown.contains(QString::fromStdString(drawFile.string())), qPrintable(shown));
        QCOMPARE(format, Qt::PlainText);
    }

    void aDamagedDrawFileIsReportedAndTheWindowStaysUsable() {
        TemporaryFolder folder;
        // Only these two files exist in the folder, with none of the shipped data. The window has
        // to come up without the others.
        writeText(folder / "bd/dat.ini", "6452");
        writeText(folder / "bd/6_45/bd_statist/bd_statist.txt", "broken\r\n");
        MainWindow window(QString::fromStdString(folder.path().string()));
        window.show();
        QTRY_COMPARE(MessageBox::recorded().size(), 1);
        const QString message = MessageBox::takeRecorded().first();
        // The message has to name the file, the line and what was wrong with it, so that a player
        // can find the place. The damaged line counts as having no fields.
        QVERIFY2(message.contains("bd_statist.txt, line 1: 0 fields, at least 8 needed"),
                 qPrintable(message));
        QCOMPARE(window.findChild<QTableWidget*>("StringGrid1")->rowCount(), 0);
        // A file that could not be read must not be replaced by the empty table shown on screen.
        QCOMPARE(readText(folder / "bd/6_45/bd_statist/bd_statist.txt"), std::string("broken\r\n"));
        // Pressing a filter with no draws loaded is the last step and has no check after it: the
        // test passes if the program gets through the click.
        QTest::mouseClick(window.findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
    }
};

// Supplies main with an application object and runs the private slots in the order of their
// declaration. As above, the moc code of a class declared in a .cpp file is included behind it.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
