#include "base/wave_header.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

std::string le32(std::uint32_t value) {
    return {static_cast<char>(value & 0xff), static_cast<char>(value >> 8 & 0xff),
            static_cast<char>(value >> 16 & 0xff), static_cast<char>(value >> 24 & 0xff)};
}

// RIFF, a PCM "fmt " chunk of `byteRate` bytes a second, and the header of a data chunk claiming `claimed`.
std::string waveHead(std::uint32_t byteRate, std::uint32_t claimed) {
    const std::string format = std::string("\x01\x00\x01\x00", 4) + le32(byteRate / 2) + le32(byteRate) +
                               std::string("\x02\x00\x10\x00", 4);
    return "RIFF" + le32(0) + "WAVE" + "fmt " + le32(16) + format + "data" + le32(claimed);
}

// The sound itself is never read: its length comes from the header and the size of the file.
TEST(waveHeader, theLengthCountsTheSoundTheWholeFileHolds) {
    const std::string head = waveHead(16000, 0xffffffffu);
    const auto prefix = readWaveHeader(head, head.size() + 8000);
    ASSERT_TRUE(prefix);
    EXPECT_EQ(prefix->bytes, 8000u);
    EXPECT_EQ(prefix->length(), std::chrono::milliseconds(500));
    EXPECT_FALSE(readWaveHeader(head.substr(0, 40), 1'000'000)); // the data chunk's header is cut off

    testing::TemporaryFolder folder;
    const auto file = folder / "long.wav";
    testing::writeText(file, head);
    std::filesystem::resize_file(file, head.size() + 16000 * 200); // 200 s, far more than is read of it
    EXPECT_EQ(waveFileLength(file), std::chrono::milliseconds(200'000));
    EXPECT_FALSE(waveFileLength(folder / "missing.wav"));
    EXPECT_FALSE(waveFileLength(folder.path()));
}

} // namespace
} // namespace quorvex
