// The opening demo, phase by phase (see opening_demo.h).
#include "frontend/opening_demo.h"

#include <algorithm>
#include <memory>
#include <string>

#include "audio/sound.h"
#include "core/frame.h"
#include "game/game.h"
#include "core/input.h"
#include "core/random.h"
#include "frontend/scene_helpers.h"
#include "frontend/scenes.h"

namespace {

constexpr int kTitleMusic = 0;
constexpr int kWindowX = 366;  // the picture window behind the frame mask
constexpr int kWindowY = 96;
constexpr int kWorldLeft = 24;  // where the wide world pictures scroll from or to
constexpr int kStoryColour = 225;

// Nothing is drawn at 0 or below, and larger values are held to 255. The blend mode is put back
// afterwards, since later plain draws depend on it.
void DrawFaded(Kit& kit, int x, int y, int h, int alpha) {
    if (alpha <= 0) return;
    kit.SetBlendMode(1, std::min(alpha, 255));
    kit.DrawImage(x, y, h, true);
    kit.SetBlendMode(0, 0);
}

void BlackRect(Kit& kit, int x1, int y1, int x2, int y2, int alpha) {
    if (alpha <= 0) return;
    kit.SetBlendMode(1, std::min(alpha, 255));
    kit.DrawRect(x1, y1, x2, y2, 0, true);
    kit.SetBlendMode(0, 0);
}

// Five bands of ground widening toward the viewer; the unit shrinking makes them roll in.
void DrawGround(Kit& kit, const OpeningDemo& d) {
    for (int k = 0; k < 5; ++k) {
        // Band edges follow 0, 1, 3, 6, 10, 15 times the unit. At 32 they lie 0, 32, 96, 192, 320
        // and 480 below y 256, each band starting where the one before it ends. The sides spread 6
        // pixels for each pixel down.
        const double t = d.bandUnit * k * (k + 1) / 2;
        const double b = d.bandUnit * (k + 1) * (k + 2) / 2;
        kit.DrawImageQuad(366 - 6 * t, 256 + t, 590 + 6 * t, 256 + t, 590 + 6 * b, 256 + b,
                          366 - 6 * b, 256 + b, d.ground, false);
    }
}

// One row of the convoy: the shadows first, then the tanks.
template <int N>
void DrawTankRow(Game& g, const OpeningDemo& d, int size, const int (&xs)[N], const int16_t* ys) {
    // `ys` carries no length, so it must hold at least N offsets. `size` picks the sheet: 0 is the
    // 64-pixel tank, 3 the 16-pixel one.
    Kit& kit = g.kit;
    kit.SetBlendMode(1, 96);
    for (int i = 0; i < N; ++i) kit.DrawImage(xs[i], ys[i], d.shadows[size], true);
    kit.SetBlendMode(0, 0);
    // The track picture changes every 2 frames, so its four cells repeat every 8.
    const int cell = (g.stage.frameCounter / 2) % 4;
    for (int i = 0; i < N; ++i) kit.DrawImage(xs[i], ys[i], d.tanks[size][cell], true);
}

void DrawConvoy(Game& g, OpeningDemo& d) {
    Kit& kit = g.kit;
    const int frame = g.stage.frameCounter;
    DrawGround(kit, d);
    kit.DrawImage(kWindowX, kWindowY, d.hills, true);
    static const int kFarX[7] = {378, 413, 441, 478, 522, 552, 582};
    static const int16_t kFarY[7] = {260, 260, 260, 260, 260, 260, 260};
    static const int kRowCX[5] = {363, 412, 478, 531, 576};
    static const int kRowBX[4] = {368, 419, 488, 554};
    static const int kRowAX[3] = {384, 459, 535};
    // Drawn from the farthest row to the nearest, so that near tanks overlap those behind them.
    DrawTankRow(g, d, 3, kFarX, kFarY);
    DrawTankRow(g, d, 2, kRowCX, d.rowC);
    DrawTankRow(g, d, 1, kRowBX, d.rowB);
    DrawTankRow(g, d, 0, kRowAX, d.rowA);
    kit.DrawImage(kWindowX, 128, d.smoke, true);

    // The rows bob on their tracks; the near ones more often.
    if (frame % 4 == 0) {
        for (int16_t& y : d.rowA) y = int16_t(279 + NextRandom(g) % 2);
        --d.bandUnit;
    }
    if (frame % 6 == 0)
        for (int16_t& y : d.rowB) y = int16_t(267 + NextRandom(g) % 2);
    if (frame % 8 == 0)
        for (int16_t& y : d.rowC) y = int16_t(262 + NextRandom(g) % 2);
    // The unit drops by 1 every 4 frames and returns to 32 on reaching 16, before it is drawn.
    // Values 32 to 17 are shown, so the ground repeats every 64 frames.
    if (d.bandUnit <= 16) d.bandUnit = 32;

    // The ridge picture opens onto the convoy; the second world picture closes over it.
    if (frame < 1267) {
        if (frame >= 665) d.pictureAlpha = MoveToward(d.pictureAlpha, 2, 0);
        DrawFaded(kit, kWindowX, kWindowY, d.ridge, d.pictureAlpha);
    } else if (frame >= 1268) {
        d.pictureAlpha = MoveToward(d.pictureAlpha, 8, 255);
        DrawFaded(kit, kWindowX, kWindowY, d.world2, d.pictureAlpha);
    }
    // Phase 2 scrolls the second world picture from here back to kWorldLeft, so its start is set
    // while the convoy still runs.
    d.worldX = kWindowX;
}

void DrawPhasePictures(Game& g, OpeningDemo& d) {
    Kit& kit = g.kit;
    const int frame = g.stage.frameCounter;
    switch (d.phase) {
    case 0:
        if (frame % 2 == 0) d.worldX = MoveToward(d.worldX, 1, kWindowX);
        kit.DrawImage(d.worldX, kWindowY, d.world1, false);
        // From 568 to the end of the phase at 600 there are 32 frames, enough at a step of 8 to
        // reach 255. The convoy then starts hidden behind a full ridge picture.
        if (frame >= 568) d.pictureAlpha = MoveToward(d.pictureAlpha, 8, 255);
        DrawFaded(kit, kWindowX, kWindowY, d.ridge, d.pictureAlpha);
        break;
    case 1:
        DrawConvoy(g, d);
        break;
    case 2:
    case 3:
        // The convoy leaves this at the second world picture's opacity. It must be back at 0
        // before phase 3 uses it to fade in the lead.
        if (d.phase == 2) d.pictureAlpha = 0;
        d.worldX = MoveToward(d.worldX, 1, kWorldLeft);
        kit.DrawImage(d.worldX, kWindowY, d.world2, false);
        if (d.phase == 3) {
            d.pictureAlpha = MoveToward(d.pictureAlpha, 8, 255);
            DrawFaded(kit, kWindowX, kWindowY, d.lead, d.pictureAlpha);
            if (frame >= 1888) {
                d.closeAlpha = MoveToward(d.closeAlpha, 8, 255);
                BlackRect(kit, kWindowX, kWindowY, 592, 384, d.closeAlpha);
                // Once the window is black, the lead's opacity is cleared unseen, so that the logo
                // in phase 4 fades in from nothing.
                if (d.closeAlpha == 255) d.pictureAlpha = 0;
            }
        }
        break;
    case 4:
        // The logo turns to fading out at frame 2168, which leaves 32 frames before the phase ends
        // at 2200.
        d.pictureAlpha = MoveToward(d.pictureAlpha, 8, frame <= 2167 ? 255 : 0);
        DrawFaded(kit, 255, 130, d.gameLogo, d.pictureAlpha);
        break;
    default:
        break;
    }
}

void DrawStory(Game& g, OpeningDemo& d) {
    Kit& kit = g.kit;
    const uint32_t colour = Kit::MakeColor(kStoryColour, kStoryColour, kStoryColour);
    for (int i = 0; i < d.storyCount; ++i) {
        const int y = 490 - d.storyScroll + 30 * i;
        if (y >= 1 && y <= 459) kit.DrawText(32, y, d.story[i], colour, 0);
    }
    // The last line passing above y 65 starts the ending: with 20 lines, that is when the scroll
    // reaches 996. With no lines read the test never holds, and the demo runs until it is skipped
    // or quit.
    if (d.storyCount > 0 && 490 - d.storyScroll + 30 * (d.storyCount - 1) < 65) d.ending = true;
    ++d.storyScroll;
    // Drawn after the text so that they lie over it at the top and the bottom of the screen.
    kit.DrawImage(0, -224, d.bands, true);
    kit.DrawImage(0, 320, d.bands, true);
}

// From phase 6 the crew joins one by one, each turning from a black silhouette to colour.
void DrawCrew(Game& g, OpeningDemo& d) {
    Kit& kit = g.kit;
    // Character i joins at phase 6 + i, so the first appears at frame 2230 and the others follow
    // 20 frames apart, the last at 2310.
    for (int i = 0; i < 5 && d.phase >= 6 + i; ++i) {
        kit.DrawImage(290, 0, d.characters[i], true);
        if (d.ending || d.silhouette[i] <= 0) continue;
        // At zero brightness the same picture comes out black. It is laid over the coloured one
        // and thinned by 8 a frame, gone after 32 frames. Brightness must return to 255 or
        // everything drawn later would be black too.
        kit.SetDrawBrightness(0, 0, 0);
        DrawFaded(kit, 290, 0, d.characters[i], d.silhouette[i]);
        kit.SetDrawBrightness(255, 255, 255);
        d.silhouette[i] = std::max(0, d.silhouette[i] - 8);
    }
}

}  // namespace

void OpenOpeningDemo(Game& g, OpeningDemo& d) {
    Kit& kit = g.kit;
    g.stage.frameCounter = 0;
    d.phase = 0;
    d.storyCount = ReadLinesToEmpty(g, "data/demo/op.txt", d.story, kStoryLines);
    kit.SetFontSize(17);
    d.blind = kit.LoadImage("data/demo/blind.bmp");
    d.bands = kit.LoadImage("data/demo/alphablack.png");
    d.ground = kit.LoadImage("data/demo/demo_ground.bmp");
    d.hills = kit.LoadImage("data/demo/yama.bmp");
    d.smoke = kit.LoadImage("data/demo/kemuri.png");
    d.world1 = kit.LoadImage("data/demo/OP_world1.bmp");
    d.world2 = kit.LoadImage("data/demo/OP_world2.bmp");
    d.ridge = kit.LoadImage("data/demo/rtou.bmp");
    d.lead = kit.LoadImage("data/demo/OP_lucy.png");
    d.gameLogo = kit.LoadImage("data/demo/OP_tarkoven.png");
    static const char* const kTankFiles[4] = {"data/demo/tank.bmp", "data/demo/tank2.bmp",
                                              "data/demo/tank3.bmp", "data/demo/tank4.bmp"};
    static const int kTankSizes[4] = {64, 48, 32, 16};
    for (int i = 0; i < 4; ++i) {
        kit.LoadImageStrip(kTankFiles[i], 4, 4, 1, kTankSizes[i], kTankSizes[i], d.tanks[i]);
        d.shadows[i] = kit.LoadImage("data/demo/shadow" + std::to_string(i + 1) + ".bmp");
    }
    for (int i = 0; i < 5; ++i)
        d.characters[i] = kit.LoadImage("data/demo/OP_chara" + std::to_string(i + 1) + ".png");
    for (int16_t& y : d.rowA) y = int16_t(278 + NextRandom(g) % 4);
    for (int16_t& y : d.rowB) y = int16_t(267 + NextRandom(g) % 3);
    for (int16_t& y : d.rowC) y = int16_t(262 + NextRandom(g) % 2);
    d.bandUnit = 32;
    LoadMusic(g, kTitleMusic);
    PlayMusicSlot(g, 0);
}

bool OpeningDemoFrame(Game& g, OpeningDemo& d) {
    Kit& kit = g.kit;
    int& frame = g.stage.frameCounter;
    CentrePointer(g);
    ReadInput(g);
    d.fadeAlpha = MoveToward(d.fadeAlpha, 4, 0);
    kit.ClearDrawTarget();

    DrawPhasePictures(g, d);
    // The pictures reach beyond the window, the world ones starting as far left as x 24, so the
    // mask has to be drawn after them.
    if (d.phase <= 3) kit.DrawImage(0, 0, d.blind, true);
    DrawStory(g, d);

    bool last = false;
    if (d.ending) {
        // The fade-in step above still takes off 4 each frame, so the black grows by a net 12
        // until it is held at 255.
        d.fadeAlpha = std::min(255, d.fadeAlpha + 16);
        if (d.fadeAlpha == 255) {
            frame = 0;
            last = true;
        }
    }
    BlackRect(kit, 0, 0, 640, 480, d.fadeAlpha);
    // The crew is drawn after the black and so stays visible while the rest of the screen fades.
    DrawCrew(g, d);

    FrameEnd(g, false);
    FlushSoundRequests(g);
    // A skip ends the demo without touching d.quit, so the caller can tell it from quitting to the
    // desktop.
    if (ConfirmPressed(g) || WeaponChangePressed(g)) return false;
    if (QuitToDesktop(g)) {
        d.quit = 1;
        return false;
    }
    if (last) return false;
    ++frame;
    // The test is for equality, so the counter must pass through each end value one by one. The
    // counter has already advanced: phase 1 draws frame 600 first. The bound of 10 keeps the last
    // phase from reading past the table.
    if (d.phase < 10 && frame == kDemoPhaseEnd[d.phase]) ++d.phase;
    return true;
}

void CloseOpeningDemo(Game& g, OpeningDemo& d) {
    Kit& kit = g.kit;
    for (int* h : {&d.blind, &d.bands, &d.ground, &d.hills, &d.smoke, &d.world1, &d.world2,
                   &d.ridge, &d.lead, &d.gameLogo})
        FreeImage(kit, *h);
    for (auto& cells : d.tanks) FreeImages(kit, cells, 4);
    FreeImages(kit, d.shadows, 4);
    FreeImages(kit, d.characters, 5);
    // Puts back the size 20 that the opening had changed to 17 for the story.
    kit.SetFontSize(20);
}

uint8_t RunOpeningDemo(Game& g) {
    auto d = std::make_unique<OpeningDemo>();
    OpenOpeningDemo(g, *d);
    while (OpeningDemoFrame(g, *d)) {
    }
    CloseOpeningDemo(g, *d);
    return d->quit;
}
