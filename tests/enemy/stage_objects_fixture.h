#pragma once
// A stage object test: a small open map of the stage, the tank standing in its middle, and
// records placed and woken by hand.
#include "enemy/boss_stage_fixture.h"
#include "player/tank.h"

struct StageObjectsTest : BossStageFixture {
    void SetUp() override { Open(9); }
    void Open(int stage) {
        g->progress.stage = stage;
        g->progress.difficulty = 1;
        g->map.width = 60;
        g->map.height = 60;
        for (int i = 0; i < StageMap::kCells; ++i) g->map.ground[i] = 0;
        g->map.targetCounter = 1;
        ResetTankForStage(*g);
        PlaceTankAtStart(*g, 960, 960, 768);
        RunStageFrame(*g);  // the camera settles on the tank
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // A record placed and set up, then woken as the frame would once it is out of view.
    Enemy& Awake(int code, double x, double y, int heading) {
        Enemy* e = CreateEnemy(*g, code, heading, -1, -1, false, false, false, x, y);
        EXPECT_NE(e, nullptr);
        UpdateEnemy(*g, e->slot);
        if (e->state == 1) {
            e->state = 2;
            e->initMark = 0;
        }
        return *e;
    }
    const EnemyPart& Part(const Enemy& e, bool listB, int i) const {
        return g->enemyParts.slots[listB ? e.partsB[i] : e.partsA[i]];
    }
    int Count(int type) const {
        int n = 0;
        for (const EnemyBullet& b : g->enemyBullets.slots) n += b.state != 0 && b.type == type;
        return n;
    }
    int16_t Alarm() const { return g->stage.alertFlag; }
    // Frames since the sound was last asked for are 8 minus this; 0 when not lately.
    int Heard(int id) const { return g->sound.seCoolDown[id]; }
    void MoveTank(double x, double y) {
        g->player.tank.x = x;
        g->player.tank.y = y;
    }
    // The alarm raised with the tank where it stands, as a searchlight would.
    void RaiseAlarm() {
        g->stage.alertFlag = 1;
        Frames(1);
    }
};
