#include "test_support.h"
#include "ui/sound.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

using namespace std::chrono_literals;
using quorvex::testing::readText;
using quorvex::testing::TemporaryFolder;
using quorvex::testing::writeText;
using quorvex::ui::Sound;

Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::optional<std::chrono::milliseconds>)

namespace {

const std::filesystem::path shippedTickTock =
    std::filesystem::path(QUORVEX_SOURCE_DIR) / "data/bd/tik-tak.wav";

// Far above any sound of ours plus its margin, far below a hang.
constexpr qint64 hangLimitMs = 5000;

std::string le16(unsigned value) {
    return {static_cast<char>(value & 0xff), static_cast<char>(value >> 8 & 0xff)};
}

std::string le32(std::uint32_t value) {
    return le16(value & 0xffff) + le16(value >> 16);
}

std::string chunk(const std::string& id, const std::string& body, std::uint32_t claimedSize) {
    return id + le32(claimedSize) + body + (body.size() % 2 == 1 ? std::string(1, '\0') : std::string());
}

std::string chunk(const std::string& id, const std::string& body) {
    return chunk(id, body, static_cast<std::uint32_t>(body.size()));
}

// A PCM "fmt " chunk: mono, 16 bits, at `rate` frames a second.
std::string pcmFormat(std::uint32_t rate) {
    return chunk("fmt ", le16(1) + le16(1) + le32(rate) + le32(rate * 2) + le16(2) + le16(16));
}

std::string riff(const std::string& chunks) {
    return "RIFF" + le32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

std::uint32_t readLe32(const std::string& bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8 |
           static_cast<unsigned char>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
}

unsigned readLe16(const std::string& bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

qint64 elapsedMs(const std::function<void()>& action) {
    QElapsedTimer timer;
    timer.start();
    action();
    return timer.elapsed();
}

} // namespace

namespace QTest {
template <> char* toString(const std::optional<std::chrono::milliseconds>& length) {
    return qstrdup(length ? (std::to_string(length->count()) + " ms").c_str() : "nothing");
}
} // namespace QTest

class SoundTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        Sound::setEnabled(true);
        Sound::setRecording(false);
        Sound::takePlayed();
    }

    // The shipped tick-tock is a plain PCM wave the program can play anywhere, and short enough that
    // waiting for it at the end of a forecast step is no burden. Read here byte by byte, not through the
    // program's own header reader.
    void shippedTickTockIsAShortPcmWave() {
        const std::string bytes = readText(shippedTickTock);
        QVERIFY(bytes.size() > 44);
        QVERIFY(bytes.size() < 40'000);
        QCOMPARE(bytes.substr(0, 4), std::string("RIFF"));
        QCOMPARE(readLe32(bytes, 4), static_cast<std::uint32_t>(bytes.size() - 8));
        QCOMPARE(bytes.substr(8, 8), std::string("WAVEfmt "));
        QCOMPARE(readLe32(bytes, 16), 16u);    // format chunk size
        QCOMPARE(readLe16(bytes, 20), 1u);     // PCM
        QCOMPARE(readLe16(bytes, 22), 1u);     // mono
        QCOMPARE(readLe32(bytes, 24), 22050u); // frames a second
        QCOMPARE(readLe32(bytes, 28), 44100u); // bytes a second
        QCOMPARE(readLe16(bytes, 32), 2u);     // bytes a frame
        QCOMPARE(readLe16(bytes, 34), 16u);    // bits a sample
        QCOMPARE(bytes.substr(36, 4), std::string("data"));
        const std::uint32_t data = readLe32(bytes, 40);
        QCOMPARE(static_cast<std::size_t>(data) + 44, bytes.size());
        const double seconds = data / 44100.0;
        QVERIFY2(seconds >= 0.5 && seconds <= 0.8, qPrintable(QString::number(seconds)));
        QCOMPARE(Sound::waveLength(shippedTickTock),
                 std::optional(std::chrono::milliseconds(static_cast<long>(std::ceil(seconds * 1000)))));
    }

    void waveLengthReadsTheHeader_data() {
        QTest::addColumn<std::string>("bytes");
        QTest::addColumn<std::optional<std::chrono::milliseconds>>("length");
        const std::string halfSecond(8000, '\x10'); // 4000 frames of 2 bytes
        const std::optional<std::chrono::milliseconds> none;
        QTest::newRow("plain") << riff(pcmFormat(8000) + chunk("data", halfSecond)) << std::optional(500ms);
        QTest::newRow("a partial last millisecond counts")
            << riff(pcmFormat(1000) + chunk("data", "abc")) << std::optional(2ms);
        // Odd-sized chunks are padded; a reader that forgets the pad byte misses the data chunk.
        QTest::newRow("odd chunk before the data")
            << riff(pcmFormat(8000) + chunk("LIST", "INFOx") + chunk("data", halfSecond))
            << std::optional(500ms);
        QTest::newRow("longer format chunk")
            << riff(chunk("fmt ",
                          le16(1) + le16(1) + le32(8000) + le32(16000) + le16(2) + le16(16) + le16(0)) +
                    chunk("data", halfSecond))
            << std::optional(500ms);
        // A header written before its data was complete claims more than there is.
        QTest::newRow("data shorter than claimed")
            << riff(pcmFormat(8000) + chunk("data", halfSecond, 0xffffffffu)) << std::optional(500ms);
        QTest::newRow("empty file") << std::string() << none;
        QTest::newRow("text, not a wave") << std::string("this is no sound file at all") << none;
        QTest::newRow("RIFF of another kind") << "RIFF" + le32(4) + "AVI " << none;
        QTest::newRow("no data chunk") << riff(pcmFormat(8000)) << none;
        QTest::newRow("data before format") << riff(chunk("data", halfSecond) + pcmFormat(8000)) << none;
        QTest::newRow("truncated format") << riff("fmt " + le32(16) + le16(1)) << none;
        QTest::newRow("zero byte rate") << riff(pcmFormat(0) + chunk("data", halfSecond)) << none;
    }

    void waveLengthReadsTheHeader() {
        QFETCH(std::string, bytes);
        QFETCH(std::optional<std::chrono::milliseconds>, length);
        TemporaryFolder folder;
        writeText(folder / "sound.wav", bytes);
        QCOMPARE(Sound::waveLength(folder / "sound.wav"), length);
    }

    void waveLengthOfAMissingFileIsNothing() {
        TemporaryFolder folder;
        QCOMPARE(Sound::waveLength(folder / "bd/tik-tak.wav"), std::optional<std::chrono::milliseconds>());
    }

    // What plays is decided before any device is asked, so the recording is the same on every machine.
    void recordingNotesWhatWouldPlay_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<std::string>("tickTock"); // the program folder's bd/tik-tak.wav; "-": none
        QTest::addColumn<QStringList>("played");
        const std::string shipped = readText(shippedTickTock);
        QTest::newRow("on, file there") << true << shipped << QStringList{"beep", "bd/tik-tak.wav"};
        QTest::newRow("on, file missing") << true << std::string("-") << QStringList{"beep"};
        QTest::newRow("on, file no wave") << true << std::string("not a wave") << QStringList{"beep"};
        QTest::newRow("off") << false << shipped << QStringList{};
    }

    void recordingNotesWhatWouldPlay() {
        QFETCH(bool, enabled);
        QFETCH(std::string, tickTock);
        QFETCH(QStringList, played);
        TemporaryFolder folder;
        if (tickTock != "-") {
            writeText(folder / Sound::tickTockFile, tickTock);
        }
        Sound::setEnabled(enabled);
        Sound::setRecording(true);
        Sound::beep();
        Sound::playTickTock(folder.path());
        QCOMPARE(Sound::takePlayed(), played);
        QCOMPARE(Sound::takePlayed(), QStringList{});
    }

    // Without a file to play, or with sound off, the forecast step goes on at once, whatever the machine's
    // sound system does.
    void silentCasesReturnAtOnce_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("withFile");
        QTest::newRow("file missing") << true << false;
        QTest::newRow("sound off") << false << true;
    }

    void silentCasesReturnAtOnce() {
        QFETCH(bool, enabled);
        QFETCH(bool, withFile);
        TemporaryFolder folder;
        if (withFile) {
            writeText(folder / Sound::tickTockFile, readText(shippedTickTock));
        }
        Sound::setEnabled(enabled);
        const qint64 ms = elapsedMs([&] { Sound::playTickTock(folder.path()); });
        // Well under the tick-tock's own length plus margin: nothing was waited for.
        QVERIFY2(ms < Sound::waitMargin.count(), qPrintable(QString::number(ms)));
    }

    // Played for real (or found silent for want of a device): never longer than the sound and its margin.
    void tickTockWaitIsBounded() {
        TemporaryFolder folder;
        writeText(folder / Sound::tickTockFile, readText(shippedTickTock));
        const qint64 ms = elapsedMs([&] { Sound::playTickTock(folder.path()); });
        QVERIFY2(ms < hangLimitMs, qPrintable(QString::number(ms)));
    }

    // Whatever the sound system does (no device, a file it cannot decode, an end that is never reported),
    // the wait ends at its bound, and the window's timers and repaints go on meanwhile.
    void playAndWaitStopsAtItsBoundWithTheEventLoopTurning_data() {
        QTest::addColumn<std::string>("bytes");
        QTest::newRow("tick-tock") << readText(shippedTickTock);
        QTest::newRow("undecodable") << std::string("RIFF nonsense");
    }

    void playAndWaitStopsAtItsBoundWithTheEventLoopTurning() {
        QFETCH(std::string, bytes);
        TemporaryFolder folder;
        writeText(folder / "sound.wav", bytes);
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(10);
        const qint64 ms = elapsedMs([&] { Sound::playAndWait(folder / "sound.wav", 300ms); });
        QVERIFY2(ms < hangLimitMs, qPrintable(QString::number(ms)));
        // A wait that lasted must have let the timer run; one that ended at once had nothing to wait for.
        if (ms >= 100) {
            QVERIFY(ticks > 0);
        }
    }
};

QTEST_MAIN(SoundTest)
#include "sound_test.moc"
