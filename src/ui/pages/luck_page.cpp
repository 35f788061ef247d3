/*
 * Builds the luck page and the right-click overlay menu of the chart, and carries dates from the
 * spinners to curves, grade and calendar. A spinner click hands both dates to the session, whose
 * notice comes back through the subscription and moves the spinners only if they differ from the
 * stored dates. Curves, grade and calendar are not recomputed by that click: they read the
 * spinners when their button or check box is clicked, and the calendar also when the page is
 * shown. The main chart is passed in from outside, so showing the page prepares it and hiding the
 * page resets its bottom axis and the point markers.
 */
#include "ui/pages/luck_page.h"
#include "ui/widget_helpers.h"

#include "texts/filter_texts.h"
#include "texts/help_texts.h"
#include "texts/luck_texts.h"
#include "ui/chart_presenter.h"
#include "ui/clickable_label.h"
#include "ui/filter_chart_view.h"
#include "ui/icons.h"
#include "ui/message_box.h"
#include "ui/up_down.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace quorvex::ui {
namespace {

using namespace std::chrono;

QColor qColour(const Rgb& colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

// The spinners allow impossible days (31 April); the calendar functions tell those apart.
year_month_day dateOf(const UpDown* dayUpDown, const UpDown* monthUpDown, const UpDown* yearUpDown) {
    // The `/` operators only put the three parts together and check nothing: positions 31, 4 and
    // 2000 give a value whose ok() is false, not 1 May.
    return year{yearUpDown->position()} / month{static_cast<unsigned>(monthUpDown->position())} /
           day{static_cast<unsigned>(dayUpDown->position())};
}

LocalMoment localNow() {
    // One reading serves both the date and the time; two readings around midnight could join the
    // old date to the new time.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    // local_days carries no time zone, so the sum is plain wall-clock time: at 01:30 it is
    // midnight plus 5,400,000 ms. today() gets the same local date back by rounding down to days.
    const local_days midnight{year{date.year()} / month{static_cast<unsigned>(date.month())} /
                              day{static_cast<unsigned>(date.day())}};
    return midnight + milliseconds{now.time().msecsSinceStartOfDay()};
}

void setBackground(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colour);
    label->setPalette(palette);
    // A label does not fill its own background by default, so without this the new Window colour
    // would not show.
    label->setAutoFillBackground(true);
}

// Each curve of biorhythmKinds(), in its order: its check box, the chart series that draws it and the
// box's colour, so the labels say which line on the chart is which.
struct CurveBinding {
    const char* checkBox;
    int series;
    QColor colour;
};
// The row index is also the index into m_curveBoxes and into the curve captions, so rows can't be
// moved or inserted here alone.
const std::array<CurveBinding, 6> curveBindings{{
    {"CheckBox276", 2, QColor(255, 0, 0)},
    {"CheckBox277", 7, QColor(0, 0, 255)},
    {"CheckBox278", 8, QColor(0, 128, 0)},
    {"CheckBox279", 9, QColor(128, 0, 0)},
    {"CheckBox280", 10, QColor(128, 128, 128)},
    {"CheckBox281", 11, QColor(0, 0, 0)},
}};

// Turns the pointer into a position by subtraction, which holds only for a `kind` that points into
// the array of biorhythmKinds() itself, not for a pointer to a copy.
std::size_t curveIndex(const BiorhythmKind* kind) {
    return static_cast<std::size_t>(kind - biorhythmKinds().data());
}

// The items of `PopupMenu3`, in the order of overlayMenuItems().
constexpr std::array<const char*, 8> overlayItemNames{"N6",     "mod31",  "mod51",  "mod71",
                                                      "mod111", "mod131", "mod132", "N7"};

// The check boxes of the calendar's indicators (1)..(4), in block order.
constexpr std::array<const char*, 4> indicatorBoxNames{"CheckBox346", "CheckBox348", "CheckBox347",
                                                       "CheckBox349"};

// ---- The numerology calendar `Image196` ----

constexpr int calendarWidth = 210;
constexpr int calendarHeight = 146;
// The grid lines repeat this cell pitch as plain numbers: 38 + 34 = 72 across and 28 + 23 = 51
// down. A change of cell size needs new gridRowsY, gridColumnsX, numberTops and day31Position as
// well.
constexpr int cellWidth = 34;
constexpr int cellHeight = 23;
constexpr int lastColumn = 5;
constexpr std::array<QPoint, 4> blockOffsets{{{6, 7}, {21, 6}, {7, 18}, {23, 18}}};
constexpr int blockWidth = 15;
constexpr int blockHeight = 11;
// Tops of the day numbers of rows 1..5; the sixth row holds only day 31, written on its own.
constexpr std::array<int, 5> numberTops{10, 31, 55, 79, 101};
constexpr QPoint day31Position(12, 123);
constexpr std::array<int, 5> gridRowsY{28, 51, 74, 97, 120};
constexpr std::array<int, 5> gridColumnsX{38, 72, 106, 140, 174};
const QColor calendarBorder(230, 230, 230);
const QColor silver(192, 192, 192);

// Paints in layers, each over the one before: border and frames, coloured blocks, day numbers,
// grid lines. A new QPixmap has undefined content, so the first fill has to cover the whole image.
QPixmap calendarPixmap(const NumerologyMonth& month, const std::array<bool, 4>& shown) {
    QPixmap image(calendarWidth, calendarHeight);
    QPainter painter(&image);
    painter.fillRect(image.rect(), calendarBorder);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // An outline drawn with a one-pixel pen reaches x + width, so a width of 209 puts its right
    // edge on the last pixel column of the 210-pixel image.
    painter.drawRect(0, 0, calendarWidth - 1, calendarHeight - 1);
    painter.fillRect(3, 3, calendarWidth - 6, calendarHeight - 6, Qt::white);
    painter.drawRect(5, 5, calendarWidth - 11, calendarHeight - 11);

    for (const NumerologyDay& day : month.days) {
        const std::array<Rgb, 4> colours = blockColours(day);
        // The top left corner of the day's cell, to which the block offsets are added: column 2,
        // row 1 gives (68, 23), so the day's first block starts at (74, 30).
        const QPoint cell(day.column * cellWidth, day.row * cellHeight);
        for (std::size_t block = 0; block < blockOffsets.size(); ++block) {
            // In the last column the two right-hand blocks lose two pixels. At full width the
            // fourth block would cover x 193 to 207, past the white field that ends at 206;
            // narrowed, it ends at 205.
            const bool narrow = day.column == lastColumn && (block == 1 || block == 3);
            const QRect area(cell + blockOffsets[block],
                             QSize(narrow ? blockWidth - 2 : blockWidth, blockHeight));
            // A block that is switched off is painted in the white of the field, so the day keeps
            // its place and number.
            painter.fillRect(area, shown[block] ? qColour(colours[block]) : QColor(Qt::white));
        }
    }

    // 8 points on the screens the calendar was drawn for (96 dots per inch), whatever this screen reports.
    QFont font = painter.font();
    // 8 points at 96 dots per inch are 8 * 96 / 72 = 10.67 pixels, rounded to 11. A size in points
    // would change with the resolution of the screen and no longer fit the fixed cells.
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (const NumerologyDay& day : month.days) {
        QPoint topLeft;
        // numberTops has entries for rows 0 to 4 only, so the check also keeps row 5 from reading
        // past its end. Days up to 10 start five pixels further right: in column 1, day 8 is
        // written at x = 51 and day 14 at x = 46.
        if (day.row < static_cast<int>(numberTops.size())) {
            topLeft = QPoint(day.column * cellWidth + (day.day <= 10 ? 17 : 12), numberTops[day.row]);
        } else {
            topLeft = day31Position;
        }
        // With a rectangle the y value is the top of the text; the overload that takes a point
        // would use it as the baseline and set the numbers higher.
        painter.drawText(QRect(topLeft, QSize(cellWidth, cellHeight)), Qt::AlignLeft | Qt::AlignTop,
                         QString::number(day.day));
    }

    // Drawn last so that the lines stay visible over the blocks. They end at 202 and 135, inside
    // the inner frame, whose far edges are at 204 and 140.
    painter.setPen(QPen(silver, 2));
    for (const int y : gridRowsY) {
        painter.drawLine(8, y, 202, y);
    }
    for (const int x : gridColumnsX) {
        painter.drawLine(x, 8, x, 135);
    }
    return image;
}

// ---- `PopupMenu3` ----

void showOverlayItem(FilterChartView* chart, const ProgramState& state, const OverlayMenuItem& item) {
    // Emptied before the overlay is computed, so a failure leaves no curve of the item chosen
    // before.
    chart->setSeriesPoints(4, {});
    const Result<OverlaySeries> overlay = overlaySeries(item, state.draws, state.shortDateFormat);
    if (!overlay) {
        MessageBox::information(chart, QString::fromStdString(overlay.error().describe(state.language)));
        return;
    }
    std::vector<ChartPoint> points;
    points.reserve(overlay.value().values.size());
    for (std::size_t index = 0; index < overlay.value().values.size(); ++index) {
        // Draws count from 1 on the x axis, so the value at index 0 goes to x = 1.
        points.push_back(
            {static_cast<double>(index + 1), static_cast<double>(overlay.value().values[index])});
    }
    chart->setSeriesPoints(4, points);
    // An overlay without a title of its own leaves the chart's present title in place.
    if (overlay.value().title) {
        chart->setChartTitle(QString::fromStdString(overlay.value().title->in(state.language)));
    }
}

} // namespace

// m_clock has to be set before the body runs, because dateSpinners() asks currentYear() for the
// upper end of the year ranges. The page keeps references to the session and its state, so the
// session must outlive it.
LuckPage::LuckPage(Session& session, FilterChartView* chart, QWidget* parent)
    : QWidget(parent), m_session(session), m_state(session.state()), m_chart(chart), m_clock(localNow) {
    setObjectName("TabSheet15");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 4, 6, 4);
    outer->setSpacing(6);

    auto* header = new QHBoxLayout;
    m_today = namedLabel("Label22", this);
    QFont bold = m_today->font();
    bold.setBold(true);
    m_today->setFont(bold);
    m_today->setStyleSheet("color: #000080;");
    header->addWidget(m_today);
    header->addStretch();
    m_helpImage = new ClickableLabel("Image197", this);
    m_helpImage->setPixmap(helpImage(this));
    header->addWidget(m_helpImage);
    outer->addLayout(header);

    auto* body = new QHBoxLayout;
    body->setSpacing(8);
    auto* left = new QVBoxLayout;
    left->addWidget(buildBirthAndBiorhythms());
    left->addWidget(buildCompatibility());
    left->addStretch();
    body->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(buildNumerology());
    right->addStretch();
    body->addLayout(right);
    outer->addLayout(body, 1);

    for (QCheckBox* box : m_curveBoxes) {
        // `clicked` comes from a user's click and not from setChecked(), so setting a box from
        // code does not redraw the chart.
        connect(box, &QCheckBox::clicked, this, &LuckPage::drawBiorhythms);
    }
    for (QCheckBox* box : m_indicatorBoxes) {
        connect(box, &QCheckBox::clicked, this, [this] { paintCalendar(true); });
    }
    // Has to come last: it writes to controls of all three boxes and reads both month displays.
    retranslate();
}

UpDown* LuckPage::dateSpinner(const char* name, QLabel* display, int minimum, int maximum, int position,
                              QWidget* parent, QHBoxLayout* row) {
    display->setFrameShape(QFrame::Panel);
    display->setFrameShadow(QFrame::Sunken);
    display->setAlignment(Qt::AlignCenter);
    display->setFixedHeight(22);
    auto* upDown = new UpDown(name, display, parent);
    upDown->setRange(minimum, maximum);
    upDown->setPosition(position);
    row->addWidget(display);
    row->addWidget(upDown);
    return upDown;
}

LuckPage::DateSpinners LuckPage::dateSpinners(const std::array<const char*, 3>& names,
                                              const std::array<const char*, 3>& displays,
                                              const std::array<int, 3>& positions, QWidget* parent,
                                              QVBoxLayout* layout) {
    // Day, month and year, each display as wide as its longest text.
    const std::array<int, 3> minimums{1, 1, firstSpinnerYear};
    // The last year is the clock's year at the time of building, which is why setClock() sets the
    // year ranges again.
    const std::array<int, 3> maximums{31, 12, currentYear()};
    constexpr std::array<int, 3> widths{30, 80, 44};
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    DateSpinners made{};
    for (std::size_t part = 0; part < made.spinners.size(); ++part) {
        if (part > 0) {
            row->addSpacing(8);
        }
        auto* display = namedLabel(displays[part], parent);
        made.spinners[part] =
            dateSpinner(names[part], display, minimums[part], maximums[part], positions[part], parent, row);
        display->setFixedWidth(widths[part]);
        // Part 1 is the month, the one part that can be shown as a name, so its label is handed
        // back for showMonthName() to write to.
        if (part == 1) {
            made.monthDisplay = display;
        }
    }
    row->addStretch();
    layout->addLayout(row);
    return made;
}

QWidget* LuckPage::buildBirthAndBiorhythms() {
    auto* box = new QGroupBox(this);
    box->setObjectName("GroupBoxBiorhythms");
    m_biorhythmsBox = box;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(8, 6, 8, 6);
    m_birthDateHeading = namedLabel("StaticTextBirthDate", box);
    layout->addWidget(m_birthDateHeading);
    const auto birth =
        dateSpinners({"UpDown134", "UpDown135", "UpDown136"},
                     {"StaticText176", "StaticText267", "StaticText268"}, {1, 8, 1947}, box, layout);
    m_birthDay = birth.spinners[0];
    m_birthMonth = birth.spinners[1];
    m_birthYear = birth.spinners[2];
    m_birthMonthDisplay = birth.monthDisplay;

    auto* livedRow = new QHBoxLayout;
    m_daysLivedHeading = namedLabel("StaticTextDaysLived", box);
    livedRow->addWidget(m_daysLivedHeading);
    m_daysLived = namedLabel("StaticText273", box);
    QFont bold = m_daysLived->font();
    bold.setBold(true);
    m_daysLived->setFont(bold);
    m_daysLived->setStyleSheet("color: #800000;");
    livedRow->addWidget(m_daysLived);
    livedRow->addStretch();
    layout->addLayout(livedRow);

    auto* curves = new QGridLayout;
    curves->setVerticalSpacing(2);
    for (std::size_t index = 0; index < curveBindings.size(); ++index) {
        const CurveBinding& binding = curveBindings[index];
        auto* checkBox = new QCheckBox(box);
        checkBox->setObjectName(binding.checkBox);
        checkBox->setChecked(biorhythmKinds()[index].checkedAtStart);
        checkBox->setStyleSheet(QString("color: %1;").arg(binding.colour.name()));
        m_curveBoxes[index] = checkBox;
        // As wide as its caption, so that only a click on the caption or the box toggles it.
        const int place = static_cast<int>(index);
        // Fills the grid column by column with three boxes in each: index 4 goes to row 1, column
        // 1.
        curves->addWidget(checkBox, place % 3, place / 3, Qt::AlignLeft);
    }
    layout->addLayout(curves);
    m_biorhythmsButton = namedButton("BitBtn284", box);
    connect(m_biorhythmsButton, &QPushButton::clicked, this, &LuckPage::drawBiorhythms);
    layout->addWidget(m_biorhythmsButton, 0, Qt::AlignLeft);
    return box;
}

// Must run after buildBirthAndBiorhythms(), because it also connects the birth spinners, which are
// null until then.
QWidget* LuckPage::buildCompatibility() {
    auto* box = new QGroupBox(this);
    box->setObjectName("GroupBoxCompatibility");
    m_compatibilityBox = box;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(8, 6, 8, 6);
    m_firstDrawDateHeading = namedLabel("StaticTextFirstDrawDate", box);
    layout->addWidget(m_firstDrawDateHeading);
    const auto firstDraw =
        dateSpinners({"UpDown141", "UpDown142", "UpDown143"},
                     {"StaticText281", "StaticText282", "StaticText283"}, {10, 10, 2011}, box, layout);
    m_firstDrawDay = firstDraw.spinners[0];
    m_firstDrawMonth = firstDraw.spinners[1];
    m_firstDrawYear = firstDraw.spinners[2];
    m_firstDrawMonthDisplay = firstDraw.monthDisplay;
    // Connected before the session handler below. Qt calls the slots of a signal in the order of
    // their connection, so the month's name is set before the session hears of the step.
    for (UpDown* monthUpDown : {m_birthMonth, m_firstDrawMonth}) {
        connect(monthUpDown, &UpDown::clicked, this, [this, monthUpDown] { showMonthName(monthUpDown); });
    }
    for (UpDown* spinner :
         {m_firstDrawDay, m_firstDrawMonth, m_firstDrawYear, m_birthDay, m_birthMonth, m_birthYear}) {
        // Both dates go to the session at each click, also when only one spinner moved; the other
        // values are sent as they stand.
        connect(spinner, &UpDown::clicked, this,
                [this] { m_session.setLuckDates(firstDrawSpinners(), birthSpinners()); });
    }
    m_subscription = m_session.subscribe([this](const ChangeSet& changes) {
        // A step of the page's own spinners comes back here: they already show it, month name and all.
        const FilterSettings& settings = m_state.focus.settings;
        if (changes.has(Change::LuckDates) &&
            (firstDrawSpinners() != settings.firstDrawDate || birthSpinners() != settings.birthDate)) {
            showLuckDates();
        }
    });

    auto* gradeRow = new QHBoxLayout;
    m_compatibilityButton = namedButton("BitBtn304", box);
    connect(m_compatibilityButton, &QPushButton::clicked, this, &LuckPage::showCompatibility);
    gradeRow->addWidget(m_compatibilityButton);
    m_compatibility = namedLabel("Label46", box);
    QFont big = m_compatibility->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    m_compatibility->setFont(big);
    m_compatibility->setAlignment(Qt::AlignCenter);
    m_compatibility->setMinimumWidth(56);
    m_compatibility->setFrameShape(QFrame::Panel);
    m_compatibility->setFrameShadow(QFrame::Sunken);
    gradeRow->addWidget(m_compatibility);
    gradeRow->addStretch();
    layout->addLayout(gradeRow);
    return box;
}

// The calendar label gets its size here but no picture; the first paintCalendar() comes when the
// page is shown.
QWidget* LuckPage::buildNumerology() {
    auto* box = new QGroupBox(this);
    box->setObjectName("GroupBoxNumerology");
    m_numerologyBox = box;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(1);
    m_monthName = namedLabel("Label37", box);
    QFont bold = m_monthName->font();
    bold.setBold(true);
    m_monthName->setFont(bold);
    m_monthName->setStyleSheet("color: #800000;");
    layout->addWidget(m_monthName, 0, Qt::AlignHCenter);

    m_calendar = namedLabel("Image196", box);
    m_calendar->setFixedSize(calendarWidth, calendarHeight);
    layout->addWidget(m_calendar, 0, Qt::AlignHCenter);

    auto* legend = new QHBoxLayout;
    legend->setSpacing(4);
    legend->addStretch();
    // Grade 4 stands leftmost, but each label is stored at grade - 1, so retranslate() finds it by
    // grade whatever the order on screen.
    for (int grade = 4; grade >= 1; --grade) {
        const GradeLook& look = gradeLook(grade);
        auto* label = namedLabel(qPrintable(QString("LegendGrade%1").arg(grade)), box);
        label->setText(qText(look.legend));
        label->setFont(bold);
        label->setAlignment(Qt::AlignCenter);
        // The size hint depends on text and font, so both must be set before it is read. Short
        // legends get the minimum of 36 pixels, longer ones the width they need.
        label->setMinimumWidth(std::max(36, label->sizeHint().width()));
        setBackground(label, qColour(look.colour));
        legend->addWidget(label);
        m_gradeLegend[static_cast<std::size_t>(grade - 1)] = label;
    }
    legend->addStretch();

    for (std::size_t index = 0; index < indicatorBoxNames.size(); ++index) {
        auto* checkBox = new QCheckBox(box);
        checkBox->setObjectName(indicatorBoxNames[index]);
        // All four indicators from the start: the button paints the whole calendar at the first click.
        checkBox->setChecked(true);
        m_indicatorBoxes[index] = checkBox;
    }
    // (1), (3), (2), (4) on the form, the order of their names, in a smaller font so the calendar and its
    // four switches fit the page.
    QFont small = box->font();
    small.setPointSizeF(small.pointSizeF() - 1.5);
    for (const std::size_t block : {0, 2, 1, 3}) {
        QCheckBox* checkBox = m_indicatorBoxes[block];
        checkBox->setFont(small);
        layout->addWidget(checkBox);
    }
    // The button shares its row with the legend of the four grades.
    m_numerologyButton = namedButton("BitBtn302", box);
    connect(m_numerologyButton, &QPushButton::clicked, this, [this] { paintCalendar(true); });
    // Position 0 is in front of the leading stretch, so the button sits at the left edge and the
    // legend stays centred in the space that remains.
    legend->insertWidget(0, m_numerologyButton);
    layout->addLayout(legend);
    return box;
}

QString LuckPage::text(const LocalizedText& localized) const {
    return QString::fromStdString(localized.in(m_state.language));
}

// Gives the fixed controls their texts in the current language. The date line, the month heading
// above the calendar and the chart's title are not set here; tabSheetShow() writes them in the
// language of that moment.
void LuckPage::retranslate() {
    retranslateControls();
    for (int grade = 1; grade <= 4; ++grade) {
        m_gradeLegend[static_cast<std::size_t>(grade - 1)]->setToolTip(text(gradeLook(grade).hint));
    }
    // A month display showing a name gets the name in the new language.
    for (UpDown* monthUpDown : {m_birthMonth, m_firstDrawMonth}) {
        QLabel* display = monthDisplayOf(monthUpDown);
        bool number = false;
        // Whether the text parses as a number tells the two kinds of display apart: "8" does and
        // is left alone, "August" does not and is replaced by the name for the spinner's position.
        display->text().toInt(&number);
        if (!number) {
            showMonthName(monthUpDown);
        }
    }
}

void LuckPage::retranslateControls() {
    const texts::LuckPageTexts& words = texts::luckPageTexts();
    m_helpImage->setToolTip(text(texts::helpImageHint()));
    m_biorhythmsBox->setTitle(text(words.biorhythmsBox));
    m_birthDateHeading->setText(text(words.birthDateHeading));
    m_daysLivedHeading->setText(text(words.daysLivedHeading));
    m_daysLived->setToolTip(text(words.daysLivedHint));
    setCaptionAndHint(m_biorhythmsButton, words.biorhythmsButton);
    // The captions are matched to the boxes by index alone, so the texts must list the curves in
    // the order of biorhythmKinds().
    for (std::size_t index = 0; index < m_curveBoxes.size(); ++index) {
        m_curveBoxes[index]->setText(text(words.biorhythmCurves[index]));
    }
    m_compatibilityBox->setTitle(text(words.compatibilityBox));
    m_firstDrawDateHeading->setText(text(words.firstDrawDateHeading));
    setCaptionAndHint(m_compatibilityButton, words.compatibilityButton);
    m_numerologyBox->setTitle(text(words.numerologyBox));
    setCaptionAndHint(m_numerologyButton, words.numerologyButton);
    m_calendar->setToolTip(text(words.calendarHint));
    for (std::size_t index = 0; index < m_indicatorBoxes.size(); ++index) {
        m_indicatorBoxes[index]->setText(text(words.calendarBlocks[index]));
    }
}

void LuckPage::setCaptionAndHint(QPushButton* button, const CaptionAndHint& words) const {
    button->setText(text(words.caption));
    button->setToolTip(text(words.hint));
}

// Sets the year ranges again because their upper end came from the clock used before. It does not
// paint: the calendar and the curves take the new moment when they are next drawn.
void LuckPage::setClock(Clock clock) {
    m_clock = std::move(clock);
    for (UpDown* yearUpDown : {m_birthYear, m_firstDrawYear}) {
        yearUpDown->setRange(firstSpinnerYear, currentYear());
    }
}

// A lottery that started this year, and a player born this year, can be entered.
int LuckPage::currentYear() const {
    return static_cast<int>(today().year());
}

year_month_day LuckPage::birthDate() const {
    return dateOf(m_birthDay, m_birthMonth, m_birthYear);
}

year_month_day LuckPage::firstDrawDate() const {
    return dateOf(m_firstDrawDay, m_firstDrawMonth, m_firstDrawYear);
}

year_month_day LuckPage::today() const {
    // Rounds down to whole days, so 23:59 still belongs to the day that is ending. Unlike a cast,
    // which cuts towards zero, floor is also right for moments before 1970.
    return year_month_day{floor<days>(m_clock())};
}

QLabel* LuckPage::monthDisplayOf(const UpDown* monthUpDown) const {
    // Any spinner other than the birth month is taken for the first-draw month, so only these two
    // may be passed.
    return monthUpDown == m_birthMonth ? m_birthMonthDisplay : m_firstDrawMonthDisplay;
}

void LuckPage::showMonthName(UpDown* upDown) {
    // A position without a name leaves the display as it is.
    if (const auto name = monthNameOf(upDown->position(), m_state.language)) {
        monthDisplayOf(upDown)->setText(qText(*name));
    }
}

void LuckPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window coming back from the task bar is no new visit of the page.
    if (!event->spontaneous()) {
        tabSheetShow();
    }
}

void LuckPage::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A spontaneous hide comes from the window system, for example when the window is minimised.
    // The page is still the current one then, so the chart keeps its curves and axis.
    if (event->spontaneous()) {
        return;
    }
    // Undoes the wider axis that drawBiorhythms() may have set when few draws are stored.
    m_chart->resetAxisToDraws(m_state.drawsStored());
    // Point settings belong to the series and are kept by point index, so a marker left behind
    // could turn up on whatever the series shows next. Every bound series is cleared, whether its
    // curve was drawn or not.
    for (const CurveBinding& binding : curveBindings) {
        m_chart->series(binding.series)->clearPointsConfiguration();
    }
}

void LuckPage::tabSheetShow() {
    // Only the hint is removed; the grade and its colour from the last click stay in the label.
    m_compatibility->setToolTip({});
    const year_month_day now = today();
    m_today->setText(text(dateWithMonthName(now, " / ")));
    // A chrono month converts explicitly to unsigned and not to int, hence the two casts.
    const int month = static_cast<int>(static_cast<unsigned>(now.month()));
    m_monthName->setText(qText(monthNameOf(month, m_state.language).value_or("")));
    clearToTarget(*m_chart, m_state);
    if (const auto* sheet = texts::findTabSheetText("TabSheet15")) {
        m_chart->setChartTitle(text(sheet->chartTitle));
    }
    m_chart->procTextTitleChart(text(luckChartFoot(now, m_state.shortDateFormat)));
    paintCalendar(false);
}

// Runs as a whole for the button and for a click on any curve box. The chart is cleared before the
// birth date is checked, so after an error message no new curves are drawn and the days-lived
// label keeps its earlier text.
void LuckPage::drawBiorhythms() {
    clearToTarget(*m_chart, m_state);
    // Read once, so the date line and the curves belong to the same moment.
    const LocalMoment now = m_clock();
    m_today->setText(text(dateWithMonthName(year_month_day{floor<days>(now)}, "/")));
    const Result<Biorhythms> result = biorhythms(birthDate(), now);
    if (!result) {
        MessageBox::information(this, QString::fromStdString(result.error().describe(m_state.language)));
        return;
    }
    m_daysLived->setText(QString::number(result.value().daysLived));
    // The 50 days of the curves stay whole on the chart even when fewer draws are stored.
    m_chart->resetAxisToDraws(std::max(m_state.drawsStored(), 49));
    for (const BiorhythmCurve& curve : result.value().curves) {
        // The position comes from the kind and not from the loop, so the right box and series are
        // found whatever order the curves arrive in.
        const std::size_t index = curveIndex(curve.kind);
        QLineSeries* series = m_chart->series(curveBindings[index].series);
        // Done before the check box is looked at, so a curve that was just switched off loses its
        // markers too.
        series->clearPointsConfiguration();
        if (!m_curveBoxes[index]->isChecked()) {
            continue;
        }
        m_chart->setSeriesPoints(curveBindings[index].series, curve.points);
        // Here `index` counts points and hides the curve index of the same name. A markerOnlyAtX
        // of 0 means no marker; any other value marks the points whose x equals it exactly,
        // without tolerance.
        for (std::size_t index = 0; index < curve.points.size(); ++index) {
            if (curve.kind->markerOnlyAtX != 0 && curve.points[index].x == curve.kind->markerOnlyAtX) {
                series->setPointConfiguration(static_cast<int>(index),
                                              {{QXYSeries::PointConfiguration::Visibility, true},
                                               {QXYSeries::PointConfiguration::Size, 6.0}});
            }
        }
    }
}

// Only the day of the month of each date counts: 10 October 2011 and 1 August 1947 are compared as
// 10 and 1. A later step of a spinner leaves the old grade on show until the button is clicked
// again.
void LuckPage::showCompatibility() {
    const GradeLook& look =
        gradeLook(lotteryCompatibility(m_firstDrawDay->position(), m_birthDay->position()));
    m_compatibility->setText(qText(look.text));
    setBackground(m_compatibility, qColour(look.colour));
    m_compatibility->setToolTip(text(look.hint));
}

// Takes both dates as the spinners have them, even impossible ones, and leaves it to
// numerologyCalendar() to report a problem in drawDayError.
void LuckPage::paintCalendar(bool reportProblems) {
    const NumerologyMonth month = numerologyCalendar(birthDate(), firstDrawDate(), today());
    std::array<bool, 4> shown{};
    for (std::size_t index = 0; index < shown.size(); ++index) {
        shown[index] = m_indicatorBoxes[index]->isChecked();
    }
    m_calendar->setPixmap(calendarPixmap(month, shown));
    // The error concerns the fourth indicator, so it is not reported while that one is switched
    // off. The picture is set first, and the message comes after it.
    if (reportProblems && shown[3] && month.drawDayError) {
        MessageBox::information(this, QString::fromStdString(month.drawDayError->describe(m_state.language)));
    }
}

void installChartMenu(FilterChartView* chart, const ProgramState& state) {
    auto* menu = new QMenu(chart);
    menu->setObjectName("PopupMenu3");
    auto* group = new QActionGroup(menu);
    // Only one item can be ticked at a time, in keeping with the single series that all the
    // overlays share.
    group->setExclusive(true);
    const auto items = overlayMenuItems();
    std::vector<QAction*> actions;
    for (std::size_t index = 0; index < items.size(); ++index) {
        const OverlayMenuItem& item = items[index];
        QAction* action = menu->addAction(QString());
        // at() throws if the core offers more items than there are names here, where plain
        // indexing would read past the array.
        action->setObjectName(overlayItemNames.at(index));
        action->setCheckable(true);
        group->addAction(action);
        // The handler keeps references to `state` and to the item itself, so both must live as
        // long as the menu can be used. With the chart as context, Qt drops the connection when
        // the chart is destroyed.
        QObject::connect(action, &QAction::triggered, chart,
                         [chart, &state, &item] { showOverlayItem(chart, state, item); });
        actions.push_back(action);
    }
    // Copies the vector of actions, because this handler is still called after the function has
    // returned, but refers to `state` so that it sees the language of the moment.
    const auto captions = [actions, items, &state] {
        for (std::size_t index = 0; index < items.size(); ++index) {
            actions[index]->setText(QString::fromStdString(items[index].caption.in(state.language)));
        }
    };
    // Sets the texts once now, so the actions are not blank before the menu is first opened.
    captions();
    QObject::connect(menu, &QMenu::aboutToShow, menu, captions);
    // Without this policy the chart would not emit customContextMenuRequested. The signal gives
    // the position in the chart's own coordinates, while popup() expects screen coordinates.
    chart->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(chart, &QWidget::customContextMenuRequested, menu,
                     [chart, menu](const QPoint& position) { menu->popup(chart->mapToGlobal(position)); });
}

// The subscription's handler holds `this`, so it must be gone before the page is; otherwise the
// next change of the session would call into a destroyed object.
LuckPage::~LuckPage() {
    m_session.unsubscribe(m_subscription);
}

void LuckPage::showLuckDates() {
    // The two locals hide the methods of the same names: these are the dates the session stores,
    // while the methods read the spinners.
    const SpinnerDate& firstDrawDate = m_state.focus.settings.firstDrawDate;
    const SpinnerDate& birthDate = m_state.focus.settings.birthDate;
    m_firstDrawDay->setPosition(firstDrawDate.day);
    m_firstDrawMonth->setPosition(firstDrawDate.month);
    m_firstDrawYear->setPosition(firstDrawDate.year);
    m_birthDay->setPosition(birthDate.day);
    m_birthMonth->setPosition(birthDate.month);
    m_birthYear->setPosition(birthDate.year);
}

SpinnerDate LuckPage::firstDrawSpinners() const {
    // Raw positions without a calendar check, so 31 April reaches the session just as it was set.
    return {m_firstDrawDay->position(), m_firstDrawMonth->position(), m_firstDrawYear->position()};
}

SpinnerDate LuckPage::birthSpinners() const {
    return {m_birthDay->position(), m_birthMonth->position(), m_birthYear->position()};
}

} // namespace quorvex::ui
