/*
 * Plays a scripted conversation page by page. RunConversation opens the scene, repeats
 * ConversationFrame until it returns false, then closes it. The script is read strictly forwards:
 * two header lines, then records of faces, speaker, text and a blank line. The stage's frame
 * counter serves as the page clock, so the count it held before is lost.
 */
#include "frontend/conversation.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "audio/sound.h"
#include "core/bitmap_text.h"
#include "core/frame.h"
#include "game/game.h"
#include "core/input.h"
#include "frontend/scene_helpers.h"
#include "frontend/scenes.h"

namespace {

constexpr int kStoryMusic = 11;
constexpr int kLastStoryMusic = 12;  // conversation 25

// Patterns with a single number ignore b; a result over 63 characters is cut short.
std::string Format(const char* pattern, int a, int b = 0) {
    char buf[64];
    snprintf(buf, sizeof buf, pattern, a, b);
    return buf;
}

// Reads one line of the script into buf; false at the end (buf then stays as it was).
bool ReadScriptLine(Game& g, ConversationScene& c, char (&buf)[kMessageLineSize]) {
    return c.script != 0 && g.kit.ReadLine(buf, kMessageLineSize, c.script) >= 0;
}

// The decimal digit of n at `place` (1, 10, 100, 1000); a negative number reads as 0.
int16_t Digit(int n, int place) { return n < 0 ? 0 : int16_t(n / place % 10); }

// Spreads a number over the slots from the left: 123 gives 1, 2, 3, 0 with three slots, and 1234
// gives 1, 2, 3, 4 with four. A leading zero in the script is harmless, since 012 still reads as
// 0, 1, 2.
void FillSlots(const ConversationScene& c, int n, int16_t out[4]) {
    if (c.fourSlots) {
        out[0] = Digit(n, 1000), out[1] = Digit(n, 100), out[2] = Digit(n, 10), out[3] = Digit(n, 1);
    } else {
        out[0] = Digit(n, 100), out[1] = Digit(n, 10), out[2] = Digit(n, 1), out[3] = 0;
    }
}

void ReadHeader(Game& g, ConversationScene& c) {
    char line[kMessageLineSize] = {};
    if (!ReadScriptLine(g, c, line)) return;  // no script: nobody stands there
    FillSlots(c, atoi(line), c.cast);
    // Digits 6 to 9 name nobody.
    for (int16_t& who : c.cast)
        if (who >= kConversationCast) who = -1;
    // FillSlots left 0 here, which is a real cast number, so the unused slot has to be emptied.
    if (!c.fourSlots) c.cast[3] = -1;
    // The text is dropped, but the read must stay: it leaves the file at the first record.
    ReadScriptLine(g, c, line);  // the title line, for the writers
}

}  // namespace

ConversationScene::ConversationScene() {
    for (auto& sheet : faces)
        for (int& h : sheet) h = -1;
}

// RunConversation turns other numbers away before loading anything, so a new conversation must be
// added here as well as given its data files.
bool HasConversation(int number) {
    return number == 1 || number == 9 || number == 17 || number == 25;
}

void OpenConversation(Game& g, ConversationScene& c, int number) {
    Kit& kit = g.kit;
    c.number = number;
    // Must be set before ReadHeader, which splits the cast number by it.
    c.fourSlots = number == 25;
    c.background = kit.LoadImage(number == 25 ? "data/kaiwa/demoback25a.bmp"
                                              : Format("data/kaiwa/demoback%02dc.bmp", number));
    LoadMusic(g, number == 25 ? kLastStoryMusic : kStoryMusic);
    PlayMusicSlot(g, 0);
    // Conversation 9 with crew pair 2 reads demo9_2.txt.
    c.script = kit.OpenTextFile(Format("data/kaiwa/demo%d_%d.txt", number, g.progress.crewPair));
    c.balloon = kit.LoadImage("data/kaiwa/fukidasi_.png");
    kit.LoadImageStrip("data/kaiwa/fukidasi.png", 3, 3, 1, 40, 40, c.tails);
    kit.LoadImageStrip("data/kaiwa/character.png", kConversationCast, kConversationCast, 1, 300,
                       600, c.bodies);
    for (int n = 0; n < kConversationCast; ++n)
        kit.LoadImageStrip(Format("data/kaiwa/ce%02d.png", n), 8, 4, 2, n == 0 ? 180 : 160, 160,
                           c.faces[n]);
    kit.LoadImageStrip("data/kaiwa/jet.bmp", 4, 2, 2, 300, 160, c.jet);

    g.stage.frameCounter = 0;
    ReadHeader(g, c);
    // Keeps the balloon text empty on the frames before the first record is read.
    for (auto& line : c.text) line[0] = '\0';
    for (int i = 0; i < 4; ++i) {
        c.expression[i] = 0;
        c.alpha[i] = 255;
    }
    g.stage.frameCounter = 9;  // the first record is read on the next frame
    g.player.status.darkening = 0;
}

// Takes the next record from the script. If the file ends without the end mark, the last page
// stays and finished is not set, so the scene runs on until the player leaves it.
void ReadConversationRecord(Game& g, ConversationScene& c) {
    char line[kMessageLineSize] = {};
    if (!ReadScriptLine(g, c, line)) return;
    const int faces = atoi(line);
    if (faces == kConversationEndMark) {
        c.finished = true;
        return;
    }
    FillSlots(c, faces, c.expression);
    if (ReadScriptLine(g, c, line)) c.speaker = int16_t(atoi(line));
    for (auto& text : c.text) ReadScriptLine(g, c, text);
    // Without this read the blank line would be taken for the next record's faces and every later
    // field would slip by one line.
    ReadScriptLine(g, c, line);  // the blank line between records
}

bool ConversationFrame(Game& g, ConversationScene& c, uint8_t& backToTitle) {
    ReadInput(g);
    int32_t& clock = g.stage.frameCounter;
    // Each page reads its record once, at count 10. Turning the page again before that count loses
    // no text, because the record is still the next one in the file.
    if (clock % kConversationPage == 10) {
        ReadConversationRecord(g, c);
        // Leaves before drawing, so the end mark never shows as a page.
        if (c.finished) return false;
    }
    DrawConversation(g, c);
    FrameEnd(g, false);
    FlushSoundRequests(g);

    // Shot or Return turns the page: the next record shows ten frames into the next page.
    if (ConfirmPressed(g))
        clock = (clock / kConversationPage + 1) * kConversationPage;
    // Skips the rest of the conversation but leaves backToTitle at 0, so the caller sees the same
    // result as after a normal end.
    if (WeaponChangePressed(g)) return false;
    if (ResetHeld(g) || QuitToDesktop(g)) {
        g.progress.stage = 0;
        g.progress.leaveFlag = 1;
        backToTitle = 1;
        // Quitting takes the same way out as a reset; this flag, returned by RunConversation,
        // tells them apart.
        if (QuitToDesktop(g)) c.quit = 1;
        return false;
    }
    clock = (clock + 1) % kSceneFrameWrap;
    return true;
}

void CloseConversation(Game& g, ConversationScene& c) {
    Kit& kit = g.kit;
    if (c.script != 0) kit.CloseFile(c.script);
    // Cleared so that a second call does not close the same file again.
    c.script = 0;
    FreeImage(kit, c.background);
    FreeImage(kit, c.balloon);
    FreeImages(kit, c.tails, 3);
    FreeImages(kit, c.bodies, kConversationCast);
    for (auto& sheet : c.faces) FreeImages(kit, sheet, 8);
    FreeImages(kit, c.jet, 4);
    g.player.status.darkening = 255;  // the next scene fades in from black
    StopMusic(g);
}

uint8_t RunConversation(Game& g, uint8_t& backToTitle, int number) {
    // Cleared first, so the early return below also leaves a definite answer.
    backToTitle = 0;
    g.kit.ClearDrawTarget();
    DrawBigText(g, 233, 231, "NOW LOADING", true);
    // Puts the loading notice on screen before OpenConversation starts reading the images and
    // music.
    FrameEnd(g, false);
    if (!HasConversation(number)) return 0;

    ConversationScene c;
    OpenConversation(g, c, number);
    while (ConversationFrame(g, c, backToTitle)) {
    }
    CloseConversation(g, c);
    return c.quit;
}
