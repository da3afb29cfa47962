#pragma once
// Builds small FMF map files in memory for the stage tests.
#include <cstdint>
#include <string>
#include <vector>

struct FmfBuilder {
    int width, height, layers, bits;
    std::vector<int> cells;  // layer after layer, row after row

    FmfBuilder(int w, int h, int layerCount = 6, int bitsPerCell = 8)
        : width(w), height(h), layers(layerCount), bits(bitsPerCell),
          cells(size_t(w) * h * layerCount, 0) {}

    FmfBuilder& Set(int layer, int column, int row, int value) {
        cells[(size_t(layer) * height + row) * width + column] = value;
        return *this;
    }

    // The whole file; dataCells < 0 writes every cell, otherwise only the first dataCells.
    std::vector<uint8_t> Bytes(long dataCells = -1) const {
        size_t n = dataCells < 0 ? cells.size() : size_t(dataCells);
        int cellBytes = bits == 8 ? 1 : 2;
        std::vector<uint8_t> out = {'F', 'M', 'F', '_'};
        Put32(out, uint32_t(n * cellBytes));
        Put32(out, uint32_t(width));
        Put32(out, uint32_t(height));
        out.push_back(32);
        out.push_back(32);
        out.push_back(uint8_t(layers));
        out.push_back(uint8_t(bits));
        for (size_t i = 0; i < n; ++i) {
            out.push_back(uint8_t(cells[i] & 255));
            if (cellBytes == 2) out.push_back(uint8_t((cells[i] >> 8) & 255));
        }
        return out;
    }

    static void Put32(std::vector<uint8_t>& out, uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
    }
};

// FMF layers by meaning.
enum FmfLayer { kGroundLayer, kShadowLayer, kObjectLayer, kSpawnLayer, kTerrainLayer, kDirectionLayer };
