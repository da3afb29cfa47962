// Linked into every test program: the headless drivers and the source folder for tests
// run by hand as well as by CTest, and the sanitizer's view of system libraries.
#include <cstdlib>

namespace {

struct HeadlessDrivers {
    HeadlessDrivers() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
#ifdef TARKOVEN_SOURCE_DIR
        setenv("TARKOVEN_SOURCE_DIR", TARKOVEN_SOURCE_DIR, 0);
#endif
    }
};
const HeadlessDrivers kHeadlessDrivers;

}  // namespace

// Allocations that system libraries keep for the life of the process are not leaks of
// the game's (the leak checker asks for this list at start-up).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libcairo\n"
           "leak:libpixman\n"
           "leak:libX11\n"
           "leak:libasound\n"
           "leak:libdbus\n"
           "leak:libGLX\n"
           "leak:libEGL\n"
           "leak:libLLVM\n";
}
