// The program: the game on the platform kit.
#include "core/entry.h"
#include "core/null_kit.h"

int main() {
    NullKit kit;  // replaced by the SDL kit
    return RunProgram(kit);
}
