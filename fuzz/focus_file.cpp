// The focus files: any bytes are a set-up or an error naming the line. What focusFileBytes writes always
// reads back as the same set-up, in either language of the short names, and writing it again gives the
// same bytes.
#include "fuzz_support.h"

#include "setups/focus_file.h"

using namespace quorvex;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzz::splitInput(data, size);
    if (!input) {
        return 0;
    }
    const auto& [setting, bytes] = *input;
    const std::string fileName(fuzz::fileName);
    auto setup = parseFocusFile(bytes, fileName, setting.format);
    if (!setup) {
        fuzz::requireClearError(setup.error(), fuzz::lineCount(bytes));
        return 0;
    }
    for (const Language language : {Language::Russian, Language::English}) {
        const std::string written = focusFileBytes(setup.value(), setting.format, language);
        auto reread = parseFocusFile(written, fileName, setting.format);
        fuzz::require(reread.ok(), "a written focus file reads back");
        fuzz::require(reread.value() == setup.value(), "the set-up survives writing and reading");
        fuzz::require(focusFileBytes(reread.value(), setting.format, language) == written,
                      "writing is stable");
    }
    return 0;
}
