#pragma once
// The scenes around the stages. Each runs its own frame loop (ReadInput, draw, FrameEnd,
// FlushSoundRequests) and returns the quit result: 1 ends the program, 0 goes on. Scenes
// that can lead back to the title clear `backToTitle` on entry and set it when they are
// left towards the title.
#include <cstdint>

struct Game;

uint8_t RunLogo(Game& g);
uint8_t RunOpeningDemo(Game& g);
// Leaves with the start mode set; for NEW GAME also the difficulty and stage 1.
uint8_t RunTitle(Game& g);
uint8_t RunLoadScreen(Game& g, uint8_t& backToTitle);
uint8_t RunMuseum(Game& g, uint8_t& backToTitle);      // only in start mode MUSEUM
uint8_t RunCrewSelect(Game& g, uint8_t& backToTitle);  // only in start mode NEW GAME
uint8_t RunSavePrompt(Game& g, uint8_t& backToTitle);
// number: the stage whose opening conversation runs, 9 for the closing one.
uint8_t RunConversation(Game& g, uint8_t& backToTitle, int number);
uint8_t RunCustomize(Game& g, uint8_t& backToTitle);
// These two leave the quit result as it was.
void RunGameOver(Game& g, uint8_t& backToTitle);
void RunEnding(Game& g, uint8_t& backToTitle);
