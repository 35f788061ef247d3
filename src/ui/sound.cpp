#include "ui/sound.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#ifdef QUORVEX_HAVE_MULTIMEDIA
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#endif

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string_view>

namespace quorvex::ui {
namespace {

std::uint32_t littleEndian32(const char* bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 |
           std::uint32_t{b[3]} << 24;
}

bool hasAudioOutput() {
#ifdef QUORVEX_HAVE_MULTIMEDIA
    return !QMediaDevices::audioOutputs().isEmpty();
#else
    return false;
#endif
}

} // namespace

bool Sound::s_enabled = true;
bool Sound::s_recording = false;
QStringList Sound::s_played;

void Sound::playTickTock(const std::filesystem::path& papkaProgrammy) {
    if (!s_enabled) {
        return;
    }
    const auto file = papkaProgrammy / tickTockFile;
    const auto length = waveLength(file);
    if (!length) {
        return;
    }
    if (s_recording) {
        s_played << QString::fromUtf8(tickTockFile);
        return;
    }
    if (!hasAudioOutput()) {
        return;
    }
    playAndWait(file, *length + waitMargin);
}

void Sound::beep() {
    if (!s_enabled) {
        return;
    }
    if (s_recording) {
        s_played << QString::fromUtf8(beepName);
        return;
    }
    QApplication::beep();
}

void Sound::setEnabled(bool enabled) {
    s_enabled = enabled;
}

bool Sound::isEnabled() {
    return s_enabled;
}

void Sound::setRecording(bool recording) {
    s_recording = recording;
}

QStringList Sound::takePlayed() {
    QStringList played;
    played.swap(s_played);
    return played;
}

std::optional<std::chrono::milliseconds> Sound::waveLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<char, 12> riff{};
    if (!in.read(riff.data(), riff.size()) || std::string_view(riff.data(), 4) != "RIFF" ||
        std::string_view(riff.data() + 8, 4) != "WAVE") {
        return std::nullopt;
    }
    std::uint32_t byteRate = 0;
    std::array<char, 8> header{};
    while (in.read(header.data(), header.size())) {
        const std::string_view id(header.data(), 4);
        const std::uint32_t size = littleEndian32(header.data() + 4);
        if (id == "fmt ") {
            std::array<char, 16> format{};
            if (size < format.size() || !in.read(format.data(), format.size())) {
                return std::nullopt;
            }
            byteRate = littleEndian32(format.data() + 8);
            in.seekg(size - format.size() + (size & 1u), std::ios::cur);
        } else if (id == "data") {
            if (byteRate == 0) {
                return std::nullopt;
            }
            // A header written before its data was complete may claim more than the file holds; what is
            // there is what plays.
            const auto start = in.tellg();
            in.seekg(0, std::ios::end);
            const auto present = static_cast<std::uint64_t>(in.tellg() - start);
            const std::uint64_t bytes = std::min<std::uint64_t>(size, present);
            return std::chrono::milliseconds((bytes * 1000 + byteRate - 1) / byteRate);
        } else {
            // Chunks are padded to an even length.
            in.seekg(size + (size & 1u), std::ios::cur);
        }
    }
    return std::nullopt;
}

void Sound::playAndWait([[maybe_unused]] const std::filesystem::path& file,
                        [[maybe_unused]] std::chrono::milliseconds bound) {
#ifdef QUORVEX_HAVE_MULTIMEDIA
    QSoundEffect effect;
    QEventLoop loop;
    bool ended = false;
    const auto end = [&] {
        ended = true;
        loop.quit();
    };
    const auto startWhenLoaded = [&] {
        if (effect.status() == QSoundEffect::Ready && !effect.isPlaying()) {
            effect.play();
        } else if (effect.status() == QSoundEffect::Error) {
            end();
        }
    };
    QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, startWhenLoaded);
    QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, [&] {
        if (!effect.isPlaying()) {
            end();
        }
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, end);
    limit.start(bound);

    effect.setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    // A sound played before is cached and may be ready without a signal.
    startWhenLoaded();
    if (!ended) {
        // Repaints go on while the sound plays, but clicks and keys wait: the step that called must not
        // be entered again underneath itself.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    effect.stop();
#endif
}

} // namespace quorvex::ui
