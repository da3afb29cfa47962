// The option pages of the title: key and pad bindings by capture, volumes, display mode
// and mouse sensitivity. They change the settings in memory only.
#include <algorithm>

#include "audio/sound.h"
#include "core/bitmap_text.h"
#include "game/game.h"
#include "core/input.h"
#include "frontend/menu_cursor.h"
#include "core/key_binding.h"
#include "core/pad_names.h"
#include "frontend/controls_card.h"
#include "frontend/title.h"

namespace {

constexpr int kKeyRows = 7;
constexpr int kPadRows = kPadConfigBindingRows;

const char* const kKeyLabels[9] = {"LEFT",        "RIGHT", "UP",    "DOWN",   "SCREEN SHOT",
                                   "RESET",       "PAUSE", "DEFAULT", "RETURN"};
const char* const kKeyArrowNotes[4] = {"           AND LEFT", "           AND RIGHT",
                                       "           AND UP", "           AND DOWN"};
const char* const kPadLabels[7] = {"SHOT",        "WEAPON CHANGE", "TURN LEFT", "TURN RIGHT",
                                   "SCREEN SHOT", "DEFAULT",       "RETURN"};
const char* const kSoundLabels[4] = {"SE VOLUME", "MUSIC VOLUME", "RUMBLE", "RETURN"};
constexpr int kRumbleRow = 2;  // SOUND's switch for the pad's rumble
const char* const kDisplayLabels[6] = {"WINDOW MODE", "RESOLUTION", "ASPECT RATIO",
                                       "SCALING",     "VSYNC",      "RETURN"};
const char* const kMouseLabels[3] = {"MOUSE SENSITIVITY", "DEFAULT", "RETURN"};
const char* const kAspectNames[3] = {"4:3", "16:10", "16:9"};

// Pages whose rows step a value with a left and a right arrow.
struct ArrowPage {
    int rows;           // rows with arrows
    int entries;        // rows including DEFAULT and RETURN
    int leftX, rightX;  // arrow columns
    bool repeat;        // a held step repeats after 16 frames
};

const ArrowPage* ArrowPageOf(TitlePage p) {
    static const ArrowPage kSound = {3, 4, 283, 355, true};
    static const ArrowPage kDisplay = {5, 6, 293, 446, false};
    static const ArrowPage kMouse = {1, 3, 363, 423, true};
    if (p == TitlePage::kSound) return &kSound;
    if (p == TitlePage::kDisplay) return &kDisplay;
    if (p == TitlePage::kMouseConfig) return &kMouse;
    return nullptr;
}

int RowY(int top, int row) { return top + kTitleEntryStep * row; }

// A row's selected value blinks: hidden every other 8 frames.
bool BlinkedOut(const Game& g, const TitleScene& s, int row) {
    // Counter values 0 to 7 show the value, 8 to 15 hide it, 16 to 23 show it again. Rows without
    // the cursor are never hidden.
    return row == s.cursor && (g.stage.frameCounter / 8) % 2 == 1;
}

// The sum is made in int and clamped before it is narrowed, so a step up at 100 or down at 0
// leaves the value where it is.
int16_t StepVolume(int16_t v, int step) { return int16_t(std::clamp(v + step, 0, 100)); }

void KeyConfigLogic(Game& g, TitleScene& s) {
    g.frame.screenshotsSuppressed = 1;  // the screenshot key may be the one being bound
    // On a key row a held bindable key is taken at once, so Return and Space can be bound
    // too; it does not also move the cursor (a key bound to UP or DOWN would otherwise
    // carry the cursor off the row it is meant for). The arrow keys always move it.
    if (s.cursor >= 0 && s.cursor < kKeyRows && s.bindableKey != 0) {
        SetKeyBinding(g.settings, s.cursor, s.bindableKey);
        return;
    }
    s.cursor = MenuCursor(g, 9, kKeyConfigEntryTop, kTitleEntryStep, s.cursor, true,
                          kTitleEntryHeight);
    // A key held while the cursor comes onto a row was meant for something else.
    if (s.cursor != s.keyRow) LockHeldKeys(g, s);
    if (s.cursor >= 0 && s.cursor < kKeyRows) return;
    if (!ConfirmPressed(g)) return;
    if (s.cursor == 7) {
        RestoreDefaultKeys(g.settings);
        RequestSound(g, kSoundOk);
    } else if (s.cursor == 8) {
        GoToPage(g, s, TitlePage::kConfig);
    }
}

// A pad button newly pressed this frame among the bindable ones (4..11).
bool PadButtonPressed(const Game& g) {
    for (int slot = 4; slot <= 11; ++slot)
        if (IsPressed(g.input.padHold[slot])) return true;
    return false;
}

void PadConfigLogic(Game& g, TitleScene& s) {
    g.frame.screenshotsSuppressed = 1;
    s.cursor = MenuCursor(g, 7, kTitleEntryTop, kTitleEntryStep, s.cursor, true,
                          kTitleEntryHeight);
    if (s.cursor >= 0 && s.cursor < kPadRows && s.heldPadButton >= 0) {
        // A button held on a binding row is being bound, not confirming.
        if (PadButtonPressed(g)) SetPadBinding(g.settings, s.cursor, s.heldPadButton);
        return;
    }
    if (!ConfirmPressed(g)) return;
    if (s.cursor == 5) {
        RestoreDefaultPads(g.settings);
        RequestSound(g, kSoundOk);
    } else if (s.cursor == 6) {
        GoToPage(g, s, TitlePage::kConfig);
    }
}

void StepSound(Game& g, int row, int step) {
    Settings& st = g.settings;
    if (row == kRumbleRow) {
        st.rumble = st.rumble ? 0 : 1;
        if (st.rumble) g.kit.RumblePad(600, 250);  // felt at once, so the player knows
    } else if (row == 0) {
        st.seVolume = StepVolume(st.seVolume, step);
        ApplySeVolume(g, 0);
    } else {
        st.musicVolume = StepVolume(st.musicVolume, step);
        ApplyMusicVolume(g);
    }
}

void StepDisplay(Game& g, int row, int step) {
    Settings& st = g.settings;
    if (row == 0) {
        st.windowed = st.windowed ? 0 : 1;
    } else if (row == 1) {
        st.highResolution = st.highResolution ? 0 : 1;
        // The small window has only the 4:3 shape.
        if (!st.highResolution) st.aspect = 0;
    } else if (row == 2) {
        st.aspect = int16_t((st.aspect + step + 3) % 3);
        // Wide shapes need the large resolution.
        if (st.aspect != 0) st.highResolution = 1;
    } else if (row == 3) {
        st.sharpScaling = st.sharpScaling ? 0 : 1;  // shown from the next frame on
    } else {
        st.vsync = st.vsync ? 0 : 1;
    }
}

void StepMouse(Game& g, int step) {
    Settings& st = g.settings;
    st.mouseSensitivity = std::clamp(st.mouseSensitivity + step, kMinMouseSensitivity,
                                     kMaxMouseSensitivity);
}

void ArrowPageLogic(Game& g, TitleScene& s, const ArrowPage& a) {
    s.cursor = MenuCursor(g, a.entries, kTitleEntryTop, kTitleEntryStep, s.cursor, true,
                          kTitleEntryHeight);
    const bool pointer = g.input.pointerActive != 0;
    for (int r = 0; r < kArrowRowsMax; ++r) {
        const bool onRow = pointer && r == s.cursor && r < a.rows;
        const int px = g.input.pointerX;
        s.leftHover[r] = int16_t(onRow && px >= a.leftX && px < a.leftX + 32);
        s.rightHover[r] = int16_t(onRow && px >= a.rightX && px < a.rightX + 32);
    }
    // A switch flips once per press; a value steps on while held.
    const bool repeat = a.repeat && !(s.page == TitlePage::kSound && s.cursor == kRumbleRow);
    auto qualifies = [&](int hold) { return repeat ? IsMenuStep(hold) : IsPressed(hold); };
    int step = 0;
    if (s.cursor >= 0 && s.cursor < a.rows) {
        if (pointer) {
            const bool shot = qualifies(PadSlotHold(g, g.settings.padBinding[kPadShot]));
            if (shot && s.leftHover[s.cursor]) step = -1;
            else if (shot && s.rightHover[s.cursor]) step = 1;
        } else if (qualifies(PadSlotHold(g, kSlotLeft))) {
            step = -1;
        } else if (qualifies(PadSlotHold(g, kSlotRight))) {
            step = 1;
        }
    }
    if (step != 0) {
        if (s.page == TitlePage::kSound) StepSound(g, s.cursor, step);
        if (s.page == TitlePage::kDisplay) StepDisplay(g, s.cursor, step);
        if (s.page == TitlePage::kMouseConfig) StepMouse(g, step);
    }
    if (ConfirmPressed(g) && s.cursor >= a.rows) {
        if (s.cursor == a.entries - 1) {
            GoToPage(g, s, TitlePage::kConfig);
        } else {  // MOUSE CONFIG's DEFAULT
            RestoreDefaultMouse(g.settings);
            RequestSound(g, kSoundOk);
        }
    }
    // A changed window mode or resolution restarts the display; the title comes back on
    // this page.
    if (s.page == TitlePage::kDisplay && (g.settings.windowed != s.windowedAtEntry ||
                                          g.settings.highResolution != s.resolutionAtEntry))
        g.frame.restartPending = 1;
}

// `labels` must hold at least `count` entries. The row under the cursor is drawn lit.
void DrawLabels(Game& g, const TitleScene& s, const char* title, int titleY,
                const char* const* labels, int count, int top) {
    DrawBigTextAlt(g, 59, titleY, title, true);
    for (int i = 0; i < count; ++i) DrawBigText(g, 75, RowY(top, i), labels[i], i == s.cursor);
}

void DrawArrows(Game& g, const TitleScene& s, const ArrowPage& a) {
    for (int r = 0; r < a.rows; ++r) {
        // The arrow pictures start 8 pixels above the text position of their row.
        const int y = RowY(kTitleEntryTop, r) - 8;
        g.kit.DrawImage(a.leftX, y, s.leftArrow[s.leftHover[r] ? 1 : 0], true);
        g.kit.DrawImage(a.rightX, y, s.rightArrow[s.rightHover[r] ? 1 : 0], true);
    }
}

void DrawKeyConfig(Game& g, const TitleScene& s) {
    DrawLabels(g, s, "KEY CONFIG", 66, kKeyLabels, 9, kKeyConfigEntryTop);
    for (int r = 0; r < kKeyRows; ++r) {
        const int y = RowY(kKeyConfigEntryTop, r);
        if (r < 4) DrawBigText(g, 235, y, kKeyArrowNotes[r], r == s.cursor);
        // The low byte of the binding is what is passed on as the key. The arrow notes above stay
        // visible while the key name blinks.
        if (!BlinkedOut(g, s, r)) DrawKeyName(g, g.settings.keyBinding[r] & 0xFF, y, r == s.cursor);
    }
}

// Each binding as its number and, beside it, the name the pad prints on the button.
void DrawPadConfig(Game& g, const TitleScene& s) {
    DrawLabels(g, s, "PAD CONFIG", 136, kPadLabels, 7, kTitleEntryTop);
    for (int r = 0; r < kPadRows; ++r) {
        if (BlinkedOut(g, s, r)) continue;
        const int slot = g.settings.padBinding[r];
        const int y = RowY(kTitleEntryTop, r);
        DrawBigNumber(g, std::max(0, slot - 3), 315, y, 1, r == s.cursor);
        if (const char* name = PadButtonName(slot)) DrawBigText(g, 363, y, name, r == s.cursor);
    }
}

void DrawSound(Game& g, const TitleScene& s) {
    DrawLabels(g, s, "SOUND", 136, kSoundLabels, 4, kTitleEntryTop);
    DrawBigNumber(g, std::max<int>(0, g.settings.seVolume), 181, RowY(kTitleEntryTop, 0), 10,
                  s.cursor == 0);
    DrawBigNumber(g, std::max<int>(0, g.settings.musicVolume), 181, RowY(kTitleEntryTop, 1), 10,
                  s.cursor == 1);
    // Right-aligned with the volumes above, between the arrows.
    DrawBigText(g, g.settings.rumble ? 325 : 309, RowY(kTitleEntryTop, kRumbleRow),
                g.settings.rumble ? "ON" : "OFF", s.cursor == kRumbleRow);
}

void DrawDisplay(Game& g, const TitleScene& s) {
    const Settings& st = g.settings;
    DrawLabels(g, s, "DISPLAY", 136, kDisplayLabels, 6, kTitleEntryTop);
    DrawBigText(g, 322, RowY(kTitleEntryTop, 0), st.windowed ? "ON" : "OFF", s.cursor == 0);
    DrawBigText(g, 322, RowY(kTitleEntryTop, 1), st.highResolution ? "1024*768" : "640*480",
                s.cursor == 1);
    DrawBigText(g, 322, RowY(kTitleEntryTop, 2), kAspectNames[std::clamp<int>(st.aspect, 0, 2)],
                s.cursor == 2);
    DrawBigText(g, 322, RowY(kTitleEntryTop, 3), st.sharpScaling ? "SHARP" : "SMOOTH", s.cursor == 3);
    DrawBigText(g, 322, RowY(kTitleEntryTop, 4), st.vsync ? "ON" : "OFF", s.cursor == 4);
}

void DrawMouseConfig(Game& g, const TitleScene& s) {
    DrawLabels(g, s, "MOUSE CONFIG", 136, kMouseLabels, 3, kTitleEntryTop);
    DrawBigNumber(g, g.settings.mouseSensitivity, 247, kTitleEntryTop, 10, s.cursor == 0);
}

// CONTROLS shows the card; its one entry, RETURN, leads back.
constexpr int kControlsCardTop = 196;
constexpr int kControlsReturnY = kTitleEntryTop + kTitleEntryStep * 6;

void ControlsLogic(Game& g, TitleScene& s) {
    s.cursor = MenuCursor(g, 1, kControlsReturnY, kTitleEntryStep, s.cursor, true, kTitleEntryHeight);
    if (s.cursor == 0 && ConfirmPressed(g)) GoToPage(g, s, TitlePage::kConfig);
}

void DrawControls(Game& g, const TitleScene& s) {
    DrawBigTextAlt(g, 59, 136, "CONTROLS", true);
    DrawControlsCard(g, kControlsCardTop);
    DrawBigText(g, 75, kControlsReturnY, "RETURN", s.cursor == 0);
}

}  // namespace

void LockHeldKeys(Game& g, TitleScene& s) {
    for (int code = 0; code < 256; ++code)
        if (g.kit.IsKeyDown(code)) s.keyLocked[code] = 1;
    s.keyRow = s.page == TitlePage::kKeyConfig ? s.cursor : -1;
}

int SampleBindableKey(Game& g, TitleScene& s) {
    for (int code = 0; code < 256; ++code)
        if (s.keyLocked[code] && !g.kit.IsKeyDown(code)) s.keyLocked[code] = 0;
    return GetBindableKey(g, s.keyLocked);
}

void OptionsPageLogic(Game& g, TitleScene& s) {
    if (s.page == TitlePage::kControls) {
        ControlsLogic(g, s);
    } else if (s.page == TitlePage::kKeyConfig) {
        KeyConfigLogic(g, s);
    } else if (s.page == TitlePage::kPadConfig) {
        PadConfigLogic(g, s);
    } else if (const ArrowPage* a = ArrowPageOf(s.page)) {
        ArrowPageLogic(g, s, *a);
    }
}

void DrawOptionsPage(Game& g, const TitleScene& s) {
    switch (s.page) {
    case TitlePage::kKeyConfig: DrawKeyConfig(g, s); break;
    case TitlePage::kPadConfig: DrawPadConfig(g, s); break;
    case TitlePage::kSound: DrawSound(g, s); break;
    case TitlePage::kDisplay: DrawDisplay(g, s); break;
    case TitlePage::kMouseConfig: DrawMouseConfig(g, s); break;
    case TitlePage::kControls: DrawControls(g, s); break;
    default: break;
    }
    if (const ArrowPage* a = ArrowPageOf(s.page)) DrawArrows(g, s, *a);
}
