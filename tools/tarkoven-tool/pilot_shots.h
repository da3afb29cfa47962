#pragma once
// The pilot's stored script played in a window (headless without a display), saving
// every Nth frame of the stage as DIR/stageNNNNN.png: the part of the pilot verb that
// needs SDL, in the full tool only (the headless tool hands the command over to it).
#include <filesystem>
#include <string>

#include "pilot.h"

// Prints the run's line as the pilot verb does; the exit code.
int RunPilotShots(const std::filesystem::path& game, const std::string& script, const PilotStage& s,
                  const std::filesystem::path& shots, int every, bool listen);
