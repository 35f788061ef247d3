#include "ui/data_folder_guard.h"

#include "base/folder_lock.h"
#include "texts/messages.h"

#include <QSysInfo>

namespace quorvex::ui {

DataFolderHold holdDataFolder(const std::filesystem::path& dataFolder) {
    std::error_code ec;
    std::filesystem::create_directories(dataFolder / "bd", ec); // the lock file's folder
    const auto path = dataFolderLockPath(dataFolder);
    auto lock = std::make_unique<QLockFile>(QString::fromStdString(path.string()));
    // The window stays open for days: only a holder that is gone makes a lock stale, never its age.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        return lock;
    }
    qint64 pid = 0;
    QString host;
    QString program;
    if (!lock->getLockInfo(&pid, &host, &program)) {
        program.clear();
    }
    const QString otherHost = host == QSysInfo::machineHostName() ? QString() : host;
    return texts::dataFolderInUse(dataFolder.string(), program.toStdString(), pid, otherHost.toStdString());
}

} // namespace quorvex::ui
