/*
 * Reads a bounded piece of a file into a buffer and parses integers from it; the single-value
 * functions build on that, and writing goes through WriteFileWhole.
 */
#include "persist/record_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "core/atomic_file.h"

RecordValues ReadRecordValues(const std::string& path, int maxValues) {
    RecordValues r;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return r;
    r.opened = true;
    char text[kMaxRecordBytes + 1];
    const size_t n = std::fread(text, 1, kMaxRecordBytes, f);
    std::fclose(f);
    // The buffer has one byte more than is read, so this index fits even when n is
    // kMaxRecordBytes.
    text[n] = 0;  // an embedded zero byte ends the text like any other damage

    const char* p = text;
    while (int(r.values.size()) < maxValues) {
        char* end = nullptr;
        errno = 0;
        const long long v = std::strtoll(p, &end, 10);
        // No digits leave end at p. From "12 7x 9" the values are 12 and 7; the x stops the loop
        // before 9.
        if (end == p || errno == ERANGE) break;
        r.values.push_back(v);
        p = end;
    }
    return r;
}

bool ReadRecordInt(const std::string& path, int32_t& out) {
    RecordValues r = ReadRecordValues(path, 1);
    if (r.values.empty()) return false;
    const int64_t v = r.values[0];
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return false;
    out = int32_t(v);
    return true;
}

std::string RecordIntLine(int64_t value) { return std::to_string(value) + "\n"; }

bool WriteRecordInt(const std::string& path, int64_t value) { return WriteFileWhole(path, RecordIntLine(value)); }
