// The program: the game on the SDL kit.
#include "core/entry.h"
#include "core/sdl_kit.h"

int main() {
    SdlKit kit;
    return RunProgram(kit);
}
