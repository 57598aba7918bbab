#include "platform/services/FolderLock.h"

#include <QDir>

namespace platform {

FolderLock::FolderLock(const QString& folder) : lock_(folder + QLatin1String(FolderLockFileName)) {
    // A board may run for weeks: its lock is stale only when its process is
    // gone, never by age.
    lock_.setStaleLockTime(0);
}

bool FolderLock::TryLock() {
    if (lock_.tryLock(0))
        return true;
    return lock_.error() != QLockFile::LockFailedError;
}

QString AlreadyOpenMessage(const QString& folder) {
    return QStringLiteral("CORKWISE is already open from the folder %1").arg(QDir::toNativeSeparators(folder));
}

} // namespace platform
