// Times the main window as a user meets it: from the start to the first paint, a reload of 6 of 49 with
// every filter enabled (it runs every filter and the overlay), one filter button with its chart, and a
// winners label that lists all 13 983 816 combinations of 6 of 49 in the result panel.
// Run it offscreen: QT_QPA_PLATFORM=offscreen ./quorvex_window_bench

#include "filters/filter_settings.h"
#include "filters/registry.h"
#include "forecast/combinations.h"
#include "forecast/forecast_engine.h"
#include "forecast/forecast_results.h"
#include "setups/focus_file.h"
#include "ui/filter_chart_view.h"
#include "ui/forecast_results_panel.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/sound.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

std::filesystem::path makeProgramFolder(const char* name = "quorvex-window-bench") {
    const auto folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::copy(std::filesystem::path(QUORVEX_SOURCE_DIR) / "data/bd", folder / "bd",
                          std::filesystem::copy_options::recursive);
    std::ofstream(folder / "bd/dat.ini", std::ios::binary) << "6492";
    return folder;
}

// The start-up setup with every filter of the registry enabled.
void enableEveryFilter(const std::filesystem::path& folder) {
    const quorvex::DateFormat format;
    auto setup = quorvex::readFocusFile(folder / "bd/1-st.ini", format);
    if (!setup) {
        std::fprintf(stderr, "cannot read the start-up focus file\n");
        std::exit(1);
    }
    for (const quorvex::FilterInfo& filter : quorvex::filterRegistry()) {
        setup.value().settings[filter.number].enabled = true;
    }
    (void)quorvex::writeFocusFile(folder / "bd/1-st.ini", setup.value(), format, quorvex::Language::English);
}

// Every filter off except the start-up ones, the numbers 10..23 chosen and "primes <= 2": about 1 300
// combinations are listed.
quorvex::ForecastInput listingInput(const quorvex::ProgramState& state) {
    quorvex::ForecastInput input = state.forecastInput(false);
    for (const quorvex::FilterInfo& filter : quorvex::filterRegistry()) {
        input.settings[filter.number].enabled = false;
    }
    for (int row : {1, 2, 3, 6, 11, 21}) {
        input.settings[row].enabled = true;
    }
    input.settings[11].condition = quorvex::Condition::LessOrEqual;
    input.settings[11].base = 2;
    for (int number = 1; number <= 49; ++number) {
        input.chosen[number] = number >= 10 && number <= 23;
    }
    return input;
}

// The largest gap between two turns of the event loop from `begin` on while `running` holds, polled as a
// user's clicks would be.
template <typename Begin, typename Running> double longestPauseWhile(Begin begin, Running running) {
    QElapsedTimer sinceLastTick;
    double longest = 0;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longest = std::max(longest, static_cast<double>(sinceLastTick.nsecsElapsed()) / 1e6);
        sinceLastTick.restart();
    });
    sinceLastTick.start();
    ticker.start();
    begin();
    while (running()) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return longest;
}

// The longest time the event loop went without turning while a forecast of 6 of 49 ran in the window.
double longestFreezeDuringForecast(quorvex::ui::MainWindow& window) {
    auto* start = window.findChild<QPushButton*>("BitBtn17");
    return longestPauseWhile([start] { start->click(); }, [start] { return !start->isEnabled(); });
}

// The resident memory of the process, from /proc/self/status.
double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:")) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0;
}

struct HugeListing {
    std::int64_t rows = 0;
    double listingMs = 0;
    double longestPauseMs = 0;
    double residentBeforeMb = 0;     // before the error counts exist
    double residentWithErrorsMb = 0; // with the error counts, before the listing
    double residentAfterMb = 0;      // with the listing in the grid
    double scrollMs = 0;             // the grid scrolled to its last row and painted
};

// Every filter off and every number chosen: all 13 983 816 combinations are without error, and the label
// "with 6 winners" lists them all.
HugeListing listEveryCombination(const quorvex::ui::MainWindow& window,
                                 quorvex::ui::ForecastResultsPanel& panel) {
    HugeListing measured;
    auto input = std::make_shared<const quorvex::ForecastInput>(window.state().forecastInput(false));
    measured.residentBeforeMb = residentMegabytes();
    auto result = std::make_shared<quorvex::ForecastResult>();
    result->total = quorvex::binomial(49, 6);
    result->errors.assign(static_cast<std::size_t>(result->total), 0);
    result->afterPass2 = result->total;
    result->outcome = quorvex::ForecastOutcome::Listed;
    measured.residentWithErrorsMb = residentMegabytes();
    panel.setForecastAvailable(true);
    panel.showListing(input, result, 1); // lists nothing: the grid starts empty
    panel.waitForListing();

    QElapsedTimer clock;
    clock.start();
    // What a click on StaticText30 calls.
    measured.longestPauseMs =
        longestPauseWhile([&] { panel.onWinnersLabel(6); }, [&] { return panel.listingRunning(); });
    measured.listingMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    measured.rows = panel.gridRowCount();
    measured.residentAfterMb = residentMegabytes();

    auto* grid = window.findChild<QTableView*>("StringGrid3");
    auto* scroll = window.findChild<QScrollBar*>("StringGrid3ScrollBar");
    clock.restart();
    scroll->setValue(scroll->maximum());
    grid->viewport()->repaint();
    measured.scrollMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    return measured;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    quorvex::ui::MessageBox::setRecording(true);
    const auto folder = makeProgramFolder();
    enableEveryFilter(folder);

    QElapsedTimer clock;
    clock.start();
    quorvex::ui::MainWindow window(QString::fromStdString(folder.string()));
    window.show();
    QApplication::processEvents();
    const double startMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;

    std::vector<double> reloads;
    for (int run = 0; run < 7; ++run) {
        clock.restart();
        window.reload();
        QApplication::processEvents();
        reloads.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    std::vector<double> presses;
    for (int run = 0; run < 21; ++run) {
        auto* button = window.findChild<QPushButton*>(run % 2 == 0 ? "BitBtn1" : "BitBtn175");
        clock.restart();
        button->click();
        QApplication::processEvents();
        presses.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    quorvex::ui::Sound::setEnabled(false);
    quorvex::ui::ForecastResultsPanel::setPausesEnabled(false);
    // The start-up setup with every number playing: the first pass walks all 13 983 816 combinations.
    const auto plainFolder = makeProgramFolder("quorvex-window-bench-plain");
    double freezeMs = 0;
    {
        quorvex::ui::MainWindow plain(QString::fromStdString(plainFolder.string()));
        plain.show();
        QApplication::processEvents();
        freezeMs = longestFreezeDuringForecast(plain);
    }
    std::filesystem::remove_all(plainFolder);

    auto input = std::make_shared<const quorvex::ForecastInput>(listingInput(window.state()));
    auto result = quorvex::runForecast(*input);
    auto* panel = window.findChild<quorvex::ui::ForecastResultsPanel*>("ResultsPanel");
    std::vector<double> fills;
    std::int64_t listed = 0;
    if (result && panel != nullptr) {
        auto shared = std::make_shared<const quorvex::ForecastResult>(std::move(result.value()));
        listed = shared->afterPass2.value_or(0);
        for (int run = 0; run < 5; ++run) {
            clock.restart();
            panel->showListing(input, shared, 0);
            panel->waitForListing();
            fills.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        }
    }

    HugeListing huge;
    if (panel != nullptr) {
        window.findChild<QTableView*>("StringGrid3")->resize(240, 400);
        huge = listEveryCombination(window, *panel);
    }

    std::printf("lottery 6_49, %d draws, %s filters enabled\n", window.state().drawsStored(),
                std::to_string(quorvex::enabledFilterCount(window.state().focus.settings)).c_str());
    std::printf("start to first paint: %.1f ms\n", startMs);
    std::printf("reload (median of 7): %.1f ms\n", median(reloads));
    std::printf("filter button with chart (median of 21): %.2f ms\n", median(presses));
    std::printf("longest pause of the event loop during a forecast of 6 of 49 (start-up setup, all numbers): "
                "%.1f ms\n",
                freezeMs);
    if (!fills.empty()) {
        std::printf("result panel filled with %lld combinations (median of 5): %.1f ms\n",
                    static_cast<long long>(listed), median(fills));
    }
    std::printf(
        "winners label listing every combination: %lld rows in %.1f ms, longest pause of the event loop "
        "%.1f ms (target < 100 ms)\n",
        static_cast<long long>(huge.rows), huge.listingMs, huge.longestPauseMs);
    std::printf(
        "resident memory: %.1f MB before the error counts, %.1f MB with them, %.1f MB with the listing "
        "(%.1f MB for the rows, target <= 40 MB)\n",
        huge.residentBeforeMb, huge.residentWithErrorsMb, huge.residentAfterMb,
        huge.residentAfterMb - huge.residentWithErrorsMb);
    std::printf("grid scrolled to its last row and painted: %.1f ms\n", huge.scrollMs);
    std::filesystem::remove_all(folder);
    return 0;
}
