#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <filesystem>
#include <optional>

namespace quorvex::ui {

// The program's two sounds: the tick-tock that closes long forecast steps and the message beep. The
// tick-tock is played synchronously, as the forecast's next step must not start under it, but the wait is
// bounded by the file's own length, so a sound system that never reports the end cannot stall the window.
// Window tests switch sound off, or to a recording mode that notes what would have played.
class Sound {
public:
    // The tick-tock below the program folder; recording notes it by this name.
    static constexpr const char* tickTockFile = "bd/tik-tak.wav";
    // What recording notes for a beep.
    static constexpr const char* beepName = "beep";
    // How much longer than the sound itself a play may wait (loading the file, starting the output).
    static constexpr std::chrono::milliseconds waitMargin{1000};

    // Plays bd/tik-tak.wav and returns when it has ended. Returns at once, silent, when sound is off, the
    // file is missing or no wave file, or there is no audio output.
    static void playTickTock(const std::filesystem::path& dataFolder);
    // The system's default message beep (nothing when sound is off).
    static void beep();

    static void setEnabled(bool enabled);
    static bool isEnabled();

    // While recording nothing is played; what would have played is noted instead (tickTockFile, beepName).
    static void setRecording(bool recording);
    static QStringList takePlayed();

    // The playing time of a wave file from its header; nothing when the file is missing or not a RIFF
    // wave with a format and a data chunk.
    static std::optional<std::chrono::milliseconds> waveLength(const std::filesystem::path& file);

    // Plays a wave file and waits until it ends, at most `bound`, with the window still repainting.
    // Silent and bounded as well when there is no audio output or the file cannot be decoded.
    static void playAndWait(const std::filesystem::path& file, std::chrono::milliseconds bound);

private:
    static bool s_enabled;
    static bool s_recording;
    static QStringList s_played;
};

} // namespace quorvex::ui
