// The machine fortress's own parts: the rods and spinning gears of its gear walls, and the
// cover over a rising bunker, which opens as the bunker rises.
#include "game/game.h"
#include "hostile/boss_parts.h"
#include "hostile/part_types.h"
#include "hostile/parts.h"
#include "stage/geometry.h"

namespace {

// Machinery stays lit after the clear and follows the wall's brightness.
void StartMachinery(EnemyPart& p, double viewMargin) {
    p.state = 2;
    p.score = 0;
    p.viewMargin = viewMargin;
    p.dimsOnClear = 0;
}

}  // namespace

void RunGearWallBar(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    if (p.state == 1) {
        StartMachinery(p, 208);
        p.cell = 0;
        return;
    }
    if (GoneAfterDestroyed(p) || p.state != 2) return;
    FollowHost(g, p);
    p.brightness = host.brightness;
}

// The variant picks the gear: cell 0 the large drive gear, 1 and 2 the smaller ones; the
// middle one turns against the others.
void RunGearWallGear(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    if (p.state == 1) {
        StartMachinery(p, p.cell == 0 ? 80 : 48);
        return;
    }
    if (GoneAfterDestroyed(p) || p.state != 2) return;
    FollowHost(g, p);
    p.brightness = host.brightness;
    p.angle = NormalizeAngleF(p.angle + (p.cell == 1 ? -9.6 : 8));
}

void RunRisingBunkerCover(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    const bool starting = p.state == 1;
    RunHatchCover(g, p, host);
    if (starting) p.viewMargin = 48;
}
