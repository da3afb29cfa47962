// Stage 24's shared part types: the routine is chosen by the host the part hangs on.
#include "hostile/stage24_parts.h"

#include "game/game.h"
#include "enemy/boss_stage24_sky.h"

namespace {

constexpr int kFortressTankType = 24;

}  // namespace

void RunStage24Part24(Game& g, EnemyPart& p, int index, Enemy& host) {
    switch (host.type) {
    case kFortressTankType: RunTankLegPivot(g, p, index, host); break;
    case kJetFighterType: RunJetSaw(g, p, host); break;
    case kFlyingFortressType:
        // This host carries three kinds of part under one type, told apart by list slot alone.
        if (p.listSlot <= 1) RunFortressGunPod(g, p, host);
        else if (p.listSlot <= 3) RunFortressWing(g, p, host);
        else RunFortressBeamGun(g, p, host);
        break;
    // A host with no routine here frees the part's slot at once, without passing through
    // destruction or scoring.
    default: p.state = 0; break;
    }
}

void RunStage24Part26(Game& g, EnemyPart& p, int index, Enemy& host) {
    switch (host.type) {
    case kFortressTankType: RunTankTurret(g, p, index, host); break;
    case kJetFighterType: RunJetTurretBase(g, p, host); break;
    default: p.state = 0; break;
    }
}

void RunStage24Part28(Game& g, EnemyPart& p, int index, Enemy& host) {
    switch (host.type) {
    case kFortressTankType: RunTankCrossGun(g, p, index, host); break;
    case kJetFighterType:
    case kFlyingFortressType: RunSkyCrossGun(g, p, host); break;
    default: p.state = 0; break;
    }
}

void RunStage24Part31(Game& g, EnemyPart& p, int index, Enemy& host) {
    switch (host.type) {
    case kFortressTankType: RunTankGrenadeLauncher(g, p, index, host); break;
    case kJetFighterType: RunJetMineLauncher(g, p, host); break;
    default: p.state = 0; break;
    }
}
