#pragma once
// The title: the game's main menu with its intro (the logo lands with a white flash and
// an explosion, then the menu is uncovered), and the option pages, which edit the
// settings in memory; they are written when the program shuts down or restarts its
// display.
#include <cstdint>

struct Game;

enum class TitlePage : int16_t {
    kMain,
    kDifficulty,
    kConfig,
    kKeyConfig,
    kPadConfig,
    kSound,
    kDisplay,
    kMouseConfig,
    kControls,  // the controls card, read only
};

constexpr int kTitleEntryTop = 190;     // first entry of most pages
constexpr int kKeyConfigEntryTop = 120;  // the key page has more rows
constexpr int kTitleEntryStep = 36;
constexpr int kTitleEntryHeight = 24;
constexpr int kPadConfigBindingRows = 5;  // SHOT .. SCREEN SHOT, then DEFAULT and RETURN
constexpr int kTitleCover = 192;      // black over the option pages: three quarters
constexpr int kLogoLands = 600;       // the logo shows once the intro timer is at or below
constexpr int kLogoWaitAfterFade = 620;
constexpr int kArrowRowsMax = 5;  // rows with step arrows on one page (DISPLAY)

struct TitleScene {
    TitlePage page = TitlePage::kMain;
    int16_t cursor = 0;      // -1 when the pointer is over no entry
    int16_t pageFrames = 0;  // input is taken once this is above 1
    int16_t logoTimer = 0;
    int16_t flash = 0;  // opacity of the white logo
    int16_t cover = 0;  // opacity of the black over the option pages
    int32_t smallLogoAlpha = 0;
    int16_t leftHover[kArrowRowsMax] = {};
    int16_t rightHover[kArrowRowsMax] = {};
    uint8_t windowedAtEntry = 0;
    uint8_t resolutionAtEntry = 0;
    bool pageChanged = false;  // this frame
    bool exitNow = false;
    bool over = false;
    uint8_t quit = 0;
    // Sampled at the start of the frame for the binding pages.
    int heldPadButton = -1;
    int bindableKey = 0;
    // Keys already down when the KEY CONFIG page or one of its rows became active (the
    // Return that opened the page, say): they bind only after being released once.
    uint8_t keyLocked[256] = {};
    int16_t keyRow = -1;  // the row the locks were taken for

    int background = -1;
    int logo = -1;
    int logoWhite = -1;
    int smallLogo = -1;
    int leftArrow[2] = {-1, -1};  // normal, hovered
    int rightArrow[2] = {-1, -1};
    int characters[5] = {-1, -1, -1, -1, -1};
    int pointer[4] = {-1, -1, -1, -1};
};

void OpenTitle(Game& g, TitleScene& s);
// One frame; false once the title is over (s.quit holds the quit result).
bool TitleFrame(Game& g, TitleScene& s);
void CloseTitle(Game& g, TitleScene& s);

// Switches page: the cursor goes to the first entry and the ok sound plays.
void GoToPage(Game& g, TitleScene& s, TitlePage page);

// The option pages (KEY CONFIG, PAD CONFIG, SOUND, DISPLAY, MOUSE CONFIG, CONTROLS): their input
// for one frame, and their drawing.
void OptionsPageLogic(Game& g, TitleScene& s);
// The bindable key of this frame for KEY CONFIG, passing over locked keys; a locked key
// that is up is unlocked. LockHeldKeys locks every key down now.
int SampleBindableKey(Game& g, TitleScene& s);
void LockHeldKeys(Game& g, TitleScene& s);
void DrawOptionsPage(Game& g, const TitleScene& s);
