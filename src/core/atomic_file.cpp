#include "core/atomic_file.h"

#include <unistd.h>

AtomicFile::AtomicFile(const std::string& path) : path_(path), tempPath_(path + ".tmp") {
    file_ = fopen(tempPath_.c_str(), "wb");
}

AtomicFile::~AtomicFile() {
    if (file_) {
        fclose(file_);
        remove(tempPath_.c_str());
    }
}

void AtomicFile::Write(const std::string& text) {
    if (!file_ || failed_) return;
    if (fwrite(text.data(), 1, text.size(), file_) != text.size()) failed_ = true;
}

bool AtomicFile::Commit() {
    if (!file_) return false;
    bool good = !failed_ && fflush(file_) == 0 && fsync(fileno(file_)) == 0;
    good = (fclose(file_) == 0) && good;
    file_ = nullptr;
    if (good && rename(tempPath_.c_str(), path_.c_str()) == 0) return true;
    remove(tempPath_.c_str());
    return false;
}

bool WriteFileWhole(const std::string& path, const std::string& content) {
    AtomicFile f(path);
    f.Write(content);
    return f.Commit();
}
