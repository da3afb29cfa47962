// The title scene: the intro, the main menu, the difficulty and CONFIG pages, and the way
// out to a new game, the load screen, the museum or the desktop.
#include "frontend/title.h"

#include <algorithm>

#include "audio/sound.h"
#include "core/bitmap_text.h"
#include "core/frame.h"
#include "game/game.h"
#include "core/input.h"
#include "frontend/menu_cursor.h"
#include "core/key_binding.h"
#include "frontend/scene_helpers.h"
#include "frontend/scenes.h"

namespace {

constexpr uint32_t kBlack = 0;

// A menu page's text. The first `count` slots of `entries` are drawn and `titleY` matters only
// with a title; `count` also goes to MenuCursor as the number of rows.
struct PageText {
    const char* title;  // nullptr: none
    int titleY;
    const char* entries[9];
    int count;
};

const PageText& TextOf(TitlePage p) {
    static const PageText kMain = {nullptr, 0, {"NEW GAME", "LOAD", "CONFIG", "MUSEUM", "QUIT"}, 5};
    static const PageText kDifficulty = {
        "NEW GAME", 136, {"EASY", "NORMAL", "HARD", "ULTRA", "RETURN"}, 5};
    // The order here must match kTargets in MenuPageLogic, which is indexed by the cursor row: a
    // row moved in one list but not the other opens the wrong page.
    static const PageText kConfig = {
        "CONFIG", 136,
        {"KEY CONFIG", "MOUSE CONFIG", "PAD CONFIG", "SOUND", "DISPLAY", "CONTROLS", "RETURN"}, 7};
    // The option pages draw themselves, so they get an empty text with no rows.
    static const PageText kOptions = {nullptr, 0, {}, 0};
    switch (p) {
    case TitlePage::kMain: return kMain;
    case TitlePage::kDifficulty: return kDifficulty;
    case TitlePage::kConfig: return kConfig;
    default: return kOptions;
    }
}

// Puts the blend mode back to 0 afterwards, so that later pictures are not drawn half transparent.
// An opacity of 0 or less touches nothing.
void BlackOver(Kit& kit, int opacity) {
    if (opacity <= 0) return;
    kit.SetBlendMode(1, opacity);
    kit.DrawRect(0, 0, 640, 480, kBlack, true);
    kit.SetBlendMode(0, 0);
}

void DrawCharacters(Game& g, const TitleScene& s) {
    for (int h : s.characters) g.kit.DrawImage(290, 0, h, true);
}

// The way out for QUIT, for closing the program and for a display restart. RunTitle returns `quit`
// as 1 and the title loop ends; Shutdown then tells a restart from a real end by `restartPending`.
void LeaveProgram(Game& g, TitleScene& s) {
    g.progress.leaveFlag = 1;
    g.progress.stage = 0;
    s.quit = 1;
    s.over = true;
}

// Main, Difficulty and Config: a list whose confirmed entry moves on.
void MenuPageLogic(Game& g, TitleScene& s) {
    const PageText& t = TextOf(s.page);
    s.cursor = MenuCursor(g, t.count, kTitleEntryTop, kTitleEntryStep, s.cursor, true,
                          kTitleEntryHeight);
    // The cursor is -1 while the pointer is over no entry. Confirming then does nothing, which
    // also keeps -1 from indexing kTargets below.
    if (!ConfirmPressed(g) || s.cursor < 0) return;
    GameProgress& gp = g.progress;
    const int c = s.cursor;
    switch (s.page) {
    case TitlePage::kMain:
        if (c == 0) {
            // NEW GAME stays in the title, since a difficulty is still to be chosen; LOAD and
            // MUSEUM leave as soon as this frame is finished.
            gp.startMode = kStartNewGame;
            GoToPage(g, s, TitlePage::kDifficulty);
        } else if (c == 1) {
            gp.startMode = kStartLoad;
            s.exitNow = true;
        } else if (c == 2) {
            GoToPage(g, s, TitlePage::kConfig);
        } else if (c == 3) {
            gp.startMode = kStartMuseum;
            s.exitNow = true;
        } else {
            LeaveProgram(g, s);
        }
        break;
    case TitlePage::kDifficulty:
        // Rows 0 to 3 are stored as the difficulty itself, so HARD on row 2 gives 2; row 4 is
        // RETURN. The sound is requested here because this way out does not pass through GoToPage.
        if (c < 4) {
            gp.difficulty = int16_t(c);
            gp.stage = 1;
            s.exitNow = true;
            RequestSound(g, kSoundOk);
        } else {
            GoToPage(g, s, TitlePage::kMain);
        }
        break;
    case TitlePage::kConfig: {
        static constexpr TitlePage kTargets[7] = {
            TitlePage::kKeyConfig, TitlePage::kMouseConfig, TitlePage::kPadConfig,
            TitlePage::kSound,     TitlePage::kDisplay,     TitlePage::kControls,
            TitlePage::kMain};
        // Noted again at each visit, so the two fields hold the values from before this visit and
        // not those from when the title opened.
        if (kTargets[c] == TitlePage::kDisplay) {
            s.windowedAtEntry = g.settings.windowed;
            s.resolutionAtEntry = g.settings.highResolution;
        }
        GoToPage(g, s, kTargets[c]);
        break;
    }
    default:
        break;
    }
}

void DrawMenuPage(Game& g, const TitleScene& s) {
    const PageText& t = TextOf(s.page);
    if (t.title) DrawBigTextAlt(g, 59, t.titleY, t.title, true);
    for (int i = 0; i < t.count; ++i)
        DrawBigText(g, 75, kTitleEntryTop + kTitleEntryStep * i, t.entries[i], i == s.cursor);
}

bool IsMenuPage(TitlePage p) {
    return p == TitlePage::kMain || p == TitlePage::kDifficulty || p == TitlePage::kConfig;
}

// Weapon change (B on a pad) backs out of a page to the one it was opened from, as a pad
// player expects; on a PAD CONFIG binding row the button is being bound instead.
bool BackedOut(Game& g, TitleScene& s) {
    if (s.page == TitlePage::kMain || !WeaponChangePressed(g)) return false;
    if (s.page == TitlePage::kPadConfig && s.cursor >= 0 && s.cursor < kPadConfigBindingRows) return false;
    // There are two levels: the difficulty and CONFIG pages go back to the main menu, the option
    // pages to CONFIG. Returning true makes TitleFrame skip the page's own logic for this frame.
    const bool fromMain = s.page == TitlePage::kDifficulty || s.page == TitlePage::kConfig;
    GoToPage(g, s, fromMain ? TitlePage::kMain : TitlePage::kConfig);
    return true;
}

}  // namespace

// `pageChanged` makes TitleFrame skip drawing for the rest of this frame and restart `pageFrames`
// at 0. The new page then stays undrawn and takes no input for two more frames, while the count
// goes 0, 1, 2.
void GoToPage(Game& g, TitleScene& s, TitlePage page) {
    s.page = page;
    s.cursor = 0;
    s.pageChanged = true;
    if (page == TitlePage::kKeyConfig) LockHeldKeys(g, s);
    RequestSound(g, kSoundOk);
}

void OpenTitle(Game& g, TitleScene& s) {
    Kit& kit = g.kit;
    // After a display restart the pending value is 2, and the title reopens on the DISPLAY page.
    // It must be read before the next line clears it.
    s.page = g.frame.restartPending != 0 ? TitlePage::kDisplay : TitlePage::kMain;
    g.frame.restartPending = 0;
    s.cursor = 0;
    g.progress.leaveFlag = 0;
    g.stage.frameCounter = 0;
    CentrePointer(g);

    s.background = kit.LoadImage("data/titleback.bmp");
    s.logo = kit.LoadImage("data/titlelogo.png");
    s.logoWhite = kit.LoadImage("data/titlelogoWhite.png");
    s.smallLogo = kit.LoadImage("data/logo_small.png");
    kit.LoadImageStrip("data/select.png", 2, 2, 1, 32, 32, s.leftArrow);
    kit.LoadImageStrip("data/selectR.png", 2, 2, 1, 32, 32, s.rightArrow);
    for (int i = 0; i < 5; ++i)
        s.characters[i] = kit.LoadImage("data/demo/OP_chara" + std::to_string(i + 1) + ".png");
    LoadPointer(g, s.pointer);

    s.pageFrames = 0;
    s.smallLogoAlpha = 0;
    // After the logo and the demo the screen is black: the logo lands once it has faded
    // in. Otherwise the menu is there at once.
    if (g.player.status.darkening > 0) {
        s.logoTimer = kLogoWaitAfterFade;
        s.flash = 255;
        s.cover = 0;
    } else {
        // A flash of 0 keeps the landing sound from playing, as that waits for exactly 255, and
        // the full cover opens the menu without the intro.
        s.logoTimer = 0;
        s.flash = 0;
        s.cover = kTitleCover;
    }
    // Needed here too: after a display restart the title opens on DISPLAY without passing through
    // MenuPageLogic.
    s.windowedAtEntry = g.settings.windowed;
    s.resolutionAtEntry = g.settings.highResolution;
}

bool TitleFrame(Game& g, TitleScene& s) {
    Kit& kit = g.kit;
    int16_t& darkening = g.player.status.darkening;
    // The wait starts once the screen has faded in: 20 frames take the timer from 620 to 600,
    // where the logo shows, and the next one starts the flash fading.
    if (darkening == 0 && s.logoTimer > 0) --s.logoTimer;
    g.frame.screenshotsSuppressed = 0;
    s.heldPadButton = HeldPadButton(g);
    s.bindableKey = SampleBindableKey(g, s);
    ReadMenuInput(g);
    s.pageChanged = false;

    kit.DrawImage(0, 0, s.background, false);
    if (s.logoTimer < kLogoLands) {
        // The flash is 255 for just the first frame of the landing, since it is lowered right
        // below, so the sound is requested once.
        if (s.flash == 255) {
            StopMusic(g);
            RequestSound(g, kSoundBossDeath);
        }
        s.flash = int16_t(MoveToward(s.flash, 2, 0));
        // The flash falls 255, 253 and so on to 243 in six frames. From then on the cover rises by
        // 8 a frame and reaches 192 after 24 frames.
        if (s.flash < 244) s.cover = int16_t(MoveToward(s.cover, 8, kTitleCover));
    }
    DrawCharacters(g, s);
    if (s.cover == kTitleCover) s.smallLogoAlpha = MoveToward(s.smallLogoAlpha, 8, 255);
    kit.SetBlendMode(1, s.smallLogoAlpha);
    kit.DrawImage(147, 447, s.smallLogo, true);
    kit.SetBlendMode(0, 0);
    if (s.logoTimer <= kLogoLands) {
        kit.DrawImage(20, 21, s.logo, true);
        if (s.flash > 0) {
            kit.SetBlendMode(1, s.flash);
            kit.DrawImage(20, 21, s.logoWhite, true);
            kit.SetBlendMode(0, 0);
        }
    }
    // The main menu is not darkened, yet `cover` still counts there, because reaching its full
    // value is what opens the menu.
    if (s.page != TitlePage::kMain) BlackOver(kit, s.cover);

    if (s.pageFrames > 1 && s.cover == kTitleCover) {
        if (!BackedOut(g, s)) {
            if (IsMenuPage(s.page))
                MenuPageLogic(g, s);
            else
                OptionsPageLogic(g, s);
        }
        // This return comes before FrameEnd, so the unfinished picture is never shown.
        if (s.over) return false;  // QUIT leaves at once
        // After a change `s.page` already names the new page, whose logic has not run yet, so
        // nothing is drawn for it.
        if (!s.pageChanged) {
            if (IsMenuPage(s.page))
                DrawMenuPage(g, s);
            else
                DrawOptionsPage(g, s);
        }
    }
    if (s.cover == kTitleCover) DrawPointer(g, s.pointer);

    BlackOver(kit, darkening);
    darkening = int16_t(MoveToward(darkening, 4, 0));
    // The crew stays bright while the rest of the screen fades in.
    if (s.cover < kTitleCover) DrawCharacters(g, s);

    FrameEnd(g, false);
    FlushSoundRequests(g);
    // Tested before `exitNow`, so closing the program wins over a scene chosen in the same frame.
    if (QuitToDesktop(g) || g.frame.restartPending == 1) {
        LeaveProgram(g, s);
        return false;
    }
    g.stage.frameCounter = (g.stage.frameCounter + 1) % kSceneFrameWrap;
    s.pageFrames = int16_t(std::min(8, s.pageFrames + 1));
    // Must follow the increment, or the new page would start at 1 and take input a frame early.
    if (s.pageChanged) s.pageFrames = 0;
    // Acted on after FrameEnd and the sound flush, so the confirming sound still goes out.
    if (s.exitNow) {
        s.quit = 0;
        return false;
    }
    return true;
}

// The array lengths must match what OpenTitle loads. TitleFrame frees nothing itself, so RunTitle
// comes through here whichever way the title ends.
void CloseTitle(Game& g, TitleScene& s) {
    Kit& kit = g.kit;
    FreeImage(kit, s.background);
    FreeImage(kit, s.logo);
    FreeImage(kit, s.logoWhite);
    FreeImage(kit, s.smallLogo);
    FreeImages(kit, s.leftArrow, 2);
    FreeImages(kit, s.rightArrow, 2);
    FreeImages(kit, s.characters, 5);
    FreeImages(kit, s.pointer, 4);
    g.player.status.darkening = 0;
    StopMusic(g);
}

uint8_t RunTitle(Game& g) {
    TitleScene s;
    OpenTitle(g, s);
    while (TitleFrame(g, s)) {
    }
    CloseTitle(g, s);
    return s.quit;
}
