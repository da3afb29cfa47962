#include "persist/settings.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>

#include "game/game.h"
#include "core/atomic_file.h"

namespace {

const char kGameFolder[] = "Option";

std::string PathOf(const std::string& folder, const std::string& name) {
    return folder + "/" + name;
}

// One decimal integer after optional white space, as formatted stream input reads it;
// nothing when the file is missing, empty, does not start with a number or holds a
// number too wide for the field.
template <typename T>
std::optional<T> ReadValue(const std::string& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    long long v = 0;
    if (!(in >> v)) return std::nullopt;
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
        return std::nullopt;
    return T(v);
}

template <typename T>
void ReadInto(T& field, const std::string& path, T fallback) {
    field = ReadValue<T>(path).value_or(fallback);
}

bool WriteValue(const FileWriter& write, const std::string& path, long long v) {
    return write(path, std::to_string(v) + "\n");
}

std::string PadFile(int i) { return "confPad" + std::to_string(i) + ".dat"; }
std::string KeyFile(int i) { return "confKey" + std::to_string(i) + ".dat"; }

}  // namespace

void LoadSettings(Settings& s, const std::string& folder) {
    ReadInto<int16_t>(s.seVolume, PathOf(folder, "volumese.dat"), kDefaultVolume);
    ReadInto<int16_t>(s.musicVolume, PathOf(folder, "volumemusic.dat"), kDefaultVolume);

    // Without a readable display code the game opens a 640 x 480 window in 4:3. So does a
    // code no display has (negative, or an aspect past 16:9): decoded, it would be written
    // back as yet another code at every shutdown.
    const int16_t code = ReadValue<int16_t>(PathOf(folder, "screen.dat")).value_or(kDefaultDisplayCode);
    DecodeDisplayCode(s, code >= 0 && code / 100 <= 2 ? code : kDefaultDisplayCode);

    ReadInto<int32_t>(s.mouseSensitivity, PathOf(folder, "mouse.dat"), kDefaultMouseSensitivity);
    s.mouseSensitivity = ClampMouseSensitivity(s.mouseSensitivity);

    // A pad binding names one of the 16 pad slots; anything else would index past the
    // pad table, so it falls back to the default of its row.
    for (int i = 0; i < 5; ++i) {
        std::optional<int32_t> v = ReadValue<int32_t>(PathOf(folder, PadFile(i)));
        s.padBinding[i] = (v && *v >= 0 && *v <= 15) ? *v : kDefaultPadBinding[i];
    }
    for (int i = 0; i < 7; ++i)
        ReadInto<int32_t>(s.keyBinding[i], PathOf(folder, KeyFile(i)), kDefaultKeyBinding[i]);
    // Any number but 0 leaves the rumble on, so the file is written back as 0 or 1.
    s.rumble = ReadValue<int32_t>(PathOf(folder, "rumble.dat")).value_or(kDefaultRumble) != 0 ? 1 : 0;
    // The display's two switches are off unless their file holds a number other than 0.
    s.sharpScaling = ReadValue<int32_t>(PathOf(folder, "scaling.dat")).value_or(0) != 0 ? 1 : 0;
    s.vsync = ReadValue<int32_t>(PathOf(folder, "vsync.dat")).value_or(0) != 0 ? 1 : 0;
}

void LoadSettings(Game& g) {
    LoadSettings(g.settings, kGameFolder);
    // What would be written now is what a file that cannot be read keeps unless it changes.
    SaveSettings(g.settings, kGameFolder, [&g](const std::string& path, const std::string& content) {
        KeepIfUnreadable(g.keptFiles, path, content);
        return true;
    });
}

bool SaveDisplayCode(const Settings& s, const std::string& folder, const FileWriter& write) {
    return WriteValue(write, PathOf(folder, "screen.dat"), EncodeDisplayCode(s));
}

bool SaveSettings(const Settings& s, const std::string& folder, const FileWriter& write) {
    bool ok = true;
    ok &= WriteValue(write, PathOf(folder, "volumese.dat"), s.seVolume);
    ok &= WriteValue(write, PathOf(folder, "volumemusic.dat"), s.musicVolume);
    ok &= SaveDisplayCode(s, folder, write);
    ok &= WriteValue(write, PathOf(folder, "mouse.dat"), s.mouseSensitivity);
    for (int i = 0; i < 5; ++i) ok &= WriteValue(write, PathOf(folder, PadFile(i)), s.padBinding[i]);
    for (int i = 0; i < 7; ++i) ok &= WriteValue(write, PathOf(folder, KeyFile(i)), s.keyBinding[i]);
    ok &= WriteValue(write, PathOf(folder, "rumble.dat"), s.rumble);
    ok &= WriteValue(write, PathOf(folder, "scaling.dat"), s.sharpScaling);
    ok &= WriteValue(write, PathOf(folder, "vsync.dat"), s.vsync);
    return ok;
}

void SaveSettings(Game& g) {
    SaveSettings(g.settings, kGameFolder, [&g](const std::string& path, const std::string& content) {
        return WriteUnlessKept(g.keptFiles, path, content);
    });
}
