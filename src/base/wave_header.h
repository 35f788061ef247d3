#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace quorvex {

// What a RIFF wave's header says about its sound: the bytes played a second (from the "fmt " chunk) and the
// bytes of the "data" chunk that the file really holds.
struct WaveData {
    std::uint32_t byteRate = 0;
    std::uint64_t bytes = 0;

    // The playing time, a partial last millisecond counted whole.
    std::chrono::milliseconds length() const;
};

// Reads the header from `head`, the file's first bytes (the whole file or a prefix of it), for a file of
// `fileSize` bytes. Nothing unless it is a RIFF wave with a format chunk, a byte rate and a data chunk after
// it. A header written before its data was complete may claim more than the file holds; only what is there
// counts.
std::optional<WaveData> readWaveHeader(std::string_view head, std::uint64_t fileSize);

// The playing time of a wave file; nothing when it is missing, unreadable or no wave.
std::optional<std::chrono::milliseconds> waveFileLength(const std::filesystem::path& file);

} // namespace quorvex
