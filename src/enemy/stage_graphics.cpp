// The stage graphics, by stage group: which picture fills which cells of which type row.
#include "enemy/stage_graphics.h"

#include "game/game.h"

namespace {

enum class Row { kBody, kPart, kBullet };

struct StageCut {
    int firstStage, lastStage;
    Row row;
    int type;
    const char* path;
    int cells, columns, rows, w, h;  // one whole picture when cells is 1
    int firstCell = 0;               // where in the type's row the picture's cells start
};

constexpr int kFirstStageType = 24;    // enemy bodies and parts
constexpr int kFirstStageBullet = 16;

constexpr StageCut kStageCuts[] = {
    // Stage 4: the boss tank, its gate and the trees on its road.
    {4, 4, Row::kBody, 24, "data/enemy/stage4/boss.bmp", 1, 1, 1, 0, 0},
    {4, 4, Row::kBody, 25, "data/enemy/stage4/gate.bmp", 1, 1, 1, 0, 0},
    {4, 4, Row::kBody, 26, "data/enemy/stage4/tree1.bmp", 7, 1, 7, 320, 128},
    {4, 4, Row::kPart, 24, "data/enemy/stage4/bosspart1.bmp", 1, 1, 1, 0, 0},
    {4, 4, Row::kPart, 25, "data/enemy/stage4/bosspart2.bmp", 1, 1, 1, 0, 0},
    {4, 4, Row::kPart, 26, "data/enemy/stage4/bosspart3.bmp", 4, 2, 2, 32, 32},
    {4, 4, Row::kPart, 27, "data/enemy/stage4/cata.bmp", 4, 2, 2, 80, 64},
    {4, 4, Row::kPart, 28, "data/enemy/stage4/gateparts.bmp", 2, 1, 2, 32, 80},
    // Stage 8: the battleship, its lift and the hover craft.
    {8, 8, Row::kBody, 24, "data/enemy/stage8/boss.bmp", 1, 1, 1, 0, 0},
    {8, 8, Row::kBody, 25, "data/enemy/stage8/lift.bmp", 1, 1, 1, 0, 0},
    {8, 8, Row::kBody, 26, "data/enemy/stage8/lift_under.bmp", 1, 1, 1, 0, 0},
    {8, 8, Row::kBody, 27, "data/enemy/stage8/boss2.bmp", 1, 1, 1, 0, 0},
    {8, 8, Row::kPart, 24, "data/enemy/stage8/bosspart1.bmp", 4, 2, 2, 128, 128},
    {8, 8, Row::kPart, 25, "data/enemy/stage8/bosspart2.bmp", 1, 1, 1, 0, 0},
    {8, 8, Row::kPart, 27, "data/enemy/stage4/cata.bmp", 4, 2, 2, 80, 64},
    {8, 8, Row::kPart, 28, "data/enemy/stage8/liftparts.bmp", 2, 2, 1, 128, 256},
    {8, 8, Row::kPart, 29, "data/enemy/stage8/lift_underparts.bmp", 1, 1, 1, 0, 0},
    {8, 8, Row::kPart, 30, "data/enemy/stage8/boss2parts1.bmp", 1, 1, 1, 0, 0},
    {8, 8, Row::kPart, 31, "data/enemy/stage8/boss2parts2.bmp", 1, 1, 1, 0, 0},
    {8, 8, Row::kPart, 32, "data/enemy/stage8/boss2parts3.bmp", 1, 1, 1, 0, 0},
    {8, 8, Row::kPart, 33, "data/enemy/stage8/zenchou.bmp", 1, 1, 1, 0, 0},
    {8, 8, Row::kBullet, 16, "data/bullet/stage8/b16.png", 12, 4, 3, 64, 64},
    // Stages 9 to 11: searchlight posts, alarm hatches and what rises out of them; the
    // hatches and their guns return on stage 12.
    {9, 11, Row::kBody, 24, "data/enemy/stage9/teki24.bmp", 1, 1, 1, 0, 0},
    {9, 11, Row::kBody, 25, "data/enemy/stage9/teki24.bmp", 1, 1, 1, 0, 0},
    {9, 12, Row::kBody, 26, "data/enemy/stage9/teki26.bmp", 6, 3, 2, 80, 80},
    {9, 12, Row::kBody, 27, "data/enemy/stage9/teki26.bmp", 6, 3, 2, 80, 80},
    {9, 11, Row::kBody, 28, "data/enemy/stage9/teki24.bmp", 1, 1, 1, 0, 0},
    {9, 11, Row::kBody, 29, "data/enemy/stage9/teki24.bmp", 1, 1, 1, 0, 0},
    {9, 11, Row::kBody, 30, "data/enemy/stage9/teki24.bmp", 1, 1, 1, 0, 0},
    {9, 11, Row::kBody, 31, "data/enemy/stage9/teki24.bmp", 1, 1, 1, 0, 0},
    {9, 11, Row::kBody, 32, "data/enemy/stage9/teki24.bmp", 1, 1, 1, 0, 0},
    {9, 11, Row::kBody, 33, "data/enemy/stage9/teki24.bmp", 1, 1, 1, 0, 0},
    {9, 11, Row::kPart, 24, "data/enemy/stage9/teki24part.bmp", 1, 1, 1, 0, 0},
    {9, 11, Row::kPart, 25, "data/enemy/stage9/teki26part.bmp", 2, 2, 1, 80, 80},
    {9, 11, Row::kPart, 26, "data/enemy/stage9/teki27part.bmp", 2, 2, 1, 80, 80},
    {12, 12, Row::kPart, 28, "data/enemy/stage9/teki26part.bmp", 2, 2, 1, 80, 80},
    {12, 12, Row::kPart, 29, "data/enemy/stage9/teki27part.bmp", 2, 2, 1, 80, 80},
    // Stage 15: the river and the tiles of flowing water on it.
    {15, 15, Row::kBody, 24, "data/enemy/stage15/river.png", 8, 4, 2, 128, 128},
    {15, 15, Row::kBody, 25, "data/enemy/stage15/kawa.bmp", 1, 1, 1, 0, 0},
    // Stage 12: the wall fortress and its ruin, its tracks, laser, cannons and launchers.
    {12, 12, Row::kBody, 24, "data/enemy/stage12/boss.bmp", 1, 1, 1, 0, 0},
    {12, 12, Row::kBody, 24, "data/enemy/stage12/bossdead.bmp", 1, 1, 1, 0, 0, 1},
    {12, 12, Row::kPart, 24, "data/enemy/stage12/bosspart1.bmp", 4, 2, 2, 128, 80},
    {12, 12, Row::kPart, 25, "data/enemy/stage12/bosspart2.bmp", 1, 1, 1, 0, 0},
    {12, 12, Row::kPart, 26, "data/enemy/stage12/bosspart3.bmp", 1, 1, 1, 0, 0},
    {12, 12, Row::kPart, 27, "data/enemy/stage12/bosspart4.bmp", 1, 1, 1, 0, 0},
    {12, 12, Row::kBullet, 16, "data/bullet/stage12/b16.png", 12, 4, 3, 64, 64},
    // Stage 16: the spinning fortress, the floor over its pit, the floor's eight shards
    // and the fortress's pods, main gun, drone hatches, laser and rotors.
    {16, 16, Row::kBody, 24, "data/enemy/stage16/boss.bmp", 2, 2, 1, 352, 352},
    {16, 16, Row::kBody, 25, "data/enemy/stage16/ground.bmp", 6, 3, 2, 416, 416},
    {16, 16, Row::kBody, 26, "data/enemy/stage16/hahen1.bmp", 1, 1, 1, 0, 0, 0},
    {16, 16, Row::kBody, 26, "data/enemy/stage16/hahen2.bmp", 1, 1, 1, 0, 0, 1},
    {16, 16, Row::kBody, 26, "data/enemy/stage16/hahen3.bmp", 1, 1, 1, 0, 0, 2},
    {16, 16, Row::kBody, 26, "data/enemy/stage16/hahen4.bmp", 1, 1, 1, 0, 0, 3},
    {16, 16, Row::kBody, 26, "data/enemy/stage16/hahen5.bmp", 1, 1, 1, 0, 0, 4},
    {16, 16, Row::kBody, 26, "data/enemy/stage16/hahen6.bmp", 1, 1, 1, 0, 0, 5},
    {16, 16, Row::kBody, 26, "data/enemy/stage16/hahen7.bmp", 1, 1, 1, 0, 0, 6},
    {16, 16, Row::kBody, 26, "data/enemy/stage16/hahen8.bmp", 1, 1, 1, 0, 0, 7},
    {16, 16, Row::kPart, 24, "data/enemy/stage16/bosspart1.bmp", 2, 2, 1, 48, 48},
    {16, 16, Row::kPart, 25, "data/enemy/stage16/bosspart2.bmp", 1, 1, 1, 0, 0},
    {16, 16, Row::kPart, 26, "data/enemy/stage16/bosspart3.bmp", 16, 4, 4, 64, 64},
    {16, 16, Row::kPart, 27, "data/enemy/stage16/bosspart4.bmp", 4, 2, 2, 80, 80},
    {16, 16, Row::kPart, 28, "data/enemy/stage16/bosspart5.bmp", 1, 1, 1, 0, 0},
    // Stages 17 to 19: the walking bomb, the launcher, gun and laser tanks, the parked
    // plane, the launcher's rack, the sweeping gun, the twin laser and its swinging guns,
    // the bomb's dome and the homing missile.
    {17, 19, Row::kBody, 24, "data/enemy/stage17/teki24.bmp", 6, 3, 2, 64, 64},
    {17, 19, Row::kBody, 25, "data/enemy/stage17/teki25.bmp", 4, 2, 2, 64, 64},
    {17, 19, Row::kBody, 26, "data/enemy/stage17/teki26.bmp", 1, 1, 1, 0, 0},
    {17, 19, Row::kBody, 27, "data/enemy/stage17/teki27.bmp", 1, 1, 1, 0, 0},
    {17, 19, Row::kBody, 28, "data/enemy/stage17/hikouki.bmp", 2, 1, 2, 160, 120},
    {17, 19, Row::kPart, 25, "data/enemy/stage17/teki25part.bmp", 1, 1, 1, 0, 0},
    {17, 19, Row::kPart, 26, "data/enemy/stage17/teki26part.bmp", 1, 1, 1, 0, 0},
    {17, 19, Row::kPart, 27, "data/enemy/stage17/teki27part_1.bmp", 1, 1, 1, 0, 0},
    {17, 19, Row::kPart, 28, "data/enemy/stage17/teki27part_2.bmp", 1, 1, 1, 0, 0},
    {17, 19, Row::kPart, 29, "data/enemy/stage17/dome_.png", 8, 4, 2, 96, 96},
    {17, 19, Row::kBullet, 16, "data/bullet/stage17/b16.png", 12, 4, 3, 32, 32},
    // Stage 20: the walking tank, its legs, tracks, turret and guns, its lasers and spirals.
    {20, 20, Row::kBody, 24, "data/enemy/stage20/boss.bmp", 1, 1, 1, 0, 0},
    {20, 20, Row::kPart, 24, "data/enemy/stage20/bosspart1.bmp", 1, 1, 1, 0, 0},
    {20, 20, Row::kPart, 25, "data/enemy/stage20/bosspart2.bmp", 4, 2, 2, 128, 64},
    {20, 20, Row::kPart, 26, "data/enemy/stage20/bosspart3.bmp", 1, 1, 1, 0, 0},
    {20, 20, Row::kPart, 27, "data/enemy/stage20/bosspart4.bmp", 1, 1, 1, 0, 0},
    {20, 20, Row::kPart, 28, "data/enemy/stage20/bosspart5.bmp", 4, 2, 2, 64, 64},
    {20, 20, Row::kPart, 29, "data/enemy/stage20/bosspart6.bmp", 2, 2, 1, 256, 256},
    {20, 20, Row::kPart, 30, "data/enemy/stage20/bosspart7.bmp", 1, 1, 1, 0, 0},
    {20, 20, Row::kBullet, 16, "data/bullet/stage12/b16.png", 12, 4, 3, 64, 64},
    {20, 20, Row::kBullet, 17, "data/bullet/stage20/laser01maz.bmp", 4, 2, 2, 96, 96},
    {20, 20, Row::kBullet, 17, "data/bullet/stage20/laser01hit.bmp", 4, 2, 2, 192, 96, 8},
    {20, 20, Row::kBullet, 18, "data/bullet/stage20/laser01maz.bmp", 4, 2, 2, 96, 96},
    {20, 20, Row::kBullet, 18, "data/bullet/stage20/laser01hit.bmp", 4, 2, 2, 192, 96, 8},
    {20, 20, Row::kBullet, 19, "data/bullet/stage20/b19.PNG", 12, 4, 3, 64, 64},
    {20, 20, Row::kBullet, 20, "data/bullet/stage20/b19.PNG", 12, 4, 3, 64, 64},
    {20, 20, Row::kBullet, 21, "data/bullet/stage20/laser01.bmp", 4, 2, 2, 96, 96},
    {20, 20, Row::kBullet, 22, "data/bullet/b1.png", 12, 4, 3, 40, 40},
    // Stages 21 to 23: the machine fortress's wall blocks, flame nozzles and rising
    // bunkers, the rods and gears of its gear walls, the escort tank (the laser tank of
    // the airfield with its twin laser and swinging guns), and the searchlight posts and
    // alarm hatches of the snow base again; its ricochet shell and flame.
    {21, 23, Row::kBody, 25, "data/enemy/stage21/kabe25.bmp", 1, 1, 1, 0, 0},
    {21, 23, Row::kBody, 26, "data/enemy/stage21/kabe26.bmp", 1, 1, 1, 0, 0},
    {21, 23, Row::kBody, 27, "data/enemy/stage21/teki27.bmp", 1, 1, 1, 0, 0},
    {21, 23, Row::kBody, 28, "data/enemy/stage17/teki27.bmp", 1, 1, 1, 0, 0},
    {21, 23, Row::kBody, 29, "data/enemy/stage21/teki29.bmp", 1, 1, 1, 0, 0},
    {21, 23, Row::kBody, 30, "data/enemy/stage9/teki24.bmp", 1, 1, 1, 0, 0},
    {21, 23, Row::kBody, 31, "data/enemy/stage9/teki24.bmp", 1, 1, 1, 0, 0},
    {21, 23, Row::kBody, 32, "data/enemy/stage9/teki26.bmp", 6, 3, 2, 80, 80},
    {21, 23, Row::kBody, 33, "data/enemy/stage9/teki26.bmp", 6, 3, 2, 80, 80},
    {21, 23, Row::kPart, 24, "data/enemy/stage21/bou.bmp", 1, 1, 1, 0, 0},
    {21, 23, Row::kPart, 25, "data/enemy/stage21/gear1.bmp", 1, 1, 1, 0, 0, 0},
    {21, 23, Row::kPart, 25, "data/enemy/stage21/gear2.bmp", 1, 1, 1, 0, 0, 1},
    {21, 23, Row::kPart, 25, "data/enemy/stage21/gear3.bmp", 1, 1, 1, 0, 0, 2},
    {21, 23, Row::kPart, 27, "data/enemy/stage17/teki27part_1.bmp", 1, 1, 1, 0, 0},
    {21, 23, Row::kPart, 28, "data/enemy/stage17/teki27part_2.bmp", 1, 1, 1, 0, 0},
    {21, 23, Row::kPart, 29, "data/enemy/stage21/teki29part.bmp", 4, 2, 2, 96, 96},
    {21, 23, Row::kPart, 30, "data/enemy/stage9/teki24part.bmp", 1, 1, 1, 0, 0},
    {21, 23, Row::kPart, 31, "data/enemy/stage9/teki26part.bmp", 2, 2, 1, 80, 80},
    {21, 23, Row::kPart, 32, "data/enemy/stage9/teki27part.bmp", 2, 2, 1, 80, 80},
    {21, 23, Row::kBullet, 16, "data/bullet/stage21/b16.png", 12, 4, 3, 32, 32},
    {21, 23, Row::kBullet, 17, "data/bullet/stage21/b17.bmp", 8, 2, 4, 32, 32},
    // Stage 24, the sky: the jet fighter, the flying fortress (cell 1 damaged), the strips
    // of landscape under the climb, the tank's flight-form double and their parts.
    {24, 24, Row::kBody, 25, "data/enemy/stage24/boss2.bmp", 1, 1, 1, 0, 0},
    {24, 24, Row::kBody, 29, "data/enemy/stage24/boss3.bmp", 2, 2, 1, 288, 416},
    {24, 24, Row::kBody, 30, "data/enemy/stage24/yousai.bmp", 3, 1, 3, 480, 240},
    {24, 24, Row::kBody, 31, "data/jiki/jiki.bmp", 8, 4, 2, 64, 96},
    {24, 24, Row::kPart, 24, "data/enemy/stage24/bosspart1_2.bmp", 1, 1, 1, 0, 0, 1},
    {24, 24, Row::kPart, 24, "data/enemy/stage24/bosspart1_3.bmp", 2, 2, 1, 160, 96, 2},
    {24, 24, Row::kPart, 24, "data/enemy/stage24/bosspart1_6.bmp", 1, 1, 1, 0, 0, 4},
    {24, 24, Row::kPart, 24, "data/enemy/stage24/bosspart1_7.bmp", 1, 1, 1, 0, 0, 5},
    {24, 24, Row::kPart, 31, "data/enemy/stage24/bosspart8_2.bmp", 4, 2, 2, 32, 32, 1},
    // The flying fortress's jet flames: six cells in one row.
    {24, 24, Row::kPart, 32, "data/enemy/stage24/bosspart1_4.bmp", 6, 6, 1, 384, 64},
    {24, 24, Row::kPart, 33, "data/enemy/stage24/bosspart1_5.bmp", 4, 2, 2, 32, 32},
    {24, 24, Row::kPart, 33, "data/enemy/stage24/bosspart1_8.bmp", 8, 4, 2, 64, 64, 4},
    {24, 24, Row::kPart, 34, "data/jiki/jiki_cata_c.bmp", 4, 2, 2, 64, 32},
    // The double's jets share the tank's flame sheet, which the tank cuts one column by
    // six rows; the double cuts it the same way, or the cut would run off the picture.
    {24, 24, Row::kPart, 35, "data/jiki/jikijet.bmp", 6, 1, 6, 256, 32},
    {24, 24, Row::kPart, 36, "data/jiki/jikihouAll.BMP", 6, 3, 2, 64, 64},
    {24, 24, Row::kBullet, 20, "data/bullet/stage24/b20.bmp", 12, 4, 3, 64, 64},
    {24, 24, Row::kBullet, 21, "data/bullet/stage24/b20.bmp", 12, 4, 3, 64, 64},
    {24, 24, Row::kBullet, 22, "data/bullet/stage24/b22.png", 6, 3, 2, 128, 64},
    {24, 24, Row::kBullet, 23, "data/bullet/stage24/b22.png", 6, 3, 2, 128, 64},
    {24, 24, Row::kBullet, 25, "data/bullet/stage24/b25.png", 12, 4, 3, 32, 32},
    // Stage 24 on the ground: the fortress tank, the arena's wall blocks, the lift and its
    // shaft, the ruin; the tank's legs, track wheels, turret, twin laser, cross gun,
    // flame-fan halves, swinging guns and grenade launchers, the lift's doors, shutters,
    // clamp and platform, and the tank's bombs and shells.
    {24, 24, Row::kBody, 24, "data/enemy/stage24/boss.bmp", 1, 1, 1, 0, 0},
    {24, 24, Row::kBody, 27, "data/enemy/stage21/kabe25.bmp", 1, 1, 1, 0, 0},
    {24, 24, Row::kBody, 28, "data/enemy/stage21/kabe26.bmp", 1, 1, 1, 0, 0},
    {24, 24, Row::kBody, 32, "data/enemy/stage24/lift.bmp", 1, 1, 1, 0, 0},
    {24, 24, Row::kBody, 33, "data/enemy/stage24/lift_under.bmp", 1, 1, 1, 0, 0},
    {24, 24, Row::kBody, 34, "data/enemy/stage24/bossDeath.bmp", 1, 1, 1, 0, 0},
    {24, 24, Row::kPart, 24, "data/enemy/stage24/bosspart1.bmp", 1, 1, 1, 0, 0},
    {24, 24, Row::kPart, 25, "data/enemy/stage24/bosspart2.bmp", 4, 2, 2, 160, 80},
    {24, 24, Row::kPart, 26, "data/enemy/stage24/bosspart3.bmp", 1, 1, 1, 0, 0},
    {24, 24, Row::kPart, 27, "data/enemy/stage24/bosspart4.bmp", 2, 2, 1, 128, 64},
    {24, 24, Row::kPart, 28, "data/enemy/stage24/bosspart5.bmp", 4, 2, 2, 32, 32},
    {24, 24, Row::kPart, 29, "data/enemy/stage24/bosspart6.bmp", 2, 2, 1, 192, 320},
    {24, 24, Row::kPart, 30, "data/enemy/stage24/bosspart7.bmp", 2, 2, 1, 96, 64},
    {24, 24, Row::kPart, 31, "data/enemy/stage24/bosspart8.bmp", 1, 1, 1, 0, 0},
    {24, 24, Row::kPart, 37, "data/enemy/stage24/liftparts.bmp", 2, 2, 1, 416, 272},
    {24, 24, Row::kPart, 37, "data/enemy/stage24/lift_unrerparts.bmp", 1, 1, 1, 0, 0, 2},
    {24, 24, Row::kPart, 37, "data/enemy/stage24/lift_unrerparts2.bmp", 2, 2, 1, 138, 404, 3},
    {24, 24, Row::kPart, 38, "data/enemy/stage24/lift_underparts.bmp", 1, 1, 1, 0, 0},
    {24, 24, Row::kBullet, 16, "data/bullet/stage24/tama16.png", 8, 4, 2, 96, 96},
    {24, 24, Row::kBullet, 17, "data/bullet/b1.png", 12, 4, 3, 40, 40},
    {24, 24, Row::kBullet, 18, "data/bullet/b0.png", 12, 4, 3, 32, 32},
    // The mine's shell: the glowing heavy shell, big enough for its radius of 9.
    {24, 24, Row::kBullet, 19, "data/bullet/b2.png", 12, 4, 3, 48, 48},
};

int* RowOf(Game& g, Row row, int type) {
    switch (row) {
    case Row::kBody: return g.enemies.images.body[type];
    case Row::kPart: return g.enemyParts.images.cell[type];
    case Row::kBullet: return g.enemyBullets.images.bullet[type];
    }
    return nullptr;
}

template <std::size_t N>
void FreeRows(Game& g, int (*rows)[N], int first, int end) {
    for (int t = first; t < end; ++t) DeleteHandles(g.kit, rows[t]);
}

}  // namespace

void LoadStageGraphics(Game& g, int stage) {
    FreeStageGraphics(g);
    for (const StageCut& c : kStageCuts) {
        if (stage < c.firstStage || stage > c.lastStage) continue;
        int* row = RowOf(g, c.row, c.type) + c.firstCell;
        if (c.cells == 1) {
            row[0] = g.kit.LoadImage(c.path);
        } else {
            g.kit.LoadImageStrip(c.path, c.cells, c.columns, c.rows, c.w, c.h, row);
        }
    }
}

void AddStageGraphicsFiles(int stage, std::vector<FileToLoad>& files) {
    for (const StageCut& c : kStageCuts)
        if (stage >= c.firstStage && stage <= c.lastStage) files.push_back({c.path});
}

void FreeStageGraphics(Game& g) {
    FreeRows(g, g.enemies.images.body, kFirstStageType, kEnemyTypes);
    FreeRows(g, g.enemyParts.images.cell, kFirstStageType, kPartTypes);
    FreeRows(g, g.enemyBullets.images.bullet, kFirstStageBullet, kBulletTypes);
}
