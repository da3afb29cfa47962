#pragma once
// The stage as the scene flow sees it.
#include <string>

struct Game;

// Starts decoding the files the start of g.progress.stage will load (its effects, chip
// sheets, background layers and enemy pictures) while the scenes before it run; the
// stage start takes them, or loads as without it. Changes nothing the game sees.
void PrefetchStageFiles(Game& g);

// Resets every per-stage table and counter and loads the stage of g.progress.stage.
// False when the stage cannot be loaded (the program then shuts down).
bool StartStage(Game& g);
// The same with another map file in place of the stage's own (for the tools).
bool StartStageWithMap(Game& g, const std::string& mapPath);

// Runs stage frames until the leave flag is set. Leaves g.progress.stage at the next
// stage after a clear, or at 0 with the outcome (0 after Reset, Escape or the window
// closing; 1 after the tank was lost; 2 after the last stage was cleared).
void RunStageLoop(Game& g);

// One frame of the stage loop; false once the loop must end.
bool RunStageFrame(Game& g);

// After the loop: the result image freed, pause off, clip and frame time back, music off.
void EndStage(Game& g);
