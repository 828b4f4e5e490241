#include "traininglog/FileLocks.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

bool FolderKeepsLocks(const wxString& folder)
{
    using Fcntl = int (*)(int, int, ...);
    sqlite3_vfs* vfs = sqlite3_vfs_find("unix");
    sqlite3_syscall_ptr call = vfs && vfs->iVersion >= 3 && vfs->xGetSystemCall
                                   ? vfs->xGetSystemCall(vfs, "fcntl")
                                   : nullptr;
    const Fcntl lockCall = call ? reinterpret_cast<Fcntl>(call) : &fcntl;
    // A file of its own: a lock taken and dropped on the log itself would drop the locks
    // another connection of this process holds on it (POSIX locks belong to the process).
    wxCharBuffer name = (folder + "/.log-lock-probe-XXXXXX").fn_str();
    const int probe = mkstemp(name.data());
    if (probe < 0)
        return true;
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_len = 1;
    const bool refused = lockCall(probe, F_SETLK, &lock) != 0 && errno == ENOLCK;
    close(probe);
    unlink(name.data());
    return !refused;
}
