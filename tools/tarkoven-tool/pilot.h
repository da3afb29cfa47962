#pragma once
// The play-testing pilot: an autopilot that drives the tank from the start of a stage to
// each of its targets and destroys them, and the runs that take it, or a stored script
// of its input, through the whole program from a saved game. Every stage map keeps such
// a script, so a change that makes a stage unwinnable shows up in the tests.
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/kit.h"
#include "core/progress.h"
#include "core/replay.h"
#include "novice.h"

struct Game;
struct Enemy;

// The map a pilot script plays, read from the script's name: "stage5.txt" is stage 5 on
// NORMAL, "stage5hard.txt" stage 5 on HARD.
struct PilotStage {
    int stage = 0;
    int difficulty = 1;
};
bool PilotStageFromName(const std::string& path, PilotStage& out);

// The autopilot. It looks at the stage the way the map shows it (terrain, enemies,
// targets) and answers with one frame of input: the direction keys, the turret turned by
// mouse motion and the Shot button.
class Autopilot {
public:
    RawInput Next(const Game& g);
    // Frames the tank weaves to one side of the line of fire before it turns to the
    // other while it shoots; 0 drives on while shooting.
    int weave = 0;
    // Whether an enemy close by is fought from where the tank is (else it drives on to
    // its goal, shooting on the way).
    bool hold = true;
    // Whether it steps out of the way of enemy shells it sees coming.
    bool dodge = true;
    // Whether it hands the tank to the next crew member when the current one has fallen
    // (the game does it by itself a moment later).
    bool handOver = true;
    // A novice's eyes (novice.h): it reacts late to enemies it sees and aims roughly.
    // None for the pilot.
    NoviceEyes* eyes = nullptr;
    bool trace = false;  // lines on stderr: hits taken, and where it is every 60 frames

private:
    int PlanMove(const Game& g, const Enemy& goal, int reach);
    int Unstick(const Game& g, int moveAngle);
    int FightMove(const Game& g, int aim, int goal, int aimAngle, int moveAngle) const;
    void Turret(const Game& g, int aim, int aimAngle, RawInput& in) const;
    void Trace(const Game& g, int frame, int goal, int aim, int moveAngle);
    int OpenHeading(const Game& g, std::initializer_list<int> headings) const;
    void BuildPassable(const Game& g);
    void BuildField(const Game& g, const Enemy& goal);
    int PickGoal(const Game& g) const;
    int PickAim(const Game& g, int goal, int moveAngle) const;
    void Look(const Game& g);
    bool Passable(int i, int j) const;
    int NodeNear(double x, double y) const;

    int columns_ = 0, rows_ = 0;       // nodes 16 pixels apart
    std::vector<uint8_t> passable_;    // the tank fits there (map terrain only)
    std::vector<uint8_t> rough_;
    std::vector<int> field_;           // cost to the nearest firing position, -1 none
    std::vector<uint8_t> rejected_;    // firing positions given up for the current goal
    int waited_ = 0;                   // frames at a firing position without a shot
    int goal_ = -1;                    // enemy slot driven to
    double goalX_ = 0, goalY_ = 0;     // where it stood when the field was built
    int fieldAge_ = 0;
    int fieldRange_ = 200;
    int frame_ = 0;
    double lastX_ = 0, lastY_ = 0;     // for noticing that the tank is stuck
    int stillFrames_ = 0;
    int unstick_ = 0;                  // frames left of backing out
    int unstickSide_ = 1;
    int lastHitPoints_ = -1;           // for the trace of hits taken
};

// The finale's sky half (stage 24 from the take-off on): the pilot waits while the tank is
// held and fights in the fixed view, dodging what it sees coming.
bool InSkyFinale(const Game& g);
RawInput SkyPilotFrame(const Game& g);

// A stage's input as lines of the tool's input script (input_script.h), frames counted
// from the stage's first frame; runs of equal frames share a line.
std::string StageScriptText(const std::vector<RawInput>& frames, const PilotStage& s);

// A home folder whose every save slot holds the game that starts the stage: the crew,
// upgrades, hit points and fuel a player would bring to it.
bool MakePilotHome(const std::filesystem::path& home, const PilotStage& s);
// The same for any game: every slot holds `p`.
bool MakeStageHome(const std::filesystem::path& home, const GameProgress& p);
// The game the pilot starts a stage from.
GameProgress PilotProgress(const PilotStage& s);

// The pilot is no player: where one way of fighting loses the tank, it tries the next.
// Attempt 0 is its first way; the first attempt that clears the stage and keeps the
// tank is what a stored run keeps.
int PilotAttempts();
void SetUpAttempt(Autopilot& pilot, int attempt);

struct PilotRun {
    Replay replay;                       // the whole run, front end included
    std::vector<RawInput> stageFrames;   // from the stage's first frame on
    bool reachedStage = false;
    bool cleared = false;
    bool tankLost = false;
    int clearFrame = -1;                 // stage frames until the clear
    int targetsLeft = -1;
    std::string lastScene;
};

// Runs the program headless in a scratch copy of `home`, with `data` as its data folder:
// the front end is walked through to the saved game (title LOAD, the slot, the save
// question declined, the conversation and the customize screen confirmed), then
// `stageInput` answers every frame of the stage, counted from 0. The run ends 90 frames
// after the clear, when the tank is lost, or when `stageInput` closes the window. The run
// draws nothing unless a kit is given to run on.
PilotRun RunPilot(const std::filesystem::path& data, const std::filesystem::path& home,
                  const PilotStage& s,
                  const std::function<RawInput(const Game&, int stageFrame)>& stageInput,
                  Kit* kit = nullptr);

// The pilot verb's line about a run: stage, difficulty, reached, cleared, frames.
void PrintPilotRun(const PilotStage& s, const PilotRun& r);
