/*
 * Checks that a game's state and the files it leaves behind are well formed, and changes neither.
 * CheckInvariants passes one InvariantReport through a check per table and returns the first fault
 * as text; CheckUserFiles does the same for a folder of settings, records, save slots and the
 * collection. An empty string means that nothing was found. Some checks compare two tables, such
 * as enemies with their parts, so they need a state taken between frames and not halfway through
 * an update. A range changed in the game must be changed here as well, both in the test and in its
 * message.
 */
#include "game/invariants.h"

#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>
#include <vector>

#include "enemy/enemy_table.h"
#include "game/game.h"

namespace {

bool Finite(double v) { return std::isfinite(v); }
// Both ends belong to the range, so table indexes are checked up to the size less one.
bool In(long long v, long long lo, long long hi) { return v >= lo && v <= hi; }
// 1024 is refused, because an angle that has gone full circle must have been wrapped back to 0.
bool IsAngle(int a) { return In(a, 0, 1023); }
bool IsHold(int32_t count) { return In(count, 0, kMaxHold); }

constexpr int kLastStage = 25;
// The first value that is too large: CheckStage accepts the counter up to one less.
constexpr int32_t kFrameCounterLimit = 268435455;

}  // namespace

// Keeps the first fault and ignores later ones. It does not stop the caller, so a check that goes
// on to use a faulty value as an index must test the range itself. A slot of -1 leaves the index
// out: table "shots", slot 3 gives "shots[3]: position not finite", while slot -1 with "map" gives
// "map: start not finite".
void InvariantReport::Expect(bool holds, const char* table, int slot, const char* what) {
    if (holds || !fault_.empty()) return;
    fault_ = table;
    if (slot >= 0) fault_.append("[").append(std::to_string(slot)).append("]");
    fault_.append(": ").append(what);
}

// The order decides which fault is reported when several hold at once, as the first one wins.
// Enemies and parts are checked against each other from both sides: the lists of a body must name
// its own parts, and a part must not outlive its host.
std::string CheckInvariants(const Game& g) {
    InvariantReport r;
    CheckProgress(r, g.progress);
    CheckInput(r, g.input);
    CheckSettings(r, g.settings);
    CheckStage(r, g.stage);
    CheckMap(r, g.map);
    CheckCamera(r, g.camera);
    CheckPlayer(r, g.player);
    CheckShots(r, g.player);
    CheckEffects(r, g.effects);
    CheckHazards(r, g.effects);
    CheckWrecks(r, g.effects);
    CheckHud(r, g.hud);
    CheckSound(r, g.sound);
    CheckEnemies(r, g.enemies, g.enemyParts, g.map.targetCounter);
    CheckEnemyBullets(r, g.enemyBullets);
    CheckEnemyParts(r, g.enemyParts, g.enemies);
    return r.fault();
}

void CheckProgress(InvariantReport& r, const GameProgress& p) {
    const char* t = "progress";
    r.Expect(p.startMode == kStartNewGame || p.startMode == kStartLoad || p.startMode == kStartMuseum,
             t, -1, "start mode not NEW GAME, LOAD or MUSEUM");
    r.Expect(In(p.difficulty, 0, 3), t, -1, "difficulty outside 0..3");
    r.Expect(In(p.stage, 0, kLastStage), t, -1, "stage outside 0..25");
    r.Expect(In(p.outcome, kOutcomeNone, kOutcomeFinished), t, -1, "outcome outside 0..2");
    r.Expect(In(p.score, 0, kMaxScore), t, -1, "score outside 0..99 999 999");
    r.Expect(In(p.shownScore, 0, kMaxScore), t, -1, "shown score outside 0..99 999 999");
    r.Expect(In(p.money, 0, kMaxMoney), t, -1, "money outside 0..99 999 999");
    r.Expect(In(p.rank, 0, 200), t, -1, "rank outside 0..200");
    for (int i = 0; i < 4; ++i) r.Expect(In(p.hiScores[i], 0, kMaxScore), t, i, "hi-score outside 0..99 999 999");
    for (int i = 0; i < 3; ++i) r.Expect(In(p.crew[i], 0, 4), t, i, "crew member not a character 0..4");
    r.Expect(In(p.crewPair, 0, 5), t, -1, "crew pair outside 0..5");
    r.Expect(In(p.activeCrew, 0, 2), t, -1, "active crew slot outside 0..2");
    for (int i = 0; i < 5; ++i) {
        r.Expect(In(p.upgradeLevel[i], 1, 8), t, i, "upgrade level outside 1..8");
        r.Expect(In(p.weaponLevel[i], 1, 8), t, i, "weapon level outside 1..8");
        // The upper limit comes from the record itself, so a character whose maximum is 0 may have
        // 0 points and nothing else.
        r.Expect(In(p.crewHitPoints[i], 0, p.crewHitPointsMax[i]), t, i,
                 "hit points outside 0..the character's maximum");
    }
    // The comparison alone would refuse a NaN but let infinity through, so both tests are needed.
    r.Expect(Finite(p.armour) && p.armour > 0, t, -1, "armour not a positive number");
    r.Expect(Finite(p.tankSpeed) && p.tankSpeed > 0, t, -1, "tank speed not a positive number");
    r.Expect(In(p.fuel, 0, kFullFuel), t, -1, "fuel outside 0..20000");
    for (int i = 0; i < 3; ++i) {
        r.Expect(In(p.destroyedFace[i], 0, 7), t, i, "destroyed-lines face outside the face cells");
        // Searches for the closing zero within the line's own size. A strlen here would run past
        // the end of exactly the line this is meant to catch.
        for (const auto& line : p.destroyedLines[i])
            r.Expect(std::memchr(line, 0, sizeof line) != nullptr, t, i, "destroyed line not ended");
    }
}

void CheckInput(InvariantReport& r, const InputState& in) {
    for (int i = 0; i < 256; ++i) r.Expect(IsHold(in.keyHold[i]), "keyHold", i, "count outside 0..9999");
    for (int i = 0; i < 16; ++i) r.Expect(IsHold(in.padHold[i]), "padHold", i, "count outside 0..9999");
}

// A binding names one of the 16 slots that CheckInput goes through in `padHold`, so a value
// outside 0..15 would point past that table.
void CheckSettings(InvariantReport& r, const Settings& s) {
    for (int i = 0; i < 5; ++i)
        r.Expect(In(s.padBinding[i], 0, 15), "settings.padBinding", i, "not one of the 16 pad slots");
}

void CheckStage(InvariantReport& r, const StageState& s) {
    const char* t = "stage";
    // The limit itself is already a fault; the counter must have wrapped before reaching it.
    r.Expect(In(s.frameCounter, 0, kFrameCounterLimit - 1), t, -1, "frame counter outside its range");
    r.Expect(s.paused <= 1 && s.cleared <= 1, t, -1, "pause or cleared flag not 0 or 1");
    r.Expect(s.clearTimer >= 0, t, -1, "clear timer negative");
    r.Expect(s.liveBulletCount >= 0 && s.bouncingShellCount >= 0 && s.grenadesInFlight >= 0, t, -1,
             "activity count negative");
    r.Expect(Finite(s.tankX) && Finite(s.tankY), t, -1, "tank position copy not finite");
    for (int i = 0; i < 4; ++i) {
        const BackgroundLayer& l = s.layers[i];
        r.Expect(Finite(l.sizeFactor) && Finite(l.scrollOffset) && Finite(l.scrollSpeed), "stage.layers", i,
                 "scroll values not finite");
    }
}

void CheckMap(InvariantReport& r, const StageMap& m) {
    // A size of 0 passes, and so does one that fills the grid exactly; anything larger would let
    // map loops run off the arrays.
    r.Expect(In(m.width, 0, StageMap::kColumns) && In(m.height, 0, StageMap::kRows), "map", -1,
             "size larger than the grids");
    r.Expect(Finite(m.startX) && Finite(m.startY), "map", -1, "start not finite");
}

void CheckCamera(InvariantReport& r, const CameraState& c) {
    const char* t = "camera";
    r.Expect(Finite(c.cameraX) && Finite(c.cameraY) && Finite(c.cameraTargetX) && Finite(c.cameraTargetY),
             t, -1, "position not finite");
    r.Expect(c.mode == kCameraFollow || c.mode == kCameraReturn || c.mode == kCameraPan || c.mode == kCameraHold,
             t, -1, "mode not follow, return, pan or hold");
    r.Expect(IsAngle(c.viewRotation), t, -1, "view rotation outside 0..1023");
    // Raised by 2 while below 8 and faded by 1: a shake that starts again while the last
    // one fades from 8 goes 7, 9.
    r.Expect(In(c.shakeAmplitude, 0, 9), t, -1, "shake amplitude outside 0..9");
}

void CheckPlayer(InvariantReport& r, const PlayerState& p) {
    const char* t = "tank";
    const PlayerTank& k = p.tank;
    // A single NaN spreads through every sum it enters, so positions and motion are tested for
    // being finite even where no range is known.
    r.Expect(Finite(k.x) && Finite(k.y), t, -1, "position not finite");
    r.Expect(Finite(k.speed) && Finite(k.moveDx) && Finite(k.moveDy) && Finite(k.pushSpeed), t, -1,
             "motion not finite");
    r.Expect(Finite(k.bounceX) && Finite(k.bounceY) && Finite(k.minX) && Finite(k.minY), t, -1,
             "bounce or forced-advance limit not finite");
    for (int i = 0; i < 2; ++i)
        r.Expect(Finite(k.treadX[i]) && Finite(k.treadY[i]), t, i, "tread position not finite");
    // One message covers the three angles, so a fault here does not say which of them is out of
    // range.
    r.Expect(IsAngle(k.viewAngle) && IsAngle(k.bodyAngle) && IsAngle(k.moveAngle), t, -1,
             "view, body or move angle outside 0..1023");
    r.Expect(p.tankDestroyedCounter >= 0 && p.fuelOutCounter >= 0, t, -1,
             "destroyed or fuel-out counter negative");

    const CrewStatus& s = p.status;
    r.Expect(In(s.incomingSlot, 0, 2) && In(s.lastCrewSlot, 0, 2) && In(s.fallenSlot, 0, 2), "crewStatus", -1,
             "crew slot outside 0..2");
    r.Expect(In(s.darkening, 0, 255), "crewStatus", -1, "darkening outside 0..255");
    for (int i = 0; i < kCharacters; ++i)
        r.Expect(s.weaponCooldown[i] >= 0, "crewStatus.weaponCooldown", i, "negative");
}

// The pattern of the slot tables below: the state is checked for every slot, the other fields only
// where the state is not 0. A free slot may keep whatever its last user left, and that is no
// fault.
void CheckShots(InvariantReport& r, const PlayerState& p) {
    for (int i = 0; i < kShotSlots; ++i) {
        const PlayerShot& s = p.shots[i];
        r.Expect(In(s.state, 0, 3), "shots", i, "state outside 0..3");
        if (s.state == 0) continue;
        r.Expect(In(s.kind, 0, kShotKinds - 1), "shots", i, "kind outside the shot kinds");
        r.Expect(Finite(s.x) && Finite(s.y), "shots", i, "position not finite");
        r.Expect(Finite(s.speed) && Finite(s.dx) && Finite(s.dy) && Finite(s.scale), "shots", i,
                 "motion or scale not finite");
        // The values are gathered into one verdict first, so the message speaks of the shot as a
        // whole and not of a position within `aux`.
        bool auxFinite = true;
        for (double v : s.aux) auxFinite = auxFinite && Finite(v);
        r.Expect(auxFinite, "shots", i, "per-kind value not finite");
    }
}

void CheckEffects(InvariantReport& r, const EffectsState& fx) {
    for (int i = 0; i < kEffectSlots; ++i) {
        const Effect& e = fx.effects[i];
        // Comes before the skip of free slots, so a state outside the range is reported even if
        // the other fields look right.
        r.Expect(In(e.state, 0, 2), "effects", i, "state outside 0..2");
        if (e.state == 0) continue;
        r.Expect(In(e.kind, 0, kEffectKinds - 1), "effects", i, "kind outside 0..32");
        r.Expect(Finite(e.x) && Finite(e.y), "effects", i, "position not finite");
        r.Expect(Finite(e.speed) && Finite(e.dx) && Finite(e.dy) && Finite(e.spinSpeed) && Finite(e.scale),
                 "effects", i, "motion or scale not finite");
    }
}

void CheckHazards(InvariantReport& r, const EffectsState& fx) {
    for (int i = 0; i < kHazardSlots; ++i) {
        const Hazard& h = fx.hazards[i];
        r.Expect(In(h.state, 0, 4), "hazards", i, "state outside 0..4");
        if (h.state == 0) continue;
        r.Expect(In(h.kind, 0, 1), "hazards", i, "kind not 0 or 1");
        r.Expect(Finite(h.x) && Finite(h.y) && Finite(h.heading), "hazards", i, "position or heading not finite");
        r.Expect(Finite(h.dx) && Finite(h.dy) && Finite(h.speed), "hazards", i, "motion not finite");
        // -1 is accepted as well as a picture number. Any other value has to lie within the
        // pictures of one kind, not of both together.
        r.Expect(h.frame == -1 || In(h.frame, 0, kHazardImagesPerKind - 1), "hazards", i,
                 "frame outside the hazard's pictures");
    }
    r.Expect(In(fx.activeHazards, 0, kHazardSlots), "hazards", -1, "active count outside 0..32");
}

void CheckWrecks(InvariantReport& r, const EffectsState& fx) {
    for (int i = 0; i < kWreckSlots; ++i) {
        const Wreck& w = fx.wrecks[i];
        r.Expect(In(w.state, 0, 2), "wrecks", i, "state outside 0..2");
        if (w.state == 0) continue;
        // The upper end is kWreckKinds itself, not one less as with shots and effects, so kind 8
        // is valid here.
        r.Expect(In(w.kind, 0, kWreckKinds), "wrecks", i, "kind outside 0..8");
        r.Expect(Finite(w.x) && Finite(w.y), "wrecks", i, "position not finite");
    }
    // Both ends may be -1, which passes as an empty range. A first slot of 3 with a last slot of 2
    // fails on the order, although each lies inside the table.
    r.Expect(In(fx.rewardFirst, -1, kWreckSlots - 1) && In(fx.rewardLast, -1, kWreckSlots - 1) &&
                 fx.rewardFirst <= fx.rewardLast,
             "wrecks", -1, "reward range outside the table");
    r.Expect(In(fx.markers.count, 0, kMarkerEntries), "markers", -1, "count outside 0..32");
}

void CheckHud(InvariantReport& r, const HudState& hud) {
    r.Expect(Finite(hud.ringX) && Finite(hud.ringY), "hud", -1, "warning ring position not finite");
    // -1 stands outside the 0..100 scale and is accepted beside it.
    r.Expect(hud.rating == -1 || In(hud.rating, 0, 100), "hud", -1, "rating outside 0..100");
}

void CheckSound(InvariantReport& r, const SoundState& s) {
    // -1 is accepted in both fields beside the valid indexes, which end one below the table sizes.
    r.Expect(In(s.loadedMusic, -1, kMusicPieces - 1), "sound", -1, "loaded music not a piece or -1");
    r.Expect(In(s.playingSlot, -1, kMusicSlots - 1), "sound", -1, "playing slot not a slot or -1");
}

// Goes through the slots once, checking each body alone, against its layer's creation count and
// against the parts it lists. It counts the live targets on the way, for the comparison after the
// loop.
void CheckEnemies(InvariantReport& r, const EnemyState& t, const EnemyPartTable& parts, int targetCounter) {
    const char* n = "enemies";
    r.Expect(t.lowerCount >= 0 && t.normalCount >= 0 && t.upperCount >= 0, n, -1, "creation count negative");
    int liveTargets = 0;
    for (int i = 0; i < kEnemySlots; ++i) {
        const Enemy& e = t.records[i];
        r.Expect(e.state >= 0, n, i, "state negative");
        // Its frame does not reset it again: nothing may have written it since.
        if (t.freeAndFresh[i])
            r.Expect(e.state == 0 && IsFreshEnemy(e), n, i, "marked free and fresh, yet not a fresh record");
        if (e.state == 0) continue;
        // A record carries its own index, so one copied into another slot without correcting
        // `slot` shows up here.
        r.Expect(e.slot == i, n, i, "slot is not its index");
        // A slot is the first free one of its layer when taken, so every live record
        // lies within its layer's creation count.
        const int created = i < kNormalLayerFirst ? t.lowerCount
                            : i < kUpperLayerFirst ? t.normalCount
                                                   : t.upperCount;
        const int first = i < kNormalLayerFirst ? 0 : i < kUpperLayerFirst ? kNormalLayerFirst : kUpperLayerFirst;
        // Compares the position within the layer, not the slot number. With a creation count of 3,
        // the layer's slots at offsets 0, 1 and 2 may be live, and a live body at offset 3 is a
        // fault.
        r.Expect(i - first < created, n, i, "live beyond its layer's creation count");
        r.Expect(In(e.type, 0, 127), n, i, "type outside what the codes give");
        r.Expect(Finite(e.x) && Finite(e.y) && Finite(e.stepX) && Finite(e.stepY), n, i,
                 "position or step not finite");
        // The heading is a fraction, so 1023.5 is valid and 1024 is not. IsAngle takes an int and
        // would cut the fraction off, which would let -0.5 pass as 0.
        r.Expect(Finite(e.heading) && e.heading >= 0 && e.heading < 1024, n, i, "heading outside 0..1024");
        r.Expect(IsAngle(e.drawHeading), n, i, "draw heading outside 0..1023");
        r.Expect(Finite(e.turnGoal) && Finite(e.turnRate) && Finite(e.speed), n, i, "turn or speed not finite");
        r.Expect(Finite(e.memX) && Finite(e.memY) && Finite(e.auxA) && Finite(e.auxB), n, i,
                 "remembered point or per-type value not finite");
        r.Expect(Finite(e.alertTargetX) && Finite(e.alertTargetY) && Finite(e.alertOriginX) &&
                     Finite(e.alertOriginY) && Finite(e.alertDistance),
                 n, i, "alert point not finite");
        r.Expect(Finite(e.scalePercent) && Finite(e.viewMargin) && Finite(e.pushStrength), n, i,
                 "scale, margin or push not finite");
        r.Expect(In(e.alertMode, 0, 2), n, i, "alert mode outside 0..2");
        r.Expect(In(e.partCountA, 0, kEnemyPartsA) && In(e.partCountB, 0, kEnemyPartsB), n, i,
                 "part count outside its list");
        bool partsOwned = true;
        // Runs over both lists as one: with `k` equal to kEnemyPartsA the index into `partsB` is
        // 0. The whole lists are read, not just as many entries as the part counts say.
        for (int k = 0; k < kEnemyPartsA + kEnemyPartsB; ++k) {
            const int p = k < kEnemyPartsA ? e.partsA[k] : e.partsB[k - kEnemyPartsA];
            if (p < 0) continue;
            // Must come before the lookup below, which would otherwise read past the part table. A
            // negative entry names no part and was passed over above.
            if (p >= kPartSlots) {
                partsOwned = false;
                continue;
            }
            const EnemyPart& part = parts.slots[p];
            // A listed part that has been freed is no fault, as its slot merely has state 0. A
            // live one must name this body as its host: if slot 12 was taken over by a part of
            // body 7 while body 4 still lists it, body 4 is reported.
            if (part.state != 0 && part.host != i) partsOwned = false;
        }
        r.Expect(partsOwned, n, i, "a part in its lists is outside the table or hangs on another body");
        // The condition adds 1 or 0. A target in state 1 is not counted yet.
        liveTargets += e.target == 1 && e.state >= 2;
    }
    // The counter may be higher than the number of live targets but not lower: 2 live with a
    // counter of 5 passes, 3 live with a counter of 2 is a fault.
    r.Expect(liveTargets <= targetCounter, n, -1, "more live targets than the target counter");
}

void CheckEnemyBullets(InvariantReport& r, const EnemyBulletTable& t) {
    const char* n = "enemyBullets";
    for (int i = 0; i < kBulletSlots; ++i) {
        const EnemyBullet& b = t.slots[i];
        r.Expect(In(b.state, 0, 3), n, i, "state outside 0..3");
        if (b.state == 0) continue;
        r.Expect(b.slot == i, n, i, "slot is not its index");
        r.Expect(In(b.type, 0, kBulletTypes - 1), n, i, "type outside 0..25");
        // -1 means no host or no parent. Only the range is tested, so a bullet may outlive the
        // part or bullet it names.
        r.Expect(In(b.hostPart, -1, kPartSlots - 1) && In(b.parentBullet, -1, kBulletSlots - 1), n, i,
                 "host part or parent bullet outside its table");
        r.Expect(Finite(b.x) && Finite(b.y) && Finite(b.vx) && Finite(b.vy), n, i, "position or motion not finite");
        r.Expect(Finite(b.speed) && Finite(b.acceleration) && Finite(b.scale), n, i, "speed or scale not finite");
        // Unlike the heading of a body, both angles here are whole numbers, so IsAngle can test
        // them directly.
        r.Expect(IsAngle(b.heading) && IsAngle(b.facing), n, i, "heading or facing outside 0..1023");
    }
    r.Expect(Finite(t.alarmX) && Finite(t.alarmY), n, -1, "alarm point not finite");
}

void CheckEnemyParts(InvariantReport& r, const EnemyPartTable& t, const EnemyState& enemies) {
    const char* n = "enemyParts";
    for (int i = 0; i < kPartSlots; ++i) {
        const EnemyPart& p = t.slots[i];
        r.Expect(In(p.state, 0, 4), n, i, "state outside 0..4");
        if (p.state == 0) continue;
        r.Expect(In(p.type, 0, kPartTypes - 1), n, i, "type outside 0..38");
        // A host outside the table is reported here, but the loop goes on, which is why the range
        // is tested again before the host's record is looked up.
        r.Expect(In(p.host, -1, kEnemySlots - 1) && In(p.parent, -1, kPartSlots - 1), n, i,
                 "host or parent outside its table");
        r.Expect(Finite(p.x) && Finite(p.y) && Finite(p.forward) && Finite(p.side), n, i,
                 "position or offset not finite");
        // The upper end is included here: a part may stand at exactly 1024, which the heading of a
        // body may not.
        r.Expect(Finite(p.angle) && p.angle >= 0 && p.angle <= 1024, n, i, "angle outside 0..1024");
        r.Expect(Finite(p.scale) && Finite(p.work), n, i, "scale or work value not finite");
        // Parts are freed by their own update in the frame their host is freed.
        if (In(p.host, 0, kEnemySlots - 1))
            r.Expect(enemies.records[p.host].state != 0, n, i, "alive on a freed host");
    }
}

namespace {

// The text a one-value file holds as the game writes it.
std::string ValueText(long long v) { return std::to_string(v) + "\n"; }

// False for anything but a regular file that reads to its end: a folder or a device where
// a file should be is no file the game wrote.
bool ReadWhole(const std::filesystem::path& path, std::string& out) {
    // The pointer closes the file on every return and does nothing if the open failed.
    std::unique_ptr<FILE, int (*)(FILE*)> f(fopen(path.c_str(), "rb"), fclose);
    struct stat st;
    // Opening a folder for reading can succeed, so the type has to be asked for. It is taken from
    // the open file and not from the path, so what is tested is what gets read.
    if (!f || fstat(fileno(f.get()), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    out.clear();
    char buf[4096];
    // fread returns 0 both at the end and on an error, and ferror below tells the two apart. A
    // file of 10 000 bytes comes in as 4096, 4096 and 1808.
    for (size_t n; (n = fread(buf, 1, sizeof buf, f.get())) > 0;) out.append(buf, n);
    return !ferror(f.get());
}

// Decimal integers, each followed by `separator`, then a line feed; `count` of them (0:
// one, with no separator before the line feed).
bool IsWholeRecord(const std::string& text, int count, char separator) {
    // A file cut short while it was being written lacks the closing line feed and fails at once.
    if (text.empty() || text.back() != '\n') return false;
    size_t i = 0;
    const int values = count == 0 ? 1 : count;
    for (int v = 0; v < values; ++v) {
        if (i < text.size() && text[i] == '-') ++i;
        // Marks the place after the minus sign, so that a lone "-" counts as having no digits.
        const size_t digits = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        if (i == digits) return false;
        // The test also steps over the separator, so the next value starts right behind it. With a
        // count of 0 no separator is looked for.
        if (count > 0 && (i >= text.size() || text[i++] != separator)) return false;
    }
    // Just the line feed may be left. With a count of 0, "12\n" stops at 2 and 2 + 1 is its size
    // of 3, while "12 \n" has size 4 and fails.
    return i + 1 == text.size();
}

// A one-value file: absent (never written) or whole; with `expected`, also present and
// holding exactly that value.
std::string CheckValueFile(const std::filesystem::path& path, const long long* expected) {
    const std::string name = path.filename().string();
    std::string text;
    if (!ReadWhole(path, text)) return expected ? name + ": missing after the game saved it" : "";
    // Quotes at most 24 characters, so a damaged file cannot flood the message.
    if (!IsWholeRecord(text, 0, ' ')) return name + ": not one whole value (\"" + text.substr(0, 24) + "\")";
    // Compared as text and not as a number, so "007" does not pass for 7. Cutting off the last
    // character for the message is possible because the text is known to end in a line feed.
    if (expected && text != ValueText(*expected))
        return name + ": holds " + text.substr(0, text.size() - 1) + ", the game has " + std::to_string(*expected);
    return "";
}

std::string CheckSettingsFiles(const std::filesystem::path& folder, const Settings* saved) {
    // Without a saved game the defaults merely fill the list below. Their values are not compared,
    // since nullptr is then passed as the expected value.
    const Settings s = saved ? *saved : Settings{};
    // Each settings file with the value it should hold. A setting that gets a file of its own must
    // be added here, or that file goes unchecked.
    std::vector<std::pair<std::string, long long>> files = {
        {"volumese.dat", s.seVolume},
        {"volumemusic.dat", s.musicVolume},
        {"screen.dat", EncodeDisplayCode(s)},
        {"mouse.dat", s.mouseSensitivity},
    };
    for (int i = 0; i < 5; ++i) files.push_back({"confPad" + std::to_string(i) + ".dat", s.padBinding[i]});
    for (int i = 0; i < 7; ++i) files.push_back({"confKey" + std::to_string(i) + ".dat", s.keyBinding[i]});
    files.push_back({"rumble.dat", s.rumble});
    files.push_back({"scaling.dat", s.sharpScaling});
    files.push_back({"vsync.dat", s.vsync});
    for (const auto& [name, value] : files) {
        const std::string fault = CheckValueFile(folder / name, saved ? &value : nullptr);
        if (!fault.empty()) return fault;
    }
    return "";
}

// The hi-scores and the screenshot counter. The game keeps each hi-score file equal to
// its best score in memory; the counter is written at shutdown.
std::string CheckRecordFiles(const std::filesystem::path& folder, const Game* saved) {
    for (int d = 0; d < 4; ++d) {
        const std::filesystem::path path = folder / ("score" + std::to_string(d) + ".dat");
        const long long best = saved ? saved->progress.hiScores[d] : 0;
        std::error_code ec;
        // A score file may be missing even after a save, so a value is expected only where the
        // file exists. The form with `ec` answers false on an error instead of throwing.
        const bool expect = saved && std::filesystem::exists(path, ec);
        const std::string fault = CheckValueFile(path, expect ? &best : nullptr);
        if (!fault.empty()) return fault;
    }
    const long long counter = saved ? saved->frame.screenshotCounter : 0;
    // Stricter than the scores: with a saved game the counter file must be there, as Shutdown
    // writes it whether or not it changed.
    return CheckValueFile(folder / "savess.dat", saved ? &counter : nullptr);
}

// The collection: one line of its 26 entries, one space between each two, as the game
// writes it; with `saved`, exactly that game's entries (it writes them at shutdown).
std::string CheckCollectionFile(const std::filesystem::path& folder, const Game* saved) {
    std::string text;
    if (!ReadWhole(folder / "zukan.dat", text)) return saved ? "zukan.dat: missing after the game saved it" : "";
    std::istringstream in(text);
    // The line as it should look, rebuilt from the numbers read. Comparing it with the file finds
    // what reading by `>>` passes over: double spaces, leading zeros, a line break in the middle
    // or text after the last entry.
    std::string whole;
    for (int i = 0; i < kCollectionEntries; ++i) {
        long long v = 0;
        // Also the result when an entry is not a number or does not fit, since reading stops
        // there.
        if (!(in >> v)) return "zukan.dat: fewer than 26 entries";
        if (i > 0) whole += ' ';
        whole += std::to_string(v);
    }
    if (text != whole + "\n") return "zukan.dat: not one whole line of 26 entries";
    if (saved) {
        // The game's entries in the same form, without the line feed, so the two lines can be
        // compared directly.
        std::string own;
        for (int i = 0; i < kCollectionEntries; ++i)
            own += (i ? " " : "") + std::to_string(saved->collection.entries[i]);
        if (whole != own) return "zukan.dat: not the game's own entries";
    }
    return "";
}

// Every save slot holds one whole line of 30 values.
std::string CheckSaveSlotFiles(const std::filesystem::path& folder) {
    constexpr int kSlots = 60, kSlotValues = 30;
    for (int slot = 0; slot < kSlots; ++slot) {
        char name[24];
        // Two digits with a leading zero: slot 7 is "sav/save07.dat". The longest name has 14
        // characters and fits the buffer with its closing zero.
        snprintf(name, sizeof name, "sav/save%02d.dat", slot);
        std::string text;
        // A slot that was never saved to has no file, so it is passed over and the next one is
        // looked at.
        if (!ReadWhole(folder / name, text)) continue;
        // A slot line has a space after its last value too, unlike the collection's line, which
        // has spaces only between entries.
        if (!IsWholeRecord(text, kSlotValues, ' ')) return std::string(name) + ": not one whole slot line";
    }
    return "";
}

}  // namespace

// Without `saved` the files are checked for their form alone; with it, settings, records and
// collection must also match that game. Save slots are never compared with it, since they may hold
// older games. `folder` is the one that contains "sav/". Later groups are not read once one has a
// fault.
std::string CheckUserFiles(const std::string& folder, const Game* saved) {
    std::string fault = CheckSettingsFiles(folder, saved ? &saved->settings : nullptr);
    if (fault.empty()) fault = CheckRecordFiles(folder, saved);
    if (fault.empty()) fault = CheckSaveSlotFiles(folder);
    if (fault.empty()) fault = CheckCollectionFile(folder, saved);
    return fault;
}
