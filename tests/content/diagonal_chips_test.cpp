// The diagonal halves of walls and sandbags are drawn over the very shape the tank collides
// with: the terrain's own test of a point against a half cell is laid over the chip's
// pixels, on every chip set.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "chip_layout.h"
#include "content/sheet_pixels.h"
#include "core/null_kit.h"
#include "game/game.h"
#include "stage/terrain.h"

namespace {

constexpr int kColumn = 5, kRow = 5;

TEST(DiagonalChips, HalvesShowTheirCollisionShape) {
    NullKit kit;
    auto g = std::make_unique<Game>(kit);
    g->map.width = 20;
    g->map.height = 20;
    // Terrain values of the four halves (shapes 2..5), for walls and for low obstacles.
    struct HalfKind {
        const char* name;
        int first(const chips::ObjectLayout& l) const { return wall ? l.wallHalves : l.sandbagHalves; }
        bool wall;
        int values[4];
    } kinds[] = {
        {"wall", true, {2, 3, 18, 19}},
        // Sandbags bulge at their rim, so only the outline is held to the shape.
        {"sandbags", false, {6, 7, 22, 23}},
    };
    for (int set : chips::kChipSets) {
        const std::string path = "map/stage" + std::to_string(set) + "/chikei.bmp";
        Surface sheet = LoadArgb(path);
        ASSERT_TRUE(sheet) << path << ": " << IMG_GetError();
        const chips::ObjectLayout layout = chips::LayoutForChipSet(set);
        for (const HalfKind& k : kinds) {
            for (int shape = 2; shape <= 5; ++shape) {
                g->map.terrain.Set(kRow * StageMap::kColumns + kColumn, k.values[shape - 2]);
                for (int variant = 0; variant < 4; ++variant) {
                    SCOPED_TRACE(path + " " + k.name + " shape " + std::to_string(shape) + " variant " +
                                 std::to_string(variant));
                    int chip = k.first(layout) + (shape - 2) * 4 + variant;
                    int x0 = (chip % chips::kSheetColumns) * 32, y0 = (chip / chips::kSheetColumns) * 32;
                    int shown = 0, solid = 0, wrong = 0;
                    for (int y = 0; y < 32; ++y) {
                        for (int x = 0; x < 32; ++x) {
                            double px = x + 0.5, py = y + 0.5;
                            // Pixels the diagonal itself runs through may go either way.
                            double across = (shape == 2 || shape == 5) ? px + py - 32 : px - py;
                            if (std::fabs(across) / std::sqrt(2.0) < 1.0) continue;
                            int normal = 0;
                            bool blocks = CellContact(*g, 8, kColumn, kRow, normal, true, kColumn * 32 + px,
                                                      kRow * 32 + py, kColumn * 32 + px, kRow * 32 + py) != kNoContact;
                            bool opaque = (Pixel(sheet.get(), x0 + x, y0 + y) >> 24) >= 128;
                            solid += blocks;
                            shown += blocks && opaque;
                            if (opaque && !blocks) ++wrong;
                            if (k.wall && blocks && !opaque) ++wrong;
                        }
                    }
                    EXPECT_EQ(wrong, 0) << "pixels where the picture and the collision shape differ";
                    EXPECT_GE(shown * 100, solid * (k.wall ? 95 : 80)) << "the picture covers too little of the shape";
                }
            }
        }
    }
}

}  // namespace
