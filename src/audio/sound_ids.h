#pragma once
// The sound effects by id, named after what each one is. Ids 0..41 are loaded once for
// the whole run; ids 46..56 are the current stage's own, so one id sounds different from
// one stage to the next and carries a name for each of its sounds.
enum SoundId : int {
    // Menus.
    kSoundCursor = 0,
    kSoundOk = 1,
    kSoundCancel = 2,

    // The player's tank.
    kSoundEngineIdle = 3,     // loop while the tank stands
    kSoundEngineDrive = 4,    // loop while it drives
    kSoundTankHit = 5,        // the tank takes damage
    kSoundTankDestroyed = 6,
    kSoundShellShot = 7,      // the crew's cannons, one sound per shot kind
    kSoundSpreadShot = 8,
    kSoundGrenadeShot = 9,
    kSoundFlailShot = 10,
    kSoundDiscShot = 11,      // fires fast, so its cool-down is twice as long
    kSoundTankGrenadeBlast = 12,  // the player's grenade goes off
    kSoundEngineStart = 13,
    kSoundEngineStop = 14,

    // Hits, deaths and enemy fire.
    kSoundHit = 15,           // a shot strikes an enemy
    kSoundDeathSmall = 16,
    kSoundDeath = 17,
    kSoundDeathHeavy = 18,
    kSoundBossDeath = 19,     // also the logo landing on the title
    kSoundShellLight = 20,
    kSoundShell = 21,
    kSoundShellHeavy = 22,    // heavy shells and missile launches
    kSoundMissile = 23,
    kSoundGrenadeLaunch = 24,
    kSoundGrenadeBurst = 25,
    kSoundMine = 26,
    kSoundBlast = 27,         // a bullet's blast
    kSoundBeamCharge = 28,
    kSoundBeam = 29,
    kSoundBeamHeavy = 30,
    // 31: none.
    kSoundWallBreak = 32,     // walls, domes and planes coming down
    kSoundHatch = 33,
    // 34..36 share the power-up's file but are never played.
    kSoundPowerUp = 37,
    kSoundCrewChange = 38,
    kSoundEngineRough = 39,   // the driving loop on rough ground
    kSoundJetPass = 40,       // the jet over the conversation
    kSoundRepair = 41,        // the stage result repairs the tank
    // 42..45: none.

    // The stage's own sounds.
    kSoundFinaleQuake = 46,     // stage 24
    kSoundFixedViewLoop = 47,   // loops through fixed-view phases: stage 8's quake, stage 24's sky
    kSoundQuakeLoop = 47,       // stage 8's boss rising
    kSoundStageHatch = 48,      // stages 4, 8, 17..19
    kSoundAlarm = 48,           // stages 9..11 and 21..23
    kSoundCrack = 48,           // stage 16
    kSoundDoorOpen = 48,        // stages 20 and 24
    kSoundBossEnter = 49,       // stage 4
    kSoundElevator = 49,        // stage 8
    kSoundGearStart = 49,       // stages 21..23
    kSoundDoorClose = 49,       // stages 20 and 24
    kSoundWood = 50,            // stage 4
    kSoundLaser = 50,           // stage 20
    kSoundGearLoop = 50,        // stages 21..23
    kSoundSaw = 50,             // stage 24
    kSoundGearStop = 51,        // stages 21..23
    kSoundFinaleLaser = 51,     // stage 24
    kSoundFire = 52,            // stages 21..23
    kSoundJet = 52,             // stage 24
    kSoundTransform = 53,       // stage 24
    kSoundEnemyJet = 54,        // stage 24
    kSoundFinaleHatch = 55,     // stage 24
    kSoundFinaleElevator = 56,  // stage 24
};
