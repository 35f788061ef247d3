#include "texts/strength_texts.h"

#include <cmath>
#include <cstdio>

namespace quorvex::texts {
namespace {

std::string withDecimalMark(std::string text, Language language) {
    if (language == Language::Russian) {
        for (char& c : text) {
            c = c == '.' ? ',' : c;
        }
    }
    return text;
}

std::string formatted(const char* format, double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string liftText(double lift, Language language) {
    return withDecimalMark(formatted(lift >= 10 ? "%.0f" : "%.1f", lift), language);
}

std::string realPart(int passedDraws, int judgedDraws, Language language) {
    const double share = judgedDraws > 0 ? static_cast<double>(passedDraws) / judgedDraws : 0;
    const std::string counts = std::to_string(passedDraws) +
                               (language == Language::Russian ? " из " : " of ") +
                               std::to_string(judgedDraws);
    return counts + " (" + percentText(share, language) + ")";
}

} // namespace

std::string percentText(double share, Language language) {
    const double percent = share * 100;
    std::string number;
    if (percent == 0 || percent >= 10) {
        number = formatted("%.0f", percent);
    } else {
        // Two significant digits: 4.2, 0.31, 0.0047.
        const int decimals = std::max(1, 1 - static_cast<int>(std::floor(std::log10(percent))));
        char format[16];
        std::snprintf(format, sizeof format, "%%.%df", decimals);
        number = formatted(format, percent);
    }
    return withDecimalMark(number, language) + " %";
}

LocalizedText strengthLine(int passedDraws, int judgedDraws, std::optional<double> randomShare) {
    LocalizedText line{"реальные тиражи проходят: " + realPart(passedDraws, judgedDraws, Language::Russian),
                       "real draws passing: " + realPart(passedDraws, judgedDraws, Language::English)};
    if (!randomShare) {
        return line;
    }
    line.ru += " · все комбинации проходят: " + percentText(*randomShare, Language::Russian);
    line.en += " · all combinations passing: " + percentText(*randomShare, Language::English);
    if (*randomShare > 0 && judgedDraws > 0) {
        const double lift = static_cast<double>(passedDraws) / judgedDraws / *randomShare;
        line.ru += " · подъём " + liftText(lift, Language::Russian);
        line.en += " · lift " + liftText(lift, Language::English);
    }
    return line;
}

LocalizedText suggestionQuestion(const std::string& setting, int passedDraws, int judgedDraws,
                                 double randomShare) {
    return {"Предлагается " + setting + ": проходят " +
                realPart(passedDraws, judgedDraws, Language::Russian) + " реальных тиражей и " +
                percentText(randomShare, Language::Russian) + " всех комбинаций.\nПрименить?",
            "Suggested " + setting + ": " + realPart(passedDraws, judgedDraws, Language::English) +
                " real draws pass, and " + percentText(randomShare, Language::English) +
                " of all combinations.\nApply it?"};
}

LocalizedText suggestMenuItem(double share) {
    return {"Предложить базу (" + percentText(share, Language::Russian) + " тиражей)...",
            "Suggest a base (" + percentText(share, Language::English) + " of the draws)..."};
}

std::string settingText(std::string_view condition, int base, int band) {
    std::string text = std::string(condition) + std::to_string(base);
    return band > 0 ? text + " \u00b1" + std::to_string(band) : text;
}

LocalizedText noSuggestion(double share) {
    return {"Ни одна база не оставляет " + percentText(share, Language::Russian) + " реальных тиражей.",
            "No base keeps " + percentText(share, Language::English) + " of the real draws."};
}

} // namespace quorvex::texts
