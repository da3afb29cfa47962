#include "core/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr char kTempSuffix[] = ".tmp";
constexpr size_t kUniquePartLength = 6;  // the XXXXXX of the name template

// The file a path names once its links are followed; the path itself when it is no link
// (or a link that cannot be read, which then fails as a target of its own).
fs::path FollowLinks(const fs::path& path) {
    fs::path p = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        std::error_code ec;
        const fs::path to = fs::read_symlink(p, ec);
        if (ec) return p;
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    return p;
}

fs::path FolderOf(const fs::path& p) { return p.has_parent_path() ? p.parent_path() : fs::path("."); }

std::string TargetProblem(const fs::path& target) {
    struct stat st;
    if (stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return "it is a folder";
        if (!S_ISREG(st.st_mode)) return "it is not a regular file";
        return "";
    }
    if (errno != ENOENT) return strerror(errno);
    std::error_code ec;
    if (!fs::is_directory(FolderOf(target), ec)) return "its folder does not exist";
    return "";
}

std::string& UnsyncedFolder() {
    static std::string folder;
    return folder;
}

// Whether `target` lies in the folder that needs no syncs (its path as written, from the
// working folder: the scratch folder holds no links of its own).
bool NeedsNoSync(const fs::path& target) {
    const std::string& folder = UnsyncedFolder();
    if (folder.empty()) return false;
    std::error_code ec;
    const std::string path = fs::absolute(target, ec).lexically_normal().string();
    return !ec && path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '/';
}

// A rename reaches the disk only with its folder.
void SyncFolder(const fs::path& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);  // some file systems cannot sync a folder; the rename has happened anyway
    close(fd);
}

mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Puts the temporary in the target's place without ever replacing a file that exists.
AtomicFile::Result RenameAsNew(const char* from, const char* to) {
    if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return AtomicFile::Result::kWritten;
    if (errno == EEXIST) return AtomicFile::Result::kNameTaken;
    if (errno != EINVAL && errno != ENOSYS) return AtomicFile::Result::kFailed;
    // A file system without the no-replace rename: a hard link is just as careful.
    if (link(from, to) != 0) return errno == EEXIST ? AtomicFile::Result::kNameTaken : AtomicFile::Result::kFailed;
    unlink(from);
    return AtomicFile::Result::kWritten;
}

}  // namespace

AtomicFile::AtomicFile(const std::string& path) {
    const fs::path target = FollowLinks(path);
    path_ = target.string();
    problem_ = TargetProblem(target);
    if (!problem_.empty()) return;
    std::string leaf(1, '.');
    leaf += target.filename().string();
    leaf += ".XXXXXX";
    leaf += kTempSuffix;
    const std::string name = (FolderOf(target) / leaf).string();
    std::vector<char> buf(name.begin(), name.end());
    buf.push_back(0);
    const int fd = mkostemps(buf.data(), int(sizeof kTempSuffix - 1), O_CLOEXEC);
    if (fd < 0) {
        problem_ = std::string("no file can be made beside it (") + strerror(errno) + ")";
        return;
    }
    tempPath_ = buf.data();
    // The new file keeps the old one's permissions; a first one gets the usual ones.
    struct stat st;
    fchmod(fd, stat(path_.c_str(), &st) == 0 ? (st.st_mode & 07777) : NewFileMode());
    file_ = fdopen(fd, "wb");
    if (!file_) {
        close(fd);
        remove(tempPath_.c_str());
    }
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

AtomicFile::Result AtomicFile::Finish(bool replace) {
    if (!file_) return Result::kFailed;
    const bool sync = !NeedsNoSync(path_);
    bool good = !failed_ && fflush(file_) == 0 && (!sync || fsync(fileno(file_)) == 0);
    good = (fclose(file_) == 0) && good;
    file_ = nullptr;
    // The target may have become something else while the file was written.
    good = good && TargetProblem(path_).empty();
    Result r = Result::kFailed;
    if (good && replace) r = rename(tempPath_.c_str(), path_.c_str()) == 0 ? Result::kWritten : Result::kFailed;
    if (good && !replace) r = RenameAsNew(tempPath_.c_str(), path_.c_str());
    if (r == Result::kWritten) {
        if (sync) SyncFolder(FolderOf(path_));
        return r;
    }
    remove(tempPath_.c_str());
    return r;
}

bool AtomicFile::Commit() { return Finish(true) == Result::kWritten; }

AtomicFile::Result AtomicFile::CommitAsNew() { return Finish(false); }

bool WriteFileWhole(const std::string& path, const std::string& content) {
    AtomicFile f(path);
    f.Write(content);
    return f.Commit();
}

std::string SetUnsyncedFolder(const std::string& folder) {
    std::string before = UnsyncedFolder();
    std::error_code ec;
    UnsyncedFolder() = folder.empty() ? "" : fs::absolute(folder, ec).lexically_normal().string();
    while (UnsyncedFolder().size() > 1 && UnsyncedFolder().back() == '/') UnsyncedFolder().pop_back();
    return before;
}

std::string WholeFileTargetProblem(const std::string& path) { return TargetProblem(FollowLinks(path)); }

void RemoveStaleTemporaries(const std::string& folder) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        // ".<target>.XXXXXX.tmp", as the constructor names them.
        const size_t suffix = sizeof kTempSuffix - 1;
        if (name.size() < 2 + kUniquePartLength + 1 + suffix || name[0] != '.' ||
            name.compare(name.size() - suffix, suffix, kTempSuffix) != 0 ||
            name[name.size() - suffix - kUniquePartLength - 1] != '.')
            continue;
        std::error_code kind;
        if (e.is_regular_file(kind)) fs::remove(e.path(), kind);
    }
}
