// Stand-in for the stage until the stage frame loop is written: every stage loads and
// ends at once with no outcome, which returns the game to the title.
#include "core/game.h"
#include "stage/stage_flow.h"

bool StartStage(Game&) { return true; }

void RunStageLoop(Game& g) {
    g.progress.stage = 0;
    g.progress.outcome = kOutcomeNone;
    g.progress.leaveFlag = 1;
}
