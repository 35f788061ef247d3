/*
 * Exercises the lock file of a data folder: who gets the lock, what a refusal says and what is
 * left on the disk. A record holds the process number, the program's name and the host's name, one
 * to a line. Some tests let a forked child or an flock of their own hold the file, others write
 * records by hand and see how DataFolderLock::take judges them. The helpers supply the values that
 * make a record match this process and machine, or a process that is gone.
 */
#include "base/folder_lock.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quorvex {
namespace {

std::string ownProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").filename().string();
}

std::string hostName() {
    // One byte longer than the longest host name and filled with zeros; gethostname is given one
    // byte less, so the text stays terminated even if the name is cut.
    char name[HOST_NAME_MAX + 1] = {};
    ::gethostname(name, sizeof(name) - 1);
    return name;
}

// A process that takes the lock of `folder`, says so on a pipe and holds it until it is killed.
class LockHolderProcess {
public:
    // Returns only when the child has reported, so taken() is final as soon as the object exists
    // and a test needs no waiting of its own.
    explicit LockHolderProcess(const std::filesystem::path& folder) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) {
            throw std::runtime_error("pipe");
        }
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(pipeEnds[0]);
            // Kept in a named variable so that the lock lasts until the kill; a temporary would
            // release it before the byte is sent.
            auto lock = DataFolderLock::take(folder);
            const char taken = lock ? '1' : '0';
            (void)::write(pipeEnds[1], &taken, 1);
            ::pause();
            ::_exit(0);
        }
        ::close(pipeEnds[1]);
        // The parent's write end is closed by now: a child that dies before reporting ends the
        // read with no bytes instead of blocking it, and counts as not taken.
        char taken = '0';
        m_taken = ::read(pipeEnds[0], &taken, 1) == 1 && taken == '1';
        ::close(pipeEnds[0]);
    }
    ~LockHolderProcess() {
        // After a failed fork the number is -1, and kill(-1) would signal every process the user
        // may signal. For a child already killed, the second kill changes nothing and waitpid
        // clears the zombie.
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }

    bool taken() const { return m_taken; }
    pid_t pid() const { return m_pid; }

    // Killed as a crash kills it: nothing of its own runs. Left a zombie, so its number is not reused yet.
    void killWithoutReaping() {
        ::kill(m_pid, SIGKILL);
        // kill returns before the process is gone. Waiting here makes sure that its descriptors,
        // and the flock on them, are released before the test tries to take the lock.
        siginfo_t info{};
        ::waitid(P_PID, static_cast<id_t>(m_pid), &info, WEXITED | WNOWAIT);
    }

private:
    pid_t m_pid = -1;
    bool m_taken = false;
};

// The child is reaped before its number is returned, so the number belongs to no process at that
// moment.
pid_t deadPid() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

void makeOld(const std::filesystem::path& file) {
    std::filesystem::last_write_time(file,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1));
}

TEST(folderLock, aLivingHolderIsNamedAndAKilledOnesLockIsTakenOver) {
    testing::TemporaryFolder folder;
    std::filesystem::create_directories(folder / "bd");
    const auto lockFile = dataFolderLockPath(folder.path());
    EXPECT_EQ(lockFile, folder / "bd/quorvex.lock");

    LockHolderProcess holder(folder.path());
    ASSERT_TRUE(holder.taken());
    // The whole record is compared, down to the line break after the host name.
    EXPECT_EQ(testing::readText(lockFile),
              std::to_string(holder.pid()) + "\n" + ownProgram() + "\n" + hostName() + "\n");
    // What QLockFile tries before it removes a lock it thinks stale: it must fail while the holder lives.
    const int probe = ::open(lockFile.c_str(), O_WRONLY);
    ASSERT_GE(probe, 0);
    // A new open has an flock of its own, which conflicts with the holder's; LOCK_NB turns the
    // wait into a failure.
    EXPECT_NE(::flock(probe, LOCK_EX | LOCK_NB), 0);
    ::close(probe);

    const auto refused = DataFolderLock::take(folder.path());
    ASSERT_FALSE(refused);
    const std::string expected = "The data folder " + folder.path().string() + " is in use by " +
                                 ownProgram() + " (process " + std::to_string(holder.pid()) +
                                 "). Close it and try again.";
    EXPECT_EQ(refused.error().describe(Language::English), expected);
    EXPECT_NE(refused.error().reason.ru.find("(процесс " + std::to_string(holder.pid()) + ")"),
              std::string::npos);

    holder.killWithoutReaping();
    {
        // The killed holder is still a zombie, and kill(pid, 0) succeeds on a zombie: the takeover
        // cannot depend on its process number being free.
        auto taken = DataFolderLock::take(folder.path());
        ASSERT_TRUE(taken) << taken.error().describe(Language::English);
        EXPECT_EQ(readLockHolder(lockFile)->pid, ::getpid());
        EXPECT_FALSE(DataFolderLock::take(folder.path())); // one holder, even within one process
    }
    // The block's end released the lock, which also removes its file.
    EXPECT_FALSE(std::filesystem::exists(lockFile));
    EXPECT_FALSE(std::filesystem::exists(folder / "bd/quorvex.lock.rmlock"));
}

// Lock files as they are found after a crash, a restart, or written by the window's QLockFile.
TEST(folderLock, aStaleLockIsTakenOverAndALiveOneIsNot) {
    const std::string self = std::to_string(::getpid());
    const std::string host = hostName();
    struct Case {
        const char* what;
        std::string record;
        bool old;
        bool taken;
    };
    // The third case is the measure: this process's number, program and host together mean a
    // living holder. Another program's name under the same number makes the record stale, and so
    // do the two extra lines of the restart case. On another host the number cannot be looked up,
    // so even a dead one is refused.
    const std::vector<Case> cases{
        {"holder gone", std::to_string(deadPid()) + "\nquorvex\n" + host + "\n", false, true},
        {"process number reused by another program", self + "\nquorvex\n" + host + "\n", false, true},
        {"living holder", self + "\n" + ownProgram() + "\n" + host + "\n", false, false},
        {"written on another machine", std::to_string(deadPid()) + "\nquorvex\nfaraway-host\n", false, false},
        {"QLockFile's record from before a restart",
         self + "\n" + ownProgram() + "\n" + host + "\n\n00000000-0000-0000-0000-000000000000\n", false,
         true},
        {"empty, left long ago", "", true, true},
        {"garbled, left long ago", "quorvex\n", true, true},
        {"empty, just made", "", false, false},
    };
    for (const Case& test : cases) {
        testing::TemporaryFolder folder;
        const auto lockFile = dataFolderLockPath(folder.path());
        testing::writeText(lockFile, test.record);
        if (test.old) {
            // Only after the record is written, since writing sets the file's time to now.
            makeOld(lockFile);
        }
        const auto lock = DataFolderLock::take(folder.path());
        EXPECT_EQ(lock.ok(), test.taken) << test.what;
        if (!test.taken) {
            // A refused attempt leaves the other holder's record byte for byte.
            EXPECT_EQ(testing::readText(lockFile), test.record) << test.what;
        }
    }
}

TEST(folderLock, aRefusalNamesAnotherMachineAndAnUnreadableHolder) {
    testing::TemporaryFolder folder;
    const auto lockFile = dataFolderLockPath(folder.path());
    testing::writeText(lockFile, "4242\nquorvex\nfaraway-host\n");
    const auto faraway = DataFolderLock::take(folder.path());
    ASSERT_FALSE(faraway);
    EXPECT_NE(faraway.error().reason.en.find("in use by quorvex (process 4242 on faraway-host)"),
              std::string::npos)
        << faraway.error().reason.en;

    // Unreadable, old, but held: its maker is alive.
    testing::writeText(lockFile, "");
    // Old and empty, the file would be taken over, as the table above shows; only the flock below
    // makes the difference.
    makeOld(lockFile);
    const int held = ::open(lockFile.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    const auto refused = DataFolderLock::take(folder.path());
    ::close(held);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().reason.en.find("in use by another program"), std::string::npos);
    EXPECT_NE(refused.error().reason.ru.find("занята другой программой"), std::string::npos);
}

TEST(folderLock, aFolderThatCannotHoldTheLockIsAnErrorNotARefusal) {
    testing::TemporaryFolder folder;
    const auto missing = DataFolderLock::take(folder / "missing");
    ASSERT_FALSE(missing);
    // The error carries the lock file's path and the system's reason, not the "in use" text that
    // would send the user looking for another program.
    EXPECT_EQ(missing.error().file, dataFolderLockPath(folder / "missing").string());
    EXPECT_EQ(missing.error().reason.en, "file not written: No such file or directory");
}

} // namespace
} // namespace quorvex
