/*
 * Draws the map's cells in two passes over the same visible range, and loads and frees the chip
 * images they use. An object chip below objectSplit goes into the lower pass, any other into the
 * upper one, so an object is never drawn by both. With a fixed view the cells give way to
 * scrolling background layers and the upper pass draws nothing. The passes read image handles from
 * the stage state, so LoadChipSheets has to fill them first.
 */
#include "stage/world_draw.h"

#include <cstdio>
#include <string>

#include "game/game.h"
#include "stage/camera.h"

namespace {

constexpr int kRemainsBlock = 9005;  // terrain value of a remains block left by an enemy

// Needed before a cell is read: rows are kColumns apart in the arrays, so column -1 would land in
// the row before.
bool InsideMap(const StageMap& m, int column, int row) {
    return column >= 0 && row >= 0 && column < m.width && row < m.height;
}

// Converts the cell's centre to image coordinates, then steps back half a chip to its top left
// corner.
void DrawChip(Game& g, int image, int column, int row) {
    int x = MapToImageX(g.camera, column * 32 + 16) - 16;
    int y = MapToImageY(g.camera, row * 32 + 16) - 16;
    g.kit.DrawImage(x, y, image, true);
}

// An index outside the sheet gives -1, the value FreeChipSheets leaves in emptied slots.
int ChipImage(const int* sheet, int count, int index) {
    return index >= 0 && index < count ? sheet[index] : -1;
}

// Visits the cells around the view centre that can show in the view: 31 columns and
// 30 rows, columns outer, skipping cells wholly off view.
template <typename Visit>
void ForEachVisibleCell(Game& g, Visit visit) {
    // With cameraX 1000 the centre column is 1240 / 32 = 38, and columns 23 to 53 are visited.
    int cx = int(g.camera.cameraX + 240) / 32;
    int cy = int(g.camera.cameraY + 320) / 32;
    for (int column = cx - 15; column <= cx + 15; ++column)
        for (int row = cy - 15; row <= cy + 14; ++row)
            if (!IsOffView(g, column * 32 + 16, row * 32 + 16, 24)) visit(column, row);
}

void DrawBackgroundLayers(Game& g) {
    StageState& s = g.stage;
    if (s.layerSwitchA <= s.layerSwitchB) return;
    for (int index = 0; index < 4; ++index) {
        BackgroundLayer& layer = s.layers[index];
        if (layer.opacity < 1) continue;
        // Side of a square tile in pixels. A tiny factor truncates to 0, which must not reach the
        // division below.
        int c = int(layer.sizeFactor * 480);
        if (c <= 0) continue;
        int n = 480 / c + 2;
        // An odd count puts a tile on the centre with as many on either side: size 240 gives 480 /
        // 240 + 2 = 4, made 3.
        if (n % 2 == 0) n -= 1;
        g.kit.SetBlendMode(layer.opacity < 255 ? 1 : 0, layer.opacity < 255 ? layer.opacity : 255);
        auto tile = [&](int x, int y) {
            if (IsOffImageWindow(x, y, c / 2)) return;
            g.kit.DrawImageRotated(x, y, layer.sizeFactor, 0.0, s.backgroundImages[index], true,
                                   false);
        };
        int scroll = int(layer.scrollOffset);
        // Tiles larger than 480 give n = 1, so a single column covers the width.
        if (n < 2) {
            for (int j = -2; j <= 0; ++j) tile(460, 380 + c * j + scroll);
        } else {
            // One more row above than below, because the scroll offset pushes the tiles down by up
            // to a tile: n = 3 gives columns -1 to 1 and rows -2 to 1.
            for (int i = -(n / 2); i <= n / 2; ++i)
                for (int j = -(n / 2) - 1; j <= n / 2; ++j)
                    tile(460 + c * i, 380 + c * j + scroll);
        }
        g.kit.SetBlendMode(0, 0);
        // Drawing also advances the scroll, so each call is one step of movement; a layer skipped
        // above for its opacity stands still.
        if (!s.paused && g.player.fuelOutCounter == 0) {
            layer.scrollOffset += layer.scrollSpeed;
            // Going back one whole tile does not show, as the pattern repeats: at size 480, 481.5
            // becomes 1.5.
            if (layer.scrollOffset >= c) layer.scrollOffset -= c;
        }
    }
}

}  // namespace

void DrawWorldLower(Game& g) {
    if (g.camera.fixedViewX >= 0) {
        DrawBackgroundLayers(g);
        return;
    }
    // Comes after the layers, whose scroll offsets advance even when nothing is drawn.
    if (g.kit.DrawsNothing()) return;  // the cells only make the picture
    const StageMap& m = g.map;
    const StageState& s = g.stage;
    const int stage = g.progress.stage;
    ForEachVisibleCell(g, [&](int column, int row) {
        if (!InsideMap(m, column, row)) {
            // The deep stages draw their outside over the actors instead.
            if (stage != 22 && stage != 23)
                DrawChip(g, ChipImage(s.groundChips, 512, s.defaultGroundChip), column, row);
            return;
        }
        int i = row * StageMap::kColumns + column;
        int ground = m.ground[i] == -1 ? s.defaultGroundChip : m.ground[i];
        DrawChip(g, ChipImage(s.groundChips, 512, ground), column, row);
        if (m.shadow[i] >= 0) {
            g.kit.SetBlendMode(1, 96);
            DrawChip(g, ChipImage(s.shadowChips, 144, m.shadow[i]), column, row);
            // Back to plain drawing, or the object chip and the cells that follow would be blended
            // too.
            g.kit.SetBlendMode(0, 0);
        }
        if (m.objects[i] >= 0 && m.objects[i] < s.objectSplit)
            DrawChip(g, ChipImage(s.objectChips, 512, m.objects[i]), column, row);
    });
}

void DrawWorldUpper(Game& g) {
    // Can leave early without a picture, since this pass changes no state.
    if (g.camera.fixedViewX >= 0 || g.kit.DrawsNothing()) return;
    const StageMap& m = g.map;
    const StageState& s = g.stage;
    const int stage = g.progress.stage;
    ForEachVisibleCell(g, [&](int column, int row) {
        if (!InsideMap(m, column, row)) {
            if (stage == 22 || stage == 23)
                DrawChip(g, ChipImage(s.groundChips, 512, s.defaultGroundChip), column, row);
            return;
        }
        int i = row * StageMap::kColumns + column;
        // Tested first, so a remains block replaces a tall object in the same cell.
        if (m.terrain[i] == kRemainsBlock)
            DrawChip(g, s.remainsImage, column, row);
        else if (m.objects[i] >= s.objectSplit)
            DrawChip(g, ChipImage(s.objectChips, 512, m.objects[i]), column, row);
    });
    if (stage == 12) {
        // The stage's two ends are hidden behind blinds.
        int blind = s.backgroundImages[3];
        const CameraState& c = g.camera;
        if (!IsOffView(g, -64, 432, 320))
            g.kit.DrawImageRotated(MapToImageX(c, -64), MapToImageY(c, 432), 2.0, 0.0, blind,
                                   true, false);
        // 12800 is 400 columns of 32 pixels. This blind is centred 64 pixels beyond it, as the
        // other is 64 before 0, and turned by about half a turn.
        if (!IsOffView(g, 12800, 432, 320))
            g.kit.DrawImageRotated(MapToImageX(c, 12864), MapToImageY(c, 432), 2.0, 3.14112,
                                   blind, true, false);
    }
}

namespace {

// The ground sheet or the object sheet of a chip set.
std::string ChipSheetFile(int chipSet, bool objects) {
    char path[64];
    snprintf(path, sizeof path, "data/map/stage%d/%s.bmp", chipSet, objects ? "chikei" : "haikei");
    return path;
}

}  // namespace

void LoadChipSheets(Game& g, int chipSet) {
    StageState& s = g.stage;
    // Freeing sets loadedChipSet to 0, which lets the next test pass; a set already loaded returns
    // there. 0 means no set, so chipSet must not be 0.
    if (s.loadedChipSet != 0 && s.loadedChipSet != chipSet) FreeChipSheets(g);
    if (s.loadedChipSet != 0) return;
    // The 512 has to agree with the count given to ChipImage and with the loop in FreeChipSheets.
    g.kit.LoadImageStrip(ChipSheetFile(chipSet, false), 512, 16, 32, 32, 32, s.groundChips);
    g.kit.LoadImageStrip(ChipSheetFile(chipSet, true), 512, 16, 32, 32, 32, s.objectChips);
    s.loadedChipSet = chipSet;
}

void AddChipSheetFiles(const Game& g, int chipSet, std::vector<FileToLoad>& files) {
    // The same condition under which LoadChipSheets keeps its images; the two must change
    // together.
    if (g.stage.loadedChipSet == chipSet) return;
    files.push_back({ChipSheetFile(chipSet, false)});
    files.push_back({ChipSheetFile(chipSet, true)});
}

// Leaves the shadow chips alone: they do not belong to a chip set.
void FreeChipSheets(Game& g) {
    StageState& s = g.stage;
    for (int i = 0; i < 512; ++i) {
        g.kit.DeleteHandle(s.groundChips[i]);
        g.kit.DeleteHandle(s.objectChips[i]);
        s.groundChips[i] = s.objectChips[i] = -1;
    }
    s.loadedChipSet = 0;
}
