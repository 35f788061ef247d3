/*
 * Works out how long a wave file plays from its first bytes, without reading the sound.
 * waveFileLength() loads the head of the file, readWaveHeader() walks its chunks until the data
 * chunk, and WaveData::length() turns bytes and byte rate into time.
 */
#include "base/wave_header.h"

#include <algorithm>
#include <fstream>
#include <string>

namespace quorvex {
namespace {

// Far more than the chunks before the sound take in any wave file; the sound itself is not read.
constexpr std::uint64_t largestHead = 1024 * 1024;
constexpr std::size_t riffHeaderSize = 12;
constexpr std::size_t chunkHeaderSize = 8;
constexpr std::size_t formatSize = 16;
constexpr std::size_t byteRateOffset = 8;

std::uint32_t littleEndian32(std::string_view bytes, std::uint64_t at) {
    const auto byte = [&](std::uint64_t index) {
        // Through unsigned char, because plain char may be signed and a byte of 0x80 or more would
        // come out negative.
        return std::uint32_t{static_cast<unsigned char>(bytes[static_cast<std::size_t>(at + index)])};
    };
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

// Chunks are padded to an even length.
std::uint64_t paddedSize(std::uint32_t size) {
    return std::uint64_t{size} + (size & 1u);
}

} // namespace

std::chrono::milliseconds WaveData::length() const {
    // Rounds up: 8001 bytes at 8000 a second give 8008999 / 8000 = 1001 ms. The rate must not be
    // 0, which readWaveHeader() ensures by refusing such a header.
    return std::chrono::milliseconds((bytes * 1000 + byteRate - 1) / byteRate);
}

std::optional<WaveData> readWaveHeader(std::string_view head, std::uint64_t fileSize) {
    if (head.size() < riffHeaderSize || head.substr(0, 4) != "RIFF" || head.substr(8, 4) != "WAVE") {
        return std::nullopt;
    }
    std::uint32_t byteRate = 0;
    std::uint64_t at = riffHeaderSize;
    while (at + chunkHeaderSize <= head.size()) {
        const std::string_view id = head.substr(static_cast<std::size_t>(at), 4);
        const std::uint32_t size = littleEndian32(head, at + 4);
        at += chunkHeaderSize;
        if (id == "data") {
            if (byteRate == 0) {
                return std::nullopt;
            }
            // No bytes are left when the head ends exactly where the sound would start; the
            // subtraction must not wrap below 0.
            const std::uint64_t present = fileSize > at ? fileSize - at : 0;
            return WaveData{byteRate, std::min<std::uint64_t>(size, present)};
        }
        if (id == "fmt ") {
            if (size < formatSize || at + formatSize > head.size()) {
                return std::nullopt;
            }
            byteRate = littleEndian32(head, at + byteRateOffset);
        }
        // A chunk of 17 bytes moves on by 18. The position has 64 bits, so a huge claimed size
        // runs past the head and ends the loop instead of wrapping.
        at += paddedSize(size);
    }
    return std::nullopt;
}

std::optional<std::chrono::milliseconds> waveFileLength(const std::filesystem::path& file) {
    std::error_code ec;
    const std::uint64_t size = std::filesystem::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    if (ec || !in) {
        return std::nullopt;
    }
    std::string head(static_cast<std::size_t>(std::min(size, largestHead)), '\0');
    if (!in.read(head.data(), static_cast<std::streamsize>(head.size()))) {
        return std::nullopt;
    }
    const auto wave = readWaveHeader(head, size);
    return wave ? std::optional(wave->length()) : std::nullopt;
}

} // namespace quorvex
