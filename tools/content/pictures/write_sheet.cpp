/*
 * Renders a sheet's cells into one ARGB surface and saves it below the data directory, creating
 * folders as needed. The extension picks the format: PNG keeps the alpha channel, while anything
 * else becomes a 24-bit BMP whose transparency is reduced to a magenta colour key. The result is
 * false when the file could not be written in full.
 */
#include <cstdio>
#include <filesystem>
#include <vector>

#include "pictures/sheet.h"

namespace {

bool WriteBmp24(cairo_surface_t* s, const std::string& path) {
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16.
    int rowBytes = (w * 3 + 3) & ~3;
    uint32_t fileSize = 54 + uint32_t(rowBytes) * h;
    std::vector<unsigned char> out(fileSize, 0);
    auto put16 = [&](int at, uint16_t v) { out[at] = v & 255; out[at + 1] = v >> 8; };
    auto put32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i) out[at + i] = (v >> (8 * i)) & 255;
    };
    out[0] = 'B'; out[1] = 'M';
    put32(2, fileSize); put32(10, 54); put32(14, 40); put32(18, w); put32(22, h);
    put16(26, 1); put16(28, 24); put32(34, uint32_t(rowBytes) * h);
    put32(38, 2835); put32(42, 2835);
    for (int y = 0; y < h; ++y) {
        const uint32_t* src = reinterpret_cast<const uint32_t*>(data + y * stride);
        // A positive height in the header means bottom row first, so y = 0 lands in the last row.
        unsigned char* dst = out.data() + 54 + size_t(h - 1 - y) * rowBytes;
        for (int x = 0; x < w; ++x) {
            uint32_t p = src[x];
            int a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            // This branch also keeps zero alpha away from the divisions below.
            if (a < 128) {
                r = 255; g = 0; b = 255;  // the colour key
            } else {
                // Un-premultiply; an opaque pixel must never equal the key by accident.
                r = r * 255 / a; g = g * 255 / a; b = b * 255 / a;
                if (r == 255 && g == 0 && b == 255) r = 254;
            }
            dst[x * 3] = b; dst[x * 3 + 1] = g; dst[x * 3 + 2] = r;
        }
    }
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = fwrite(out.data(), 1, out.size(), f) == out.size();
    // Closing comes first so that the file is closed even after a short write; a failed close
    // counts as failure too.
    return fclose(f) == 0 && ok;
}

}  // namespace

bool WriteSheet(const Sheet& sheet, const std::string& dataDir) {
    int w = sheet.columns * sheet.cellW, h = sheet.rows * sheet.cellH;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    for (int i = 0; i < sheet.cells; ++i) {
        // With 4 columns, cell 5 goes to column 1, row 1.
        int cx = (i % sheet.columns) * sheet.cellW, cy = (i / sheet.columns) * sheet.cellH;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rectangle(cr, 0, 0, sheet.cellW, sheet.cellH);
        // The clip stops a cell's drawing from spilling into its neighbours; the restore undoes it
        // together with the shift.
        cairo_clip(cr);
        if (sheet.draw) sheet.draw(cr, i);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(s);
    std::filesystem::path out = std::filesystem::path(dataDir) / sheet.path;
    std::filesystem::create_directories(out.parent_path());
    bool ok;
    std::string ext = out.extension().string();
    for (char& c : ext) c = char(tolower(static_cast<unsigned char>(c)));
    if (ext == ".png")  // the game keeps some names in capitals ("refrect.PNG")
        ok = cairo_surface_write_to_png(s, out.c_str()) == CAIRO_STATUS_SUCCESS;
    else
        ok = WriteBmp24(s, out.string());
    cairo_surface_destroy(s);
    return ok;
}
