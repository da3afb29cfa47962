// Linked into every test program: the headless drivers, the source folder and the game
// tree as working folder for tests run by hand as well as by CTest (the leak checker's
// view of system libraries is in tools/leak_suppressions.cpp).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

// The tests read data/ and start ../tarkoven-tool relative to the runnable tree, which
// the build puts in game/ beside every test program. Finding it from the program's own
// path lets `./build/tests_enemy` run from any folder, not only where CTest starts it.
void EnterGameTree() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return;
    const fs::path game = self.parent_path() / "game";
    if (!fs::is_directory(game / "data", ec)) return;
    if (chdir(game.c_str()) != 0) std::perror(game.c_str());
}

struct HeadlessDrivers {
    HeadlessDrivers() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
#ifdef TARKOVEN_SOURCE_DIR
        setenv("TARKOVEN_SOURCE_DIR", TARKOVEN_SOURCE_DIR, 0);
#endif
        EnterGameTree();
    }
};
const HeadlessDrivers kHeadlessDrivers;

}  // namespace
