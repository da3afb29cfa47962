#pragma once
// The records under "Option/" (save slots, hi-scores, screenshot counter) are small text
// files of decimal integers separated by white space. Reading takes one integer after
// another, as formatted input does, and stops at the first thing that is not one.
#include <cstdint>
#include <string>
#include <vector>

// A valid record is a few hundred bytes; only this much of a file is ever read, so a
// huge or endless file costs no more than a short one.
constexpr long kMaxRecordBytes = 4096;

struct RecordValues {
    bool opened = false;          // the file could be opened
    std::vector<int64_t> values;  // the integers read before the first damage
};

// Reads at most `maxValues` integers from the start of `path`. A value too wide for 64
// bits counts as damage.
RecordValues ReadRecordValues(const std::string& path, int maxValues);

// The first integer of a one-value record, when it opened, holds one and fits 32 bits.
bool ReadRecordInt(const std::string& path, int32_t& out);

// "<value>\n", and that written through a temporary file renamed over the old one.
std::string RecordIntLine(int64_t value);
bool WriteRecordInt(const std::string& path, int64_t value);
