#pragma once
// Runs front-end scenes headless in a folder of their own (the scenes read and write
// "Option/" and read "data/" relative to the working folder), with scripted input.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/game.h"
#include "core/input_state.h"
#include "core/null_kit.h"
#include "core/scripted_input.h"

template <class KitType>
class SceneTest : public testing::Test {
protected:
    void SetUp() override {
        oldDir = std::filesystem::current_path();
        dir = std::filesystem::temp_directory_path() /
              ("tarkoven-scene-" + std::to_string(getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "Option" / "sav");
        std::filesystem::create_directories(dir / "ScreenShots");
        // The game's data, read where the tests run (the game folder).
        std::error_code ec;
        std::filesystem::create_directory_symlink(oldDir / "data", dir / "data", ec);
        std::filesystem::current_path(dir);
        kit.SetInputSource(&script);
        g = std::make_unique<Game>(kit);
    }
    void TearDown() override {
        std::filesystem::current_path(oldDir);
        std::filesystem::remove_all(dir);
    }

    // Pad bits of the logical buttons under the default bindings.
    uint32_t ShotBit() const { return 1u << g->settings.padBinding[kPadShot]; }
    uint32_t WeaponChangeBit() const { return 1u << g->settings.padBinding[kPadWeaponChange]; }

    // A new script with nothing held from the one before: the kit's last input and the
    // hold counts are cleared by one idle frame, which the script then no longer counts.
    void NewScript() {
        script = ScriptedInput();
        kit.PumpMessages();
        g->input = InputState{};
        script = ScriptedInput();
    }

    static void Put(const std::string& path, const std::string& content) {
        std::ofstream(path, std::ios::binary) << content;
    }

    KitType kit;
    ScriptedInput script;
    std::unique_ptr<Game> g;
    std::filesystem::path dir, oldDir;
};
