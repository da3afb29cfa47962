#pragma once
// Writing a file whole: the content goes to a temporary file next to the target, is
// flushed to disk and then renamed over the target. A crash or a failed write at any
// point leaves either the old file or the new one, never a half-written file.
#include <cstdio>
#include <string>

class AtomicFile {
public:
    explicit AtomicFile(const std::string& path);  // opens "<path>.tmp" for writing
    ~AtomicFile();                                  // not committed: the temporary is removed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool ok() const { return file_ != nullptr && !failed_; }
    void Write(const std::string& text);
    // Flushes, closes and renames over the target. False (and the old file untouched)
    // when anything failed.
    bool Commit();

private:
    std::string path_, tempPath_;
    FILE* file_ = nullptr;
    bool failed_ = false;
};

// The common case: the whole content at once.
bool WriteFileWhole(const std::string& path, const std::string& content);
