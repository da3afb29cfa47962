/*
 * Feeds the game state record by record into one hasher and returns its value as the fingerprint.
 * StateHash fixes the order of the records; each goes through its HashRecord overload, and those
 * for the random state, input, progress and settings are defined here. Fields are listed by hand,
 * so a new field stays out of the fingerprint until it gets its own Add.
 */
#include "game/state_hash.h"

#include "game/game.h"
#include "hostile/hostile_hash.h"

uint64_t StateHash(const Game& g) {
    StateHasher h;
    HashRecord(h, g.rng);
    HashRecord(h, g.input);
    HashRecord(h, g.progress);
    HashRecord(h, g.settings);
    HashRecord(h, g.sound);
    HashRecord(h, g.map);
    HashRecord(h, g.stage);
    HashRecord(h, g.camera);
    HashRecord(h, g.player);
    HashRecord(h, g.effects);
    HashRecord(h, g.hud);
    HashRecord(h, g.enemies);
    // Takes the whole game, unlike the single records above.
    HashHostile(h, g);
    return h.value();
}

void HashRecord(StateHasher& h, const RandomState& r) { h.Add(r.state); }

void HashRecord(StateHasher& h, const InputState& in) {
    h.Add(in.keyHold);
    h.Add(in.padHold);
    h.Add(in.pointerX);
    h.Add(in.pointerY);
    h.Add(in.pointerActive);
}

void HashRecord(StateHasher& h, const GameProgress& p) {
    h.Add(p.startMode);
    h.Add(p.difficulty);
    h.Add(p.hiScores);
    h.Add(p.stage);
    h.Add(p.outcome);
    h.Add(p.leaveFlag);
    h.Add(p.score);
    h.Add(p.shownScore);
    h.Add(p.money);
    h.Add(p.rank);
    h.Add(p.crew);
    h.Add(p.crewPair);
    h.Add(p.activeCrew);
    h.Add(p.upgradeLevel);
    h.Add(p.weaponLevel);
    h.Add(p.crewHitPointsMax);
    h.Add(p.crewHitPoints);
    h.Add(p.armour);
    h.Add(p.tankSpeed);
    h.Add(p.fuel);
    // The text is nested two deep and goes in one line at a time through AddText.
    for (const auto& slot : p.destroyedLines)
        for (const auto& line : slot) h.AddText(line);
    h.Add(p.destroyedFace);
}

void HashRecord(StateHasher& h, const Settings& s) {
    h.Add(s.seVolume);
    h.Add(s.musicVolume);
    h.Add(s.aspect);
    h.Add(s.highResolution);
    h.Add(s.windowed);
    h.Add(s.mouseSensitivity);
    h.Add(s.padBinding);
    h.Add(s.keyBinding);
}
