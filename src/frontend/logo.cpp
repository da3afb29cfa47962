// The studio's logo before the opening demo: it fades in, holds and fades out; Shot,
// Weapon change or Return jump to the fade-out.
#include <algorithm>

#include "audio/sound.h"
#include "core/frame.h"
#include "game/game.h"
#include "core/input.h"
#include "frontend/logo.h"
#include "frontend/scene_helpers.h"
#include "frontend/scenes.h"

int LogoCoverOpacity(int counter) {
    if (counter < 32) return std::min(255, (32 - counter) * 8);
    if (counter <= 128) return 0;
    return counter * 8 - 1024;
}

uint8_t RunLogo(Game& g) {
    Kit& kit = g.kit;
    int& counter = g.stage.frameCounter;
    counter = 0;
    g.player.status.darkening = 0;
    int logo = kit.LoadImage("data/demo/logo.bmp");
    uint8_t quit = 0;
    for (;;) {
        CentrePointer(g);
        ReadInput(g);
        if (counter < kLogoFadeOut && (ConfirmPressed(g) || WeaponChangePressed(g)))
            counter = kLogoFadeOut;
        const int cover = LogoCoverOpacity(counter);
        kit.DrawImageRotated(320, 240, 1.0, 0.0, logo, true, false);
        kit.SetBlendMode(1, std::min(cover, 255));
        kit.DrawRect(0, 0, 640, 480, 0, true);
        kit.SetBlendMode(0, 0);
        FrameEnd(g, false);
        FlushSoundRequests(g);
        if (QuitToDesktop(g)) {
            quit = 1;
            break;
        }
        if (cover >= 255 && counter > kLogoFadeOut) break;
        ++counter;
    }
    FreeImage(kit, logo);
    g.player.status.darkening = 255;  // the next scenes start from black
    return quit;
}
