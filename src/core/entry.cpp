/*
 * Brackets one heap-allocated Game between platform start and end; failed starts return early.
 */
#include "core/entry.h"

#include <memory>

#include "core/game.h"

int RunProgram(Kit& kit) {
    if (kit.PlatformInit() == -1) return -1;
    auto game = std::make_unique<Game>(kit);
    kit.PlatformEnd();
    return 0;
}
