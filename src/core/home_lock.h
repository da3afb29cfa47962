#pragma once
// One program at a time on a home folder: two would write the same settings, saves and
// screenshots. The lock is advisory (flock on "Option/.lock"), held for as long as the
// process lives and let go by the system when it ends, however it ends.
#include <string>

class HomeLock {
public:
    HomeLock() = default;
    ~HomeLock();
    HomeLock(const HomeLock&) = delete;
    HomeLock& operator=(const HomeLock&) = delete;

    // Takes the lock of `optionFolder`. False with `error` set when another program holds
    // it. True without a lock when the lock file can be neither made nor opened (a home
    // where nothing can be written).
    bool Take(const std::string& optionFolder, std::string& error);

private:
    int fd_ = -1;
};
