#pragma once
// The parts of the stage-bound types 24..38, chosen by stage: the guns, tracks, doors,
// lifts, rotors, lasers, pods and warning lights of the bosses of stages 4, 8, 12, 16 and
// 20, and what they share.
#include "audio/sound_ids.h"
#include "hostile/bullets.h"
#include "hostile/part_state.h"

struct Game;
struct Enemy;

// A part type the stage gives no behaviour is freed on its first run.
void RunStagePart(Game& g, EnemyPart& p, int index, Enemy& host);

// Stage 4.
void RunSideCannon(Game& g, EnemyPart& p, int index, Enemy& host);     // 24
void RunTopTwinGun(Game& g, EnemyPart& p, int index, Enemy& host);     // 25
void RunSmallSideGun(Game& g, EnemyPart& p, int index, Enemy& host);   // 26
void RunBossTrack(Game& g, EnemyPart& p, int index, Enemy& host);      // 27, also stage 8
void RunGateDoor(Game& g, EnemyPart& p, int index, Enemy& host);       // 28

// Stage 8.
void RunHeavyCannon(Game& g, EnemyPart& p, int index, Enemy& host);    // 24
void RunRidingTwinGuns(Game& g, EnemyPart& p, int index, Enemy& host); // 25
void RunLiftDoor(Game& g, EnemyPart& p, int index, Enemy& host);       // 28
void RunLiftPlatform(Game& g, EnemyPart& p, int index, Enemy& host);   // 29
void RunRotor(Game& g, EnemyPart& p, int index, Enemy& host);          // 30, 31
void RunBossLaser(Game& g, EnemyPart& p, int index, Enemy& host);      // 32
void RunWarningLight(Game& g, EnemyPart& p, int index, Enemy& host);   // 33

// Stage 12.
void RunArmouredTrack(Game& g, EnemyPart& p, int index, Enemy& host);      // 24
void RunFortressLongLaser(Game& g, EnemyPart& p, int index, Enemy& host);  // 25
void RunFortressCannon(Game& g, EnemyPart& p, int index, Enemy& host);     // 26
void RunDroneLauncher(Game& g, EnemyPart& p, int index, Enemy& host);      // 27

// Stage 16.
void RunGunPod(Game& g, EnemyPart& p, int index, Enemy& host);          // 24
void RunMainGun(Game& g, EnemyPart& p, int index, Enemy& host);         // 25
void RunDroneHatch(Game& g, EnemyPart& p, int index, Enemy& host);      // 26
void RunSweepingLaser(Game& g, EnemyPart& p, int index, Enemy& host);   // 27
void RunPodRotor(Game& g, EnemyPart& p, int index, Enemy& host);        // 28
void RunPodAnchor(Game& g, EnemyPart& p, int index, Enemy& host);       // 29

// Stage 20.
void RunLegPivot(Game& g, EnemyPart& p, int index, Enemy& host);           // 24
void RunLegTrackWheel(Game& g, EnemyPart& p, int index, Enemy& host);      // 25
void RunWalkerTurret(Game& g, EnemyPart& p, int index, Enemy& host);       // 26
void RunWalkerSideGun(Game& g, EnemyPart& p, int index, Enemy& host);      // 27
void RunRingGun(Game& g, EnemyPart& p, int index, Enemy& host);            // 28
void RunLaserHalf(Game& g, EnemyPart& p, int index, Enemy& host);          // 29
void RunWalkerSwingingGun(Game& g, EnemyPart& p, int index, Enemy& host);  // 30

// Stages 21 to 23 (the searchlight and alarm guns of stages 9 to 11 return as 30 to 32).
void RunGearWallBar(Game& g, EnemyPart& p, int index, Enemy& host);        // 24
void RunGearWallGear(Game& g, EnemyPart& p, int index, Enemy& host);       // 25
void RunRisingBunkerCover(Game& g, EnemyPart& p, int index, Enemy& host);  // 29
// Stage 24: the lift the fortress tank rises on (the other parts: stage24_parts.h).
void RunLiftPiece(Game& g, EnemyPart& p, int index, Enemy& host);            // 37
void RunStage24LiftPlatform(Game& g, EnemyPart& p, int index, Enemy& host);  // 38

// ---- shared steps
// A lift's platform that rises toward the camera once the lift has opened, brightening
// from half to full, and locks in place (destroying its host, the lift's shaft).
void RunRisingPlatform(Game& g, EnemyPart& p, Enemy& host, SoundId elevatorSound);
// The first run of a boss gun: live, no score, first cell. True on that run.
bool StartBossGun(EnemyPart& p, double viewMargin);
// Destroyed parts are gone on their next run; true then.
bool GoneAfterDestroyed(EnemyPart& p);
int PartAngleToTank(const Game& g, const EnemyPart& p);
// No wall between the part and the tank, looking along the part's angle.
bool PartSightClear(const Game& g, const EnemyPart& p);
// A shell of the lower layer from (forward, side) along the part's angle, its speed scaled,
// refused more than 64 outside the view and after the clear.
void FirePartShell(Game& g, const EnemyPart& p, int type, double speed, double forward,
                   double side);
// A boss laser's charge: the thin aiming line when the countdown starts, and at its mark
// the beam of the given width, which ends the aiming line (the stop flag).
struct LaserCharge {
    int start, beamAt, width;
    SoundId beamSound;
    double muzzle;
    int type = kBulletLaser;
    double muzzleSide = 0;
};
void StepLaserCharge(Game& g, EnemyPart& p, int index, const LaserCharge& c, int countdown,
                     int32_t& stop);
// The twin gun's burst: pairs of shells from (28, -7) and (28, 7) every 5 counts from 15 up
// to lastPair, ending at 55; between bursts it turns toward the tank at 3.6, during them at
// 0.6. A new burst starts every `interval` frames of age when aimed (and `sightClear`).
void RunTwinGunBurst(Game& g, EnemyPart& p, int lastPair, bool sightClear);
