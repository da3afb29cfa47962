// Benchmarks of input reading, state hashing and replays.
#ifdef TARKOVEN_HAVE_BENCHMARK
#include <benchmark/benchmark.h>

#include <memory>

#include "game/game.h"
#include "core/input.h"
#include "core/null_kit.h"
#include "core/replay.h"
#include "game/replay_run.h"
#include "core/scripted_input.h"
#include "game/state_hash.h"

namespace {

// A minute of play: keys, buttons, mouse motion and the stick all busy.
Replay BusyReplay(int frames) {
    ScriptedInput s;
    // Each 40-frame block overlaps its holds, so keys, button, stick and pad start and end on
    // different frames; 3600 frames give 90 blocks, the last starting at 3560.
    for (int f = 0; f < frames; f += 40) {
        s.HoldKey(f, f + 25, 30).HoldKey(f + 10, f + 30, 17).HoldMouse(f + 5, f + 9, 1);
        s.HoldPad(f + 20, f + 40, 1u << 4).HoldStick(f, f + 20, 700, -300).MoveMouse(f + 3, 4, -2);
    }
    s.At(frames - 1);
    Replay r;
    // The script's own length, not the argument, decides how many frames are recorded.
    for (int i = 0; i < s.length(); ++i) r.frames.push_back(s.Next());
    return r;
}

void BM_ReadInput(benchmark::State& state) {
    NullKit kit;
    Replay r = BusyReplay(3600);
    ReplayPlayer player(r);
    kit.SetInputSource(&player);
    auto g = std::make_unique<Game>(kit);
    for (auto _ : state) {
        // The benchmark picks its own iteration count, so the recording starts over whenever it
        // runs out; this comes before the frame's input is read.
        if (player.finished()) player.Rewind();
        kit.PumpMessages();
        ReadInput(*g);
        MenuPointerUpdate(*g);
        benchmark::DoNotOptimize(g->input.padHold[1]);
    }
}
BENCHMARK(BM_ReadInput);

void BM_StateHash(benchmark::State& state) {
    NullKit kit;
    // No stage is started, so the hash is timed on a game as constructed.
    auto g = std::make_unique<Game>(kit);
    for (auto _ : state) benchmark::DoNotOptimize(StateHash(*g));
}
BENCHMARK(BM_StateHash);

void BM_DecodeReplayMinute(benchmark::State& state) {
    // Encoded once outside the loop, so only decoding is timed; the rate below counts encoded
    // bytes.
    const std::string bytes = EncodeReplay(BusyReplay(3600));
    Replay out;
    for (auto _ : state) {
        DecodeReplay(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), out, nullptr);
        benchmark::DoNotOptimize(out.frames.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_DecodeReplayMinute);

// The whole program headless for a minute of recorded input.
void BM_PlayReplayMinute(benchmark::State& state) {
    const Replay r = BusyReplay(3600);
    for (auto _ : state) {
        // The empty callback drops the hashes it is handed.
        int frames = PlayReplayHeadless(r, 0, [](const ReplayHash&) {});
        benchmark::DoNotOptimize(frames);
    }
    // Counts 3600 frames per iteration, so items per second over 60 is the speed against real
    // time.
    state.SetItemsProcessed(int64_t(state.iterations()) * 3600);
}
BENCHMARK(BM_PlayReplayMinute)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
