// The main window driven by the keyboard alone: every key goes through the application to the widget that
// has the focus, as a player's keys do.
#include "test_support.h"
#include "texts/main_window_texts.h"
#include "texts/messages.h"
#include "ui/file_dialog.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/page_control.h"
#include "ui/shell.h"
#include "ui/sound.h"
#include "ui/up_down.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

using quorvex::Language;
using quorvex::testing::TemporaryFolder;
using quorvex::ui::MainWindow;
using quorvex::ui::MessageBox;

namespace {

// The shipped data with dat.ini set to `datIni`, its main window shown and active.
struct Fixture {
    // Without an active window the application has no focus widget and keys would have nowhere to
    // go, so the constructor ends the run if the window does not become active.
    explicit Fixture(const char* datIni) {
        quorvex::testing::copyShippedProgramFolder(folder, datIni);
        window = std::make_unique<MainWindow>(QString::fromStdString(folder.path().string()));
        window->show();
        QApplication::setActiveWindow(window.get());
        if (!QTest::qWaitForWindowActive(window.get())) {
            qFatal("the main window does not become active");
        }
    }
    template <typename Widget> Widget* find(const char* name) const {
        auto* widget = window->findChild<Widget*>(name);
        if (widget == nullptr) {
            qFatal("no widget %s", name);
        }
        return widget;
    }
    // A live reference: each call shows the state after the latest key. A test that needs the
    // earlier values has to copy them.
    const quorvex::ProgramState& state() const { return window->state(); }
    // A key as the player presses it: to whatever has the focus.
    static void press(QKeyCombination keys) {
        // The target is looked up anew for each key, since the key before may have moved the
        // focus. Sending to a fixed widget would hide such a move.
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr) {
            qFatal("nothing has the focus");
        }
        QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
    }
    // Gives the focus with the reason Tab would give. A widget may pass the focus on to a proxy,
    // so the proxy holding it is accepted as well.
    void focus(QWidget* widget) const {
        widget->setFocus(Qt::TabFocusReason);
        if (QApplication::focusWidget() != widget && QApplication::focusWidget() != widget->focusProxy()) {
            qFatal("%s does not take the focus", qPrintable(widget->objectName()));
        }
    }

    // Declared before the window so that it is destroyed after it; the files stay in place while
    // the window closes.
    TemporaryFolder folder;
    std::unique_ptr<MainWindow> window;
};

QString in(const quorvex::LocalizedText& text, Language language) {
    return QString::fromStdString(text.in(language));
}

// The date must be present, as the optional is read without a check.
QDate qDate(const std::optional<std::chrono::year_month_day>& day) {
    return QDate(static_cast<int>(day->year()), static_cast<unsigned>(day->month()),
                 static_cast<unsigned>(day->day()));
}

// The letter after the single '&' of `caption`, or nothing.
QChar mnemonicOf(const QString& caption) {
    // Lower case makes marks on "S" and "s" count as the same key: "&Save" gives 's'. A caption
    // without a mark, or with the mark at its very end, gives a null character.
    const qsizetype mark = caption.indexOf('&');
    return mark >= 0 && mark + 1 < caption.size() ? caption[mark + 1].toLower() : QChar();
}

// Runs `answer` on the modal box the next call opens, once it is on screen.
void onNextModalBox(std::function<void(QWidget*)> answer) {
    // Has to be called before the call that opens the box. That call blocks in an event loop of
    // its own, and the timer fires inside it. The answer must close the box, or the blocked call
    // does not return.
    QTimer::singleShot(0, [answer = std::move(answer)] {
        QWidget* box = nullptr;
        // Waits for the box to exist and then to be active, so that keys sent by the answer reach
        // it.
        if (!QTest::qWaitFor([&] { return (box = QApplication::activeModalWidget()) != nullptr; }) ||
            !QTest::qWaitForWindowActive(box)) {
            qFatal("no modal box opened");
        }
        answer(box);
    });
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    // Besides clearing old records, this turns recording back on for the next test. Two tests
    // switch it off to get real boxes, and a failed check in them returns before their last line
    // restores it.
    void init() {
        MessageBox::setRecording(true);
        quorvex::ui::FileDialog::setRecording(true);
        quorvex::ui::Shell::setRecording(true);
        quorvex::ui::Sound::setEnabled(false);
        MessageBox::takeRecorded();
        quorvex::ui::FileDialog::takeRequests();
    }

    void arrowKeysOnASpinnerStepThatSpinnerAlone() {
        Fixture fixture("6452");
        auto* upDown = fixture.find<quorvex::ui::UpDown>("UpDown1");
        // A copy, not a reference; the comparison below would otherwise set the state against
        // itself.
        const quorvex::FilterSettings before = fixture.state().focus.settings;
        fixture.focus(upDown);
        // Four steps up and one down make +3 in all, so a key that is lost or counted twice shows
        // in the sum.
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Up}) {
            Fixture::press(key);
        }
        QCOMPARE(QApplication::focusWidget(), upDown);
        quorvex::FilterSettings expected = before;
        expected[1].base += 3;
        QCOMPARE(fixture.state().focus.settings[1].base, expected[1].base);
        // The filters are counted from 1, so the loop runs up to and including the last row. The
        // first is left out because it is the one that was stepped.
        for (int filter = 2; filter <= quorvex::filterTableRows; ++filter) {
            QVERIFY2(fixture.state().focus.settings[filter] == expected[filter],
                     qPrintable(QString::number(filter)));
        }
        // A click on an arrow still hands the focus to the filter's button.
        QTest::mouseClick(upDown->findChildren<QToolButton*>().first(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), fixture.find<QPushButton>("BitBtn1"));
        // The first arrow steps up, so the click adds one to the three from the keys.
        QCOMPARE(fixture.state().focus.settings[1].base, expected[1].base + 1);
    }

    void theCalendarMovesACursorAndPicksWithEnterOrSpace() {
        Fixture fixture("6452");
        auto* calendar = fixture.find<QCalendarWidget>("MonthCalendar2");
        const QDate forecast = qDate(fixture.state().forecastDate);
        // Draws are counted from 1, which makes the number of stored draws the index of the last
        // one.
        const QDate lastDraw =
            qDate(std::optional(fixture.state().draws.draw(fixture.state().drawsStored()).date));
        QCOMPARE(calendar->selectedDate(), forecast);
        fixture.focus(calendar);
        // A day on from the forecast there is no draw: the pick is refused, and the forecast stays shown.
        QVERIFY(forecast.daysTo(lastDraw) > 1);
        Fixture::press(Qt::Key_Right);
        // An arrow moves just the cursor. The selected date, and with it the forecast, waits for
        // Space or Enter.
        QCOMPARE(calendar->selectedDate(), forecast);
        Fixture::press(Qt::Key_Space);
        QCOMPARE(MessageBox::takeRecorded().size(), 1);
        QCOMPARE(calendar->selectedDate(), forecast);
        QCOMPARE(qDate(fixture.state().forecastDate), forecast);
        // No other key moves the selection either.
        for (const QKeyCombination keys :
             {QKeyCombination(Qt::Key_Home), QKeyCombination(Qt::Key_End), QKeyCombination(Qt::Key_5),
              Qt::CTRL | Qt::Key_Down, Qt::SHIFT | Qt::Key_Left}) {
            Fixture::press(keys);
            QCOMPARE(calendar->selectedDate(), forecast);
        }
        // Escape drops the cursor: the next walk starts at the forecast, and Enter picks where it ends.
        Fixture::press(Qt::Key_Escape);
        // The walk ends on the day after the last draw, which can be picked although it has no
        // draw yet. With the forecast seven days before the last draw it takes eight steps.
        const auto daysToWalk = forecast.daysTo(lastDraw) + 1;
        for (qint64 day = 0; day < daysToWalk; ++day) {
            Fixture::press(Qt::Key_Right);
        }
        QCOMPARE(calendar->selectedDate(), forecast);
        Fixture::press(Qt::Key_Return);
        QCOMPARE(qDate(fixture.state().forecastDate), lastDraw.addDays(1));
        QCOMPARE(calendar->selectedDate(), lastDraw.addDays(1));
        // The cursor goes with the focus.
        fixture.focus(calendar);
        // Puts the cursor a day before the forecast and then takes the focus away and back. Had
        // the cursor survived, Space would act on that earlier day; instead the forecast must stay
        // as it is.
        Fixture::press(Qt::Key_Left);
        fixture.focus(fixture.find<QPushButton>("BitBtn1"));
        fixture.focus(calendar);
        Fixture::press(Qt::Key_Space);
        QCOMPARE(qDate(fixture.state().forecastDate), lastDraw.addDays(1));
        QCOMPARE(calendar->selectedDate(), lastDraw.addDays(1));
    }

    void controlKeysSwitchTheFilterPageAndTabReachesTheTabs() {
        Fixture fixture("6452");
        auto* pages = fixture.find<quorvex::ui::PageControl>("PageControl1");
        fixture.focus(fixture.find<QPushButton>("BitBtn1"));
        const int start = pages->currentIndex();
        // The steps alternate, so the four keys together end on the starting page. Shift with Tab
        // is written as Backtab because Qt delivers it as a key of its own.
        const struct {
            QKeyCombination keys;
            int step;
        } cases[] = {{Qt::CTRL | Qt::Key_Tab, +1},
                     {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
                     {Qt::CTRL | Qt::Key_PageDown, +1},
                     {Qt::CTRL | Qt::Key_PageUp, -1}};
        for (const auto& each : cases) {
            const int before = pages->currentIndex();
            Fixture::press(each.keys);
            // Adding the count before the remainder keeps a step back from page 0 positive: with
            // five pages, (0 - 1 + 5) % 5 is 4, the last page.
            QCOMPARE(pages->currentIndex(), (before + each.step + pages->count()) % pages->count());
        }
        QCOMPARE(pages->currentIndex(), start);
        // Backwards from the first page is the last one.
        for (int index = start; index > 0; --index) {
            Fixture::press(Qt::CTRL | Qt::Key_PageUp);
        }
        QCOMPARE(pages->currentIndex(), 0);
        Fixture::press(Qt::CTRL | Qt::Key_PageUp);
        QCOMPARE(pages->currentIndex(), pages->count() - 1);
        // The open page's tab is in the Tab chain; the arrows on it go to the next page.
        QWidget* tab = nullptr;
        // The limit ends the search if no tab can be reached with Tab; the check after the loop
        // then fails instead of the test hanging.
        for (int step = 0; step < 400 && tab == nullptr; ++step) {
            Fixture::press(Qt::Key_Tab);
            if (QApplication::focusWidget()->objectName().startsWith("tab_")) {
                tab = QApplication::focusWidget();
            }
        }
        QVERIFY(tab != nullptr);
        QCOMPARE(tab->objectName(), "tab_" + pages->currentWidget()->objectName());
        Fixture::press(Qt::Key_Right);
        // The last page was open, so Right wraps to the first one, and the focus has to follow to
        // the tab of the page now shown.
        QCOMPARE(pages->currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget()->objectName(), "tab_" + pages->currentWidget()->objectName());
    }

    void theMenuCarriesLanguagesNotebookAndAboutWithKeys() {
        Fixture fixture("6452");
        auto* menu = fixture.find<QMenu>("PopupMenu4");
        for (const char* name : {"LanguageEnglish", "LanguageRussian", "Notebook", "About"}) {
            const auto* item = fixture.window->findChild<QAction*>(name);
            // The action must be in this menu and not merely somewhere in the window, since being
            // found by name proves only the latter.
            QVERIFY2(item != nullptr && menu->actions().contains(item), name);
            QVERIFY2(!mnemonicOf(item->text()).isNull(), name);
        }
        Fixture::press(Qt::CTRL | Qt::SHIFT | Qt::Key_R);
        QCOMPARE(fixture.state().language, Language::Russian);
        QCOMPARE(fixture.find<QAction>("Notebook")->text().remove('&'), QString("Блокнот"));
        Fixture::press(Qt::CTRL | Qt::SHIFT | Qt::Key_E);
        QCOMPARE(fixture.state().language, Language::English);
        Fixture::press(Qt::CTRL | Qt::SHIFT | Qt::Key_N);
        // The notebook may open a moment after the key, so the check is repeated for a while. It
        // is hidden again before the main window is made active for the menu test.
        QTRY_VERIFY(fixture.find<QWidget>("TForm3")->isVisible());
        fixture.find<QWidget>("TForm3")->hide();
        // Through the open menu by its mnemonic.
        QApplication::setActiveWindow(fixture.window.get());
        Fixture::press(Qt::Key_F10);
        QTRY_VERIFY(menu->isVisible());
        // The language is back to English by now, so the letter fits into Latin-1; a Cyrillic one
        // would be lost in this conversion.
        QTest::keyClick(menu, mnemonicOf(fixture.find<QAction>("About")->text()).toLatin1());
        QTRY_VERIFY(fixture.find<QWidget>("TForm2")->isVisible());
    }

    void everySixNumberKindHasAMnemonicOfItsOwn() {
        // The two settings are tested apart, each with its own set of taken letters.
        for (const char* datIni : {"6452", "6451"}) {
            Fixture fixture(datIni);
            QSet<QChar> taken;
            for (const QAction* item : fixture.find<QMenu>("PopupMenu6")->actions()) {
                const QChar letter = mnemonicOf(item->text());
                // An item without a mnemonic gives a null character, which may repeat; only real
                // letters have to be unique. Items whose names start with N6 must have one, as
                // checked below.
                QVERIFY2(letter.isNull() || !taken.contains(letter), qPrintable(item->text()));
                taken.insert(letter);
                if (item->objectName().startsWith("N6")) {
                    QVERIFY2(!letter.isNull(), qPrintable(item->text()));
                }
            }
        }
    }

    void theSaveQuestionAnswersByItsMnemonicsInBothLanguages() {
        // With recording on no box would open, and there would be nothing for the keys to answer.
        MessageBox::setRecording(false);
        const auto captions = quorvex::texts::unsavedWorkButtons();
        // In the same order as the captions: the button at an index must return the answer at that
        // index.
        const quorvex::ui::SaveAnswer answers[] = {
            quorvex::ui::SaveAnswer::Save, quorvex::ui::SaveAnswer::Discard, quorvex::ui::SaveAnswer::Cancel};
        for (const Language language : {Language::English, Language::Russian}) {
            MessageBox::setLanguage(language);
            QSet<QChar> letters;
            for (std::size_t index = 0; index < captions.size(); ++index) {
                const QChar letter = mnemonicOf(in(captions[index], language));
                QVERIFY(!letter.isNull());
                letters.insert(letter);
                bool answeredByKey = false;
                onNextModalBox([letter, &answeredByKey](QWidget* box) {
                    // Sent with its text as well as its key code, because the Russian letters lie
                    // outside the plain characters `keyClick` accepts. The upper-case code point
                    // serves as the key, as Qt numbers letter keys that way.
                    QTest::sendKeyEvent(QTest::Click, box, Qt::Key(letter.toUpper().unicode()),
                                        QString(letter), Qt::AltModifier);
                    // A mnemonic clicks its button the way the eye can follow: a moment later.
                    answeredByKey = QTest::qWaitFor([box] { return !box->isVisible(); });
                    // Closes the box even when the key had no effect, so `askToSave` returns and
                    // the test fails on `answeredByKey` rather than waiting for good.
                    box->close();
                });
                QStringList buttons;
                for (const auto& caption : captions) {
                    buttons << in(caption, language);
                }
                QCOMPARE(MessageBox::askToSave(nullptr, "?", buttons), answers[index]);
                QVERIFY(answeredByKey);
            }
            // A set drops repeats, so three entries mean that the buttons do not share a letter in
            // this language.
            QCOMPARE(letters.size(), 3);
        }
        MessageBox::setRecording(true);
    }

    void messageBoxTitlesFollowTheLanguage() {
        Fixture fixture("6452");
        MessageBox::setRecording(false);
        // Russian comes first because the window starts in English: both passes then make a real
        // change of language.
        for (const Language language : {Language::Russian, Language::English}) {
            // The box of the previous pass took the activation, and the language keys need the
            // main window to have it again.
            QApplication::setActiveWindow(fixture.window.get());
            Fixture::press(language == Language::Russian ? Qt::CTRL | Qt::SHIFT | Qt::Key_R
                                                         : Qt::CTRL | Qt::SHIFT | Qt::Key_E);
            QCOMPARE(fixture.state().language, language);
            QString title;
            // Escape closes the box and so lets the blocked `information` call return; the title
            // has to be read before that.
            onNextModalBox([&title](QWidget* box) {
                title = box->windowTitle();
                QTest::keyClick(box, Qt::Key_Escape);
            });
            MessageBox::information(fixture.window.get(), "!");
            QCOMPARE(title, in(quorvex::texts::messageBoxTitle(), language));
        }
        MessageBox::setRecording(true);
    }

    void controlSInTheDrawGridSavesTheDrawsElsewhereTheFocusFile() {
        Fixture fixture("6452");
        const QString saved = in(quorvex::texts::drawTableSavedFromGrid(), Language::English);
        // An empty name stands for a dialog closed without a choice, should the key open one.
        quorvex::ui::FileDialog::setNextFileName({});
        fixture.focus(fixture.find<QTableWidget>("StringGrid1"));
        Fixture::press(Qt::CTRL | Qt::Key_S);
        // Inside the grid the key must save the draws and not ask for a focus file, so no file
        // dialog may have been requested.
        QVERIFY(quorvex::ui::FileDialog::takeRequests().isEmpty());
        QCOMPARE(MessageBox::takeRecorded(), QStringList{saved});
        // The draws' own key works from anywhere; Ctrl+S outside the grid asks for a focus file.
        fixture.focus(fixture.find<QPushButton>("BitBtn1"));
        Fixture::press(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
        QCOMPARE(MessageBox::takeRecorded(), QStringList{saved});
        fixture.focus(fixture.find<QPushButton>("BitBtn1"));
        Fixture::press(Qt::CTRL | Qt::Key_S);
        QCOMPARE(quorvex::ui::FileDialog::takeRequests().size(), 1);
    }

    void tabWalksTheScreenInItsOrder() {
        Fixture fixture("6452");
        const QStringList groups{"PageControl1", "GroupBox2", "Chart", "GroupBox3", "GroupBox5", "GroupBox1"};
        // Climbs from the focused widget to the nearest parent that is one of the groups. A widget
        // outside all of them gives an empty name, which the walk passes over.
        const auto groupOf = [&groups](const QWidget* widget) {
            for (; widget != nullptr; widget = widget->parentWidget()) {
                if (groups.contains(widget->objectName())) {
                    return widget->objectName();
                }
            }
            return QString();
        };
        // Starts inside the filter pages, which is why the walk is entered with that group already
        // noted.
        fixture.focus(fixture.find<QCheckBox>("CheckBox1"));
        QStringList walked{"PageControl1"};
        // The limit ends the walk if Tab gets caught in one part of the window; the comparison
        // then shows how far it came.
        for (int step = 0; step < 1000; ++step) {
            Fixture::press(Qt::Key_Tab);
            const QString group = groupOf(QApplication::focusWidget());
            // Round the window and back to the filter rows.
            if (group == walked.first() && walked.size() > 1) {
                break;
            }
            // Noted only on a change of group, so many stops within one group count once. A group
            // entered a second time is noted again and makes the comparison fail.
            if (!group.isEmpty() && group != walked.last()) {
                walked << group;
            }
        }
        // Joined into one text so that a failure prints both orders in full.
        QCOMPARE(walked.join(" "), groups.join(" "));
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
