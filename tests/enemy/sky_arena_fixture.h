#pragma once
// Stage 24's sky half on an open arena, started where the fortress tank's death leaves it:
// the director on the map, the fortress tank still a target, then the flying fortress
// rising from the wreck. The tank's controls come from a held pad.
#include <gtest/gtest.h>

#include "enemy/boss_stage24_sky.h"
#include "enemy/boss_stage_fixture.h"
#include "hostile/bullets.h"
#include "hostile/parts.h"
#include "player/tank.h"
#include "stage/camera.h"
#include "game/stage_flow.h"

// The pad as the test holds it: 1 down, 2 left, 4 right, 8 up, 16 the Shot button.
struct HeldPad : InputSource {
    RawInput now;
    RawInput Next() override { return now; }
};

struct SkyArenaFixture : BossStageFixture {
    static constexpr double kTankX = 1280, kTankY = 1300;
    static constexpr double kWreckX = 1280, kWreckY = 1024;
    HeldPad pad;

    void Open(int difficulty) {
        kit.SetInputSource(&pad);
        g->progress.stage = 24;
        g->progress.difficulty = int16_t(difficulty);
        g->map.width = 80;
        g->map.height = 56;
        for (int i = 0; i < StageMap::kCells; ++i) g->map.ground[i] = 0;
        g->settings.musicVolume = 100;
        g->map.targetCounter = 1;  // the fortress tank, a target of the map
        ResetTankForStage(*g);
        PlaceTankAtStart(*g, kTankX, kTankY, 768);
        CreateEnemy(*g, kDirectorType, 0, -1, -1, false, false, false, 48, 48);
        RunStageFrame(*g);
        for (int i = 0; i < 8; ++i) Frame();
    }
    // The fortress tank has just died: one target fewer, and the flying fortress rises
    // out of its wreck.
    Enemy* FortressRises() {
        g->map.targetCounter -= 1;
        Enemy* e = CreateEnemy(*g, kFlyingFortressType, 512, -1, -1, false, false, false, kWreckX,
                               kWreckY);
        Frame();
        return e;
    }
    Enemy* Fortress() { return Find(kFlyingFortressType); }
    // Plays on until the fortress has sunk into the fixed view and the tank is free.
    Enemy* InTheSky(int difficulty) {
        Open(difficulty);
        FortressRises();
        RunUntil([&] {
            const Enemy* f = Fortress();
            return g->camera.fixedViewX >= 0 && g->player.tank.stageEvent == 0 && f &&
                   f->y > g->camera.fixedViewY;
        }, 4000);
        return Fortress();
    }
    // On HARD, the flying fortress shot down and the jet fighter in its place.
    Enemy* JetFighter() {
        Enemy* f = InTheSky(2);
        if (!f) return nullptr;
        DamageEnemy(*g, *f, f->hitPoints);
        RunUntil([&] { return f->state == 0; }, 400);
        Frame();
        return Find(kJetFighterType);
    }
    int Count(int type) const {
        int n = 0;
        for (const Enemy& e : g->enemies.records) n += e.state != 0 && e.type == type;
        return n;
    }
    int Bullets(int type) const {
        int n = 0;
        for (const EnemyBullet& b : g->enemyBullets.slots) n += b.state != 0 && b.type == type;
        return n;
    }
    EnemyPart* PartAt(const Enemy& e, bool upper, int slot) {
        const int i = upper ? e.partsB[slot] : e.partsA[slot];
        return i >= 0 ? &g->enemyParts.slots[i] : nullptr;
    }
    bool Heard(int id) const { return g->sound.seCoolDown[id] > 0; }
};
