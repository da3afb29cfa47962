#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "core/game.h"
#include "core/null_kit.h"
#include "core/progress.h"
#include "core/replay.h"
#include "core/replay_run.h"
#include "core/scripted_input.h"
#include "core/state_hash.h"

namespace fs = std::filesystem;

namespace {

// A short run with a bit of everything: keys, mouse, pad, stick.
ScriptedInput SampleScript() {
    ScriptedInput s;
    s.HoldKey(0, 30, 30).HoldKey(10, 50, 203).TapKey(60, 28).HoldMouse(20, 25, 1)
        .HoldMouse(70, 90, 2).MoveMouse(5, 7, -3).MoveMouse(6, -40, 12).HoldPad(80, 140, 1u << 4 | 1u << 3)
        .HoldStick(100, 130, -1000, 517).TapKey(150, 57);
    s.At(179);  // 180 frames in all
    return s;
}

Replay SampleReplay() {
    ScriptedInput s = SampleScript();
    Replay r;
    for (int i = 0; i < s.length(); ++i) r.frames.push_back(s.Next());
    return r;
}

std::vector<ReplayHash> Play(const Replay& r, int every = 60) {
    std::vector<ReplayHash> out;
    PlayReplayHeadless(r, every, [&](const ReplayHash& h) { out.push_back(h); });
    return out;
}

bool SameInput(const RawInput& a, const RawInput& b) {
    return memcmp(a.keys, b.keys, 256) == 0 && a.mouseButtons == b.mouseButtons &&
           a.mouseDx == b.mouseDx && a.mouseDy == b.mouseDy && a.padBits == b.padBits &&
           a.stickX == b.stickX && a.stickY == b.stickY && a.closeRequested == b.closeRequested;
}

TEST(Replay, EncodeDecodeKeepsEveryField) {
    Replay r = SampleReplay();
    r.frames[3].closeRequested = true;
    r.frames[4].padBits = 0xFFFF;
    r.frames[4].mouseButtons = 7;
    r.frames[4].keys[255] = 1;
    r.frames[4].keys[0] = 1;
    std::string bytes = EncodeReplay(r);
    EXPECT_EQ(bytes.size(), kReplayHeaderBytes + r.frames.size() * kReplayFrameBytes);
    Replay back;
    std::string error;
    ASSERT_TRUE(DecodeReplay(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), back, &error))
        << error;
    ASSERT_EQ(back.frames.size(), r.frames.size());
    for (size_t i = 0; i < r.frames.size(); ++i) EXPECT_TRUE(SameInput(back.frames[i], r.frames[i])) << i;
}

TEST(Replay, SameReplayTwiceGivesSameHashes) {
    Replay r = SampleReplay();
    std::vector<ReplayHash> first = Play(r), second = Play(r);
    ASSERT_EQ(first.size(), 3u);  // frames 60, 120, 180
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].frame, second[i].frame);
        EXPECT_EQ(first[i].hash, second[i].hash);
    }
    EXPECT_EQ(first.back().frame, 180);
    EXPECT_NE(first[0].hash, first[1].hash);

    // One key more in one frame shows in the hashes.
    Replay changed = r;
    changed.frames[119].keys[17] = 1;  // still held when frame 120 is hashed
    std::vector<ReplayHash> third = Play(changed);
    EXPECT_EQ(third[0].hash, first[0].hash);
    EXPECT_NE(third[1].hash, first[1].hash);
}

TEST(Replay, RecordedRunPlaysBackIdentically) {
    fs::path file = fs::temp_directory_path() / ("tarkoven-replay-" + std::to_string(getpid()) + ".rep");

    // The original run, recording as it goes.
    NullKit kit;
    ScriptedInput script = SampleScript();
    kit.SetInputSource(&script);
    auto g = std::make_unique<Game>(kit);
    InitGlobals(*g);
    SeedRandom(*g, 1);
    StartReplayRecording(*g);
    std::vector<uint64_t> live;
    for (int f = 1; f <= script.length(); ++f) {
        RunReplayFrame(*g);
        RecordReplayFrame(*g);
        if (f % 60 == 0) live.push_back(StateHash(*g));
    }
    ASSERT_TRUE(FinishReplayRecording(*g, file.string()));

    Replay loaded;
    std::string error;
    ASSERT_TRUE(LoadReplay(file.string(), loaded, &error)) << error;
    fs::remove(file);
    std::vector<ReplayHash> played = Play(loaded);
    ASSERT_EQ(played.size(), live.size());
    for (size_t i = 0; i < live.size(); ++i) EXPECT_EQ(played[i].hash, live[i]) << i;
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
    EXPECT_TRUE(p.finished());
    EXPECT_EQ(kit.PumpMessages(), -1);
}

TEST(Replay, DamagedFilesAreRefused) {
    const std::string good = EncodeReplay(SampleReplay());
    auto with = [&](size_t offset, uint8_t value) {
        std::string b = good;
        b[offset] = char(value);
        return b;
    };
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
    };
    for (const Case& c : cases) {
        Replay out;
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

TEST(Replay, RandomDamageNeverCrashes) {
    const std::string good = EncodeReplay(SampleReplay());
    uint32_t seed = 7;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int round = 0; round < 500; ++round) {
        std::string b = good.substr(0, next() % (good.size() + 1));
        for (int k = next() % 6; k > 0 && !b.empty(); --k) b[next() % b.size()] = char(next());
        Replay out;
        std::string error;
        if (DecodeReplay(reinterpret_cast<const uint8_t*>(b.data()), b.size(), out, &error))
            Play(out, 0);  // whatever decodes must also play
    }
}

}  // namespace
