/*
 * Turns a compiled map into a byte image and puts that image on disk. EncodeFmf builds it all in
 * memory, with numbers low byte first and each cell passed through EncodeChip. WriteFmf sends the
 * buffer to a temporary file, which takes the target's name only after a complete write and a
 * successful close.
 */
#include "maps/fmf_writer.h"

#include <cstdio>
#include <filesystem>

namespace mapc {

uint16_t EncodeChip(int chip) {
    if (chip < 0) return 0xFFFF;
    // Chip 35 is row 2, column 3, so 0x0203, which EncodeFmf stores as the bytes 03 02.
    return uint16_t((chip / 16) << 8 | (chip % 16));
}

std::vector<uint8_t> EncodeFmf(const CompiledMap& map) {
    const std::vector<int>* layers[] = {&map.ground,  &map.shadow,  &map.objects,
                                        &map.spawns, &map.terrain, &map.directions};
    const uint32_t cells = uint32_t(map.width) * uint32_t(map.height);
    const uint32_t dataSize = cells * 6 * 2;
    std::vector<uint8_t> out;
    out.reserve(20 + dataSize);
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
    };
    for (char c : {'F', 'M', 'F', '_'}) out.push_back(uint8_t(c));
    put32(dataSize);
    put32(uint32_t(map.width));
    put32(uint32_t(map.height));
    out.push_back(32);  // chip width
    out.push_back(32);  // chip height
    out.push_back(6);   // layers
    out.push_back(16);  // bits per cell
    for (int layer = 0; layer < 6; ++layer) {
        for (uint32_t i = 0; i < cells; ++i) {
            // Each layer must hold width * height entries. Negative spawn cells skip the shift by
            // one and so stay empty.
            int v = (*layers[layer])[i];
            // The spawn layer stores enemy code n as chip n + 1.
            uint16_t cell = EncodeChip(layer == 3 && v >= 0 ? v + 1 : v);
            out.push_back(uint8_t(cell & 255));
            out.push_back(uint8_t(cell >> 8));
        }
    }
    return out;
}

bool WriteFmf(const CompiledMap& map, const std::string& path) {
    std::vector<uint8_t> bytes = EncodeFmf(map);
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::string temp = path + ".tmp";
    FILE* f = fopen(temp.c_str(), "wb");
    if (!f) return false;
    bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose runs even after a short write, and its result counts because buffered bytes may fail
    // only when flushed.
    ok = (fclose(f) == 0) && ok;
    if (ok) std::filesystem::rename(temp, path, ec);
    if (!ok || ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace mapc
