/*
 * Turns the raw input of a run into bytes and back, and feeds it to the kit again. Recording
 * copies the settings, appends the kit's last raw input frame by frame and encodes the whole at
 * the end. Loading reads no more than the header calls for and hands the bytes to the decoder,
 * which checks the lengths before it touches a frame. Encoder and decoder spell out the same byte
 * layout separately, so a field changed in one must change in the other and in the frame size
 * constants.
 */
#include "core/replay.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>

#include "game/game.h"
#include "core/atomic_file.h"

namespace {

const char kMagic[4] = {'T', 'K', 'R', 'P'};

// Limits a real platform never exceeds; anything beyond marks a damaged file.
constexpr int32_t kMaxMouseMotion = 1 << 20;
constexpr int kMaxStick = 1000;

// Shifts fix the byte order whatever the machine's own is: 0x01020304 goes out as 04 03 02 01.
void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}
void PutU16(std::string& out, uint16_t v) {
    out.push_back(char(v & 0xFF));
    out.push_back(char(v >> 8));
}

uint32_t GetU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
int16_t GetI16(const uint8_t* p) { return int16_t(uint16_t(p[0] | p[1] << 8)); }

// The settings in file order.
std::vector<int32_t> SettingsValues(const Settings& s) {
    // Four values, five pad bindings and seven key bindings make the 16 the header size counts on;
    // DecodeSettings takes them apart by the same positions.
    std::vector<int32_t> v = {s.seVolume, s.musicVolume, EncodeDisplayCode(s), s.mouseSensitivity};
    v.insert(v.end(), std::begin(s.padBinding), std::end(s.padBinding));
    v.insert(v.end(), std::begin(s.keyBinding), std::end(s.keyBinding));
    return v;
}

bool Fits16(int32_t v) { return v >= -32768 && v <= 32767; }

// False when a value could not have come from a settings record.
bool DecodeSettings(const uint8_t* p, Settings& s) {
    int32_t v[16];
    for (int i = 0; i < 16; ++i) v[i] = int32_t(GetU32(p + 4 * i));
    // The volumes are narrowed to 16 bits below; unchecked, 65536 would turn into 0 and pass.
    if (!Fits16(v[0]) || !Fits16(v[1]) || !Fits16(v[2])) return false;
    for (int i = 0; i < 5; ++i)
        if (v[4 + i] < 0 || v[4 + i] > 15) return false;
    s.seVolume = int16_t(v[0]);
    s.musicVolume = int16_t(v[1]);
    DecodeDisplayCode(s, v[2]);
    // A recorded sensitivity is one the settings hold: 1..10.
    if (v[3] < kMinMouseSensitivity || v[3] > kMaxMouseSensitivity) return false;
    s.mouseSensitivity = v[3];
    for (int i = 0; i < 5; ++i) s.padBinding[i] = v[4 + i];
    for (int i = 0; i < 7; ++i) s.keyBinding[i] = v[9 + i];
    return EncodeDisplayCode(s) == v[2];  // as a record writes it, nothing else
}

}  // namespace

std::string EncodeReplay(const Replay& r) {
    std::string out(kMagic, 4);
    PutU32(out, kReplayVersion);
    PutU32(out, uint32_t(r.frames.size()));
    for (int32_t v : SettingsValues(r.settings)) PutU32(out, uint32_t(v));
    for (const RawInput& f : r.frames) {
        for (int byte = 0; byte < 32; ++byte) {
            uint8_t bits = 0;
            // Key code 10 lands in byte 1 as bit 2.
            for (int b = 0; b < 8; ++b)
                if (f.keys[byte * 8 + b]) bits |= uint8_t(1u << b);
            out.push_back(char(bits));
        }
        out.push_back(char(f.mouseButtons & 0xFF));
        PutU32(out, uint32_t(f.mouseDx));
        PutU32(out, uint32_t(f.mouseDy));
        PutU32(out, f.padBits);
        PutU16(out, uint16_t(int16_t(f.stickX)));
        PutU16(out, uint16_t(int16_t(f.stickY)));
        out.push_back(f.closeRequested ? 1 : 0);
        PutU16(out, uint16_t(int16_t(f.rightStickX)));
        PutU16(out, uint16_t(int16_t(f.rightStickY)));
    }
    return out;
}

bool DecodeReplay(const uint8_t* data, size_t size, Replay& out, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        out.frames.clear();
        return false;
    };
    out.frames.clear();
    if (size < kReplayHeaderBytes) return fail("too short for a replay header");
    if (memcmp(data, kMagic, 4) != 0) return fail("not a replay file");
    const uint32_t version = GetU32(data + 4);
    if (version != 1 && version != kReplayVersion)
        return fail("unsupported replay version " + std::to_string(version));
    const size_t frameBytes = version == 1 ? kReplayFrameBytesV1 : kReplayFrameBytes;
    // Held in 64 bits so that the product with the frame size below cannot wrap.
    const uint64_t count = GetU32(data + 8);
    if (count > kMaxReplayFrames) return fail("more than " + std::to_string(kMaxReplayFrames) + " frames announced");
    // The header check above keeps this subtraction from going below zero. Only whole frames
    // count: 107 bytes after the header hold one version 2 frame, so an announced 2 is refused as
    // truncated.
    const uint64_t held = (size - kReplayHeaderBytes) / frameBytes;
    if (count > held)
        return fail("truncated: " + std::to_string(count) + " frames announced, " +
                    std::to_string(held) + " present");
    if (size != kReplayHeaderBytes + count * frameBytes)
        return fail("unexpected bytes after the last frame");

    // Memory is taken only now that the count matches the bytes in hand, so a damaged count cannot
    // ask for more than the data justifies.
    out.frames.resize(size_t(count));
    if (!DecodeSettings(data + 12, out.settings)) return fail("bad settings");
    const uint8_t* p = data + kReplayHeaderBytes;
    for (uint64_t i = 0; i < count; ++i, p += frameBytes) {
        RawInput& f = out.frames[size_t(i)];
        for (int c = 0; c < 256; ++c) f.keys[c] = (p[c / 8] >> (c % 8)) & 1;
        f.mouseButtons = p[32];
        f.mouseDx = int32_t(GetU32(p + 33));
        f.mouseDy = int32_t(GetU32(p + 37));
        f.padBits = GetU32(p + 41);
        f.stickX = GetI16(p + 45);
        f.stickY = GetI16(p + 47);
        const uint8_t closed = p[49];
        // A version 1 record ends with the byte just read; going on would take the next frame's
        // bytes, or pass the end of the data on the last one.
        if (version >= 2) {
            f.rightStickX = GetI16(p + 50);
            f.rightStickY = GetI16(p + 52);
        }
        // The frame is named only when one is refused (the text costs more than a frame).
        const auto at = [i] { return " in frame " + std::to_string(i); };
        // The value came from one unsigned byte, so only the upper end needs a test; 7 is all
        // three buttons held.
        if (f.mouseButtons > 7) return fail("bad mouse buttons" + at());
        if (f.mouseDx < -kMaxMouseMotion || f.mouseDx > kMaxMouseMotion ||
            f.mouseDy < -kMaxMouseMotion || f.mouseDy > kMaxMouseMotion)
            return fail("bad mouse motion" + at());
        if (f.padBits > 0xFFFF) return fail("bad pad bits" + at());
        if (f.stickX < -kMaxStick || f.stickX > kMaxStick || f.stickY < -kMaxStick ||
            f.stickY > kMaxStick)
            return fail("bad stick position" + at());
        if (f.rightStickX < -kMaxStick || f.rightStickX > kMaxStick || f.rightStickY < -kMaxStick ||
            f.rightStickY > kMaxStick)
            return fail("bad right stick position" + at());
        // Kept as a byte until here, because a bool would turn a damaged 2 into true.
        if (closed > 1) return fail("bad window flag" + at());
        f.closeRequested = closed == 1;
    }
    return true;
}

bool SaveReplay(const Replay& r, const std::string& path) {
    return WriteFileWhole(path, EncodeReplay(r));
}

bool LoadReplay(const std::string& path, Replay& out, std::string* error) {
    out.frames.clear();
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    struct stat st;
    // On some platforms fopen accepts a folder and only the read fails, so folders are caught
    // first. When stat itself fails, the open below gives the reason.
    if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return fail("it is a folder, not a replay");
    std::unique_ptr<FILE, int (*)(FILE*)> f(fopen(path.c_str(), "rb"), fclose);
    if (!f) return fail(std::string("it cannot be opened (") + strerror(errno) + ")");
    // The header says how long the replay is: nothing past that is read, so a device or
    // pipe without end costs no more than a file.
    std::string bytes(kReplayHeaderBytes, '\0');
    // Shrinks to what was really read. A file shorter than the header, or with another magic,
    // skips the block below and gets its reason from DecodeReplay.
    bytes.resize(fread(bytes.data(), 1, bytes.size(), f.get()));
    if (bytes.size() == kReplayHeaderBytes && memcmp(bytes.data(), kMagic, 4) == 0) {
        const uint8_t* header = reinterpret_cast<const uint8_t*>(bytes.data());
        const uint32_t count = GetU32(header + 8);
        // Any version but 1 is sized like the current one here; DecodeReplay then refuses those it
        // does not know.
        const size_t frameBytes = GetU32(header + 4) == 1 ? kReplayFrameBytesV1 : kReplayFrameBytes;
        if (count > kMaxReplayFrames)
            return fail("it announces " + std::to_string(count) + " frames, more than the " +
                        std::to_string(kMaxReplayFrames) + " a replay may hold");
        const size_t body = size_t(count) * frameBytes + 1;  // one more shows bytes after the end
        bytes.resize(kReplayHeaderBytes + body);
        // For 2 frames of version 2 up to 109 bytes are asked for: 108 is an exact fit, fewer is
        // truncated, and 109 makes DecodeReplay report the surplus.
        bytes.resize(kReplayHeaderBytes + fread(bytes.data() + kReplayHeaderBytes, 1, body, f.get()));
    }
    if (ferror(f.get())) return fail(std::string("it cannot be read (") + strerror(errno) + ")");
    return DecodeReplay(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), out, error);
}

// Drops the frames of an earlier recording, but leaves the limit as it was set.
void StartReplayRecording(Game& g) {
    g.replay.replay.settings = g.settings;
    g.replay.replay.frames.clear();
    g.replay.recording = true;
    g.replay.cut = false;
}

void RecordReplayFrame(Game& g) {
    ReplayRecording& r = g.replay;
    if (!r.recording) return;
    if (r.replay.frames.size() >= r.limit) {
        r.cut = true;
        return;
    }
    r.replay.frames.push_back(g.kit.LastRawInput());
}

// The frames stay in memory after the write, whether or not it succeeded, until the next
// StartReplayRecording clears them.
bool FinishReplayRecording(Game& g, const std::string& path) {
    g.replay.recording = false;
    return SaveReplay(g.replay.replay, path);
}

// The callback runs before the step, so it gets 0 on the first call and the total on each call
// after the frames run out. The player only refers to the replay, which must outlive it.
RawInput ReplayPlayer::Next() {
    if (onFrame_) onFrame_(next_);
    if (next_ < int(replay_.frames.size())) return replay_.frames[size_t(next_++)];
    RawInput closed;
    closed.closeRequested = true;
    return closed;
}
