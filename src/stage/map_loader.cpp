#include "stage/map_loader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "game/game.h"

namespace {

constexpr size_t kHeaderSize = 20;

// A chip sheet holds 16 chips per row; a cell names its chip by row and column.
constexpr int kChipColumns = 16;
constexpr int kHalfCell = StageMap::kCellSize / 2;

// Layer 4 below 32 is the terrain; 32 and above are markers on the enemy of the cell.
constexpr int kFirstMarker = 32;
constexpr int kStartMarker = 164;          // the player's start
constexpr int kTargetMarker = 167;         // destroying the enemy counts towards the clear
constexpr int kHoldUntilSeenMarker = 168;  // the enemy waits until it is seen
// Terrain values no map uses: left as open ground.
bool UnusedTerrain(int t) { return t == 13 || t == 14 || t == 15 || t == 30 || t == 31; }

// Layer 5: 0..15 sixteen directions, 16 aim at the tank, 17..25 sub-cell positions (read
// by the enemy); each block of 32 from 32 on moves the point onto one of the cell's corners.
constexpr int kDirections = 16;
constexpr int kAimAtTank = 16;
constexpr int kLastSubCell = 25;
constexpr int kCornerBlock = 32;
struct Corner {
    int first, dx, dy;
};
constexpr Corner kCorners[] = {{32, -kHalfCell, -kHalfCell},
                               {64, kHalfCell, -kHalfCell},
                               {96, -kHalfCell, kHalfCell},
                               {128, kHalfCell, kHalfCell}};

// The checked header of an FMF file and where its layer data lies.
struct FmfFile {
    uint32_t width = 0;
    uint32_t height = 0;
    int layerCount = 0;
    int cellBytes = 1;        // 8 bits per cell, any other setting 16
    const uint8_t* data = nullptr;
    size_t cellCount = 0;     // whole cells the data holds; cells past it read as -1
};

uint32_t ReadU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

bool Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

bool CheckIdentifier(const uint8_t* header, std::string* error) {
    if (memcmp(header, "FMF_", 4) != 0) return Fail(error, "not an FMF file");
    return true;
}

bool ParseFmf(const uint8_t* bytes, size_t size, FmfFile& f, std::string* error) {
    if (size < kHeaderSize) return Fail(error, "short header");
    if (!CheckIdentifier(bytes, error)) return false;
    uint32_t dataSize = ReadU32(bytes + 4);
    if (dataSize > size - kHeaderSize) return Fail(error, "short data");
    f.width = ReadU32(bytes + 8);
    f.height = ReadU32(bytes + 12);
    // The grids hold at most 400 x 98 cells; a larger map cannot be played.
    if (f.width > uint32_t(StageMap::kColumns) || f.height > uint32_t(StageMap::kRows))
        return Fail(error, "map larger than 400 x 98 cells");
    f.layerCount = bytes[18];
    f.cellBytes = bytes[19] == 8 ? 1 : 2;
    f.data = bytes + kHeaderSize;
    f.cellCount = dataSize / size_t(f.cellBytes);
    return true;
}

// The raw value of one cell: an unsigned byte or little-endian word, -1 when the file
// does not have it (layer beyond the layer count, or data shorter than the layers).
int RawCell(const FmfFile& f, int layer, int column, int row) {
    if (layer >= f.layerCount) return -1;
    size_t index = (size_t(layer) * f.height + size_t(row)) * f.width + size_t(column);
    if (index >= f.cellCount) return -1;
    if (f.cellBytes == 1) return f.data[index];
    const uint8_t* p = f.data + index * 2;
    return p[0] | p[1] << 8;
}

// Cells hold the chip's row in the high byte and its column (0..15) in the low byte; a
// low byte of 16 or more is not a chip. The remainder keeps the sign, so -1 decodes to -1.
bool DecodeChip(int v, int* chip) {
    if (v % 256 >= kChipColumns) return false;
    *chip = (v / 256) * kChipColumns + v % 256;
    return true;
}

void ResetGrids(StageMap& map) {
    map.ClearGrids();
    map.markers.clear();
    map.targetCounter = 0;
    map.startAngle = 768;
    map.startAngleSet = false;
}

// Layer 5: a direction, optionally moved onto one of the cell's corners.
int DecodeDirection(int raw, int* dx, int* dy) {
    int m = raw;
    DecodeChip(raw, &m);
    *dx = *dy = 0;
    for (const Corner& c : kCorners) {
        if (m >= c.first && m < c.first + kCornerBlock) {
            m -= c.first;
            *dx = c.dx, *dy = c.dy;
        }
    }
    if (m >= 0 && m < kDirections) return m * (1024 / kDirections);
    if (m == kAimAtTank) return -1;
    if (m > kAimAtTank && m <= kLastSubCell) return m;
    return 0;
}

void BuildGrids(StageMap& map, const FmfFile& f) {
    ResetGrids(map);
    map.width = int16_t(f.width);
    map.height = int16_t(f.height);

    for (int r = 0; r < int(f.height); ++r) {
        for (int c = 0; c < int(f.width); ++c) {
            int i = r * StageMap::kColumns + c;
            int chip;
            if (DecodeChip(RawCell(f, 0, c, r), &chip)) map.ground[i] = chip;
            if (DecodeChip(RawCell(f, 2, c, r), &chip)) map.objects[i] = chip;
            if (DecodeChip(RawCell(f, 3, c, r), &chip)) map.spawns[i] = chip - 1;
            if (DecodeChip(RawCell(f, 1, c, r), &chip)) map.shadow[i] = chip;

            int dx, dy;
            map.directions[i] = DecodeDirection(RawCell(f, 5, c, r), &dx, &dy);
            double x = c * StageMap::kCellSize + kHalfCell + dx;
            double y = r * StageMap::kCellSize + kHalfCell + dy;

            bool target = false, holdUntilSeen = false, wakeNearView = false;
            int t;
            if (DecodeChip(RawCell(f, 4, c, r), &t)) {
                if (t == kStartMarker) {
                    map.startX = x;
                    map.startY = y;
                    if (map.directions[i] >= 0 && map.directions[i] <= 1023) {
                        map.startAngle = map.directions[i];
                        map.startAngleSet = true;
                    }
                } else if (t < kFirstMarker) {
                    if (!UnusedTerrain(t)) map.terrain.Set(i, t);
                } else {
                    target = t == kTargetMarker;
                    holdUntilSeen = t == kHoldUntilSeenMarker;
                    wakeNearView = true;
                }
            }

            if (map.spawns[i] >= 0) {
                map.markers.push_back({map.spawns[i], c, r, x, y, map.directions[i], target,
                                       holdUntilSeen, wakeNearView});
                // A target counts even when the enemy found no free slot.
                if (target) ++map.targetCounter;
            }
        }
    }

    map.parTime = ((map.width * map.height * 14) / 2508) * 60 + ((map.targetCounter * 10) / 3) * 60 + 3;
}

}  // namespace

void StageMap::ClearGrids() {
    std::fill(std::begin(ground), std::end(ground), -1);
    std::fill(std::begin(shadow), std::end(shadow), -1);
    std::fill(std::begin(objects), std::end(objects), -1);
    std::fill(std::begin(spawns), std::end(spawns), -1);
    terrain.Clear();
    std::fill(std::begin(directions), std::end(directions), 0);
}

std::string StageMapPath(int stage, int difficulty) {
    bool hard = difficulty >= 2 && stage % 4 != 0 && stage != 25;
    char path[64];
    snprintf(path, sizeof path, hard ? "data/map/stage%dhard/map.fmf" : "data/map/stage%d/map.fmf",
             stage);
    return path;
}

bool LoadStageMap(Game& g) {
    return LoadStageMapFile(g, g.kit.DataPath(StageMapPath(g.progress.stage, g.progress.difficulty)));
}

bool LoadStageMapFromMemory(Game& g, const uint8_t* bytes, size_t size, std::string* error) {
    FmfFile f;
    if (!ParseFmf(bytes, size, f, error)) return false;
    BuildGrids(g.map, f);
    return true;
}

bool LoadStageMapFile(Game& g, const std::string& path, std::string* error) {
    FILE* file = fopen(path.c_str(), "rb");
    if (!file) return Fail(error, "cannot open the map file");
    std::vector<uint8_t> bytes(kHeaderSize);
    bool ok = fread(bytes.data(), 1, kHeaderSize, file) == kHeaderSize;
    if (!ok) Fail(error, "short header");
    ok = ok && CheckIdentifier(bytes.data(), error);
    if (ok) {
        // Read exactly the data the header announces; a file shorter than that is broken.
        // The size is checked against the file first so a bad header cannot ask for
        // gigabytes.
        uint32_t dataSize = ReadU32(bytes.data() + 4);
        long here = ftell(file);
        ok = fseek(file, 0, SEEK_END) == 0;
        long end = ok ? ftell(file) : -1;
        ok = ok && here >= 0 && end >= here && uint64_t(end - here) >= dataSize &&
             fseek(file, here, SEEK_SET) == 0;
        if (ok) {
            bytes.resize(kHeaderSize + dataSize);
            ok = fread(bytes.data() + kHeaderSize, 1, dataSize, file) == dataSize;
        }
        if (!ok) Fail(error, "short data");
    }
    fclose(file);
    if (!ok) return false;
    return LoadStageMapFromMemory(g, bytes.data(), bytes.size(), error);
}
