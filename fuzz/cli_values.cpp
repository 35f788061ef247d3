// The command line's values: --set N:COND:BASE[:BAND][:on|off], --choose and --date. Whatever is typed, a
// value is taken or refused naming its option and the text; what is taken means exactly what was typed.
#include "fuzz_support.h"

#include "cli/option_values.h"
#include "cli/setting_overrides.h"
#include "draws/dates.h"
#include "filters/registry.h"

#include <algorithm>

using namespace quorvex;

namespace {

// A command line holds nothing near this long; longer texts only slow the search down.
constexpr std::size_t largestValue = 4096;

// Shared by the --set and --choose checks: the refusal must carry the option and the whole text
// unchanged, plus a reason in each language.
void requireClearRefusal(const cli::ArgumentError& refused, const char* argument, const std::string& text) {
    fuzz::require(refused.argument == argument, "a refusal names its option");
    fuzz::require(refused.value == text, "a refusal names the text given");
    fuzz::require(!refused.reason.en.empty() && !refused.reason.ru.empty(),
                  "a refusal says why in both languages");
}

// Writes a taken setting back in the --set form for checkSetting to read again. Filter 11 with
// "<=", base 2, no band and enabled true becomes "11:<=:2:on".
std::string settingText(const cli::SettingOverride& setting) {
    std::string text =
        std::to_string(setting.filter) + ":" + setting.condition + ":" + std::to_string(setting.base);
    // Tests whether a band was given, not its value, so a band of 0 is still written as ":0" and
    // an absent one stays absent.
    if (setting.band) {
        text += ":" + std::to_string(*setting.band);
    }
    if (setting.enabled) {
        text += *setting.enabled ? ":on" : ":off";
    }
    return text;
}

void checkSetting(const std::string& text) {
    const auto read = cli::readSettingOverride(text);
    if (const auto* refused = std::get_if<cli::ArgumentError>(&read)) {
        requireClearRefusal(*refused, "--set", text);
        return;
    }
    const auto& setting = std::get<cli::SettingOverride>(read);
    fuzz::require(findFilter(setting.filter) != nullptr, "a taken setting is of a known filter");
    // An absent band counts as 0 here and so passes the range check.
    fuzz::require(setting.band.value_or(0) >= 0 && setting.band.value_or(0) <= maximumBand,
                  "a taken band lies in 0..400");
    const auto again = cli::readSettingOverride(settingText(setting));
    const auto* reread = std::get_if<cli::SettingOverride>(&again);
    // Compares the parsed fields, not the texts, and conditions through parseCondition, so two
    // spellings of one condition count as equal. The null test must come first because the rest
    // dereferences reread.
    fuzz::require(reread != nullptr && reread->filter == setting.filter && reread->base == setting.base &&
                      reread->band == setting.band && reread->enabled == setting.enabled &&
                      parseCondition(reread->condition) == parseCondition(setting.condition),
                  "a taken setting reads the same written out again");
    // Applied to default settings, one text must yield exactly one pair of filter number and new
    // setting; the size test guards changes[0].
    const auto changes = cli::overriddenSettings(FilterSettings{}, {text});
    fuzz::require(changes.size() == 1 && changes[0].first == setting.filter &&
                      changes[0].second.base == setting.base &&
                      changes[0].second.condition == parseCondition(setting.condition),
                  "a taken setting changes its filter as typed");
}

void checkChoice(const std::string& text, int highestNumber) {
    const auto read = cli::readChoice(text, highestNumber);
    if (const auto* refused = std::get_if<cli::ArgumentError>(&read)) {
        requireClearRefusal(*refused, "--choose", text);
        return;
    }
    const auto& chosen = std::get<cli::ChosenNumbers>(read);
    const auto count = std::count(chosen.begin(), chosen.end(), true);
    // The array is indexed by the number itself, so slot 0 must stay false, and for a highest
    // number of 49 the scan starts at index 50.
    fuzz::require(!chosen[0] && std::none_of(chosen.begin() + highestNumber + 1, chosen.end(),
                                             [](bool c) { return c; }),
                  "only numbers of the lottery are chosen");
    fuzz::require(count >= 6, "at least six numbers are chosen");
    // "1,2,3,4,5,6" has five commas and needs six chosen numbers. A repeated number would leave
    // the count short, so a list with one must be refused.
    fuzz::require(text == "all" ? count == highestNumber
                                : count == std::count(text.begin(), text.end(), ',') + 1,
                  "every item of a taken list is one chosen number");
}

// A refusal is not checked further. Formatting the date back must give the same text, so
// "1.6.2024" may not be taken for "01.06.2024".
void checkDate(const std::string& text) {
    const auto date = cli::readForecastDate(text);
    if (date) {
        fuzz::require(date->ok(), "a taken date is a day that exists");
        fuzz::require(formatSavedDate(*date) == text, "a taken date is exactly DD.MM.YYYY");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzz::splitInput(data, size);
    if (!input || input->text.size() > largestValue) {
        return 0;
    }
    const std::string text(input->text);
    checkSetting(text);
    // The upper limit comes from the fuzz input too, so the same text can meet different
    // lotteries.
    checkChoice(text, input->setting.shape.highestNumber);
    checkDate(text);
    return 0;
}
