/*
 * Plays the tick-tock wave file to its end and sounds the system beep, both governed by two static
 * switches, enabled and recording. playTickTock() reads the file's length first, which screens out
 * unusable files and bounds the wait, then calls playAndWait(), which runs a nested event loop
 * until the effect stops, fails or times out. Built without the multimedia module, the program
 * reports no audio output and the wait does nothing.
 */
#include "ui/sound.h"

#include "base/wave_header.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#ifdef QUORVEX_HAVE_MULTIMEDIA
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#endif

namespace quorvex::ui {
namespace {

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

void Sound::playTickTock(const std::filesystem::path& dataFolder) {
    if (!s_enabled) {
        return;
    }
    const auto file = dataFolder / tickTockFile;
    // Read before the recording check, so a missing or malformed file is not noted as played.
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
    // A file of 2500 ms is waited for at most 3500 ms.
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
    return waveFileLength(file);
}

void Sound::playAndWait([[maybe_unused]] const std::filesystem::path& file,
                        [[maybe_unused]] std::chrono::milliseconds bound) {
#ifdef QUORVEX_HAVE_MULTIMEDIA
    QSoundEffect effect;
    QEventLoop loop;
    // QEventLoop::quit() does nothing to a loop that is not running yet, so this flag keeps exec()
    // from being entered after an end that came earlier.
    bool ended = false;
    const auto end = [&] {
        ended = true;
        loop.quit();
    };
    // Reached from the status signal and from the direct call below; the isPlaying() test keeps
    // the second from starting the sound again.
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
    // After a timeout the effect may still be playing.
    effect.stop();
#endif
}

} // namespace quorvex::ui
