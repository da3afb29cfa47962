// The stage's counters, the camera and the map in the state fingerprint (images are left
// out). The terrain grid is hashed whole: enemies write blocks into it during play.
#include "core/state_hasher.h"
#include "stage/camera.h"
#include "stage/stage_map.h"
#include "stage/stage_state.h"

void HashRecord(StateHasher& h, const StageState& s) {
    h.Add(s.frameCounter), h.Add(s.paused), h.Add(s.cleared), h.Add(s.clearFrame);
    h.Add(s.clearTimer);
    h.Add(s.liveBulletCount), h.Add(s.bouncingShellCount), h.Add(s.grenadesInFlight);
    h.Add(s.chipSet), h.Add(s.objectSplit), h.Add(s.defaultGroundChip), h.Add(s.variant);
    h.Add(s.musicNumber), h.Add(s.loadedChipSet);
    for (const BackgroundLayer& l : s.layers)
        h.Add(l.opacity), h.Add(l.sizeFactor), h.Add(l.scrollOffset), h.Add(l.scrollSpeed);
    h.Add(s.layerSwitchA), h.Add(s.layerSwitchB);
    h.Add(s.damageReference), h.Add(s.killCount), h.Add(s.spawnedEnemies), h.Add(s.alertFlag);
    h.Add(s.stageGraphicsLoaded), h.Add(s.tankX), h.Add(s.tankY);
}

void HashRecord(StateHasher& h, const CameraState& c) {
    h.Add(c.cameraX), h.Add(c.cameraY), h.Add(c.mode);
    h.Add(c.cameraTargetX), h.Add(c.cameraTargetY);
    h.Add(c.fixedViewX), h.Add(c.fixedViewY), h.Add(c.viewRotation);
    h.Add(c.shakeOn), h.Add(c.shakeAmplitude), h.Add(c.shakeFrame), h.Add(c.shakeDuration);
    h.Add(c.shakeX), h.Add(c.shakeY);
}

void HashRecord(StateHasher& h, const StageMap& m) {
    h.Add(m.width), h.Add(m.height);
    h.Add(m.startX), h.Add(m.startY), h.Add(m.startAngle), h.Add(m.startAngleSet);
    h.Add(m.targetCounter), h.Add(m.parTime), h.Add(m.enemyTotal);
    // The chip, spawn and direction grids are only written by the map loader.
    h.Add(m.terrain.Cells());
}
