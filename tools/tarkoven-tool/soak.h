#pragma once
// The soak's pieces: which scene is running, the random player, and the fault the tests
// plant to see a broken invariant caught and replayed.
#include <cstdint>
#include <string>
#include <vector>

#include <optional>

#include "game/entry.h"
#include "core/kit.h"
#include "pilot.h"

struct Game;

// ---- scenes (soak_scenes.cpp)

enum class SoakScene {
    kFlow,  // between scenes: start-up, resets, shutdown
    kLogo,
    kDemo,
    kTitle,
    kLoad,
    kMuseum,
    kCrew,
    kSavePrompt,
    kConversation,
    kCustomize,
    kStage,
    kGameOver,
    kEnding,
};
constexpr int kSoakScenes = int(SoakScene::kEnding) + 1;

// The game's scenes, each noting on entry that it runs and on return that it ended.
SceneTable TrackedScenes();
SoakScene CurrentSoakScene();
enum class TitlePage : int16_t;
TitlePage CurrentTitlePage();  // while the title runs; the main menu otherwise
long SceneVisits(SoakScene scene);  // entries into the scene since the soak began
const char* SceneName(SoakScene scene);

// Frames are counted per bucket: one per scene, one per stage number, the stage result.
int FrameBucket(const Game& g, SoakScene scene);
int FrameBuckets();
std::string BucketName(int bucket);
bool IsStageBucket(int bucket);  // "stage N": listed only when reached

// ---- the random player (soak_player.cpp)

// The soak's own random numbers (splitmix64): never the game's NextRandom, whose draws
// are part of the game's behaviour.
class SoakRandom {
public:
    explicit SoakRandom(uint64_t seed) : state_(seed) {}
    uint64_t Next();
    int Below(int n);                // 0..n-1
    int Range(int lo, int hi);       // lo..hi
    bool OneIn(int n) { return Below(n) == 0; }

private:
    uint64_t state_;
};

// Plays like nobody would: bursts of driving, firing and turning for seconds, noise on
// every binding, menus confirmed and cancelled, now and then a pause, a reset to the
// title, Escape or the window closing. Some stages it hands to the play-testing pilot,
// which often clears them, so the result, the save question, the customize screen and the
// stages after it are played too.
class SoakPlayer {
public:
    explicit SoakPlayer(SoakRandom& random) : random_(random) {}
    RawInput Next(const Game& g, SoakScene scene);

private:
    // Something held for a while: a key, mouse buttons or pad bits.
    struct Hold {
        enum Kind { kKey, kMouse, kPad } kind;
        uint32_t value;
        int frames;
    };
    void HoldFor(Hold::Kind kind, uint32_t value, int frames) { holds_.push_back({kind, value, frames}); }
    void MenuNoise(const Game& g);
    bool TitleWalk(const Game& g);
    void StagePlan(const Game& g);
    void StageNoise(const Game& g);
    void HoldDirection(const Game& g, int direction, int frames);
    void HoldShot(const Game& g, int frames);
    void HoldWeaponChange(const Game& g, int frames);
    RawInput Apply();
    RawInput Piloted(const Game& g);

    SoakRandom& random_;
    std::vector<Hold> holds_;
    int planFrames_ = 0;        // frames left of the stage plan
    int tapPeriod_ = 0;         // the plan fires in taps every so many frames (0: no)
    int tapPhase_ = 0;
    int motionFrames_ = 0;      // mouse motion or stick held for this many frames
    int mouseDx_ = 0, mouseDy_ = 0;
    int stickX_ = 0, stickY_ = 0;
    int rightStickX_ = 0;  // the pad's right stick turning the turret
    std::vector<int> walk_;     // title entries to point at and confirm, in turn
    int walkWait_ = 0;          // frames until the walk's next step
    long stageVisit_ = 0;       // the stage entry the plan below was made for
    std::optional<Autopilot> pilot_;  // set while the pilot plays the current stage
};

// ---- the planted fault (soak.cpp)

// Breaks an invariant on purpose (the tank's position becomes NaN); the tests use it to
// see a fault stop the soak and the replay find it again.
void InjectSoakFault(Game& g);

// ---- faults from outside the game (soak.cpp)

// Exit code of soak and replay when what stopped them is the machine's, not the game's:
// the disk refused the game's writes.
constexpr int kOutsideFaultExit = 3;

// Why the files under `optionFolder` are not the game's to answer for: one that cannot be
// read, a folder, device or pipe where a file should be, or a record not whole. Empty when
// they are sound. Looked at before a run starts on a home the user named.
std::string DamagedHomeFiles(const std::string& optionFolder);
// Why the folder takes no writes now (a full disk, a read-only file system); empty when a
// file can be written there. Looked at when a file the game wrote is not as it should be.
std::string HomeRefusesWrites(const std::string& optionFolder);
