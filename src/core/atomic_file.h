#pragma once
// Writing a file whole: the content goes to a temporary file of a unique name next to the
// target, is flushed to disk and then renamed over the target, and the folder is synced
// so the rename itself survives a power loss. A crash or a failed write at any point
// leaves either the old file or the new one, never a half-written file, and two
// programs writing the same file at once never share a temporary.
//
// A target that is a symbolic link is written through the link (the link stays, the file
// it names gets the new content). A target that exists and is not a regular file (a
// folder, a device, a pipe, a socket) is refused and left as it is.
#include <cstdio>
#include <string>

class AtomicFile {
public:
    explicit AtomicFile(const std::string& path);  // makes the temporary beside the target
    ~AtomicFile();                                  // not committed: the temporary is removed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool ok() const { return file_ != nullptr && !failed_; }
    void Write(const std::string& text);
    // For writers that need a stream of their own (pictures); nullptr when not open.
    FILE* stream() const { return file_; }
    void MarkFailed() { failed_ = true; }

    enum class Result { kWritten, kFailed, kNameTaken };
    // Flushes, closes and renames over the target. False (and the old file untouched)
    // when anything failed.
    bool Commit();
    // As Commit, but never takes the place of a file that exists: kNameTaken then, and
    // nothing changes.
    Result CommitAsNew();

    // Why the target cannot be written, when it cannot; empty otherwise.
    const std::string& problem() const { return problem_; }

private:
    Result Finish(bool replace);

    std::string path_, tempPath_, problem_;
    FILE* file_ = nullptr;
    bool failed_ = false;
};

// The common case: the whole content at once.
bool WriteFileWhole(const std::string& path, const std::string& content);

// Empty when `path` can be written whole: it is missing or a regular file (after following
// links) and its folder exists. Otherwise what stands in the way, for a message.
std::string WholeFileTargetProblem(const std::string& path);

// A folder whose files need not outlive a crash: a replay's scratch home, removed when the
// run ends. Files written under it skip the two syncs to disk (they are still written
// whole, through a temporary and a rename); every other file keeps them. Empty (the
// default): none. Returns the folder named before.
std::string SetUnsyncedFolder(const std::string& folder);

// Removes the temporaries that writers killed before their rename left in `folder`. Only
// safe while no other program writes there (the game holds its home's lock).
void RemoveStaleTemporaries(const std::string& folder);
