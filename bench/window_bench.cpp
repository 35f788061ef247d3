// Times the main window as a user meets it: from the start to the first paint, a reload of 6 of 49 with
// every filter enabled (it runs every filter and the overlay), and one filter button with its chart.
// Run it offscreen: QT_QPA_PLATFORM=offscreen ./quorvex_window_bench

#include "filters/filter_table.h"
#include "filters/registry.h"
#include "setups/focus_file.h"
#include "ui/main_window.h"
#include "ui/message_box.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

namespace {

std::filesystem::path makeProgramFolder() {
    const auto folder = std::filesystem::temp_directory_path() / "quorvex-window-bench";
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
        setup.value().arr_Filtry.cell(filter.number, quorvex::column::enabled) = "True";
    }
    (void)quorvex::writeFocusFile(folder / "bd/1-st.ini", setup.value(), format);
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
    std::printf("lottery 6_49, %d draws, %s filters enabled\n", window.state().kolTirazzey(),
                std::to_string(quorvex::enabledFilterCount(window.state().focus.arr_Filtry)).c_str());
    std::printf("start to first paint: %.1f ms\n", startMs);
    std::printf("reload (median of 7): %.1f ms\n", median(reloads));
    std::printf("filter button with chart (median of 21): %.2f ms\n", median(presses));
    std::filesystem::remove_all(folder);
    return 0;
}
