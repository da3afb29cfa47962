// Drawing an enemy record: its lower parts, the ground mark, the body with its brightness
// and hit flash, then its upper parts. Also the body pictures.
#include <algorithm>
#include <cstdio>

#include "game/game.h"
#include "enemy/enemy_table.h"
#include "hostile/parts.h"
#include "stage/camera.h"
#include "stage/geometry.h"

namespace {

constexpr int kMarkOpacity = 96;
// Taken off on each draw: a flash of 255 is gone after 16 draws.
constexpr int kFlashFade = 16;

void DrawPartList(Game& g, const int16_t* parts, int count, int limit, double scale, int flash) {
    // The count is held to the list's size so that a bad value cannot read past the array;
    // negative entries are empty places.
    count = std::clamp(count, 0, limit);
    for (int i = 0; i < count; ++i)
        if (parts[i] >= 0) DrawPart(g, parts[i], scale, flash);
}

// The image of a ground-tile mark: 1001..1003 from the small sheet, 1005 and above from
// the large one; -1 for values that are not tiles.
int GroundTile(const Game& g, int value) {
    const EnemyImages& im = g.enemies.images;
    // The value less its base is the index, so 1003 gives entry 3 of the small sheet and 1005
    // entry 1 of the large one. Entry 0 of either sheet is not reached from here.
    if (value > 1000 && value < 1004) return im.groundTiles1[value - 1000];
    if (value > 1004 && value < 1004 + 12) return im.groundTiles2[value - 1004];
    return -1;
}

void DrawGroundMark(Game& g, const Enemy& e, int image, double scale, double angle) {
    Kit& kit = g.kit;
    const int ix = MapToImageX(g.camera, e.x), iy = MapToImageY(g.camera, e.y);
    kit.SetBlendMode(1, kMarkOpacity);
    // shadowOffset has two uses: up to 1000 it is the shadow's distance right and down on the map,
    // and larger values, except 1004, choose a ground tile.
    if (e.shadowOffset <= 1000 || e.shadowOffset == 1004) {
        // Zero brightness turns the body's own picture into a black silhouette. Brightness and
        // blend mode stay set in the kit, so both must be put back for whatever is drawn next.
        kit.SetDrawBrightness(0, 0, 0);
        kit.DrawImageRotated(MapToImageX(g.camera, e.x + e.shadowOffset),
                             MapToImageY(g.camera, e.y + e.shadowOffset), scale, angle, image,
                             true, false);
        kit.SetDrawBrightness(255, 255, 255);
    } else {
        // The tile lies flat on the ground: it takes neither the body's scale nor its heading.
        kit.DrawImageRotated(ix, iy, 1.0, 0.0, GroundTile(g, e.shadowOffset), true, false);
    }
    kit.SetBlendMode(0, 0);
}

void DrawBody(Game& g, const Enemy& e, double scale) {
    if (g.kit.DrawsNothing()) return;
    if (IsOffView(g, e.x, e.y, e.viewMargin) || e.frame < 0) return;
    // Must come before the lookup below, as type and frame index the picture table directly.
    if (e.type < 0 || e.type >= kEnemyTypes || e.frame >= kEnemyCellsPerType) return;
    const int image = g.enemies.images.body[e.type][e.frame];
    const double angle = AngleToRadians(e.drawHeading);
    // The mark is drawn first so that the body covers it. A fixed view shows no marks, and an
    // offset of 0 turns the mark off.
    if (g.camera.fixedViewX < 0 && e.shadowOffset >= 1) DrawGroundMark(g, e, image, scale, angle);

    Kit& kit = g.kit;
    const int ix = MapToImageX(g.camera, e.x), iy = MapToImageY(g.camera, e.y);
    const int b = std::clamp(e.brightness, 0, 255);
    kit.SetDrawBrightness(b, b, b);
    kit.DrawImageRotated(ix, iy, scale, angle, image, true, false);
    if (e.hitFlash >= 1) {
        kit.SetBlendMode(2, e.hitFlash);  // additive: the white flash of a hit
        kit.DrawImageRotated(ix, iy, scale, angle, image, true, false);
        kit.SetBlendMode(0, 0);
    }
    kit.SetDrawBrightness(255, 255, 255);
}

// Cuts one sheet into neighbouring cells of the type's row. firstCell plus cells must not exceed
// the row's length, since the handles are written straight into it.
void LoadRow(Game& g, int type, const char* path, int cells, int columns, int rows, int w,
             int h, int firstCell = 0) {
    g.kit.LoadImageStrip(path, cells, columns, rows, w, h, &g.enemies.images.body[type][firstCell]);
}

void LoadSingle(Game& g, int type, int cell, const char* path) {
    g.enemies.images.body[type][cell] = g.kit.LoadImage(path);
}

}  // namespace

// Draws from the ground up: parts of list A, the body with its mark, then parts of list B, all at
// one scale, so a scalePercent of 50 halves the whole record. Records below state 2 do not appear.
void DrawEnemy(Game& g, Enemy& e) {
    const double scale = e.scalePercent / 100;
    if (g.stage.clearTimer > 160 || e.state < 2 || scale <= 0) return;
    // The flash fades here and not in the behaviour, so it stands still while the record is
    // skipped above. The parts get the same faded value as the body.
    e.hitFlash = ApproachShort(kFlashFade, e.hitFlash, 0);
    const int flash = e.hitFlash > 0 ? e.hitFlash : 0;
    DrawPartList(g, e.partsA, e.partCountA, kEnemyPartsA, scale, flash);
    DrawBody(g, e, scale);
    DrawPartList(g, e.partsB, e.partCountB, kEnemyPartsB, scale, flash);
}

// Fills the picture rows of types 0 to 22; higher types get nothing here. Cell numbers must match
// the frame values the behaviours set, because DrawBody looks pictures up by type and frame alone.
void LoadEnemyImages(Game& g) {
    LoadRow(g, 0, "data/enemy/teki00.bmp", 6, 3, 2, 24, 24);
    LoadRow(g, 1, "data/enemy/real/real_a.bmp", 16, 4, 4, 96, 96);
    LoadSingle(g, 2, 0, "data/enemy/teki02.bmp");
    LoadSingle(g, 3, 0, "data/enemy/teki03.bmp");
    // Hatch bunkers: cells 0..5; cell 6 stays empty (the open gun shows instead).
    LoadRow(g, 4, "data/enemy/teki04.bmp", 6, 3, 2, 80, 80);
    LoadRow(g, 5, "data/enemy/teki05.bmp", 6, 3, 2, 80, 80);
    LoadRow(g, 6, "data/enemy/real/real_b.bmp", 6, 3, 2, 96, 96);
    char path[64];
    for (int type = 7; type <= 10; ++type) {
        snprintf(path, sizeof path, "data/enemy/teki%02d.bmp", type);
        LoadSingle(g, type, 0, path);
    }
    LoadRow(g, 11, "data/enemy/real/real_c.bmp", 4, 2, 2, 96, 96);
    LoadSingle(g, 12, 0, "data/enemy/teki12.bmp");
    LoadSingle(g, 13, 0, "data/enemy/kabe13.bmp");
    LoadSingle(g, 14, 0, "data/enemy/baku_butsu1.bmp");
    // The strip goes into cells 1 to 4, behind the single picture in cell 0.
    LoadRow(g, 14, "data/enemy/baku_butsu2.bmp", 4, 2, 2, 32, 32, 1);
    LoadRow(g, 15, "data/enemy/mine.png", 4, 2, 2, 32, 32);
    // Fortress guns, with the gate pieces of the gate stages from cell 8.
    LoadSingle(g, 16, 0, "data/enemy/yousai/yousai1.bmp");
    // Takes cells 8 to 11, which is why the next single picture goes into 12.
    LoadRow(g, 16, "data/enemy/gate/core.bmp", 4, 2, 2, 64, 64, 8);
    LoadSingle(g, 16, 12, "data/enemy/gate/cover1_zangai.bmp");
    LoadSingle(g, 17, 0, "data/enemy/yousai/yousai1.bmp");
    LoadSingle(g, 17, 8, "data/enemy/gate/hou1.bmp");
    LoadSingle(g, 18, 0, "data/enemy/yousai/yousai2.bmp");
    LoadSingle(g, 18, 8, "data/enemy/gate/hou2.bmp");
    LoadSingle(g, 19, 0, "data/enemy/yousai/yousai3.bmp");
    LoadSingle(g, 19, 8, "data/enemy/gate/hou3.bmp");
    for (int type = 20; type <= 22; ++type) {
        // File numbers run 16 behind the type: type 20 loads yousai4.bmp and type 22 yousai6.bmp.
        snprintf(path, sizeof path, "data/enemy/yousai/yousai%d.bmp", type - 16);
        LoadSingle(g, type, 0, path);
    }
    g.kit.LoadImageStrip("data/enemy/shadow1.bmp", 4, 2, 2, 64, 64, g.enemies.images.groundTiles1);
    g.kit.LoadImageStrip("data/enemy/shadow2.bmp", 12, 4, 3, 96, 96, g.enemies.images.groundTiles2);
}

void FreeEnemyImages(Game& g) {
    EnemyImages& im = g.enemies.images;
    // Rows are taken by reference so that DeleteHandles works on the stored handles themselves.
    for (auto& row : im.body) DeleteHandles(g.kit, row);
    DeleteHandles(g.kit, im.groundTiles1);
    DeleteHandles(g.kit, im.groundTiles2);
}
