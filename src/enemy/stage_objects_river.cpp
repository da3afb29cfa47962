// Stage 15: the river. Tiles of flowing water lie along it, each starting at its own
// point of the flow so the tiles never pulse together; the river record is the still
// stretch of water and banks they lie on. Neither can be shot or touched.
#include "game/game.h"
#include "core/random.h"
#include "enemy/enemy_types.h"
#include "enemy/stage_objects.h"

namespace {

constexpr int kFlowCells = 8;
constexpr int kFlowFrames = 6;  // game frames per cell of the flow
constexpr int kDown = 256;

// What tiles and river share: scenery that is never hit, counted or faded.
void MakeScenery(Enemy& e) {
    e.countsAsKill = 0;
    e.hitLevel = 0;
    e.solid = 0;
    e.bodyRadius = 32;
    e.fadeOnClear = 0;
    e.shadowOffset = 0;
}

}  // namespace

void RiverTileBehaviour(Game& g, Enemy& e) {
    if (e.state == 1) {
        MakeScenery(e);
        e.frame = NextRandom(g) % kFlowCells;
        e.viewMargin = 64;
        if (e.drawHeading == kDown) {
            e.x += 16;
            e.y += 32;
        }
        e.scalePercent = 125;
        e.drawHeading = kDown;  // the water always runs down the map
        ActivateNow(e);
        return;
    }
    if (e.state != 2) return;
    if (e.age % kFlowFrames == 0) e.frame = (e.frame + 1) % kFlowCells;
}

void RiverBehaviour(Game& g, Enemy& e) {
    (void)g;
    if (e.state != 1) return;
    MakeScenery(e);
    e.viewMargin = 192;
    e.frame = 0;
    e.x += 80;
    e.y += e.drawHeading == kDown ? -208 : 176;
    ActivateNow(e);
}
