// The SDL kit's game controller extras: the right stick, rumble and mappings from a file.
#include <algorithm>
#include <cstdlib>

#include "core/sdl_kit.h"

namespace {

constexpr int kRightStickDeadZone = 8000;  // a resting stick reads 0

// Past the dead zone the stick's travel is spread over the whole range, so a stick just
// out of the dead zone turns slowly instead of jumping to a quarter speed.
int ScaleRightStick(int v) {
    const int magnitude = std::abs(v);
    if (magnitude < kRightStickDeadZone) return 0;
    const int scaled = std::min(1000, (magnitude - kRightStickDeadZone) * 1000 / (32767 - kRightStickDeadZone));
    return v < 0 ? -scaled : scaled;
}

}  // namespace

void SdlKit::ReadRightStick(SDL_GameController* c, RawInput& raw) {
    if (raw.rightStickX != 0 || raw.rightStickY != 0) return;  // the first pad pushed wins
    raw.rightStickX = ScaleRightStick(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_RIGHTX));
    raw.rightStickY = ScaleRightStick(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_RIGHTY));
}

void SdlKit::GetPadRightAnalog(int* x, int* y, int) {
    *x = last_.rightStickX;
    *y = last_.rightStickY;
}

void SdlKit::RumblePad(int strength, int ms) {
    if (strength <= 0 || ms <= 0) return;
    // The heavy motor takes the strength, the light one half of it.
    const Uint16 low = Uint16(std::min(strength, 1000) * 65535 / 1000);
    const Uint16 high = Uint16(low / 2);
    for (SDL_GameController* c : controllers_) SDL_GameControllerRumble(c, low, high, Uint32(ms));
}

int SdlKit::AddPadMappings(const std::string& path) {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return -1;
    const int added = SDL_GameControllerAddMappingsFromFile(path.c_str());
    // A pad already plugged in may only now be known as a game controller.
    if (added > 0) OpenControllers();
    return added;
}
