#include "game/new_game.h"

#include "game/game.h"
#include "player/status.h"
#include "player/tank.h"

void ResetForTitle(Game& g) {
    GameProgress& p = g.progress;
    p.score = 0;
    p.shownScore = 0;
    p.money = 0;
    p.rank = 0;
    p.activeCrew = 0;
    for (int k = 0; k < 5; ++k) {
        p.upgradeLevel[k] = 1;
        p.weaponLevel[k] = 1;
        p.crewHitPointsMax[k] = int16_t(kCrewFullHitPoints[k]);
        p.crewHitPoints[k] = kCrewFullHitPoints[k];
    }
    p.armour = 1000.0;
    p.tankSpeed = 1.6;
    p.fuel = kFullFuel;
    g.player.status.incomingSlot = 0;
    g.player.status.lastCrewSlot = 0;
    ResetTankForNewGame(g);
}

void NewGameInit(Game& g) {
    // Nothing of the last game carries over: no hand-over, repair or message under way,
    // the tank whole, its fuel-out count and the frame count at 0.
    ResetPlayerForNewGame(g);
    g.stage.frameCounter = 0;
    ComputeCrewPair(g);
    LoadGameImages(g);
}
