// The sound file's header: whatever the file holds, reading it ends in a length or in nothing, and a length
// counts only sound bytes the file really has.
#include "fuzz_support.h"

#include "base/wave_header.h"

using namespace quorvex;

namespace {

// "RIFF", its size and "WAVE"; a "fmt " chunk header and its 16 bytes; a "data" chunk header.
constexpr std::uint64_t smallestWave = 12 + 8 + 16 + 8;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto whole = readWaveHeader(bytes, size);
    if (whole) {
        fuzz::require(bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WAVE",
                      "only a RIFF wave has a length");
        fuzz::require(whole->byteRate > 0, "a length has a byte rate to divide by");
        fuzz::require(whole->bytes + smallestWave <= size, "only the sound bytes the file holds are counted");
        fuzz::require(whole->length().count() >= 0, "a length is never negative");
    }
    // The same bytes as the head of a longer file, as the program reads a large one.
    const auto head = readWaveHeader(bytes, std::uint64_t{size} + 4096);
    fuzz::require(head.has_value() == whole.has_value(),
                  "the file's size decides the length, not whether it is one");
    if (whole) {
        fuzz::require(head->byteRate == whole->byteRate && head->bytes >= whole->bytes,
                      "a longer file never plays shorter");
    }
    return 0;
}
