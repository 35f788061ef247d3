/*
 * Drives the program's windows at a given screen size and looks for layout faults: texts too large
 * for their widgets, widgets outside their parents, windows off the screen, cut grid cells,
 * unwanted scroll bars and unreadable chart labels. A Fixture prepares a temporary program folder,
 * rewrites its start-up setup and opens the main window on it; the tests then click through pages
 * and panels. The measuring helpers return an empty string or list when nothing is wrong, and
 * otherwise text that names the widget and its sizes. Tests gather these texts with the place they
 * were seen and mostly fail once at the end, so one run shows them together. Layout changes arrive
 * as posted events, so a step that alters the window is followed by settle() before it is
 * measured.
 */
#include "filters/registry.h"
#include "session/import_preview.h"
#include "setups/focus_file.h"
#include "test_support.h"
#include "ui/draw_table_panel.h"
#include "ui/file_dialog.h"
#include "ui/filter_row.h"
#include "ui/forecast_controller.h"
#include "ui/forecast_results_panel.h"
#include "ui/import_preview_dialog.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/page_control.h"
#include "ui/pages/filter_page.h"
#include "ui/setup_strength_window.h"
#include "ui/shell.h"
#include "ui/sound.h"
#include "ui/up_down.h"
#include "ui_test_support.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCalendarWidget>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsSimpleTextItem>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QValueAxis>
#include <QtTest>

#include <memory>

using quorvex::testing::TemporaryFolder;
using quorvex::ui::MainWindow;
using quorvex::ui::MessageBox;
using quorvex::ui::PageControl;

namespace {

QString sizeText(QSize size) {
    return QString("%1x%2").arg(size.width()).arg(size.height());
}

// The widget's name, or its class and the chain of parents up to the first named one.
QString describe(const QWidget* widget) {
    if (!widget->objectName().isEmpty()) {
        return widget->objectName();
    }
    // For an unnamed label in an unnamed widget on TabSheet1 this gives "QLabel in QWidget in
    // TabSheet1". With no named parent the chain runs up to the top-level widget.
    QStringList chain{widget->metaObject()->className()};
    for (const QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (!up->objectName().isEmpty()) {
            chain << up->objectName();
            break;
        }
        chain << up->metaObject()->className();
    }
    return chain.join(" in ");
}

// Turns a caption with mnemonics into the characters drawn on screen. A double "&&" stands for one
// real ampersand, so it is parked as \x01 before the single ones are removed: "&Save && E&xit"
// becomes "Save \x01 Exit" and then "Save & Exit". Without the parking, both ampersands of the
// pair would vanish and the text would measure too narrow.
QString visibleText(QString text) {
    return text.replace("&&", "\x01").remove('&').replace('\x01', '&');
}

// Where a text needs more room than `room` leaves it: empty when it fits.
QString shortfall(const QWidget* widget, const QString& text, QSize needed, QSize room) {
    // Either direction alone is enough to report: a text of 80x16 in a room of 75x20 fails on its
    // width. An exact fit passes. The message gives the widget's own size beside the room, because
    // frames and margins can make the room smaller.
    if (text.isEmpty() || (needed.width() <= room.width() && needed.height() <= room.height())) {
        return {};
    }
    return QString("%1 \"%2\": needs %3, has %4 (widget %5)")
        .arg(describe(widget), text, sizeText(needed), sizeText(room), sizeText(widget->size()));
}

// Size of an unwrapped text that may hold line breaks: the widest line by the height of the block.
// The first line counts with the font's height and each further one with the line spacing, so two
// lines at height 16 and spacing 18 need 16 + 18 = 34. An empty text still splits into one line
// and keeps the height of one.
QSize plainTextSize(const QFontMetrics& metrics, const QString& text) {
    const QStringList lines = text.split('\n');
    int width = 0;
    for (const QString& line : lines) {
        width = std::max(width, metrics.horizontalAdvance(line));
    }
    return {width, metrics.height() + (static_cast<int>(lines.size()) - 1) * metrics.lineSpacing()};
}

// Picks the measure by how the label lays out its text: wrapped text by its height at the present
// width, rich text by the label's own size hint, and plain text by font metrics. Labels without
// text, or showing a picture, have nothing to measure.
QString labelShortfall(const QLabel* label) {
    // The number line keeps its plain text for copying only: it paints digits narrowed to its blocks.
    const bool paintsItsOwnText = label->inherits("quorvex::ui::NumberLineView");
    if (paintsItsOwnText || label->text().isEmpty() || !label->pixmap().isNull()) {
        return {};
    }
    // A label that names a buddy shows its "&" as the underline of the next letter.
    const QString text = label->buddy() != nullptr ? visibleText(label->text()) : label->text();
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    if (label->wordWrap()) {
        // heightForWidth() takes the full label width and counts the margin at top and bottom,
        // while `room` already leaves it out, hence the subtraction. The room's own width is
        // passed as the needed width, so a wrapped label is judged by height alone.
        const int needed = label->heightForWidth(label->width());
        return shortfall(label, label->text(), {room.width(), needed - 2 * margin}, room.size());
    }
    // AutoText lets Qt decide from the content whether to read the text as markup, so the same
    // guess has to be made here. Otherwise tags such as <b> would be measured as visible
    // characters.
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (rich) {
        // The hint covers margins and frame as well as the formatted text, so it is compared with
        // the whole label and not with the inner room.
        return shortfall(label, label->text(), label->minimumSizeHint(), label->size());
    }
    return shortfall(label, label->text(), plainTextSize(label->fontMetrics(), text), room.size());
}

// Asks the style for the rectangle left inside the button's frame and compares the caption with
// it. The option carries the same text and icon as the button, since a style may use them to place
// the contents.
QString pushButtonShortfall(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    QSize needed = plainTextSize(button->fontMetrics(), visibleText(button->text()));
    if (!button->icon().isNull()) {
        // The icon stands beside the caption, so it takes width: a 60 pixel caption with a 16
        // pixel icon needs 60 + 16 + 4 = 80.
        needed.rwidth() += button->iconSize().width() + 4;
    }
    return shortfall(button, button->text(), needed, room.size());
}

// Shared by check boxes and radio buttons, which differ only in the style element passed as
// `contents`: the area left for the caption beside the indicator.
QString indicatorButtonShortfall(const QAbstractButton* button, QStyle::SubElement contents) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room = button->style()->subElementRect(contents, &option, button);
    return shortfall(button, button->text(),
                     plainTextSize(button->fontMetrics(), visibleText(button->text())), room.size());
}

// A checkable tool button (a page tab) is drawn bold while checked: it needs the room of the bold caption
// whichever state it is in now.
QString toolButtonShortfall(const QToolButton* button) {
    QFont bold = button->font();
    bold.setBold(true);
    const QString text = visibleText(button->text());
    // The size hint is made with the current font, so the difference between bold and current
    // width is added on top. A caption of 50 pixels that is 56 in bold turns a hint of 62 into 68.
    // If the current font is already bold the difference is 0, and max() keeps a narrower bold
    // face from lowering the need.
    const int boldExtra = std::max(0, QFontMetrics(bold).horizontalAdvance(text) -
                                          button->fontMetrics().horizontalAdvance(text));
    const QSize needed = button->sizeHint() + QSize(button->isCheckable() ? boldExtra : 0, 0);
    return shortfall(button, button->text(), needed, button->size());
}

// Lets the style place the title and checks that its far corner still lies within the box. The
// sub-controls must match what the box shows, because a check box in front of the title pushes the
// title to the right.
QString groupBoxShortfall(const QGroupBox* box) {
    if (box->title().isEmpty()) {
        return {};
    }
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable()) {
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    }
    const QRect label =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    // QRect::right() and bottom() name the last pixel inside the rectangle, so one is added to get
    // an extent. A title that starts at x 9 and is 80 wide has right() 88 and needs a box 89 wide.
    const QSize needed(label.right() + 1, label.bottom() + 1);
    return shortfall(box, box->title(), needed, box->size());
}

// Compares each tab's caption with that tab's rectangle. The findings are joined into one text
// with line breaks, which the callers then treat as a single problem.
QString tabBarShortfalls(const QTabBar* bar) {
    QStringList problems;
    for (int index = 0; index < bar->count(); ++index) {
        const QSize needed = plainTextSize(bar->fontMetrics(), visibleText(bar->tabText(index)));
        const QString problem = shortfall(bar, bar->tabText(index), needed, bar->tabRect(index).size());
        if (!problem.isEmpty()) {
            problems << problem;
        }
    }
    return problems.join('\n');
}

// Sends a widget to the measure for its kind. The tested classes are siblings in Qt's hierarchy,
// so the order of the tests doesn't matter. Other kinds, such as line edits or table views, give
// an empty result here; cells of a table are measured by cutCells().
QString textShortfall(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return labelShortfall(label);
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        return pushButtonShortfall(button);
    }
    if (const auto* check = qobject_cast<const QCheckBox*>(widget)) {
        return indicatorButtonShortfall(check, QStyle::SE_CheckBoxContents);
    }
    if (const auto* radio = qobject_cast<const QRadioButton*>(widget)) {
        return indicatorButtonShortfall(radio, QStyle::SE_RadioButtonContents);
    }
    if (const auto* tool = qobject_cast<const QToolButton*>(widget)) {
        // A tool button without an icon shows its text whatever its style says.
        return tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()
                   ? QString()
                   : toolButtonShortfall(tool);
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
        return groupBoxShortfall(box);
    }
    if (const auto* bar = qobject_cast<const QTabBar*>(widget)) {
        return tabBarShortfalls(bar);
    }
    return {};
}

// Qt's complex widgets place their own parts (a calendar's buttons, a view's viewport, a spin box's
// editor): those parts are theirs to lay out and are not walked.
bool hasOwnParts(const QWidget* widget) {
    // QScrollArea is itself a QAbstractScrollArea, so it must be let out before the test below.
    // Its content is ordinary widgets that the walk has to reach through the viewport.
    if (qobject_cast<const QScrollArea*>(widget) != nullptr) {
        return false;
    }
    return qobject_cast<const QAbstractScrollArea*>(widget) != nullptr ||
           qobject_cast<const QCalendarWidget*>(widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(widget) != nullptr ||
           qobject_cast<const QComboBox*>(widget) != nullptr ||
           qobject_cast<const QTabBar*>(widget) != nullptr;
}

// A scroll area's content is larger than the viewport it scrolls in by design.
bool isScrolledContent(const QWidget* widget) {
    // A scroll area's content is a child of the viewport, and the viewport a child of the area, so
    // the area is two steps up. Comparing with area->widget() keeps other children of a viewport
    // under the normal rule.
    const QWidget* viewport = widget->parentWidget();
    const auto* area =
        viewport != nullptr ? qobject_cast<const QScrollArea*>(viewport->parentWidget()) : nullptr;
    return area != nullptr && area->widget() == widget;
}

// Checks a widget's rectangle against its direct parent. geometry() is in the parent's
// coordinates, so the parent counts as a rectangle from 0,0: in a parent 200 wide, a child at x
// 150 and 60 wide ends at 210 and is reported. Touching the edge is allowed. Windows are left out,
// as their position is relative to the screen.
QString outsideParent(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    if (parent == nullptr || widget->isWindow() || isScrolledContent(widget) ||
        QRect(QPoint(0, 0), parent->size()).contains(widget->geometry())) {
        return {};
    }
    const QRect place = widget->geometry();
    return QString("%1 lies outside %2: at %3,%4 size %5, parent size %6")
        .arg(describe(widget), describe(parent))
        .arg(place.x())
        .arg(place.y())
        .arg(sizeText(place.size()), sizeText(parent->size()));
}

// Checks the widget itself and then goes down through its shown children. A hidden child is
// skipped together with all below it, so only the current page of a page control is measured.
// Child windows are skipped too and need a call of their own.
void collectProblems(const QWidget* widget, QStringList& problems) {
    for (const QString& problem : {textShortfall(widget), outsideParent(widget)}) {
        if (!problem.isEmpty() && !problems.contains(problem)) {
            problems << problem;
        }
    }
    if (hasOwnParts(widget)) {
        if (const auto* area = qobject_cast<const QScrollArea*>(widget); area != nullptr && area->widget()) {
            collectProblems(area->widget(), problems);
        }
        return;
    }
    // Direct children with recursion, not one search of the whole tree: this way the walk can stop
    // at a complex widget without meeting its inner parts.
    for (const QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && !child->isWindow()) {
            collectProblems(child, problems);
        }
    }
}

// Uses the frame rectangle, which counts title bar and borders, against the screen area left free
// by task bars and the like. A window whose content fits can thus still be reported for its frame.
QString outsideScreen(const QWidget* window) {
    const QRect available = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    if (available.contains(frame)) {
        return {};
    }
    return QString("window %1 at %2,%3 size %4 lies outside the screen's %5")
        .arg(describe(window))
        .arg(frame.x())
        .arg(frame.y())
        .arg(sizeText(frame.size()), sizeText(available.size()));
}

// Point labels over a chart that run into each other cannot be read.
QStringList overlappingPointLabels(const QWidget* window) {
    QStringList problems;
    for (const QChartView* view : window->findChildren<QChartView*>()) {
        QList<const QGraphicsSimpleTextItem*> labels;
        for (const QGraphicsItem* item : view->scene()->items()) {
            // This cast goes by the item's type() value, so QGraphicsTextItem and other text items
            // are not taken. Hidden and empty labels can't hide anything and are dropped before
            // the pairs are formed.
            const auto* label = qgraphicsitem_cast<const QGraphicsSimpleTextItem*>(item);
            if (label != nullptr && label->isVisible() && !label->text().isEmpty()) {
                labels << label;
            }
        }
        for (qsizetype first = 0; first < labels.size(); ++first) {
            // Starting after `first` compares a pair once and no label with itself: four labels
            // give six comparisons. The rectangles are in scene coordinates, so labels under
            // different parent items can be compared.
            for (qsizetype second = first + 1; second < labels.size(); ++second) {
                if (labels[first]->sceneBoundingRect().intersects(labels[second]->sceneBoundingRect())) {
                    problems << QString("chart point labels \"%1\" and \"%2\" overlap")
                                    .arg(labels[first]->text(), labels[second]->text());
                }
            }
        }
    }
    return problems;
}

// The labels a value axis prints, as Qt Charts formats them: integer formats take the value cut to an
// integer.
QStringList axisLabels(const QValueAxis* axis) {
    QList<double> ticks;
    // Ticks with a fixed interval are counted from the anchor, not from the axis minimum. The
    // first one is the lowest multiple at or above the minimum: with anchor 0, step 5 and minimum
    // 12 it is ceil(2.4) * 5 = 15. An interval of 0 or less would not advance, so such an axis
    // goes to the other branch.
    if (axis->tickType() == QValueAxis::TicksDynamic && axis->tickInterval() > 0) {
        const double step = axis->tickInterval();
        double value = axis->tickAnchor() + std::ceil((axis->min() - axis->tickAnchor()) / step) * step;
        // Repeated addition gathers rounding errors, so a millionth of a step is allowed past the
        // maximum; otherwise the last tick could be lost. The size test stops a tiny step on a
        // wide axis from filling memory and still lets through far more ticks than axisProblems()
        // accepts.
        for (; value <= axis->max() + step * 1e-6 && ticks.size() <= 1000; value += step) {
            ticks << value;
        }
    } else {
        for (int tick = 0; tick < axis->tickCount(); ++tick) {
            // Spreads the ticks evenly with both ends included: 5 ticks from 0 to 10 stand at 0,
            // 2.5, 5, 7.5 and 10. max() keeps an axis with a single tick from dividing by zero.
            ticks << axis->min() + tick * (axis->max() - axis->min()) / std::max(1, axis->tickCount() - 1);
        }
    }
    const QByteArray format = axis->labelFormat().toLatin1();
    const bool integral = format.contains('d') || format.contains('i');
    QStringList labels;
    for (const double tick : ticks) {
        // The argument's type has to match the format, since a double passed for %d is undefined
        // behaviour. The cut is also what makes labels repeat: ticks 0, 0.5, 1, 1.5 and 2 read 0,
        // 0, 1, 1, 2.
        labels << (integral ? QString::asprintf(format.constData(), static_cast<int>(tick))
                            : QString::asprintf(format.constData(), tick));
    }
    return labels;
}

// A chart's axis that reads the same label twice, or carries too many to read.
QStringList axisProblems(const QWidget* window) {
    QStringList problems;
    for (const QChartView* view : window->findChildren<QChartView*>()) {
        for (const QAbstractAxis* axis : view->chart()->axes()) {
            const auto* values = qobject_cast<const QValueAxis*>(axis);
            if (values == nullptr) {
                continue;
            }
            QStringList labels = axisLabels(values);
            // removeDuplicates() returns how many entries it took out, so more than 0 means that a
            // label is repeated. It changes the list, which is why the message below builds the
            // labels anew and shows the repeats.
            if (labels.size() > 30 || labels.removeDuplicates() > 0) {
                problems << QString("the axis \"%1\" of %2 reads %3")
                                .arg(values->titleText(), describe(view), axisLabels(values).join(", "));
            }
        }
    }
    return problems;
}

// Handles the events that are waiting, several times over: handling one can post others, as when a
// resize asks for a new layout. It does not wait for timers that are not yet due or for other
// threads; those need their own waiting calls.
void settle() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
    }
}

// The first filter of a page that takes "<=", "=", "<>" and ">=", none on a 5-number lottery's missing ones.
const quorvex::FilterInfo* firstFourConditionFilter(const quorvex::TabSheetInfo& sheet) {
    // Takes the first match in registry order, so chooseNumbers() and the test that presses the
    // filter's button arrive at the same filter. A sheet marked for six numbers gives nullptr, and
    // callers must expect that. The result points into the registry and is not a copy.
    for (const quorvex::FilterInfo& filter : quorvex::filterRegistry()) {
        if (filter.tabSheet == sheet.name && filter.kind == quorvex::FilterKind::FourCondition &&
            !filter.sixNumbersOnly && !sheet.sixNumbersOnly) {
            return &filter;
        }
    }
    return nullptr;
}

// The shipped data for `datIni`'s lottery, started in the other language and switched to `datIni`'s by
// its flag, with the start-up setup playing only the first `chosenNumbers` numbers so that a forecast lists
// its combinations.
struct Fixture {
    Fixture(const QString& datIni, int chosenNumbers, bool openSetup = false) {
        // The last character of `datIni` tells the language, '1' for Russian and '2' for English,
        // and the one at index 3 is swapped for the start: "5361" starts as "5362". The name must
        // therefore have four characters.
        const bool russian = datIni.endsWith('1');
        QString startIni = datIni;
        startIni[3] = russian ? '2' : '1';
        quorvex::testing::copyShippedProgramFolder(folder, startIni.toStdString());
        chooseNumbers(chosenNumbers, openSetup);
        // The window comes after the folder is copied and its setup rewritten, as it is given that
        // folder at construction. Preparing the setup later would leave the window with the
        // shipped one.
        window = std::make_unique<MainWindow>(QString::fromStdString(folder.path().string()));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Clicks the flag of the wanted language. Texts are thus measured after a switch at run
        // time, when the layout was first made for the other language's texts.
        QTest::mouseClick(find<QLabel>(russian ? "Image23" : "Image25"), Qt::LeftButton);
        settle();
    }
    // With `openSetup` every filter is switched off, so that the forecast keeps every combination of the
    // chosen numbers, and the first four-condition filter of each filter page takes the condition "=" with
    // a band, so that pressing it shows the band controls.
    void chooseNumbers(int count, bool openSetup) const {
        const quorvex::DateFormat format;
        auto setup = quorvex::readFocusFile(folder / "bd/1-st.ini", format);
        QVERIFY(setup.ok());
        // Sets all 49 numbers and not just the chosen ones, so nothing of the shipped choice
        // remains. With `count` 12, numbers 1 to 12 are on and 13 to 49 off.
        for (int number = 1; number <= 49; ++number) {
            setup.value().numbers.choose(number, number <= count);
        }
        if (openSetup) {
            for (quorvex::FilterSetting& filter : setup.value().settings.filters) {
                filter.enabled = false;
            }
            for (const quorvex::TabSheetInfo& sheet : quorvex::tabSheets()) {
                // Sheets without a suitable filter are passed over. The test that presses these
                // buttons asks the same function, so a filter prepared here is the one it presses.
                if (const quorvex::FilterInfo* filter = firstFourConditionFilter(sheet)) {
                    setup.value().settings[filter->number] = {false, quorvex::Condition::Equal, 3, 2};
                }
            }
        }
        QVERIFY(
            quorvex::writeFocusFile(folder / "bd/1-st.ini", setup.value(), format, quorvex::Language::English)
                .ok());
    }
    // Finds a widget by name and class. qFatal() ends the program when either doesn't match, so
    // callers may use the result without a null test. A name that exists on a widget of another
    // class counts as not found.
    template <typename Widget> Widget* find(const char* name) const {
        auto* widget = window->findChild<Widget*>(name);
        if (widget == nullptr) {
            qFatal("no widget %s", name);
        }
        return widget;
    }
    PageControl* pages() const { return find<PageControl>("PageControl1"); }
    // Gives page indexes and not positions among the shown tabs: if tab 1 of 0 to 3 is hidden, the
    // list is 0, 2, 3. The values can go straight to setCurrentIndex().
    QList<int> visiblePages() const {
        QList<int> indexes;
        for (int index = 0; index < pages()->count(); ++index) {
            if (pages()->isTabVisible(index)) {
                indexes << index;
            }
        }
        return indexes;
    }
    QWidget* additionalPanel() const { return find<QWidget>("TForm7"); }
    void runForecast() const {
        // The answer has to be in place before the click, because a question may come up while the
        // click is still being handled.
        MessageBox::setNextAnswer(true);
        QTest::mouseClick(find<QPushButton>("BitBtn17"), Qt::LeftButton);
        window->findChild<quorvex::ui::ForecastController*>()->waitForEnd();
        // The macro keeps running the event loop while it polls, so the finished forecast can be
        // delivered to the window. An enabled button marks the point from which the results can be
        // used; after 60 seconds the check fails.
        QTRY_VERIFY_WITH_TIMEOUT(find<QPushButton>("BitBtn17")->isEnabled(), 60000);
        MessageBox::takeRecorded();
        settle();
    }

    TemporaryFolder folder;
    // Declared after `folder`, so it is destroyed first: the window is gone before the folder it
    // works in.
    std::unique_ptr<MainWindow> window;
};

// A problem is listed once, with the place it was first seen.
void addProblems(QStringList& all, const QString& where, const QStringList& found) {
    for (const QString& problem : found) {
        // Compares without the place in front: after "TabSheet1: X" is listed, the same X found on
        // another page is not added. The problem text holds the measured sizes, so the same widget
        // with another size counts as a new problem.
        const bool known = std::any_of(all.begin(), all.end(),
                                       [&](const QString& line) { return line.endsWith(": " + problem); });
        if (!known) {
            all << where + ": " + problem;
        }
    }
}

// The full check of one window: the widgets inside it first, then its own place on the screen. The
// screen is asked once here, since the walk itself compares widgets with their parents and skips
// windows.
QStringList windowProblems(const QWidget* window) {
    QStringList problems;
    collectProblems(window, problems);
    const QString screen = outsideScreen(window);
    if (!screen.isEmpty()) {
        problems << screen;
    }
    return problems;
}

// Every problem on a line of its own: one failure message would be cut short.
void verifyNone(const QStringList& problems) {
    for (const QString& problem : problems) {
        qWarning().noquote() << problem;
    }
    QVERIFY2(
        problems.isEmpty(),
        qPrintable(
            QString("%1 problems, listed above; the first: %2").arg(problems.size()).arg(problems.value(0))));
}

// Data rows shared by several tests. Fixture reads the language from the last digit of `datIni`.
// Twelve chosen numbers keep the forecast short: before filters there are 792 combinations of five
// and 924 of six.
void addLotteryRows() {
    QTest::addColumn<QString>("datIni");
    QTest::addColumn<int>("chosenNumbers");
    QTest::newRow("5 of 36, Russian") << "5361" << 12;
    QTest::newRow("5 of 36, English") << "5362" << 12;
    QTest::newRow("6 of 45, Russian") << "6451" << 12;
    QTest::newRow("6 of 45, English") << "6452" << 12;
}

// Every named control below `root` that is shown, Qt's complex widgets' parts left out.
QList<QWidget*> namedVisibleControls(QWidget* root) {
    // A container comes before the controls inside it. An unnamed container is left out of the
    // list but still searched, while a hidden one ends the search on that branch. The "qt_" prefix
    // marks names that Qt gives to its own inner widgets.
    QList<QWidget*> controls;
    for (QWidget* child : root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible() || child->isWindow()) {
            continue;
        }
        if (!child->objectName().isEmpty() && !child->objectName().startsWith("qt_")) {
            controls << child;
        }
        if (!hasOwnParts(child)) {
            controls << namedVisibleControls(child);
        } else if (auto* area = qobject_cast<QScrollArea*>(child); area != nullptr && area->widget()) {
            controls << namedVisibleControls(area->widget());
        }
    }
    return controls;
}

// Scroll bars on a screen of at least 1366 x 768 pixels; at 150 % a 1920-pixel screen is 1280 wide, and
// there the window's content scrolls by design.
QStringList scrollBarsShown(const Fixture& fixture) {
    const auto* scroller = fixture.find<QScrollArea>("MainScrollArea");
    QStringList problems;
    // QScreen::size() is in scaled pixels, the same unit as the layout. On a narrower screen the
    // result is an empty list, so callers need no screen test of their own.
    if (fixture.window->screen()->size().width() < 1366) {
        return problems;
    }
    if (scroller->horizontalScrollBar()->isVisible()) {
        problems << QString("a horizontal scroll bar: the content needs %1 of %2")
                        .arg(sizeText(scroller->widget()->minimumSizeHint()),
                             sizeText(scroller->viewport()->size()));
    }
    if (scroller->verticalScrollBar()->isVisible()) {
        problems << QString("a vertical scroll bar: the content needs %1 of %2")
                        .arg(sizeText(scroller->widget()->minimumSizeHint()),
                             sizeText(scroller->viewport()->size()));
    }
    return problems;
}

// Tells what a user reads or operates from mere containers. Group boxes and plain widgets are not
// counted, since a panel over their empty space hides nothing.
bool isControl(const QWidget* widget) {
    return qobject_cast<const QAbstractButton*>(widget) != nullptr ||
           qobject_cast<const QLabel*>(widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(widget) != nullptr ||
           qobject_cast<const QComboBox*>(widget) != nullptr ||
           qobject_cast<const QCalendarWidget*>(widget) != nullptr ||
           qobject_cast<const QAbstractItemView*>(widget) != nullptr ||
           qobject_cast<const QAbstractSlider*>(widget) != nullptr;
}

// The controls of the main window that the tool window `panel` lies over, as far as they can be seen.
QStringList coveredControls(const Fixture& fixture, const QWidget* panel) {
    const QRect over = panel->frameGeometry();
    auto* scroller = fixture.find<QScrollArea>("MainScrollArea");
    // The panel is a separate window, so the viewport, the controls and the panel are all brought
    // to global coordinates before they are compared.
    const QRect viewport(scroller->viewport()->mapToGlobal(QPoint(0, 0)), scroller->viewport()->size());
    QStringList problems;
    for (const QWidget* control : namedVisibleControls(scroller->widget())) {
        // Clipped to the viewport, so a part that is scrolled away can't count as covered. If the
        // viewport ends at x 999, a control from 950 to 1049 is cut to 950 to 999, and a panel
        // starting at 1000 does not cover it. A control wholly outside becomes an empty rectangle,
        // which intersects nothing.
        const QRect place = QRect(control->mapToGlobal(QPoint(0, 0)), control->size()).intersected(viewport);
        if (isControl(control) && !control->visibleRegion().isEmpty() && place.intersects(over)) {
            problems << QString("the panel at %1,%2 size %3 covers %4 at %5,%6 size %7")
                            .arg(over.x())
                            .arg(over.y())
                            .arg(sizeText(over.size()), describe(control))
                            .arg(place.x())
                            .arg(place.y())
                            .arg(sizeText(place.size()));
        }
    }
    return problems;
}

// The cells of the page a grid shows whose text is wider than the room the view gives it.
QStringList cutCells(const QTableView* grid) {
    const QAbstractItemModel* model = grid->model();
    // Qt's styles leave the focus margin plus one pixel on both sides of a cell's text. With a
    // margin of 2 that is 2 * (2 + 1) = 6, so a text of 40 pixels needs a column of 46.
    const int padding = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    QStringList problems;
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QString text = model->index(row, column).data().toString();
            QFont font = grid->font();
            // A model may give a cell its own font, for example a bold one, which changes the
            // width; only cells without one are measured in the grid's font.
            if (const QVariant cellFont = model->index(row, column).data(Qt::FontRole); cellFont.isValid()) {
                font = cellFont.value<QFont>();
            }
            const int needed = QFontMetrics(font).horizontalAdvance(text) + padding;
            if (needed > grid->columnWidth(column)) {
                problems << QString("%1 cuts \"%2\": needs %3, has %4")
                                .arg(describe(grid), text)
                                .arg(needed)
                                .arg(grid->columnWidth(column));
            }
        }
    }
    return problems;
}

// Scrolled to, a control lies in the viewport as far as its size allows.
QString unreachable(QScrollArea* scroller, QWidget* control) {
    scroller->ensureWidgetVisible(control, 0, 0);
    const QWidget* viewport = scroller->viewport();
    const QRect place(control->mapTo(viewport, QPoint(0, 0)), control->size());
    const QRect shown = place.intersected(viewport->rect());
    // A control larger than the viewport only has to fill it: one of 1200x30 in a viewport of
    // 800x600 must show 800x30. The scroll position stays where this call leaves it, which doesn't
    // matter to the next control, as that is scrolled to afresh.
    const QSize wanted = control->size().boundedTo(viewport->size());
    if (shown.width() >= wanted.width() && shown.height() >= wanted.height()) {
        return {};
    }
    return QString("%1 cannot be scrolled into view: at %2,%3 size %4 in a viewport of %5")
        .arg(describe(control))
        .arg(place.x())
        .arg(place.y())
        .arg(sizeText(control->size()), sizeText(viewport->size()));
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// one named before the suffix. Each test builds its own Fixture, so no window or folder is carried
// from one row to the next. What does carry over are the static recording switches, which init()
// sets anew.
class GeometrySweepTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The screen the test program was started for (screens_*.json beside this file).
        const QSize expected = qEnvironmentVariableIntValue("QUORVEX_SCREEN_WIDTH") > 0
                                   ? QSize(qEnvironmentVariableIntValue("QUORVEX_SCREEN_WIDTH"),
                                           qEnvironmentVariableIntValue("QUORVEX_SCREEN_HEIGHT"))
                                   : QSize();
        const QScreen* screen = QGuiApplication::primaryScreen();
        qInfo("screen %dx%d, scale %.2f", screen->size().width(), screen->size().height(),
              screen->devicePixelRatio());
        if (expected.isValid()) {
            // The screen's size is in scaled pixels and the variables are in real ones: 1280x720
            // at scale 1.5 is 1920x1080. Without this check the tests could pass on a screen other
            // than the one they were started for.
            QCOMPARE(screen->size() * screen->devicePixelRatio(), expected);
        }
    }

    // Runs before each test and each of its data rows. Recording must be on before a window is
    // opened, because a real modal message box would wait for a user who isn't there.
    void init() {
        MessageBox::setRecording(true);
        quorvex::ui::Shell::setRecording(true);
        quorvex::ui::Sound::setEnabled(false);
        MessageBox::takeRecorded();
    }

    void everyPageFitsItsTexts_data() { addLotteryRows(); }

    // Every page of the page control, the additional numbers panel narrow and widened, and the window after
    // a forecast that lists its combinations: no text is cut, no control leaves its parent, no window leaves
    // the screen.
    void everyPageFitsItsTexts() {
        QFETCH(QString, datIni);
        QFETCH(int, chosenNumbers);
        Fixture fixture(datIni, chosenNumbers);
        QStringList problems;
        PageControl* pages = fixture.pages();
        for (const int index : fixture.visiblePages()) {
            pages->setCurrentIndex(index);
            settle();
            const QString page = pages->widget(index)->objectName();
            addProblems(problems, page, windowProblems(fixture.window.get()));
            // The walk over the main window doesn't enter child windows, so the panel is measured
            // by calls of its own, once in each width.
            if (fixture.additionalPanel()->isVisible()) {
                addProblems(problems, page, windowProblems(fixture.additionalPanel()));
                QTest::mouseClick(fixture.find<QLabel>("Label6"), Qt::LeftButton);
                settle();
                addProblems(problems, page + " widened panel", windowProblems(fixture.additionalPanel()));
                // The second click on the same label makes the panel narrow again, so the next
                // page starts from the same state. The settle() at the top of the loop, or after
                // the loop, lets the change take effect.
                QTest::mouseClick(fixture.find<QLabel>("Label6"), Qt::LeftButton);
            }
        }
        // The loop ends on the last visible page; the steps from here on start from TabSheet1.
        pages->setCurrentIndex(pages->indexOf(fixture.find<QWidget>("TabSheet1")));
        QTest::mouseClick(fixture.find<QLabel>("Label1"), Qt::LeftButton);
        settle();
        addProblems(problems, "draw editing panel", windowProblems(fixture.window.get()));
        QTest::mouseClick(fixture.find<QLabel>("Label29"), Qt::LeftButton);
        fixture.runForecast();
        addProblems(problems, "after a forecast", windowProblems(fixture.window.get()));
        // Checked after the forecast, when the charts have results to label.
        addProblems(problems, "after a forecast", overlappingPointLabels(fixture.window.get()));
        // The in-game count with the "with errors" box beside it.
        QTest::mouseClick(fixture.find<QLabel>("StaticText20"), Qt::LeftButton);
        settle();
        addProblems(problems, "with errors shown", windowProblems(fixture.window.get()));
        verifyNone(problems);
    }

    void nothingScrollsAndThePanelCoversNothing_data() { addLotteryRows(); }

    // On the screen the window fits: an "=" filter pressed on each filter page shows its band controls, the
    // number page its additional panel, narrow and widened. None of them brings a scroll bar, and the panel
    // lies over no control of the window.
    void nothingScrollsAndThePanelCoversNothing() {
        QFETCH(QString, datIni);
        // The open setup gives the filters prepared in chooseNumbers() an "=" condition with a
        // band, which is what makes the band controls appear when their buttons are pressed.
        Fixture fixture(datIni, 12, true);
        QStringList problems;
        PageControl* pages = fixture.pages();
        for (const int index : fixture.visiblePages()) {
            pages->setCurrentIndex(index);
            settle();
            const QString page = pages->widget(index)->objectName();
            // Finds the registry's entry for the page by its object name. Each visible page must
            // have one, since the iterator is dereferenced below without a test for end().
            const auto sheet =
                std::find_if(quorvex::tabSheets().begin(), quorvex::tabSheets().end(),
                             [&](const auto& info) { return info.name == page.toStdString(); });
            if (const quorvex::FilterInfo* filter = firstFourConditionFilter(*sheet)) {
                // find() wants a terminated C string, so the button's name is copied into a
                // std::string. The temporary lives until the whole statement is done, which covers
                // the search.
                QTest::mouseClick(fixture.find<QWidget>(std::string(filter->button).c_str()), Qt::LeftButton);
                settle();
                // Makes sure that the band controls are really shown. Without this, the scroll bar
                // check could pass simply because nothing had been added to the page.
                QVERIFY2(fixture.find<QLabel>("StaticText168")->isVisible(), qPrintable(page));
                addProblems(problems, page + " with \"=\" pressed", scrollBarsShown(fixture));
            }
            if (fixture.additionalPanel()->isVisible()) {
                addProblems(problems, page, coveredControls(fixture, fixture.additionalPanel()));
                // Widens the panel; the same click at the end of this block narrows it again, so
                // the narrow check on the next page really sees the narrow panel.
                QTest::mouseClick(fixture.find<QLabel>("Label6"), Qt::LeftButton);
                settle();
                addProblems(problems, page + " widened panel",
                            coveredControls(fixture, fixture.additionalPanel()));
                addProblems(problems, page + " widened panel", scrollBarsShown(fixture));
                QTest::mouseClick(fixture.find<QLabel>("Label6"), Qt::LeftButton);
                settle();
            }
        }
        verifyNone(problems);
    }

    void aLongListingScrollsNothingAndCutsNoRunningNumber_data() {
        QTest::addColumn<QString>("datIni");
        QTest::newRow("Russian") << "5361";
        QTest::newRow("English") << "5362";
    }

    // A forecast of 25 numbers without filters, listed through a winners label: over 20 000 rows, whose
    // last running numbers the grid shows whole, with no scroll bar, and their distribution.
    void aLongListingScrollsNothingAndCutsNoRunningNumber() {
        QFETCH(QString, datIni);
        // 25 numbers taken five at a time give 53,130 combinations, well above the 20,000 rows
        // asked for below, and the open setup lets no filter reduce them.
        Fixture fixture(datIni, 25, true);
        QStringList problems;
        fixture.runForecast();
        auto* results = fixture.window->findChild<quorvex::ui::ForecastResultsPanel*>();
        const QAbstractItemModel* listing = results->listingModel();
        // A winners label lists the combinations with up to one error per winner short of a full draw;
        // with every filter off that is every combination of the chosen numbers.
        for (const char* winners :
             {"StaticText30", "StaticText144", "StaticText83", "StaticText114", "StaticText140"}) {
            // Tries the visible winners labels in turn until one gives a long enough listing;
            // after that the remaining rounds do nothing. The wait comes before the next row
            // count, which would otherwise be read from an unfinished listing.
            if (listing->rowCount() < 20'000 && fixture.find<QLabel>(winners)->isVisible()) {
                QTest::mouseClick(fixture.find<QLabel>(winners), Qt::LeftButton);
                results->waitForListing();
            }
        }
        // A precondition for the rest: a short listing has short running numbers, and the checks
        // below would then prove nothing.
        QVERIFY2(listing->rowCount() >= 20'000, qPrintable(QString::number(listing->rowCount())));
        auto* grid = fixture.find<QTableView>("StringGrid3");
        auto* gridScroll = fixture.find<QScrollBar>("StringGrid3ScrollBar");
        // The highest running numbers have the most digits, so the end of the listing is where the
        // column is most likely to be too narrow.
        gridScroll->setValue(gridScroll->maximum());
        settle();
        addProblems(problems, "a long listing", scrollBarsShown(fixture));
        addProblems(problems, "a long listing", cutCells(grid));
        QTest::mouseClick(fixture.find<QLabel>("Image126"), Qt::LeftButton);
        settle();
        addProblems(problems, "the listing's distribution", axisProblems(fixture.window.get()));
        verifyNone(problems);
    }

    void aGridSaveLeavesItsCellInView_data() {
        QTest::addColumn<int>("row"); // 0: nothing to mend, the save goes through
        QTest::addColumn<int>("column");
        QTest::newRow("refused near the end") << 49 << 6;
        QTest::newRow("refused in the middle") << 30 << 3;
        QTest::newRow("saved") << 0 << 0;
    }

    // The draw grid's save hides the chart while it runs, so the grid is taller while it picks the cell to
    // show: the refused cell, or the forecast row after a save, is still in view once the chart is back.
    void aGridSaveLeavesItsCellInView() {
        QFETCH(int, row);
        QFETCH(int, column);
        Fixture fixture("5362", 12);
        auto* grid = fixture.find<QTableWidget>("StringGrid1");
        if (row > 0) {
            // `row` counts from 1 in the data and the grid from 0, so row 49 is item 48. An "x" is
            // not a number, which is what makes the save refuse this cell.
            grid->item(row - 1, column)->setText("x");
            grid->setCurrentCell(row - 1, column);
        }
        // A modal message box runs the event loop while the save has the chart hidden; a recorded one does
        // not, so the hidden chart's layout is let happen here.
        QObject::connect(fixture.window->findChild<quorvex::ui::DrawTablePanel*>(),
                         &quorvex::ui::DrawTablePanel::chartHideRequested, fixture.window.get(),
                         [] { settle(); });
        MessageBox::setNextAnswer(true);
        QTest::mouseClick(fixture.find<QLabel>("Label2"), Qt::LeftButton);
        settle();
        // Both outcomes must say something, a refusal as well as a save. A click that did nothing
        // would leave the cell in view and is caught here.
        QVERIFY(!MessageBox::takeRecorded().isEmpty());
        if (row > 0) {
            QCOMPARE(grid->currentRow(), row - 1);
        }
        // visualRect() is in viewport coordinates, so it can be held directly against the
        // viewport's rectangle, and a cell cut at the edge fails. With no current cell the
        // rectangle is null, which contains() rejects as well.
        const QRect cell = grid->visualRect(grid->currentIndex());
        QVERIFY2(grid->viewport()->rect().contains(cell),
                 qPrintable(QString("row %1 at y %2, the grid shows %3 pixels")
                                .arg(grid->currentRow() + 1)
                                .arg(cell.y())
                                .arg(grid->viewport()->height())));
    }

    void theSmallWindowsOpenOnTheScreen_data() { addLotteryRows(); }

    void theSmallWindowsOpenOnTheScreen() {
        QFETCH(QString, datIni);
        QFETCH(int, chosenNumbers);
        Fixture fixture(datIni, chosenNumbers);
        const QRect screen = fixture.window->screen()->availableGeometry();
        // Handles both kinds of opened part: a real window is taken with its frame, a box embedded
        // in the main window by its place mapped to the screen.
        const auto onScreen = [&](QWidget* widget) {
            const QRect place = widget->isWindow() ? widget->frameGeometry()
                                                   : QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
            return screen.contains(place);
        };
        QTest::mouseClick(fixture.find<QLabel>("Image17"), Qt::LeftButton);
        QVERIFY(onScreen(fixture.find<QGroupBox>("GroupBox7")));
        QTest::mouseClick(fixture.find<QLabel>("Label1"), Qt::LeftButton);
        QVERIFY(onScreen(fixture.find<QGroupBox>("GroupBox6")));
        QTest::mouseClick(fixture.find<QLabel>("StaticText138"), Qt::LeftButton);
        QVERIFY(onScreen(fixture.find<QWidget>("TForm3")));
        fixture.pages()->setCurrentIndex(fixture.pages()->indexOf(fixture.find<QWidget>("TabSheet11")));
        settle();
        QWidget* panel = fixture.additionalPanel();
        QVERIFY(panel->isVisible());
        QVERIFY(onScreen(panel));
        QTest::mouseClick(fixture.find<QLabel>("Label6"), Qt::LeftButton);
        settle();
        QVERIFY(onScreen(panel));
        fixture.window->findChild<QAction*>("SetupStrength")->trigger();
        auto* strength = fixture.find<quorvex::ui::SetupStrengthWindow>("SetupStrengthWindow");
        // The window works on after it opens, so its chart and texts are measured once it has
        // finished and the resulting events are handled.
        strength->waitForEnd();
        settle();
        QStringList problems;
        addProblems(problems, "setup strength", windowProblems(strength));
        addProblems(problems, "setup strength", axisProblems(strength));
        verifyNone(problems);
    }

    void theImportPreviewFitsTheScreen_data() {
        QTest::addColumn<QString>("datIni");
        QTest::newRow("Russian") << "6451";
        QTest::newRow("English") << "6452";
    }

    // The preview of a real history as the menu opens it, and one with every part shown at once: the
    // file's columns, the date order's note, another lottery's look and refused lines with long reasons.
    void theImportPreviewFitsTheScreen() {
        QFETCH(QString, datIni);
        Fixture fixture(datIni, 45);
        QStringList problems;
        quorvex::ui::FileDialog::setRecording(true);
        quorvex::ui::FileDialog::setNextFileName(QString(QUORVEX_SOURCE_DIR) +
                                                 "/data/history/6_45-australia-saturday-lotto.csv");
        // Runs while the dialog opened by the menu action is up, so the measuring has to happen in
        // here. File name and answer are both set before trigger(), since the action asks for them
        // before it returns.
        quorvex::ui::ImportPreviewDialog::setNextAnswer([&](quorvex::ui::ImportPreviewDialog& dialog) {
            settle();
            addProblems(problems, "import preview", windowProblems(&dialog));
        });
        fixture.window->findChild<QAction*>("ImportDraws")->trigger();
        quorvex::ui::FileDialog::takeRequests();
        const quorvex::Language language =
            datIni.endsWith('1') ? quorvex::Language::Russian : quorvex::Language::English;
        // Built directly and opened with show(), which doesn't block, so it can be measured in
        // line. The long file name with spaces and Cyrillic letters tests the room for the path.
        // As a local declared after the fixture it is destroyed before the window that is its
        // parent.
        quorvex::ui::ImportPreviewDialog everything(
            quorvex::importPreview(quorvex::testing::readingWithEverything(60, true),
                                   "/home/player/Загрузки/история тиражей 6 из 45 (1986-2025).csv", {6, 45},
                                   quorvex::DateFormat()),
            nullptr, language, fixture.window.get());
        everything.show();
        settle();

        addProblems(problems, "import preview with every part", windowProblems(&everything));
        verifyNone(problems);
    }

    // Tab walks a filter page row by row in filter-number order (enable box, button, spinner), then the
    // page's own box; Tab and Shift+Tab leave the draw grid, where the arrow keys move between cells.
    void theTabKeyWalksTheRowsAndLeavesTheDrawGrid() {
        Fixture fixture("6452", 45);
        QApplication::setActiveWindow(fixture.window.get());
        // Key presses move the focus as for a user only in an active window, and
        // QApplication::focusWidget() depends on that too, so the test waits until the window is
        // active.
        QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
        auto* page = fixture.find<quorvex::ui::FilterPage>("TabSheet13");
        fixture.pages()->setCurrentIndex(fixture.pages()->indexOf(page));
        settle();
        std::vector<quorvex::ui::FilterRow*> rows = page->rows();
        // The page may list its rows in another order, while the Tab key is expected to follow the
        // filter numbers.
        std::sort(rows.begin(), rows.end(),
                  [](const auto* a, const auto* b) { return a->filter().number < b->filter().number; });
        QStringList expected;
        for (const quorvex::ui::FilterRow* row : rows) {
            expected << row->enableBox()->objectName() << row->button()->objectName();
            // Not every row has a spinner; one without it adds two stops instead of three.
            if (row->upDown() != nullptr) {
                expected << row->upDown()->objectName();
            }
        }
        expected << "UpDown26"
                 << "BitBtn277";
        rows.front()->enableBox()->setFocus(Qt::TabFocusReason);
        // The first box already has the focus and counts as the first stop, so a list of ten names
        // takes nine Tab presses. The length of `expected` ends the walk even if the order is
        // wrong, and the comparison then shows where it departs.
        QStringList walked{QApplication::focusWidget()->objectName()};
        while (walked.size() < expected.size()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(walked, expected);

        auto* grid = fixture.find<QTableWidget>("StringGrid1");
        grid->setFocus(Qt::TabFocusReason);
        grid->setCurrentCell(2, 3);
        // The arrow key has to stay with the grid: it moves from column 3 to 4 and the focus does
        // not leave. Tab, by contrast, must leave without moving the current row.
        QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(grid->currentColumn(), 4);
        QCOMPARE(QApplication::focusWidget(), grid);
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            // The previous round took the focus away, so it is put back before the second key.
            // Shift+Tab arrives as Key_Backtab with the Shift modifier, as a real keyboard sends
            // it.
            grid->setFocus(Qt::TabFocusReason);
            QTest::keyClick(grid, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QVERIFY2(QApplication::focusWidget() != grid, key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
            QCOMPARE(grid->currentRow(), 2);
        }
    }

    void atItsMinimumSizeEveryControlCanBeScrolledTo_data() { addLotteryRows(); }

    void atItsMinimumSizeEveryControlCanBeScrolledTo() {
        QFETCH(QString, datIni);
        QFETCH(int, chosenNumbers);
        Fixture fixture(datIni, chosenNumbers);
        // At its smallest the window shows the least of its content, which makes scrolling
        // necessary and gives unreachable() its hardest case.
        fixture.window->resize(fixture.window->minimumSize());
        settle();
        QVERIFY(outsideScreen(fixture.window.get()).isEmpty());
        auto* scroller = fixture.find<QScrollArea>("MainScrollArea");
        QStringList problems;
        PageControl* pages = fixture.pages();
        for (const int index : fixture.visiblePages()) {
            pages->setCurrentIndex(index);
            settle();
            // The list is made anew for each page, because controls on hidden pages are not
            // visible and would be missing from a list made once.
            for (QWidget* control : namedVisibleControls(scroller->widget())) {
                const QString problem = unreachable(scroller, control);
                if (!problem.isEmpty() && !problems.contains(problem)) {
                    problems << problem;
                }
            }
        }
        verifyNone(problems);
    }
};

// Supplies main() with an application object and runs the class's tests. The class is declared in
// a .cpp file, so the generated moc code has to be included after it; without that its meta-object
// would be missing when linking.
QTEST_MAIN(GeometrySweepTest)
#include "geometry_sweep_test.moc"
