#pragma once
// One running board per program folder: a lock file in the folder, held for
// the whole run. A lock left behind by a run that crashed (its process gone)
// is taken over.
#include <QLockFile>
#include <QString>

namespace platform {

inline constexpr const char* FolderLockFileName = "corkwise.lock";

class FolderLock {
public:
    // `folder` ends in the path separator, as ProgramFolder() gives it.
    explicit FolderLock(const QString& folder);
    // False only when another running board holds the folder. A folder in
    // which no lock can be made at all (not writable) does not keep the
    // board from starting; its files will say so when they are written.
    bool TryLock();

private:
    QLockFile lock_;
};

// What a second start in the same folder says before it ends.
QString AlreadyOpenMessage(const QString& folder);

} // namespace platform
