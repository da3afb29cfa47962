#include "core/home_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

HomeLock::~HomeLock() {
    if (fd_ >= 0) close(fd_);
}

bool HomeLock::Take(const std::string& optionFolder, std::string& error) {
    const std::string path = optionFolder + "/.lock";
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);  // a read-only home can still be locked
    // Where not even that works, nothing can be saved there either, so two copies cannot
    // spoil each other's files: the game runs without the lock.
    if (fd < 0) return true;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error = errno == EWOULDBLOCK ? "another copy of the game is already running with this home"
                                     : "cannot lock " + path + " (" + strerror(errno) + ")";
        close(fd);
        return false;
    }
    if (fd_ >= 0) close(fd_);
    fd_ = fd;
    return true;
}
