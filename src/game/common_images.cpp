/*
 * Leaves the loading and freeing of pictures to each concern's own functions and handles just the
 * 144 shadow chips itself; a set added to one function needs its partner in the other, since a
 * display restart frees and reloads them.
 */
#include "game/common_images.h"

#include "core/bitmap_text.h"
#include "game/game.h"
#include "effects/effects.h"
#include "effects/hud.h"
#include "enemy/enemy_table.h"
#include "hostile/bullets.h"
#include "hostile/parts.h"
#include "player/tank.h"

void LoadCommonImages(Game& g) {
    LoadGlyphSheets(g);
    LoadPlayerImages(g);  // the tank and its shots
    LoadEffectImages(g);
    LoadHudImages(g);
    LoadEnemyImages(g);
    LoadBulletImages(g);
    LoadPartImages(g);
    g.kit.LoadImageStrip("data/map/shadow.bmp", 144, 16, 9, 32, 32, g.stage.shadowChips);
}

void FreeCommonImages(Game& g) {
    FreeGlyphSheets(g);
    FreePlayerImages(g);
    FreeEffectImages(g);
    FreeHudImages(g);
    FreeEnemyImages(g);
    FreeBulletImages(g);
    FreePartImages(g);
    DeleteHandles(g.kit, g.stage.shadowChips);
}
