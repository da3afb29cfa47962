// tarkoven-tool map-render FILE.fmf OUT.png [--stage N] [--terrain] [--rows FIRST LAST]
// Draws a whole stage map with its chip sheets, in the order the game draws the world
// (ground, shadows at low opacity, low objects, then the objects over the actors), and
// marks the enemies (code; ring for targets; heading tick), and the start with its
// direction. --terrain outlines the collision classes over it: red walls, orange low
// obstacles, blue rough ground. --rows draws only rows FIRST..LAST (for close looks).
#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "../content/chip_layout.h"
#include "game/game.h"
#include "core/null_kit.h"
#include "stage/map_loader.h"
#include "tool_verbs.h"

namespace fs = std::filesystem;

namespace {

// Side of a map cell and of a chip in a sheet, in pixels; one output pixel is one sheet pixel.
constexpr int kCell = 32;
// About 0.38, so the ground stays visible through the shadow chips.
constexpr double kShadowOpacity = 96 / 255.0;

// A BMP chip sheet as a cairo surface, magenta keyed out; nullptr when missing.
cairo_surface_t* LoadSheet(const fs::path& path) {
    SDL_Surface* raw = SDL_LoadBMP(path.c_str());
    if (!raw) return nullptr;
    // One known 32-bit layout lets the loop below read a pixel as a single number, whatever depth
    // the BMP was saved in.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!s) return nullptr;
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, s->w, s->h);
    unsigned char* dst = cairo_image_surface_get_data(out);
    int stride = cairo_image_surface_get_stride(out);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Both images may pad their rows, each in its own way, so row starts are counted in bytes
        // with pitch and stride and not in pixels with the width.
        const uint32_t* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        uint32_t* to = reinterpret_cast<uint32_t*>(dst + y * stride);
        for (int x = 0; x < s->w; ++x) {
            uint32_t rgb = from[x] & 0xFFFFFF;
            // Cairo's ARGB32 holds colours already multiplied by alpha. With alpha either 0 or
            // full, a zero word or the plain colour is already right and needs no multiplying.
            to[x] = rgb == 0xFF00FF ? 0 : (0xFF000000u | rgb);
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    // Cairo has to be told that the pixels were written directly, or it may go on using what it
    // knew of the surface before.
    cairo_surface_mark_dirty(out);
    return out;
}

// Owns the three surfaces and releases them at the end of its scope; a null one is a sheet that
// did not load. Don't copy it, as both copies would release the same surfaces.
struct Sheets {
    cairo_surface_t* ground = nullptr;
    cairo_surface_t* objects = nullptr;
    cairo_surface_t* shadow = nullptr;
    ~Sheets() {
        for (cairo_surface_t* s : {ground, objects, shadow})
            if (s) cairo_surface_destroy(s);
    }
};

// Shifts the whole sheet so that the wanted chip lands on the cell, and clips away the rest. A
// chip at sheet column 2, row 1 has sx 64 and sy 32; for cell (5, 3) the sheet's corner goes to
// (96, 64). Empty cells (negative chips) and missing sheets draw nothing.
void DrawChip(cairo_t* cr, cairo_surface_t* sheet, int chip, int c, int r, double alpha = 1) {
    if (!sheet || chip < 0) return;
    int sx = (chip % chips::kSheetColumns) * kCell, sy = (chip / chips::kSheetColumns) * kCell;
    cairo_save(cr);
    cairo_rectangle(cr, c * kCell, r * kCell, kCell, kCell);
    cairo_clip(cr);
    cairo_set_source_surface(cr, sheet, c * kCell - sx, r * kCell - sy);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// The stage number from the map's folder ("stage12" or "stage12hard"); 0 when unknown.
int StageFromPath(const fs::path& fmf) {
    std::string dir = fmf.parent_path().filename().string();
    if (dir.rfind("stage", 0) != 0) return 0;
    // atoi stops at the first character that is no digit, so a suffix does no harm, and a folder
    // named just stage gives 0.
    return std::atoi(dir.c_str() + 5);
}

// Centres the text on (x, y) by its inked box, not by its origin and baseline. The black outline
// is stroked first and the fill laid over its inner half, which keeps the letters readable on any
// colour.
void Label(cairo_t* cr, const std::string& text, double x, double y, double r, double g, double b) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 10);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    double tx = x - e.width / 2 - e.x_bearing, ty = y - e.height / 2 - e.y_bearing;
    cairo_move_to(cr, tx, ty);
    cairo_text_path(cr, text.c_str());
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_fill(cr);
}

void DrawTerrainClasses(cairo_t* cr, const StageMap& map) {
    auto at = [&](int c, int r) { return map.terrain[r * StageMap::kColumns + c]; };
    for (int r = 0; r < map.height; ++r) {
        for (int c = 0; c < map.width; ++c) {
            int v = at(c, r);
            // Takes off the 9000 and then the 1000 that a cell value may carry, leaving the class
            // and shape part: 10005 becomes 1005 and then 5.
            if (v > 9000) v -= 9000;
            if (v > 1000) v -= 1000;
            const int shapes[5] = {0, 1, 2, 17, 18};  // value - class value for shapes 1..5
            int cls = 0, shape = 0;
            // The 15 sums of class and shape offset are all different, so at most one pair
            // matches: 23 is 5 + 18, class 5 with shape 5. Values outside the table leave cls at 0
            // and the cell is skipped.
            for (int k : {1, 5, 9})
                for (int s = 0; s < 5; ++s)
                    if (v == k + shapes[s]) cls = k, shape = s + 1;
            if (!cls) continue;
            // Drawn one pixel inside the cell, so the 1.5 pixel outlines of neighbouring cells
            // stay apart and both colours show.
            double x0 = c * kCell + 1, y0 = r * kCell + 1, x1 = x0 + kCell - 2, y1 = y0 + kCell - 2;
            // Shape 1 is the full square; 2 to 5 are triangles with the right angle at the bottom
            // right, bottom left, top right and top left, as y grows downwards.
            switch (shape) {
            case 1: cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0); break;
            case 2: cairo_move_to(cr, x0, y1); cairo_line_to(cr, x1, y0); cairo_line_to(cr, x1, y1); break;
            case 3: cairo_move_to(cr, x0, y0); cairo_line_to(cr, x1, y1); cairo_line_to(cr, x0, y1); break;
            case 4: cairo_move_to(cr, x0, y0); cairo_line_to(cr, x1, y0); cairo_line_to(cr, x1, y1); break;
            default: cairo_move_to(cr, x0, y0); cairo_line_to(cr, x1, y0); cairo_line_to(cr, x0, y1); break;
            }
            cairo_close_path(cr);
            if (cls == 1) cairo_set_source_rgba(cr, 1, 0.1, 0.1, 0.9);
            else if (cls == 5) cairo_set_source_rgba(cr, 1, 0.6, 0, 0.9);
            else cairo_set_source_rgba(cr, 0.2, 0.5, 1, 0.9);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    }
}

void DrawMarkers(cairo_t* cr, const StageMap& map) {
    for (const EnemyMarker& m : map.markers) {
        // c serves only to choose the colour: codes 192 to 239 are drawn as normal although they
        // lie above 128. The label further down keeps the real code.
        int c = m.code >= 192 && m.code < 240 ? 1 : m.code;
        // Layer colours: lower (under the tank) orange, normal red, upper violet.
        double r = 0.9, g = 0.15, b = 0.1;
        if (c >= 64 && c < 128) r = 1, g = 0.6, b = 0.1;
        if (c >= 128) r = 0.7, g = 0.3, b = 1;
        // A full turn is 1024 units, so 256 is a quarter turn and points down the picture. Only
        // multiples of 64 from 0 to 960 get a tick; it ends 15 pixels out, beyond the dot of
        // radius 9.
        if (m.heading >= 0 && m.heading < 1024 && m.heading % 64 == 0) {
            double a = m.heading * M_PI / 512;
            cairo_move_to(cr, m.x, m.y);
            cairo_line_to(cr, m.x + std::cos(a) * 15, m.y + std::sin(a) * 15);
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_set_line_width(cr, 4);
            cairo_stroke_preserve(cr);
            cairo_set_source_rgb(cr, r, g, b);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        // cairo_arc would draw a line from a current point left over; the strokes and fills before
        // it, Label's included, end by clearing the path, so the dot starts fresh.
        cairo_arc(cr, m.x, m.y, 9, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, r, g, b, 0.85);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        if (m.target) {
            // With radius 13 and width 3 the ring covers 11.5 to 14.5 pixels, clear of the dot's
            // own outline.
            cairo_arc(cr, m.x, m.y, 13, 0, 2 * M_PI);
            cairo_set_source_rgb(cr, 1, 0.9, 0.1);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
        // Suffixes add up: code 70 with heading -1 and holdUntilSeen set reads 70*h.
        std::string text = std::to_string(m.code);
        if (m.heading == -1) text += "*";  // aims at the tank
        if (m.holdUntilSeen) text += "h";
        Label(cr, text, m.x, m.y, 1, 1, 1);
    }
    // The start: an arrow along the start angle.
    double a = map.startAngle * M_PI / 512, x = map.startX, y = map.startY;
    auto px = [&](double f, double s) { return x + std::cos(a) * f - std::sin(a) * s; };
    auto py = [&](double f, double s) { return y + std::sin(a) * f + std::cos(a) * s; };
    // px and py take a distance ahead and one sideways and turn them by the start angle. The tip
    // lies 20 ahead, the wings 12 behind and 13 to each side, and the notch 5 behind.
    cairo_move_to(cr, px(20, 0), py(20, 0));
    cairo_line_to(cr, px(-12, 13), py(-12, 13));
    cairo_line_to(cr, px(-5, 0), py(-5, 0));
    cairo_line_to(cr, px(-12, -13), py(-12, -13));
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.2, 1, 0.3, 0.9);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

}  // namespace

int RunMapRenderVerb(int argc, char** argv) {
    const char* usage =
        "usage: tarkoven-tool map-render FILE.fmf OUT.png [--stage N] [--terrain] [--rows FIRST LAST]\n";
    if (argc < 3) {
        fprintf(stderr, "%s", usage);
        return 2;
    }
    fs::path fmf = argv[1], out = argv[2];
    int stage = StageFromPath(fmf);
    bool terrain = false;
    int firstRow = 0, lastRow = StageMap::kRows - 1;
    for (int i = 3; i < argc; ++i) {
        if (strcmp(argv[i], "--terrain") == 0) terrain = true;
        else if (strcmp(argv[i], "--rows") == 0 && i + 2 < argc) {
            firstRow = std::atoi(argv[i + 1]);
            lastRow = std::atoi(argv[i + 2]);
            i += 2;
        }
        else if (strcmp(argv[i], "--stage") == 0 && i + 1 < argc) stage = std::atoi(argv[++i]);
        else {
            fprintf(stderr, "%s", usage);
            return 2;
        }
    }
    // The stage selects only the chip set, the default ground and the object split; the map itself
    // comes from the file.
    if (stage <= 0) {
        fprintf(stderr, "map-render: cannot tell the stage from %s; give --stage N\n", fmf.c_str());
        return 2;
    }
    NullKit kit;
    auto game = std::make_unique<Game>(kit);
    std::string error;
    if (!LoadStageMapFile(*game, fmf.string(), &error)) {
        fprintf(stderr, "map-render: %s: %s\n", fmf.c_str(), error.c_str());
        return 1;
    }
    const StageMap& map = game->map;
    const chips::StageChips setup = chips::ChipsForStage(stage);
    // The sheets live in data/map/, two folders above data/map/stageN/map.fmf.
    fs::path mapDir = fmf.parent_path().parent_path();
    std::string set = "stage" + std::to_string(setup.chipSet);
    Sheets sheets;
    sheets.ground = LoadSheet(mapDir / set / "haikei.bmp");
    sheets.objects = LoadSheet(mapDir / set / "chikei.bmp");
    sheets.shadow = LoadSheet(mapDir / "shadow.bmp");
    if (!sheets.ground || !sheets.objects || !sheets.shadow)
        fprintf(stderr, "map-render: some chip sheets of %s are missing; drawing without them\n", set.c_str());

    // Clamped once the map's height is known: --rows -3 500 on a map of 100 rows draws 0 to 99. A
    // reversed range, or a map with no rows, fails the check that follows.
    firstRow = std::max(0, firstRow);
    lastRow = std::min<int>(lastRow, map.height - 1);
    if (lastRow < firstRow) {
        fprintf(stderr, "map-render: no rows to draw\n");
        return 2;
    }
    int w = map.width * kCell, h = (lastRow - firstRow + 1) * kCell;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    // Everything below draws in whole-map coordinates, and this shift brings firstRow to the top
    // edge. With rows 10 to 19 the picture is 320 pixels high and moved up by 320; what falls
    // outside is cut off, but a marker reaching in from a neighbouring row still shows its part.
    cairo_translate(cr, 0, -firstRow * kCell);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_paint(cr);
    auto cell = [&](const int32_t* grid, int c, int r) { return grid[r * StageMap::kColumns + c]; };
    // Lower pass: ground, shadow, low objects; columns outer as the game draws them.
    for (int c = 0; c < map.width; ++c) {
        for (int r = 0; r < map.height; ++r) {
            int g = cell(map.ground, c, r);
            // An empty ground cell gets the stage's default chip, whereas empty shadow and object
            // cells stay bare.
            DrawChip(cr, sheets.ground, g >= 0 ? g : setup.defaultGround, c, r);
            DrawChip(cr, sheets.shadow, cell(map.shadow, c, r), c, r, kShadowOpacity);
            int o = cell(map.objects, c, r);
            // split divides the object chips between the passes: those below it are drawn here,
            // the rest in the upper pass, so no object is drawn twice.
            if (o >= 0 && o < setup.split) DrawChip(cr, sheets.objects, o, c, r);
        }
    }
    // Upper pass: the objects over the actors.
    for (int c = 0; c < map.width; ++c)
        for (int r = 0; r < map.height; ++r) {
            int o = cell(map.objects, c, r);
            if (o >= setup.split) DrawChip(cr, sheets.objects, o, c, r);
        }
    // Outlines and markers come after both passes, or the upper objects would cover them.
    if (terrain) DrawTerrainClasses(cr, map);
    DrawMarkers(cr, map);
    cairo_destroy(cr);
    // The status is kept before the surface is released. A surface that cairo could not create,
    // for instance one too large, also reports its error here.
    cairo_status_t status = cairo_surface_write_to_png(surface, out.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        fprintf(stderr, "map-render: cannot write %s\n", out.c_str());
        return 1;
    }
    printf("%s: %d x %d cells, chip set %d, %zu enemies, %d targets, start (%.0f, %.0f) angle %d -> %s\n",
           fmf.c_str(), map.width, map.height, setup.chipSet, map.markers.size(), map.targetCounter,
           map.startX, map.startY, map.startAngle, out.c_str());
    return 0;
}
