#pragma once
// What the game-over scene and the ending share: their pictures, the score block, the
// crew member's face in the round frame, and the frame counter's skip and quit tests.
#include <cstdint>

struct Game;

struct GameEndImages {
    int backdrop = -1;  // "data/gameoverback.bmp", behind the face
    int circle = -1;    // "data/gameover_circle.png", the round frame over it
    int ending = -1;    // "data/ss.bmp", the ending's last picture
    int balloon = -1;   // "data/cus_fukidasi_small.png"
    int cards[5] = {-1, -1, -1, -1, -1};     // "data/customize/face.png", characters 0..4
    int leadFaces[8] = {-1, -1, -1, -1, -1, -1, -1, -1};  // "data/kaiwa/ce01.png"
};
void LoadGameEndImages(Game& g, GameEndImages& im, bool withEnding);
void FreeGameEndImages(Game& g, GameEndImages& im);

// "SCORE" and "HI-SCORE" in the large font; the best shown is never below the score.
void DrawScoreBlock(Game& g);

// The character (0..4) manning crew slot `slot`, kept inside the tables whatever a
// loaded game holds.
int CrewCharacter(const Game& g, int slot);

// The crew member's card on the backdrop, the conversation face `face` (0..7, else none)
// over it, and the round frame on top.
void DrawCrewPortrait(Game& g, const GameEndImages& im, int slot, int face);

// A phase runs its counter from `start` to `start` + 1000. Shot or Weapon change held
// from the 17th frame on jumps to 8 frames before the end, so a phase always shows at
// least 17 frames and a skipped one 8 more.
constexpr int kPhaseFrames = 1000;
int SkipPhase(const Game& g, int counter, int start);

// Reset, Escape or the closed window: back towards the title with no stage; true when
// the scene is to end now.
bool QuitGameEnd(Game& g, uint8_t& backToTitle);
