/*
 * Guards files that could not be read against being overwritten with unchanged values.
 * KeepIfUnreadable stores the path with the content the game would write, and WriteUnlessKept
 * later compares against that content to decide whether to write.
 */
#include "persist/kept_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "core/atomic_file.h"

std::string WhyUnreadable(const std::string& path) {
    struct stat st;
    // A folder or a device where a file should be is not kept: the writer refuses it anyway.
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return "";
    std::unique_ptr<FILE, int (*)(FILE*)> f(fopen(path.c_str(), "rb"), fclose);
    if (!f) return strerror(errno);
    char buf[4096];
    // A full buffer means there may be more; a short count means the end or an error, and ferror
    // tells which.
    while (fread(buf, 1, sizeof buf, f.get()) == sizeof buf) {
    }
    return ferror(f.get()) ? "a read error" : "";
}

void KeepIfUnreadable(KeptFiles& kept, const std::string& path, const std::string& content) {
    const std::string why = WhyUnreadable(path);
    auto at = std::find_if(kept.files.begin(), kept.files.end(),
                           [&](const KeptFiles::File& f) { return f.path == path; });
    // A file that reads again loses its entry, so later writes to it go through normally.
    if (why.empty()) {
        if (at != kept.files.end()) kept.files.erase(at);
        return;
    }
    if (at == kept.files.end())
        kept.files.push_back({path, content});
    else
        at->content = content;
    // Paths stay in this list even after their entry is erased, which keeps the message to once
    // per path.
    if (std::find(kept.told.begin(), kept.told.end(), path) != kept.told.end()) return;
    kept.told.push_back(path);
    fprintf(stderr, "tarkoven: %s cannot be read (%s): the game goes on without it and leaves it as it is\n",
            path.c_str(), why.c_str());
}

bool WriteUnlessKept(KeptFiles& kept, const std::string& path, const std::string& content) {
    auto at = std::find_if(kept.files.begin(), kept.files.end(),
                           [&](const KeptFiles::File& f) { return f.path == path; });
    if (at != kept.files.end() && at->content == content) return true;
    if (!WriteFileWhole(path, content)) return false;
    // Reached only after a successful write; a failed one leaves the entry, and the next attempt
    // is compared again.
    if (at != kept.files.end()) kept.files.erase(at);
    return true;
}
