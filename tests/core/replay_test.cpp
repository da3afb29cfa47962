/*
 * Checks that recorded input survives the trip through bytes and files, replays to the same state,
 * and is refused when damaged. A ScriptedInput yields a fixed run of frames; SampleReplay turns it
 * into a Replay that is encoded and decoded, played headless for hashes, or compared with what a
 * recording stored. Recording needs an order: StartReplayRecording, then for each frame a pump
 * followed by RecordReplayFrame, then FinishReplayRecording. The damage tests patch bytes by
 * offset, so they depend on the file layout.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "game/game.h"
#include "core/null_kit.h"
#include "core/replay.h"
#include "game/replay_run.h"
#include "core/scripted_input.h"
#include "game/state_hash.h"
#include "test_folder.h"

namespace fs = std::filesystem;

namespace {

// A short run with a bit of everything: keys, mouse, pad, stick.
ScriptedInput SampleScript() {
    ScriptedInput s;
    s.HoldKey(0, 30, 30).HoldKey(10, 50, 203).TapKey(60, 28).HoldMouse(20, 25, 1)
        .HoldMouse(70, 90, 2).MoveMouse(5, 7, -3).MoveMouse(6, -40, 12).HoldPad(80, 140, 1u << 4 | 1u << 3)
        .HoldStick(100, 130, -1000, 517).HoldRightStick(110, 140, 700, -1000).TapKey(150, 57);
    // The last entry above is at frame 150; the quiet tail makes the length three whole blocks of
    // 60, the interval at which Play takes its hashes.
    s.At(179);  // 180 frames in all
    return s;
}

// Each call runs a new script to its end, so a test can spoil its own copy or build a second one
// as the expected frames.
Replay SampleReplay() {
    ScriptedInput s = SampleScript();
    Replay r;
    for (int i = 0; i < s.length(); ++i) r.frames.push_back(s.Next());
    return r;
}

// One hash arrives after each full interval and one more at the end, so 180 frames give four.
std::vector<ReplayHash> Play(const Replay& r, int every = 60) {
    std::vector<ReplayHash> out;
    PlayReplayHeadless(r, every, [&](const ReplayHash& h) { out.push_back(h); });
    return out;
}

// Compares field by field, since padding in a struct may differ between equal inputs. A field
// added to RawInput has to be added here too, or its loss goes unnoticed.
bool SameInput(const RawInput& a, const RawInput& b) {
    return memcmp(a.keys, b.keys, 256) == 0 && a.mouseButtons == b.mouseButtons &&
           a.mouseDx == b.mouseDx && a.mouseDy == b.mouseDy && a.padBits == b.padBits &&
           a.stickX == b.stickX && a.stickY == b.stickY && a.rightStickX == b.rightStickX &&
           a.rightStickY == b.rightStickY && a.closeRequested == b.closeRequested;
}

TEST(Replay, EncodeDecodeKeepsEveryField) {
    Replay r = SampleReplay();
    r.frames[3].closeRequested = true;
    // These values sit at the edges of a frame: all 16 pad bits, three mouse button bits, and the
    // first and last of the 256 keys.
    r.frames[4].padBits = 0xFFFF;
    r.frames[4].mouseButtons = 7;
    r.frames[4].keys[255] = 1;
    r.frames[4].keys[0] = 1;
    r.settings.keyBinding[3] = 999;
    r.settings.padBinding[2] = 15;
    r.settings.mouseSensitivity = 9;
    r.settings.aspect = 2;
    r.settings.windowed = 0;
    // Zero is a real choice here and must come back as zero, not as a default; musicVolume, left
    // alone, reads 80.
    r.settings.seVolume = 0;
    std::string bytes = EncodeReplay(r);
    EXPECT_EQ(bytes.size(), kReplayHeaderBytes + r.frames.size() * kReplayFrameBytes);
    Replay back;
    std::string error;
    ASSERT_TRUE(DecodeReplay(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), back, &error))
        << error;
    ASSERT_EQ(back.frames.size(), r.frames.size());
    for (size_t i = 0; i < r.frames.size(); ++i) EXPECT_TRUE(SameInput(back.frames[i], r.frames[i])) << i;
    EXPECT_EQ(back.settings.keyBinding[3], 999);
    EXPECT_EQ(back.settings.padBinding[2], 15);
    EXPECT_EQ(back.settings.mouseSensitivity, 9);
    EXPECT_EQ(back.settings.aspect, 2);
    EXPECT_EQ(back.settings.windowed, 0);
    EXPECT_EQ(back.settings.seVolume, 0);
    EXPECT_EQ(back.settings.musicVolume, 80);
}

// A recording holds a sensitivity the settings allow; any other is damage, not a value
// to bend into range.
TEST(Replay, AMouseSensitivityOutsideItsRangeIsRefused) {
    const struct {
        int sensitivity;
        bool accepted;
    } cases[] = {{1000000, false}, {11, false}, {0, false}, {-7, false}, {1, true}, {3, true}, {10, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sensitivity);
        Replay r = SampleReplay();
        r.settings.mouseSensitivity = c.sensitivity;
        std::string bytes = EncodeReplay(r);
        Replay back;
        // The error string is optional: the four refused values go through with a null pointer in
        // its place.
        EXPECT_EQ(DecodeReplay(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), back, nullptr),
                  c.accepted);
        if (c.accepted) {
            EXPECT_EQ(back.settings.mouseSensitivity, c.sensitivity);
        }
    }
}

TEST(Replay, SameReplayTwiceGivesSameHashes) {
    Replay r = SampleReplay();
    std::vector<ReplayHash> first = Play(r), second = Play(r);
    ASSERT_EQ(first.size(), 4u);  // frames 60, 120, 180 and the end
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].frame, second[i].frame);
        EXPECT_EQ(first[i].hash, second[i].hash);
    }
    EXPECT_EQ(first[2].frame, 180);
    EXPECT_FALSE(first[2].end);
    EXPECT_TRUE(first[3].end);
    EXPECT_NE(first[0].hash, first[1].hash);

    // One key more in one frame shows in the hashes.
    Replay changed = r;
    // Index 119 is frame 120, so the hash at 60 must stay equal and the one at 120 must differ.
    changed.frames[119].keys[17] = 1;  // still held when frame 120 is hashed
    std::vector<ReplayHash> third = Play(changed);
    EXPECT_EQ(third[0].hash, first[0].hash);
    EXPECT_NE(third[1].hash, first[1].hash);

    // So do the settings the replay was recorded with.
    Replay other = r;
    other.settings.mouseSensitivity = 9;
    EXPECT_NE(Play(other)[0].hash, first[0].hash);
}

TEST(Replay, PlayingLeavesTheWorkingFolderAlone) {
    const fs::path here = fs::current_path();
    // The file may already be in the folder the tests run from, so its presence is compared before
    // and after.
    const bool hadOption = fs::exists(here / "Option/mouse.dat");
    Replay r = SampleReplay();
    r.settings.mouseSensitivity = 3;
    Play(r);
    EXPECT_EQ(fs::current_path(), here);
    EXPECT_EQ(fs::exists(here / "Option/mouse.dat"), hadOption);
}

TEST(Replay, RecordingTakesSettingsAndEveryPump) {
    fs::path file = fs::temp_directory_path() / ("tarkoven-replay-" + std::to_string(getpid()) + ".rep");
    NullKit kit;
    ScriptedInput script = SampleScript();
    kit.SetInputSource(&script);
    auto g = std::make_unique<Game>(kit);
    g->settings.keyBinding[kKeyLeft] = 57;
    StartReplayRecording(*g);
    g->settings.keyBinding[kKeyLeft] = 30;  // changed later: the replay keeps the start
    for (int f = 0; f < script.length(); ++f) {
        // The pump takes the script's next frame and the call after it stores that frame; the
        // other way round the recording would lag by one.
        kit.PumpMessages();
        RecordReplayFrame(*g);
    }
    ASSERT_TRUE(FinishReplayRecording(*g, file.string()));
    kit.PumpMessages();
    RecordReplayFrame(*g);  // no longer recording

    Replay loaded;
    std::string error;
    ASSERT_TRUE(LoadReplay(file.string(), loaded, &error)) << error;
    fs::remove(file);
    EXPECT_EQ(loaded.settings.keyBinding[kKeyLeft], 57);
    Replay expected = SampleReplay();
    ASSERT_EQ(loaded.frames.size(), expected.frames.size());
    for (size_t i = 0; i < expected.frames.size(); ++i)
        EXPECT_TRUE(SameInput(loaded.frames[i], expected.frames[i])) << i;
}

// A run longer than a replay may hold keeps its first frames and stays readable: a file
// announcing more frames than the limit would be refused when played.
TEST(Replay, RecordingStopsAtTheLimitAndTheFileStillPlays) {
    fs::path file = fs::temp_directory_path() / ("tarkoven-replay-cut-" + std::to_string(getpid()) + ".rep");
    NullKit kit;
    ScriptedInput script = SampleScript();
    kit.SetInputSource(&script);
    auto g = std::make_unique<Game>(kit);
    StartReplayRecording(*g);
    const size_t limit = 2;
    ASSERT_GT(size_t(script.length()), limit);
    g->replay.limit = limit;
    for (int f = 0; f < script.length(); ++f) {
        // Frames 0 and 1 fit the limit of 2. The third call, with f at 2, stores nothing and sets
        // cut, which stays set for the rest.
        kit.PumpMessages();
        RecordReplayFrame(*g);
        EXPECT_EQ(g->replay.cut, size_t(f) >= limit) << f;
    }
    EXPECT_EQ(g->replay.replay.frames.size(), limit);
    ASSERT_TRUE(FinishReplayRecording(*g, file.string()));

    Replay loaded;
    std::string error;
    ASSERT_TRUE(LoadReplay(file.string(), loaded, &error)) << error;
    fs::remove(file);
    const Replay expected = SampleReplay();
    ASSERT_EQ(loaded.frames.size(), limit);
    for (size_t i = 0; i < limit; ++i) EXPECT_TRUE(SameInput(loaded.frames[i], expected.frames[i])) << i;

    StartReplayRecording(*g);  // a new recording starts whole
    EXPECT_FALSE(g->replay.cut);
    EXPECT_TRUE(g->replay.replay.frames.empty());
}

// Replays recorded before the right stick was kept (version 1, 50 bytes a frame) still
// play: the right stick rests in all of them.
TEST(Replay, FilesOfTheFirstVersionAreStillRead) {
    const Replay r = SampleReplay();
    const std::string now = EncodeReplay(r);
    std::string old = now.substr(0, kReplayHeaderBytes);
    old[4] = 1;
    // The right stick sits at the end of a frame, so the first kReplayFrameBytesV1 bytes of a new
    // frame make a valid old one.
    for (size_t i = 0; i < r.frames.size(); ++i)
        old += now.substr(kReplayHeaderBytes + i * kReplayFrameBytes, kReplayFrameBytesV1);
    Replay back;
    std::string error;
    ASSERT_TRUE(DecodeReplay(reinterpret_cast<const uint8_t*>(old.data()), old.size(), back, &error)) << error;
    ASSERT_EQ(back.frames.size(), r.frames.size());
    for (size_t i = 0; i < r.frames.size(); ++i) {
        RawInput expected = r.frames[i];
        expected.rightStickX = expected.rightStickY = 0;
        EXPECT_TRUE(SameInput(back.frames[i], expected)) << i;
    }
    // A first-version header over frames of the new size is no replay.
    old = now;
    // The header now promises 180 frames of 50 bytes, 9000 in all, and the longer body does not
    // match.
    old[4] = 1;
    EXPECT_FALSE(DecodeReplay(reinterpret_cast<const uint8_t*>(old.data()), old.size(), back, &error));
}

TEST(Replay, PlayerClosesTheWindowAfterTheLastFrame) {
    Replay r;
    r.frames.resize(2);
    r.frames[0].keys[30] = 1;
    ReplayPlayer p(r);
    NullKit kit;
    kit.SetInputSource(&p);
    EXPECT_EQ(kit.PumpMessages(), 0);
    EXPECT_TRUE(kit.IsKeyDown(30));
    EXPECT_EQ(kit.PumpMessages(), 0);
    // The player counts as finished once the last frame is handed out, while that input is still
    // in use; the close comes one pump later.
    EXPECT_TRUE(p.finished());
    EXPECT_EQ(kit.PumpMessages(), -1);
}

TEST(Replay, DamagedFilesAreRefused) {
    const std::string good = EncodeReplay(SampleReplay());
    // Works on a fresh copy of the good file, so each patched case differs from it in one byte
    // only.
    auto with = [&](size_t offset, uint8_t value) {
        std::string b = good;
        b[offset] = char(value);
        return b;
    };
    // Within a frame the 256 keys take the first 32 bytes at one bit each, so the mouse buttons
    // follow at 32. Numbers are stored low byte first: 0x40 at 36 lands in the top byte of the
    // motion, 0x01 at 43 sets pad bit 16, one past the last, and 0x7F at 46 makes the stick at
    // least 32512.
    const size_t frame0 = kReplayHeaderBytes;
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"header cut", good.substr(0, 7)},
        {"magic", with(0, 'X')},
        {"version", with(4, 9)},
        {"last frame cut", good.substr(0, good.size() - 1)},
        {"half the frames", good.substr(0, good.size() / 2)},
        {"extra byte", good + "x"},
        {"huge count", with(11, 0xFF)},
        {"mouse buttons", with(frame0 + 32, 0x80)},
        {"mouse motion", with(frame0 + 36, 0x40)},
        {"pad bits", with(frame0 + 43, 0x01)},
        {"stick", with(frame0 + 46, 0x7F)},
        {"window flag", with(frame0 + 49, 2)},
        {"right stick", with(frame0 + 51, 0x7F)},
        {"pad binding in the settings", with(12 + 16, 16)},
        {"display code in the settings", with(12 + 8, 15)},
    };
    for (const Case& c : cases) {
        Replay out;
        // Frames from an earlier load must not survive a refusal, so out starts with three.
        out.frames.resize(3);
        std::string error;
        EXPECT_FALSE(DecodeReplay(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size(), out,
                                  &error))
            << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_TRUE(out.frames.empty()) << c.what;
    }
    Replay out;
    std::string error;
    EXPECT_FALSE(LoadReplay("/nonexistent/folder/x.rep", out, &error));
    EXPECT_FALSE(error.empty());
}

// What a player may name with --play: every kind is refused with a reason, and nothing is
// read past the frames the header announces.
TEST(Replay, LoadingRefusesFoldersEndlessFilesAndOversizedAnnouncements) {
    const std::filesystem::path dir = OwnTestFolder();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string huge = EncodeReplay(SampleReplay()).substr(0, kReplayHeaderBytes);
    const uint32_t count = kMaxReplayFrames + 1;
    // Bytes 8 to 11 hold the frame count, low byte first. No frames follow, yet the expected
    // reason is "more than", so the limit is checked before the length of the body.
    for (int i = 0; i < 4; ++i) huge[8 + i] = char((count >> (8 * i)) & 0xFF);
    std::ofstream(dir / "huge.replay", std::ios::binary) << huge;
    // Of these paths /dev/zero never ends: a loader that read to the end of the file would not
    // return.
    struct Case {
        std::string path;
        const char* why;
    } cases[] = {
        {dir.string(), "folder"},
        {"/dev/zero", "not a replay"},
        {(dir / "huge.replay").string(), "more than"},
        {(dir / "missing.replay").string(), "cannot be opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Replay out;
        std::string error;
        EXPECT_FALSE(LoadReplay(c.path, out, &error));
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        EXPECT_TRUE(out.frames.empty());
    }
    std::filesystem::remove_all(dir);
}

TEST(Replay, RandomDamageNeverCrashes) {
    const std::string good = EncodeReplay(SampleReplay());
    // A fixed seed makes each run try the same 300 inputs. The low bits of such a generator repeat
    // quickly, hence the shift by 8.
    uint32_t seed = 7;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int round = 0; round < 300; ++round) {
        // The cut leaves anything from nothing to the full length, and then up to five bytes are
        // overwritten.
        std::string b = good.substr(0, next() % (good.size() + 1));
        for (int k = next() % 6; k > 0 && !b.empty(); --k) b[next() % b.size()] = char(next());
        Replay out;
        std::string error;
        if (DecodeReplay(reinterpret_cast<const uint8_t*>(b.data()), b.size(), out, &error)) {
            // A value the decoder quietly corrected would encode to different bytes, so it has to
            // keep a value exactly or refuse the file.
            EXPECT_EQ(EncodeReplay(out), b);  // whatever decodes encodes back the same
        }
    }
}

}  // namespace
