/*
 * Runs short-lived effects in a slot pool where state 0 is free, 1 is spawned and 2 is running.
 * SpawnEffect fills a free slot in a layer's range, and RunEffects walks that range, drawing a
 * live slot before it ages and updates it. The first update goes to SetUp, which fills in what the
 * kind needs; later ones go to Step until FreeSlot ends the effect. DrawEffect shows state 2
 * alone, so nothing is seen before SetUp has run.
 */
#include "effects/effects.h"

#include <algorithm>

#include "game/game.h"
#include "core/random.h"
#include "stage/camera.h"
#include "stage/geometry.h"

namespace {

bool ViewIsFixed(const Game& g) { return g.camera.fixedViewX >= 0; }

void FreeSlot(Effect& e) { e.state = 0; }

void Move(Effect& e) {
    e.x += e.dx;
    e.y += e.dy;
}

// The step is rebuilt from speed and moveDir, so a change of speed only shows in the motion after
// this has run again.
void SetDirectionalStep(Game& g, Effect& e) {
    int a = NormalizeAngle(e.moveDir);
    e.dx = e.speed * g.trig.cos[a];
    e.dy = e.speed * g.trig.sin[a];
}

// Stopping at exactly 0 keeps the effect from reversing, and UpdateSmoke tests for speed == 0.
void SlowDown(Effect& e) { e.speed = std::max(0.0, e.speed - e.deceleration); }

// Debris chunks (kinds 0..3) tumble through their frames, then fade.
void SetUpDebris(Game& g, Effect& e, int slot) {
    static const int16_t kViewRadius[4] = {100, 64, 40, 24};
    e.viewRadius = kViewRadius[e.kind];
    // Each chunk draws four random numbers; adding, dropping or reordering a draw changes what
    // every later user of the generator gets.
    e.spin = int16_t(NextRandom(g) % 1024);
    e.framePeriod = int16_t(NextRandom(g) % 4 + 2);
    e.blendMode = (slot % 2 == 0) ? 1 : 2;
    e.blendValue = 255;
    e.spinSpeed = NextRandom(g) % 6 + 1;
    if (NextRandom(g) % 2 == 0) e.spinSpeed = -e.spinSpeed;
}

void UpdateDebris(Game& g, Effect& e) {
    static const int kPeriod[4] = {5, 5, 4, 4};
    const int p = kPeriod[e.kind];
    if (e.frame <= 10) {
        // Frames 0 and 1 last the chunk's own random period, frames 2..6 last p and frames 7..10
        // last p - 1, so kind 0 goes from 5 to 4. Age restarts with each frame.
        int period = e.frame <= 1 ? e.framePeriod : (e.frame <= 6 ? p : p - 1);
        if (period > 0 && e.age % period == 0) {
            e.frame++;
            e.age = 0;
        }
    }
    if (e.frame >= 11) {
        // From 255 the fade takes 42 steps: 41 leave 9, and the next leaves 3, which frees the
        // slot.
        e.blendValue = int16_t(std::max(0, e.blendValue - 6));
        if (e.blendValue <= 8) {
            FreeSlot(e);
            return;
        }
    }
    Move(e);
    if (ViewIsFixed(g)) e.y += 8;  // the scene streams past under the flying tank
    if (e.decelerating) {
        SetDirectionalStep(g, e);
        SlowDown(e);
    }
    // The cast and the halving both truncate: a spin speed of 1 does not turn the chunk, 2 or 3
    // turns it by 1 and 6 by 3.
    e.spin = int16_t(NormalizeAngle(e.spin + int(e.spinSpeed) / 2));
}

// Smoke puffs (kinds 5..7, 13..15) drift, slow down and thin out.
void SetUpSmoke(Effect& e) {
    int16_t r = 0;
    switch (e.kind) {
    case 5: r = 19; break;
    case 6: case 7: r = 12; break;
    case 13: r = 48; break;
    case 14: r = 32; break;
    default: r = 24; break;
    }
    e.viewRadius = r;
    e.blendMode = 2;
    e.blendValue = 255;
    e.frame = 0;
    // Replaces the deceleration from SpawnEffect, so smoke slows over about 96 steps whether or
    // not its kind was given with the extra 100.
    e.deceleration = e.speed / 96;
}

void UpdateSmoke(Game& g, Effect& e) {
    if (e.age % 4 == 0) {
        e.frame++;
        if (e.frame > 5) e.frame = 0;
    }
    // Smoke loops its six frames, so only the fade ends it. A puff spawned at rest goes in 16
    // steps (15 leave 255 - 240 = 15); a moving one keeps full strength through age 16, then loses
    // 3 a step.
    if (e.speed == 0) {
        e.blendValue -= 16;
    } else if (e.age > 16) {
        e.blendValue -= 3;
    }
    if (e.blendValue <= 0) {
        FreeSlot(e);
        return;
    }
    Move(e);
    if (ViewIsFixed(g)) e.y += 8;
    SetDirectionalStep(g, e);
    SlowDown(e);
}

// An animation that steps its frame every `period` ages and ends after `lastFrame`.
void Animate(Effect& e, int period, int lastFrame, bool moves) {
    if (e.age % period == 0) e.frame++;
    if (moves) Move(e);
    // The slot is freed in the same pass that steps beyond lastFrame, so that frame is never
    // drawn; for kind 10, frame 12 would already be the first picture of kind 11.
    if (e.frame > lastFrame) FreeSlot(e);
}

void SetUp(Game& g, Effect& e, int slot) {
    switch (e.kind) {
    case 0: case 1: case 2: case 3: SetUpDebris(g, e, slot); break;
    case 5: case 6: case 7: case 13: case 14: case 15: SetUpSmoke(e); break;
    case 10: e.viewRadius = 128; break;
    case 11: e.viewRadius = 64; break;
    case 12: e.viewRadius = 32; break;
    case 16: case 17: e.viewRadius = 12; break;
    case 18: e.viewRadius = 16; break;
    case 19: e.viewRadius = 32; break;
    case 20: case 26: e.viewRadius = 24; break;
    case 21: e.viewRadius = 32; break;
    case 25:
        e.blendMode = 1;
        e.blendValue = 255;
        e.viewRadius = 32;
        // Speed only picks the picture set here, as Step does not move this kind: above 0 plays
        // frames 6..11, otherwise 0..5.
        e.frame = e.speed > 0 ? 6 : 0;
        break;
    case 27: {
        e.blendMode = 1;
        e.blendValue = 255;
        e.viewRadius = 8;
        // This kind flies along its spin, not moveDir, and ignores the spawn speed; Step doubles
        // the 0.6, giving 1.2 a step.
        int a = NormalizeAngle(e.spin);
        e.dx = 0.6 * g.trig.cos[a];
        e.dy = 0.6 * g.trig.sin[a];
        break;
    }
    case 30: case 31:
        e.blendMode = 1;
        e.blendValue = 128;
        e.moveDir = e.spin;
        e.viewRadius = 24;
        break;
    case 32:
        e.blendMode = 1;
        e.blendValue = 255;
        e.frame = 0;
        e.scale = 0.1;
        e.viewRadius = 640;
        break;
    default: break;
    }
}

void Step(Game& g, Effect& e) {
    switch (e.kind) {
    case 0: case 1: case 2: case 3: UpdateDebris(g, e); break;
    case 5: case 6: case 7: case 13: case 14: case 15: UpdateSmoke(g, e); break;
    case 10: case 11: case 12: Animate(e, 7, 11, true); break;
    case 16: case 17: Animate(e, 4, 5, true); break;
    case 18: case 19: Animate(e, 5, 5, true); break;
    case 20: Animate(e, 4, 5, true); break;
    case 26:
        Animate(e, 4, 5, true);
        e.viewRadius = 16;
        break;
    case 21: Animate(e, 4, 7, true); break;
    case 25: {
        const int end = e.speed > 0 ? 12 : 6;
        if (e.age % 2 == 0) e.frame++;
        if (e.frame >= end) FreeSlot(e);
        break;
    }
    case 27:
        if (e.age % 3 == 0) e.frame++;
        e.x += 2 * e.dx;
        e.y += 2 * e.dy;
        if (e.frame > 7) FreeSlot(e);
        break;
    case 30: case 31: Animate(e, 3, 5, false); break;
    case 32:
        // The ring's growth rate rides in the spin speed field, which nothing else uses.
        e.spinSpeed += 0.005;
        e.scale += e.spinSpeed;
        // Growth accelerates: from a rate of 0, step 21 gives 0.1 + 0.005 * 231 = 1.255, the first
        // scale above 1.2. The fade from 255 then takes 85 steps.
        if (e.scale > 1.2) e.blendValue -= 3;
        if (e.blendValue < 1) FreeSlot(e);
        break;
    default: break;
    }
}

// Must agree with the switches in SetUp and Step: a kind let through here without a case in Step
// would hold its slot.
bool HasBehaviour(int kind) {
    switch (kind) {
    case 4: case 8: case 9: case 22: case 23: case 24: case 28: case 29: return false;
    default: return kind >= 0 && kind <= 32;
    }
}

void UpdateEffect(Game& g, int slot) {
    Effect& e = g.effects.effects[slot];
    // A kind without a behaviour would never be drawn nor end: its slot is given back at
    // once instead of being held until the next stage start.
    if (!HasBehaviour(e.kind)) {
        FreeSlot(e);
        return;
    }
    if (e.state == 1) {
        SetUp(g, e, slot);
        e.state = 2;
    } else if (e.state == 2) {
        Step(g, e);
    }
}

}  // namespace

int SpawnEffect(Game& g, int kind, int layer, double x, double y, int spin, int moveDir,
                double speed) {
    if (layer < 0 || layer > 2) return -1;
    bool decelerating = false;
    // For example, 103 becomes kind 3 with the decelerating flag set.
    if (kind >= 100) {
        kind -= 100;
        decelerating = true;
    }
    if (kind < 0 || kind >= kEffectKinds) return -1;  // no pictures and no behaviour
    const int first = kEffectLayerFirst[layer];
    const int last = kEffectLayerEnd[layer] - 1;
    int slot = -1;
    for (int i = first; i < last; ++i) {
        if (g.effects.effects[i].state == 0) {
            slot = i;
            break;
        }
    }
    // The ring tries the ordinary slots first and falls back to the reserved one, so a crowded
    // layer can still show it.
    if (slot < 0 && kind == 32 && g.effects.effects[last].state == 0) slot = last;
    if (slot < 0) return -1;

    Effect& e = g.effects.effects[slot];
    // FreeSlot clears only the state, so the age, frame and other leftovers of the slot's last
    // user are wiped here.
    e = Effect{};
    e.state = 1;
    e.blendValue = 255;
    e.scale = 1;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.spin = int16_t(spin);
    e.moveDir = int16_t(moveDir);
    e.speed = speed;
    int a = NormalizeAngle(moveDir);
    e.dx = speed * g.trig.cos[a];
    e.dy = speed * g.trig.sin[a];
    e.decelerating = decelerating ? 1 : 0;
    e.deceleration = decelerating ? speed / 32 : 0;
    e.viewRadius = 60;
    return slot;
}

void RunEffects(Game& g, int layer) {
    if (layer < 0 || layer > 2) return;
    for (int i = kEffectLayerFirst[layer]; i < kEffectLayerEnd[layer]; ++i) {
        Effect& e = g.effects.effects[i];
        if (e.state < 1 || e.kind < 0 || e.kind > 32) continue;
        DrawEffect(g, i);
        // Placed after the draw, so effects stay on screen but frozen.
        if (g.player.fuelOutCounter > 0) continue;  // the world stands still
        e.age = (e.age + 1) % 65535;
        UpdateEffect(g, i);
    }
}

void ClearEffects(Game& g) {
    for (Effect& e : g.effects.effects) e = Effect{};
}
