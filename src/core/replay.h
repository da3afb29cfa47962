#pragma once
// Replays: the raw input of every frame of a run, so the run can be played again
// exactly. Same input, same game: replays are our regression tests and benchmarks.
//
// File layout (little-endian):
//   header   "TKRP", u32 version (2; files of version 1 are read too), u32 frame count
//   settings 16 x i32: SE volume, music volume, display code, mouse sensitivity,
//            pad bindings 0..4, key bindings 0..6 (the bindings decide what the keys do)
//   frames   frame count records of kReplayFrameBytes each:
//            32 bytes keyboard bit set (bit c of byte c/8 = key code c held),
//            u8 mouse buttons, i32 mouse dx, i32 mouse dy, u32 pad bits,
//            i16 stick x, i16 stick y, u8 window closed,
//            i16 right stick x, i16 right stick y (version 2 on; 0 in version 1)
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/kit.h"
#include "core/settings_values.h"

struct Game;

constexpr uint32_t kReplayVersion = 2;
constexpr size_t kReplayHeaderBytes = 12 + 16 * 4;
constexpr size_t kReplayFrameBytes = 54;
constexpr size_t kReplayFrameBytesV1 = 50;  // before the right stick
// About a day of play (270 MB): a replay announcing more is refused unread.
constexpr uint32_t kMaxReplayFrames = 5000000;

struct Replay {
    Settings settings;  // as they were when recording started
    std::vector<RawInput> frames;
};

// Encoding and decoding. Decoding checks everything it reads; a damaged or truncated
// replay is refused with a reason and never read past its end.
std::string EncodeReplay(const Replay& r);
bool DecodeReplay(const uint8_t* data, size_t size, Replay& out, std::string* error);
bool SaveReplay(const Replay& r, const std::string& path);  // written whole
// Refuses a folder, a file that is not a replay or announces more than kMaxReplayFrames
// frames, and reads nothing past the frames announced; `error` says why, without the path.
bool LoadReplay(const std::string& path, Replay& out, std::string* error);

// Recording: StartReplayRecording takes the settings of the moment; while recording,
// RecordReplayFrame appends what the kit's last pump saw. The frame end calls it once
// per frame, right after pumping. A recording keeps at most `limit` frames, the most a
// replay may hold, so that a run longer than that still leaves a file that plays (its
// first `limit` frames); `cut` tells that frames were left out.
struct ReplayRecording {
    bool recording = false;
    Replay replay;
    size_t limit = kMaxReplayFrames;
    bool cut = false;
};
void StartReplayRecording(Game& g);
void RecordReplayFrame(Game& g);
// Stops recording and writes the replay; false when the file could not be written.
bool FinishReplayRecording(Game& g, const std::string& path);

// Plays a replay as the kit's input. After the last frame the window counts as closed,
// so every scene winds down and the program ends.
class ReplayPlayer : public InputSource {
public:
    explicit ReplayPlayer(const Replay& r) : replay_(r) {}
    // Called at every pump with the number of frames played before it.
    void OnFrame(std::function<void(int framesPlayed)> f) { onFrame_ = std::move(f); }
    RawInput Next() override;
    int frame() const { return next_; }
    bool finished() const { return next_ >= int(replay_.frames.size()); }
    void Rewind() { next_ = 0; }

private:
    const Replay& replay_;
    std::function<void(int)> onFrame_;
    int next_ = 0;
};
