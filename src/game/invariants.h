#pragma once
// What must hold of the game's tables after every frame, whatever the player does: every
// index in range, every live record's position and angle finite, counts that agree with
// their tables, money and score within their caps, and the files the game writes whole.
// The soak checks them after every frame and a replay can check them too, so a broken
// one found by long random play can be played again.
//
// One function per table, next to the others here; a table's owner adds the check of its
// table when the table lands, and one line for it in CheckInvariants.
#include <string>

struct Game;
struct GameProgress;
struct InputState;
struct Settings;
struct StageState;
struct StageMap;
struct CameraState;
struct PlayerState;
struct EffectsState;
struct HudState;
struct SoundState;
struct EnemyState;
struct EnemyBulletTable;
struct EnemyPartTable;

// Collects the first broken invariant; later ones are not looked at.
class InvariantReport {
public:
    // table: the record or table; slot: its index, -1 for the record as a whole.
    void Expect(bool holds, const char* table, int slot, const char* what);
    bool ok() const { return fault_.empty(); }
    const std::string& fault() const { return fault_; }

private:
    std::string fault_;
};

// Empty when everything holds, else the first broken invariant ("shots[12]: ...").
std::string CheckInvariants(const Game& g);

void CheckProgress(InvariantReport& r, const GameProgress& p);
void CheckInput(InvariantReport& r, const InputState& in);
void CheckSettings(InvariantReport& r, const Settings& s);
void CheckStage(InvariantReport& r, const StageState& s);
void CheckMap(InvariantReport& r, const StageMap& m);
void CheckCamera(InvariantReport& r, const CameraState& c);
void CheckPlayer(InvariantReport& r, const PlayerState& p);
void CheckShots(InvariantReport& r, const PlayerState& p);
void CheckEffects(InvariantReport& r, const EffectsState& fx);
void CheckHazards(InvariantReport& r, const EffectsState& fx);
void CheckWrecks(InvariantReport& r, const EffectsState& fx);
void CheckHud(InvariantReport& r, const HudState& hud);
void CheckSound(InvariantReport& r, const SoundState& s);
// The enemy side: the enemy records against their layers' creation counts and the stage's
// target counter, their part lists against the part table, the bullets and the parts.
void CheckEnemies(InvariantReport& r, const EnemyState& t, const EnemyPartTable& parts, int targetCounter);
void CheckEnemyBullets(InvariantReport& r, const EnemyBulletTable& t);
void CheckEnemyParts(InvariantReport& r, const EnemyPartTable& t, const EnemyState& enemies);

// The files the game writes under `folder` ("Option" in the game): every settings file,
// record and save slot is absent or whole, as the game writes it (old or new content,
// never a part). With `saved`, that game has just shut down: the settings, the hi-scores
// and the screenshot counter on disk are exactly its own. Empty when all hold, else the
// first file that does not.
std::string CheckUserFiles(const std::string& folder, const Game* saved);
