// Stand-ins for the scenes that are not written yet. Each real scene replaces its
// function here when it lands (delete it from this file in the same change).
#include <string>

#include "audio/sound.h"
#include "core/frame.h"
#include "core/game.h"
#include "core/input.h"
#include "frontend/scenes.h"

uint8_t RunMuseum(Game& g, uint8_t& backToTitle) {
    backToTitle = g.progress.startMode == kStartMuseum ? 1 : 0;
    return 0;
}

