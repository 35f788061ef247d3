/*
 * Proves that the window and the command line program shut each other out of one data folder. The
 * window's side runs in this process through holdDataFolder. The other side is either the real
 * command line program or a forked child that takes the lock and waits. A refusal has to name the
 * process that holds the lock, so the tests look for its process number in the text.
 */
#include "base/folder_lock.h"
#include "test_support.h"
#include "ui/data_folder_guard.h"

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using quorvex::LocalizedText;
using quorvex::testing::TemporaryFolder;
using quorvex::ui::holdDataFolder;

namespace {

// The window's lock and the command line's are two programs' locks on one file: each must keep the other out.
QString refusalOf(const quorvex::ui::DataFolderHold& hold) {
    const auto* refusal = std::get_if<LocalizedText>(&hold);
    // An empty string means that the hold was granted, as there is then no refusal text in the
    // variant.
    return refusal ? QString::fromStdString(refusal->en) : QString();
}

struct CliRun {
    int status;
    QString err;
};

CliRun runCli(const TemporaryFolder& folder, const QStringList& args) {
    QProcess cli;
    // The folder option goes before the command, and the caller's arguments follow it.
    cli.start(QStringLiteral(QUORVEX_CLI),
              QStringList{"--dir", QString::fromStdString(folder.path().string())} + args);
    // The exit code and the error text are read after the program has ended, or after a minute at
    // most.
    cli.waitForFinished(60000);
    return {cli.exitCode(), QString::fromUtf8(cli.readAllStandardError())};
}

// A command line process holding the lock as `import` does while it writes, until it is killed.
class CommandLineHolder {
public:
    explicit CommandLineHolder(const std::filesystem::path& folder) {
        // The child reports through this pipe, so the constructor returns after the lock attempt
        // is decided and the test needs no waiting time.
        int ends[2];
        QVERIFY2(::pipe(ends) == 0, "pipe");
        m_pid = ::fork();
        if (m_pid == 0) {
            // Taken in the child, so that the lock belongs to a process other than the test's. The
            // child then pauses with the lock still in scope.
            auto lock = quorvex::DataFolderLock::take(folder);
            const char taken = lock ? '1' : '0';
            (void)::write(ends[1], &taken, 1);
            ::pause();
            ::_exit(0);
        }
        ::close(ends[1]);
        // If the child ends without writing, the read returns 0 and the holder counts as not
        // taken. This works because the parent has closed its own writing end first.
        char taken = '0';
        m_taken = ::read(ends[0], &taken, 1) == 1 && taken == '1';
        ::close(ends[0]);
    }
    ~CommandLineHolder() { kill(); }
    void kill() {
        // Process number -1 would send the signal to a whole range of processes, so it is kept
        // from the call. Resetting it after the wait lets the destructor follow an explicit kill.
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
    }
    bool taken() const { return m_taken; }
    pid_t pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    bool m_taken = false;
};

} // namespace

class DataFolderGuardTest : public QObject {
    Q_OBJECT

private slots:
    void aWindowKeepsTheCommandLineAndASecondWindowOut() {
        TemporaryFolder folder;
        // The folder has to be filled before the hold, since afterwards the command line is
        // refused.
        QCOMPARE(runCli(folder, {"init", "--from", QUORVEX_SOURCE_DIR "/data"}).status, 0);
        auto hold = holdDataFolder(folder.path());
        QVERIFY(std::holds_alternative<std::unique_ptr<QLockFile>>(hold));

        const CliRun refused =
            runCli(folder, {"focus", "default", QString::fromStdString((folder / "f.txt").string())});
        QCOMPARE(refused.status, 1);
        // The holder is the test process itself, so its own number is expected in the text.
        QVERIFY2(refused.err.contains(QString::number(QCoreApplication::applicationPid())),
                 qPrintable(refused.err));
        // The refused command must not have left its output file behind.
        QVERIFY(!std::filesystem::exists(folder / "f.txt"));
        const CliRun import =
            runCli(folder, {"import", QUORVEX_SOURCE_DIR "/data/history/6_45-south-korea-lotto-645.csv"});
        QCOMPARE(import.status, 1);
        QVERIFY2(import.err.contains(QString::number(QCoreApplication::applicationPid())),
                 qPrintable(import.err));

        // The second hold is asked for from the same process and is refused as well.
        const QString second = refusalOf(holdDataFolder(folder.path()));
        QVERIFY2(second.contains(QString::number(QCoreApplication::applicationPid())), qPrintable(second));

        // Assigning a text destroys the lock object in the variant, which releases the lock.
        hold = LocalizedText{}; // the window closed
        QCOMPARE(
            runCli(folder, {"focus", "default", QString::fromStdString((folder / "f.txt").string())}).status,
            0);
        QVERIFY(std::filesystem::exists(folder / "f.txt"));
    }

    void aCommandLineLockKeepsTheWindowOutUntilItsProcessIsGone() {
        TemporaryFolder folder;
        std::filesystem::create_directories(folder / "bd");
        CommandLineHolder holder(folder.path());
        QVERIFY(holder.taken());
        const QString refusal = refusalOf(holdDataFolder(folder.path()));
        QVERIFY2(refusal.contains(QString::number(holder.pid())), qPrintable(refusal));

        holder.kill(); // as a crash ends it: its lock file stays behind
        // SIGKILL cannot be caught, so the child had no chance to remove the file. The next line
        // shows that a leftover file of a dead process does not block the window.
        QVERIFY(std::filesystem::exists(quorvex::dataFolderLockPath(folder.path())));
        QVERIFY(std::holds_alternative<std::unique_ptr<QLockFile>>(holdDataFolder(folder.path())));
    }
};

// No widgets are used, so a plain core application will do.
QTEST_GUILESS_MAIN(DataFolderGuardTest)
#include "data_folder_guard_test.moc"
