#pragma once
// Writes a compiled map as an FMF file: a 20-byte header ("FMF_", data size, width,
// height, chip width and height, layer count, bits per cell) and six layers of 16-bit
// cells, row after row. A chip index i is stored as row (i / 16) in the high byte and
// column (i % 16) in the low byte; an empty cell as 0xFFFF.
#include <cstdint>
#include <string>
#include <vector>

#include "maps/map_tiling.h"

namespace mapc {

uint16_t EncodeChip(int chip);
std::vector<uint8_t> EncodeFmf(const CompiledMap& map);
// Writes through a temporary file renamed into place; false on any failure.
bool WriteFmf(const CompiledMap& map, const std::string& path);

}  // namespace mapc
