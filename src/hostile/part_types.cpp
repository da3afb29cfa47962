// Choosing a part's behaviour by its type.
#include "game/game.h"
#include "hostile/boss_parts.h"
#include "hostile/part_types.h"
#include "hostile/parts.h"

// Hands one part to the routine for its type, along with the host's enemy record and, where a
// routine takes it, the part's slot index. It keeps no state of its own: UpdatePart calls it
// before its timers, shot tests and death checks, so those see whatever the routine changed.
void RunPartType(Game& g, EnemyPart& p, int index) {
    // Tested before the lookup below, since a negative host would index outside the enemy records.
    if (p.host < 0) return;
    Enemy& host = g.enemies.records[p.host];
    switch (p.type) {
    case kPartVariantTurret:
    case kPartRealGun: RunVariantTurret(g, p, host); break;
    case kPartTwinGun:
    case kPartSpreadGun:
    case kPartMortar:
    case kPartMineLayer: RunFixedGun(g, p, host); break;
    case kPartPopUpGun:
    case kPartPopUpLauncher: RunPopUp(g, p, host); break;
    case kPartHatchCover: RunHatchCover(g, p, host); break;
    case kPartTrack: RunTrackWheel(g, p, host); break;
    case kPartPropeller: RunPropeller(g, p, host); break;
    case kPartRecoilBarrel: RunRecoilBarrel(g, p, host); break;
    case kPartLaunchRail:
    case kPartLaunchRailOnPart: RunLaunchRail(g, p, host); break;
    case kPartMachineGun: RunMachineGun(g, p, host); break;
    case kPartFortressLaser: RunFortressLaser(g, p, index, host); break;
    case kPartGateCover: RunGateCover(g, p, host); break;
    default:
        // The stage-bound types 24..38 act by stage; types 15 to 17 and 20 to 23 have no
        // behaviour.
        if (p.type >= 24) RunStagePart(g, p, index, host);
        break;
    }
}
