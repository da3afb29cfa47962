/*
 * Keeps open files in a map under integer handles, so callers read lines by number, and closes
 * whatever is still open on destruction.
 */
#include "core/text_files.h"

#include <cstring>

TextFiles::~TextFiles() {
    for (auto& [h, f] : files_) fclose(f);
}

int TextFiles::Open(const std::string& path) {
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return 0;
    files_[next_] = f;
    return next_++;
}

int TextFiles::ReadLine(char* buf, int size, int h) {
    auto it = files_.find(h);
    if (it == files_.end() || size <= 0) return -1;
    FILE* f = it->second;
    std::string line;
    int c = fgetc(f);
    // Only end of file before any byte gives -1; an empty line returns 0.
    if (c == EOF) return -1;
    while (c != EOF && c != '\n') {
        line.push_back(char(c));
        c = fgetc(f);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t n = line.size();
    if (n > size_t(size - 1)) {
        // With size 5, three ASCII letters and a two-byte character are cut to 4, then back to 3.
        n = size_t(size - 1);
        // Step back over UTF-8 continuation bytes so no character is split.
        while (n > 0 && (uint8_t(line[n]) & 0xC0) == 0x80) --n;
    }
    memcpy(buf, line.data(), n);
    buf[n] = 0;
    return int(n);
}

void TextFiles::Close(int h) {
    auto it = files_.find(h);
    if (it == files_.end()) return;
    fclose(it->second);
    files_.erase(it);
}
